#include "app/framework/pictures/MirroredArrowCursor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

// Qt does not hand out the picture of the system's arrow, so this one is drawn.
QCursor g_fGetMirroredArrowCursor()
{
    constexpr int Extent = 24;
    constexpr QPoint Tip(14, 1);
    QPixmap picture(QSize(Extent, Extent) * qGuiApp->devicePixelRatio());
    picture.setDevicePixelRatio(qGuiApp->devicePixelRatio());
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(Tip + QPointF(0.5, 0.5));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({{0, 0}, {0, 16}, {-4, 12}, {-7, 19}, {-9, 18}, {-6, 11}, {-11, 11}}));
    painter.end();
    return QCursor(picture, Tip.x(), Tip.y());
}
