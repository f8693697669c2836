/*
 * Keeps one pane's content, visibility and floating window consistent while the content moves
 * between the dock and a CPaneContentHost. m_host decides which side counts: Content and
 * IsPaneShowing read the lent state while it is set and the dock's otherwise. LendContent and
 * TakeContentBack switch sides, and both lead to OnShowingMayHaveChanged, which delays its
 * comparison to the event loop. Showing a lent pane is passed on to its host as a reveal request.
 */
#include "app/framework/panes/QLDockablePane.h"

#include "app/framework/panes/AutoHideBars.h"
#include "app/framework/panes/DockableChildFrm.h"
#include "app/framework/panes/PaneContentHost.h"
#include "app/framework/panes/PaneTitleBar.h"

#include <QMainWindow>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

namespace {

constexpr QRgb EmptyPaneColor = 0xACACAC;
constexpr int WorkAreaInset = 20;

void FitFloatingWindow(QWidget& window)
{
    const QRect area = g_fGetWindowWorkArea(window);
    window.setMinimumSize(window.minimumSize().expandedTo(CQLDockablePane::MinimumFloatingSize));
    // The maximum is the whole area, but the starting size is held to half of it: with an area of
    // 1920 by 1040 a window of 1200 by 400 becomes 960 by 400, and the user can still enlarge it.
    window.setMaximumSize(area.size());
    window.resize(window.size().boundedTo({area.width() / 2, area.height() / 2}));
}

} // namespace

QRect g_fGetWindowWorkArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry() : window.geometry();
}

CQLDockablePane::CQLDockablePane(const QString& title, QWidget* parent) : QDockWidget(title, parent)
{
    setTitleBarWidget(new CPaneTitleBar(*this, this));
    connect(this, &QDockWidget::visibilityChanged, this, &CQLDockablePane::OnDockVisibilityChanged);
    connect(this, &QDockWidget::topLevelChanged, this, &CQLDockablePane::OnTopLevelChanged);
}

CQLDockablePane::~CQLDockablePane()
{
    // The base's destructor still hides the window, which must not call back into this part.
    disconnect(this, nullptr, this, nullptr);
    if (m_host)
        m_host->GiveBack();
}

CQLDockablePane* CQLDockablePane::Of(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (auto* pane = qobject_cast<CQLDockablePane*>(widget))
            return pane;
        // Lent content has its host among its parents instead of the dock, so the host names the
        // pane; a host that has given the content back yields null.
        if (auto* host = qobject_cast<CPaneContentHost*>(widget))
            return host->Pane();
        if (auto* frame = qobject_cast<CDockableChildFrm*>(widget))
            return frame->GetPane();
    }
    return nullptr;
}

void CQLDockablePane::SetMonitorMode(bool) {}

void CQLDockablePane::RebuildWatchList() {}

void CQLDockablePane::RequestWatchListRebuild()
{
    if (std::exchange(m_rebuildPending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so that a request made during it schedules another.
        m_rebuildPending = false;
        RebuildWatchList();
    });
}

void CQLDockablePane::ShowPane()
{
    show();
    if (!m_host) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        if (isFloating())
            activateWindow();
    }
    if (QWidget* content = Content())
        (content->focusWidget() ? content->focusWidget() : content)->setFocus();
}

void CQLDockablePane::Toggle()
{
    if (!IsPaneShowing()) {
        ShowPane();
        return;
    }
    if (m_host)
        m_host->GiveBack();
    hide();
}

QWidget* CQLDockablePane::Content() const
{
    return m_host ? m_lentContent.data() : widget();
}

QMainWindow* CQLDockablePane::MainWindow() const
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* window = qobject_cast<QMainWindow*>(ancestor))
            return window;
    }
    return nullptr;
}

bool CQLDockablePane::IsAutoHidden() const
{
    return m_host && m_host->GetRole() == CPaneContentHost::Role::AutoHide;
}

bool CQLDockablePane::IsTabbedDocument() const
{
    return m_host && m_host->GetRole() == CPaneContentHost::Role::TabbedDocument;
}

void CQLDockablePane::SetAutoHide(bool autoHide)
{
    if (autoHide && !m_host && MainWindow() && window() == MainWindow()->window()) {
        CAutoHideBars::Of(*MainWindow()).Add(*this);
    } else if (!autoHide && IsAutoHidden()) {
        m_host->GiveBack();
        ShowPane();
    }
}

void CQLDockablePane::setVisible(bool visible)
{
    if (visible && m_host) {
        // The dock stays hidden, so its action is unticked again; otherwise the next click would
        // ask to hide the pane rather than reveal it.
        toggleViewAction()->setChecked(false);
        emit m_host->revealRequested();
    } else {
        QDockWidget::setVisible(visible);
    }
}

