/*
 * Draws the pictures of a pane's caption buttons with a painter and words their tool tips. The
 * kind is fixed at construction, while the pane is asked for its state at each paint and each tool
 * tip, so no copy of that state is kept here. The pane is held by reference and must outlive the
 * button.
 */
#include "app/framework/panes/MaximizeCaptionButton.h"

#include "app/framework/panes/QLDockablePane.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr QSize ButtonSize(20, 20);

// The pin is drawn around the origin, so the rotation turns it in place. The needle's tip at (0,
// 5) goes to (-5, 0): a standing pin becomes one that points left.
void DrawPin(QPainter& painter, bool horizontal)
{
    if (horizontal)
        painter.rotate(90);
    painter.drawRect(QRectF(-2, -5, 4, 6));
    painter.drawLine(-4, 1, 4, 1);
    painter.drawLine(0, 1, 0, 5);
}

void DrawRestore(QPainter& painter)
{
    painter.drawRect(QRectF(-4, -2, 6, 6));
    painter.drawPolyline(QPolygon({{-2, -2}, {-2, -4}, {4, -4}, {4, 2}, {2, 2}}));
}

} // namespace

CMaximizeCaptionButton::CMaximizeCaptionButton(Kind kind, const CQLDockablePane& pane, QWidget* parent)
    : QToolButton(parent), m_kind(kind), m_pane(pane)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ButtonSize);
    setAccessibleName(Purpose());
}

QString CMaximizeCaptionButton::Purpose() const
{
    switch (m_kind) {
    case Kind::Menu:
        return tr("Window Position");
    case Kind::AutoHide:
        return m_pane.IsAutoHidden() ? tr("Keep Open") : tr("Auto Hide");
    case Kind::Minimize:
        return tr("Minimize");
    case Kind::Maximize:
        return m_pane.CoversWorkArea() ? tr("Restore") : tr("Maximize");
    case Kind::AlwaysOnTop:
        return tr("Always on Top");
    case Kind::Close:
        break;
    }
    return tr("Close");
}

bool CMaximizeCaptionButton::event(QEvent* event)
{
    // The text is renewed before the base class shows it, as the pane's state may have changed
    // since the last time.
    if (event->type() == QEvent::ToolTip)
        setToolTip(Purpose());
    return QToolButton::event(event);
}

void CMaximizeCaptionButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a width of 20 the origin lies at 9.5, so a whole coordinate such as -4 falls on 5.5,
    // the middle of a pixel. One-pixel lines then stay sharp despite antialiasing.
    painter.translate(width() / 2 - 0.5, height() / 2 - 0.5);
    painter.setPen(QPen(palette().windowText(), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    switch (m_kind) {
    case Kind::Menu:
        painter.drawPolyline(QPolygon({{-4, -2}, {0, 2}, {4, -2}}));
        break;
    case Kind::AutoHide:
        DrawPin(painter, m_pane.IsAutoHidden());
        break;
    case Kind::AlwaysOnTop:
        DrawPin(painter, m_pane.IsAlwaysOnTop());
        break;
    case Kind::Minimize:
        painter.drawLine(-4, 4, 4, 4);
        break;
    case Kind::Maximize:
        if (m_pane.CoversWorkArea())
            DrawRestore(painter);
        else
            painter.drawRect(QRectF(-4, -4, 8, 8));
        break;
    case Kind::Close:
        painter.drawLine(-4, -4, 4, 4);
        painter.drawLine(-4, 4, 4, -4);
        break;
    }
}
