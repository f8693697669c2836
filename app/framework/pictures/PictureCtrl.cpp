/*
 * Keeps the encoded bytes of a picture and orders a drawing whenever the room for it, in device
 * pixels, changes. The answer arrives later in TakeDrawing, and painting uses whatever drawing is
 * there. A load or a new key colour raises m_load and clears m_pictureRoom, which forces a new
 * order; an answer counts only if it matches both. Painting goes through m_painted, which GetPixel
 * reads afterwards.
 */
#include "app/framework/pictures/PictureCtrl.h"

#include "app/framework/pictures/BrokenPicture.h"
#include "app/framework/pictures/ImageDecoder.h"
#include "platform/Files.h"

#include <QPainter>
#include <QPointer>

namespace {

// QColor(QRgb) ignores the alpha byte, so this is opaque although that byte is zero.
constexpr QRgb CaptionBackground = 0xF0F0F0;

QBrush Checkerboard()
{
    constexpr int Square = 8;
    constexpr QRgb Grey = 0xCCCCCC;
    QImage tile(2 * Square, 2 * Square, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.fillRect(Square, 0, Square, Square, QColor(Grey));
    painter.fillRect(0, Square, Square, Square, QColor(Grey));
    painter.end();
    return tile;
}

// Never enlarges: 400 by 300 in a room of 200 by 200 becomes 200 by 150. A margin wider than the
// control makes the room negative, which is raised to zero.
QSize ShrunkToFit(QSize size, QSize room)
{
    const bool fits = size.width() <= room.width() && size.height() <= room.height();
    return fits ? size : size.scaled(room.expandedTo({0, 0}), Qt::KeepAspectRatio);
}

} // namespace

CPictureCtrl::CPictureCtrl(int margin, bool checkerboard, QWidget* parent)
    : QWidget(parent), m_margin(margin), m_checkerboard(checkerboard)
{}

bool CPictureCtrl::LoadFromFile(const QString& path)
{
    // A file that cannot be read counts as no bytes, so the control is emptied and the load
    // returns false.
    return LoadFromMemory(path.isEmpty() ? QByteArray()
                                         : ReadWholeFile(path, FileBound::Picture).value_or(QByteArray()));
}

bool CPictureCtrl::LoadFromData(const QString& mimeType, const QByteArray& bytes)
{
    m_mimeType = mimeType;
    m_data = bytes;
    m_natural = {};
    m_fault = PictureFault::None;
    ++m_load;
    m_picture = {};
    // Without this, a new picture in an unchanged control would pass for one already drawn.
    m_pictureRoom = {};
    m_drawing = false;
    DrawForShownSize();
    update();
    return !m_data.isEmpty();
}

void CPictureCtrl::SetTransparentColor(std::optional<tagColor> color)
{
    if (color == m_transparentColor)
        return;
    m_transparentColor = color;
    ++m_load;
    // Unlike a load, this keeps m_natural and m_picture, so the old drawing stays up until the
    // newly keyed one arrives.
    m_pictureRoom = {};
    m_drawing = false;
    DrawForShownSize();
    update();
}

void CPictureCtrl::SetText(const QString& text)
{
    m_text = text;
    update();
}

tagColor CPictureCtrl::GetPixel(int x, int y) const
{
    // m_painted is in device pixels: at a ratio of 2, the point (10, 5) reads pixel (20, 10).
    const QPoint pixel = QPoint(x, y) * m_painted.devicePixelRatio();
    return tagColor::FromQColor(m_painted.valid(pixel) ? m_painted.pixelColor(pixel) : Qt::white);
}

void CPictureCtrl::paintEvent(QPaintEvent*)
{
    // The device pixel ratio can change without a resize, so the room is checked here too.
    DrawForShownSize();
    m_painted = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
    m_painted.setDevicePixelRatio(devicePixelRatio());
    {
        // The enclosing scope ends this painter before m_painted is drawn onto the control.
        QPainter painter(&m_painted);
        painter.fillRect(rect(), m_checkerboard ? Checkerboard() : palette().light());
        DrawPicture(painter);
        DrawCaption(painter);
    }
    QPainter(this).drawImage(0, 0, m_painted);
}

void CPictureCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    DrawForShownSize();
}

