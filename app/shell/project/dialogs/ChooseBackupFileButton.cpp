/*
 * Draws a large push button by hand: an icon above a title on the left, the facts about a file on
 * the right. The setters store the title colour and the facts text, and painting reads them back.
 * Size and painting share the constants below, so a change to one must be matched in the other.
 */
#include "app/shell/project/dialogs/ChooseBackupFileButton.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

constexpr int Margin = 10;
constexpr int IconSize = 32;
constexpr int IconTop = 30;
// Four pixels below the icon, which ends at 30 + 32 = 62.
constexpr int TitleTop = 66;
/// The icon and the title share this column, which is wide enough for the title.
constexpr int TitleWidth = 84;
constexpr int FactsWidth = 420;
// A path may have no spaces to break at, so lines may break anywhere. The size hint and the
// painting must use the same flags, or the measured height would not fit the drawn text.
constexpr int FactsFlags = Qt::AlignVCenter | Qt::TextWrapAnywhere;
constexpr qreal CornerRadius = 3;

struct tagHighlight
{
    QRgb top;
    QRgb bottom;
    QRgb frame;
};

// The colours carry no alpha. QColor ignores it when built from a QRgb, so they come out opaque.
constexpr tagHighlight Pressed{0xEBF4FD, 0xC2DDFD, 0x7DA2CE};
constexpr tagHighlight Hovered{0xFCFDFF, 0xEDF5FF, 0xB9D7FD};

QString TimeText(const QDateTime& time)
{
    return time.toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

CChooseBackupFileButton::CChooseBackupFileButton(QWidget* parent) : QPushButton(parent)
{
    // Has Qt repaint the button when the mouse enters or leaves, which the hover colours depend
    // on.
    setAttribute(Qt::WA_Hover);
    setIcon(QIcon::fromTheme("text-x-generic", style()->standardIcon(QStyle::SP_FileIcon)));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void CChooseBackupFileButton::SetTitle(const QString& title, QColor color)
{
    m_titleColor = color;
    setText(title);
}

void CChooseBackupFileButton::SetFile(const QString& path)
{
    // Not every file system knows when a file was created.
    const QFileInfo file(path);
    const QDateTime created = file.birthTime().isValid() ? file.birthTime() : file.lastModified();
    m_facts = path + "\n\n" +
              tr("Created: %1\nModified: %2\nSize: %3")
                  .arg(TimeText(created), TimeText(file.lastModified()),
                       locale().formattedDataSize(file.size(), 1, QLocale::DataSizeTraditionalFormat));
    setAccessibleDescription(m_facts);
    // The size hint is measured from the facts, so the layout must ask for it again.
    updateGeometry();
    update();
}

// The width is 84 + 420 + 3 * 10 = 534, which leaves exactly 420 for the facts once paintEvent
// takes 104 on the left and 10 on the right. The height fits the taller of the facts and a title
// of two lines.
QSize CChooseBackupFileButton::sizeHint() const
{
    const int factsHeight = fontMetrics().boundingRect({0, 0, FactsWidth, 0}, FactsFlags, m_facts).height();
    const int titleBottom = TitleTop + 2 * fontMetrics().height();
    return {TitleWidth + FactsWidth + 3 * Margin, std::max(factsHeight + Margin, titleBottom) + Margin};
}

void CChooseBackupFileButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBackground(painter);
    icon().paint(&painter, Margin + (TitleWidth - IconSize) / 2, IconTop, IconSize, IconSize);
    painter.setPen(m_titleColor);
    painter.drawText(QRect(Margin, TitleTop, TitleWidth, height() - TitleTop), Qt::AlignHCenter | Qt::TextWordWrap,
                     text());
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(TitleWidth + 2 * Margin, Margin, -Margin, -Margin), FactsFlags, m_facts);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CChooseBackupFileButton::PaintBackground(QPainter& painter) const
{
    painter.fillRect(rect(), Qt::white);
    if (!isDown() && !underMouse())
        return;
    // Pressed wins when the button is both pressed and under the mouse.
    const tagHighlight& highlight = isDown() ? Pressed : Hovered;
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setStops({{0, QColor(highlight.top)}, {1, QColor(highlight.bottom)}});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(gradient);
    painter.setPen(QColor(highlight.frame));
    // The half pixel puts the one-pixel frame on pixel centres, which keeps its straight edges
    // sharp and inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
}