void CQLDockablePane::LendContent(CPaneContentHost& host)
{
    if (m_host)
        m_host->GiveBack();
    hide();
    // Saved before setWidget(nullptr), after which widget() no longer knows the content. The
    // QPointer turns null if the content is destroyed while lent.
    m_lentContent = widget();
    setWidget(nullptr);
    m_host = &host;
    SetHostShowing(false);
}

void CQLDockablePane::TakeContentBack()
{
    m_host = nullptr;
    if (m_lentContent) {
        setWidget(m_lentContent);
        m_lentContent->show();
    }
    m_lentContent = nullptr;
    OnShowingMayHaveChanged();
}

void CQLDockablePane::SetHostShowing(bool showing)
{
    m_hostShowing = showing;
    OnShowingMayHaveChanged();
}

// A dock behind another tab gets no hide event and stays visible; only this signal tells. Floated out of a group of
// tabs, a dock is told that it went behind, although it shows in a window of its own.
void CQLDockablePane::OnDockVisibilityChanged(bool visible)
{
    // A hide by the window system, such as minimising, must not turn m_dockShowing off; event sets
    // m_minimizing for just that time.
    if (m_minimizing)
        return;
    m_dockShowing = visible || (isWindow() && !isHidden());
    OnShowingMayHaveChanged();
}

void CQLDockablePane::OnShowingMayHaveChanged()
{
    RequestWatchListRebuild();
    QTimer::singleShot(0, this, [this] {
        // The state is compared after the current event: true, then false, then true again within
        // one event equals m_announcedShowing, and no signal goes out. Of several queued calls the
        // first announces the change and the rest find nothing new.
        if (std::exchange(m_announcedShowing, IsPaneShowing()) != IsPaneShowing())
            emit showingChanged(m_announcedShowing);
    });
}

void CQLDockablePane::OnTopLevelChanged(bool floating)
{
    if (floating) {
        // Saved before FitFloatingWindow raises the minimum to at least 180 by 160, which would
        // otherwise stay in force after docking.
        m_dockedMinimumSize = minimumSize();
        OnAfterFloat();
    } else {
        setMinimumSize(m_dockedMinimumSize);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void CQLDockablePane::OnAfterFloat()
{
    FitFloatingWindow(*this);
}

void CQLDockablePane::FitFloatingTabGroup()
{
    QWidget* group = parentWidget();
    // Floating panes grouped as tabs share a top-level parent that is not the main window; other
    // panes need no fitting here.
    if (!group || !group->isWindow() || group == MainWindow() || !MainWindow())
        return;
    FitFloatingWindow(*group);
    const QRect area = g_fGetWindowWorkArea(*group);
    // A coordinate before the area's start is moved inside by 20: with an area from (0, 0), a
    // group at (-15, 300) goes to (20, 300).
    group->move(group->x() < area.x() ? area.x() + WorkAreaInset : group->x(),
                group->y() < area.y() ? area.y() + WorkAreaInset : group->y());
}

void CQLDockablePane::Minimize()
{
    if (!isFloating())
        return;
    // A tool window has no task-bar button to come back from.
    ChangeWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    showMinimized();
}

bool CQLDockablePane::CoversWorkArea() const
{
    return isFloating() && geometry() == g_fGetWindowWorkArea(*this);
}

void CQLDockablePane::ToggleMaximized()
{
    if (!isFloating())
        return;
    if (!CoversWorkArea()) {
        m_restoredGeometry = geometry();
        setMaximumSize(g_fGetWindowWorkArea(*this).size());
        setGeometry(g_fGetWindowWorkArea(*this));
    } else if (m_restoredGeometry.isValid()) {
        setGeometry(m_restoredGeometry);
    } else {
        // The pane fills the area without having been maximised here, so there is no earlier
        // rectangle to return to.
        FitFloatingWindow(*this);
    }
}

void CQLDockablePane::ToggleAlwaysOnTop()
{
    if (isFloating())
        ChangeWindowFlags(windowFlags() ^ Qt::WindowStaysOnTopHint);
}

void CQLDockablePane::ChangeWindowFlags(Qt::WindowFlags flags)
{
    // setWindowFlags hides the window and may lose its position, so both are put right afterwards.
    const QRect place = geometry();
    setWindowFlags(flags);
    setGeometry(place);
    show();
}

bool CQLDockablePane::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        QTimer::singleShot(0, this, &CQLDockablePane::FitFloatingTabGroup);
    if (event->type() == QEvent::Hide) {
        const QScopedValueRollback minimizing(m_minimizing, event->spontaneous());
        return QDockWidget::event(event);
    }
    return QDockWidget::event(event);
}

void CQLDockablePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!widget())
        painter.fillRect(rect(), QColor(EmptyPaneColor));
    if (isFloating()) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