QSize CPictureCtrl::DrawnSize() const
{
    return (QSizeF(ShownArea().size()) * devicePixelRatio()).toSize();
}

QRect CPictureCtrl::ShownArea() const
{
    const QSize shown = m_natural.isValid() ? ShrunkToFit(m_natural, size() - QSize(m_margin, m_margin)) : QSize();
    return shown.isEmpty() ? QRect() : QRect({(width() - shown.width()) / 2, (height() - shown.height()) / 2}, shown);
}

QSize CPictureCtrl::Room() const
{
    // A control of 200 by 100 with a margin of 10 and a ratio of 2 gives 380 by 180.
    return (QSizeF(size() - QSize(m_margin, m_margin)) * devicePixelRatio()).toSize();
}

void CPictureCtrl::DrawForShownSize()
{
    const QSize room = Room();
    if (m_data.isEmpty() || room.isEmpty() || room == m_pictureRoom)
        return;
    // Noted before the answer is there, so that repaints meanwhile do not order the same drawing
    // again.
    m_pictureRoom = room;
    m_drawing = true;
    const tagPictureOrder order{.kind = tagPictureOrder::Kind::Draw,
                                .mimeType = m_mimeType,
                                .data = m_data,
                                .size = room,
                                .fit = true,
                                .key = m_transparentColor,
                                .keyOnlyWithoutAlpha = true};
    // The control may be gone when the answer comes; the QPointer is then null. The callback runs
    // on the main thread, where widgets live, so the control cannot vanish between the test and
    // the call.
    g_fOrderPicture(order, [control = QPointer(this), load = m_load, room](const tagPictureAnswer& answer) {
        if (control)
            control->TakeDrawing(load, room, answer);
    });
}

void CPictureCtrl::TakeDrawing(quint64 load, QSize room, const tagPictureAnswer& answer)
{
    if (load != m_load || room != m_pictureRoom)
        return;
    m_drawing = false;
    const bool failed = answer.image.isNull();
    // Must be read before the two fields are overwritten below. A failure also sets m_natural, so
    // later failures at other sizes of the same load are not announced again.
    const bool firstAnswer = !m_natural.isValid() && m_fault == PictureFault::None;
    m_fault = failed ? (answer.fault == PictureFault::None ? PictureFault::Damaged : answer.fault) : PictureFault::None;
    // The mark takes the room a picture of the usual size would.
    m_natural = failed ? QSize(room / devicePixelRatio()).boundedTo({200, 200}) : answer.facts.size;
    // DrawnSize() depends on the m_natural just set. After a failure in a room of 600 by 400 at a
    // ratio of 2, m_natural is 300 by 200 cut to 200 by 200, and the mark is made at 400 by 400.
    m_picture = failed ? g_fBrokenPictureMark(DrawnSize()) : answer.image;
    update();
    // The signals come last, when the fields are settled, because a slot may load another picture
    // at once.
    if (!failed)
        emit pictureDrawn();
    else if (firstAnswer)
        emit pictureFailed(m_fault);
}

void CPictureCtrl::DrawPicture(QPainter& painter) const
{
    const QRect area = ShownArea();
    if (area.isEmpty() || m_picture.isNull())
        return;
    // A drawing for an earlier size stands in until the one for this size is there.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, m_picture);
}

void CPictureCtrl::DrawCaption(QPainter& painter) const
{
    if (m_text.isEmpty())
        return;
    constexpr int Flags = static_cast<int>(Qt::AlignRight | Qt::AlignBottom) | Qt::TextSingleLine;
    painter.setFont(QFont(font(), this));
    painter.setPen(Qt::black);
    // Measured with the same font and flags as the text below, so the background lies exactly
    // behind it.
    painter.fillRect(painter.boundingRect(rect(), Flags, m_text), QColor(CaptionBackground));
    painter.drawText(rect(), Flags, m_text);
}
