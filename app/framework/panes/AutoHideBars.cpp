/*
 * Puts a button on a strip at the window's edge for each auto-hidden pane and slides the pane's
 * content out beside it in a flyout. A click on the button asks the pane to show itself; the
 * flyout opens when its content host signals a reveal, and from then on watches the application's
 * events until the user turns elsewhere. When the host reports its content gone, flyout and button
 * are removed, and a strip left empty is hidden but kept for the next pane.
 */
#include "app/framework/panes/AutoHideBars.h"

#include "app/framework/panes/PaneContentHost.h"
#include "app/framework/panes/PaneTitleBar.h"
#include "app/framework/panes/QLDockablePane.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QMainWindow>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolBar>

namespace {

bool IsSide(Qt::DockWidgetArea edge)
{
    return edge == Qt::LeftDockWidgetArea || edge == Qt::RightDockWidgetArea;
}

/// Its text runs along the edge.
class CStripButton : public QToolButton
{
public:
    explicit CStripButton(bool upright) : m_upright(upright)
    {
        setObjectName("autoHideTab");
        // If the button took the focus, the flyout would see that as turning elsewhere and close
        // on the press, and the click would then open it again.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override
    {
        // A text of 60 by 14 gives 80 by 20, or 20 by 80 on a side edge.
        const QSize size = fontMetrics().size(0, text()) + QSize(20, 6);
        return m_upright ? size.transposed() : size;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        painter.drawPrimitive(QStyle::PE_PanelButtonTool, option);
        // After the shift and the quarter turn the text reads downwards. The rectangle is
        // transposed to match: a button of 20 by 80 is drawn into as 80 by 20. The panel is
        // painted before this, in the button's own coordinates.
        if (m_upright) {
            painter.translate(width(), 0);
            painter.rotate(90);
        }
        painter.drawText(m_upright ? rect().transposed() : rect(), Qt::AlignCenter, text());
    }

private:
    bool m_upright;
};

// A child of the strip's parent, so that the strip's geometry and its own share one coordinate
// system. It starts hidden and is shown by SlideOut alone.
class CFlyout : public QFrame
{
public:
    CFlyout(CQLDockablePane& pane, Qt::DockWidgetArea edge, QToolBar& strip, QWidget& button)
        : QFrame(strip.parentWidget()), m_edge(edge), m_strip(strip), m_button(&button),
          m_size(pane.size().expandedTo(CQLDockablePane::MinimumFloatingSize)),
          m_host(new CPaneContentHost(pane, CPaneContentHost::Role::AutoHide))
    {
        setObjectName("autoHideFlyout");
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->setSpacing(0);
        column->addWidget(new CPaneTitleBar(pane, this));
        column->addWidget(m_host, 1);
        hide();
    }

    CPaneContentHost& Host() const { return *m_host; }

    void SlideOut()
    {
        // Computed at each opening, because the strip may have moved or changed size since the
        // last one.
        setGeometry(PlaceBesideStrip());
        raise();
        show();
        qApp->installEventFilter(this);
        m_host->SetShowing(true);
    }

    // May also run while the flyout is already hidden, as when the content goes; removing a filter
    // that is not installed does nothing.
    void SlideAway()
    {
        qApp->removeEventFilter(this);
        hide();
        m_host->SetShowing(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWidgetType() && TurnsElsewhere(*static_cast<QWidget*>(watched), *event))
            SlideAway();
        // The event goes on to its target, so the click that closes the flyout also does its work
        // there.
        return false;
    }

private:
    // Counts only targets in the flyout's own window, apart from the resize, so a dialog or popup
    // that the content opens does not close it.
    bool TurnsElsewhere(const QWidget& target, const QEvent& event) const
    {
        switch (event.type()) {
        case QEvent::Resize:
            return &target == parentWidget();
        case QEvent::FocusIn:
            return target.window() == window() && !isAncestorOf(&target);
        // The strip's button is left out because its click closes the flyout itself; closing on
        // the press would make that click reopen it.
        case QEvent::MouseButtonPress:
            // By position, since a press that the content ignores travels on to the main window.
            return target.window() == window() && &target != m_button &&
                   !rect().contains(mapFromGlobal(static_cast<const QMouseEvent&>(event).globalPosition().toPoint()));
        default:
            return false;
        }
    }

