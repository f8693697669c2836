/*
 * Base of the completion windows: they show above the others without taking activation or focus,
 * so typing stays where it was.
 */
#include "app/framework/completion/CompletionPopup.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

CCompletionPopup::CCompletionPopup(QWidget& parent) : QWidget(&parent, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus)
{
    constexpr int FontPoints = 9;
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoMousePropagation);
    setFont(QFont(QGuiApplication::font().family(), FontPoints));
    setCursor(Qt::ArrowCursor);
}

QRect CCompletionPopup::ScreenAt(QPoint point) const
{
    const QScreen* holder = QGuiApplication::screenAt(point);
    // A point outside all screens falls back to the parent's screen.
    return (holder ? holder : parentWidget()->screen())->geometry();
}

void CCompletionPopup::ShowAt(const QRect& place)
{
    setGeometry(place);
    show();
    raise();
    update();
}

void CCompletionPopup::DrawFrame(QPainter& painter) const
{
    painter.setPen(QColor(FrameColor));
    // Half a pixel inwards, so the one-pixel line lies wholly within the window.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
