/*
 * Paints a dashed frame and a centred icon onto a transparent image of the size asked for.
 */
#include "app/framework/pictures/BrokenPicture.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int LargestIcon = 32;
// fromRgba() reads the alpha byte, so the leading FF is what makes the frame opaque.
constexpr QRgb FrameColor = 0xFF808080;

} // namespace

QImage g_fBrokenPictureMark(QSize size)
{
    // An empty size becomes 1 by 1, since a painter cannot work on a null image.
    QImage mark(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setPen(QPen(QColor::fromRgba(FrameColor), 1, Qt::DashLine));
    painter.drawRect(mark.rect().adjusted(0, 0, -1, -1));
    const int extent = std::min({LargestIcon, mark.width(), mark.height()});
    const QIcon icon =
        QIcon::fromTheme("image-missing", QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
    icon.paint(&painter, QRect((mark.width() - extent) / 2, (mark.height() - extent) / 2, extent, extent));
    return mark;
}