    QRect PlaceBesideStrip() const
    {
        const QRect strip = m_strip.geometry();
        // Only the extent away from the edge is taken from this; the other follows the strip. In a
        // window 1200 wide, a pane 900 wide at the left edge gets 800.
        const QSize size = m_size.boundedTo(parentWidget()->size() * 2 / 3);
        switch (m_edge) {
        case Qt::LeftDockWidgetArea:
            return {strip.x() + strip.width(), strip.y(), size.width(), strip.height()};
        case Qt::RightDockWidgetArea:
            return {strip.x() - size.width(), strip.y(), size.width(), strip.height()};
        case Qt::TopDockWidgetArea:
            return {strip.x(), strip.y() + strip.height(), strip.width(), size.height()};
        default:
            return {strip.x(), strip.y() - size.height(), strip.width(), size.height()};
        }
    }

    Qt::DockWidgetArea m_edge;
    QToolBar& m_strip;
    const QObject* m_button;
    // Declared before m_host, so the pane's size is read before the host is constructed.
    QSize m_size;
    CPaneContentHost* m_host;
};

} // namespace

CAutoHideBars::CAutoHideBars(QMainWindow& window) : QObject(&window), m_window(window) {}

CAutoHideBars& CAutoHideBars::Of(QMainWindow& window)
{
    auto* bars = window.findChild<CAutoHideBars*>(QString(), Qt::FindDirectChildrenOnly);
    // The new object becomes a child of the window, which is how the next call finds it.
    return bars ? *bars : *new CAutoHideBars(window);
}

QToolBar& CAutoHideBars::StripAt(Qt::DockWidgetArea edge)
{
    // A reference into the map, so the strip created below is remembered for this edge.
    QToolBar*& strip = m_strips[edge];
    if (!strip) {
        strip = new QToolBar(&m_window);
        // Differs for each edge, since QMainWindow tells tool bars apart by object name when it
        // saves and restores its state.
        strip->setObjectName(QString("autoHideStrip%1").arg(edge));
        strip->setMovable(false);
        // Keeps the strip out of the main window's context menu of tool bars, where the user could
        // otherwise switch it off.
        strip->toggleViewAction()->setVisible(false);
        // Qt numbers the four edges alike for docks and tool bars.
        const auto area = static_cast<Qt::ToolBarArea>(edge);
        // The break gives the strip a row of its own instead of a place beside other tool bars.
        m_window.addToolBarBreak(area);
        m_window.addToolBar(area, strip);
    }
    return *strip;
}

void CAutoHideBars::Add(CQLDockablePane& pane)
{
    // A pane that has no place in this window gets no button.
    const Qt::DockWidgetArea edge = m_window.dockWidgetArea(&pane);
    if (edge == Qt::NoDockWidgetArea)
        return;
    QToolBar* strip = &StripAt(edge);
    auto* button = new CStripButton(IsSide(edge));
    button->setText(pane.windowTitle());
    QAction* entry = strip->addWidget(button);
    // The strip may have been hidden when its last button went.
    strip->show();

    auto* flyout = new CFlyout(pane, edge, *strip, *button);
    connect(&pane, &QWidget::windowTitleChanged, button, &QToolButton::setText);
    connect(button, &QToolButton::clicked, flyout, [flyout] {
        if (flyout->isVisible())
            flyout->SlideAway();
        else if (CQLDockablePane* shown = flyout->Host().Pane())
            shown->ShowPane();
    });
    connect(&flyout->Host(), &CPaneContentHost::revealRequested, flyout, &CFlyout::SlideOut);
    // The signal comes from a child of the flyout, so the flyout is deleted later and not in the
    // middle of the emission. The entry is taken off the strip at once, because the check for
    // remaining actions below must no longer count it.
    connect(&flyout->Host(), &CPaneContentHost::contentGone, strip, [flyout, strip, entry] {
        flyout->SlideAway();
        flyout->deleteLater();
        strip->removeAction(entry);
        entry->deleteLater();
        strip->setVisible(!strip->actions().isEmpty());
    });
}
