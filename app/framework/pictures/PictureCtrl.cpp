#include "app/framework/pictures/PictureCtrl.h"

#include "app/framework/pictures/ImageDecoder.h"
#include "platform/Files.h"

#include <QPainter>

namespace {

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
    return LoadFromMemory(path.isEmpty() ? QByteArray()
                                         : ReadWholeFile(path, FileBound::Picture).value_or(QByteArray()));
}

bool CPictureCtrl::LoadFromData(const QString& mimeType, QByteArrayView bytes)
{
    m_picture = g_fCreateBitmapFromData({mimeType, bytes});
    update();
    return !m_picture.isNull();
}

void CPictureCtrl::SetTransparentColor(std::optional<tagColor> color)
{
    m_transparentColor = color;
    update();
}

void CPictureCtrl::SetText(const QString& text)
{
    m_text = text;
    update();
}

tagColor CPictureCtrl::GetPixel(int x, int y) const
{
    const QPoint pixel = QPoint(x, y) * m_painted.devicePixelRatio();
    return tagColor::FromQColor(m_painted.valid(pixel) ? m_painted.pixelColor(pixel) : Qt::white);
}

void CPictureCtrl::paintEvent(QPaintEvent*)
{
    m_painted = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
    m_painted.setDevicePixelRatio(devicePixelRatio());
    {
        QPainter painter(&m_painted);
        painter.fillRect(rect(), m_checkerboard ? Checkerboard() : palette().light());
        DrawPicture(painter);
        DrawCaption(painter);
    }
    QPainter(this).drawImage(0, 0, m_painted);
}

void CPictureCtrl::DrawPicture(QPainter& painter) const
{
    const QSize shown = ShrunkToFit(m_picture.size(), size() - QSize(m_margin, m_margin));
    if (shown.isEmpty())
        return;
    const bool keyed = m_transparentColor && !m_picture.hasAlphaChannel();
    const QImage picture = keyed ? WithColorKey(m_picture, *m_transparentColor) : m_picture;
    painter.drawImage(QRect({(width() - shown.width()) / 2, (height() - shown.height()) / 2}, shown),
                      picture.scaled(shown * devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void CPictureCtrl::DrawCaption(QPainter& painter) const
{
    if (m_text.isEmpty())
        return;
    constexpr int Flags = static_cast<int>(Qt::AlignRight | Qt::AlignBottom) | Qt::TextSingleLine;
    painter.setFont(QFont(font(), this));
    painter.setPen(Qt::black);
    painter.fillRect(painter.boundingRect(rect(), Flags, m_text), QColor(CaptionBackground));
    painter.drawText(rect(), Flags, m_text);
}
