/*
 * Wraps a CPaneContentHost in an MDI subwindow, so that a pane's content can be worked with in the
 * document area. The constructor borrows the content, joins the area and activates itself; the
 * host's signals then drive reveal and removal. Closing the tab and losing the content both end in
 * deletion, and m_closing keeps the two paths apart.
 */
#include "app/framework/panes/DockableChildFrm.h"

#include "app/framework/panes/PaneContentHost.h"
#include "app/framework/panes/QLDockablePane.h"

#include <QCloseEvent>
#include <QMdiArea>

CDockableChildFrm::CDockableChildFrm(CQLDockablePane& pane, QMdiArea& area)
    : m_host(new CPaneContentHost(pane, CPaneContentHost::Role::TabbedDocument))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_host);
    setWindowTitle(pane.windowTitle());
    setWindowIcon(pane.windowIcon());
    connect(&pane, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    connect(m_host, &CPaneContentHost::contentGone, this, &CDockableChildFrm::OnPaneGone);
    connect(m_host, &CPaneContentHost::revealRequested, this, [this] {
        if (mdiArea())
            mdiArea()->setActiveSubWindow(this);
    });
    connect(&area, &QMdiArea::subWindowActivated, m_host, [this] { OnMDIActivate(); });

    area.addSubWindow(this);
    show();
    area.setActiveSubWindow(this);
}

CQLDockablePane* CDockableChildFrm::GetPane() const
{
    return m_host->Pane();
}

void CDockableChildFrm::ReturnPane(Place place)
{
    // The pointer is fetched first because GetPane returns null after GiveBack. GiveBack must
    // precede ShowPane, since a pane with a host answers show by asking that host to reveal it.
    CQLDockablePane* pane = GetPane();
    if (!pane)
        return;
    m_host->GiveBack();
    if (place != Place::AsBefore)
        pane->setFloating(place == Place::Floating);
    pane->ShowPane();
}

void CDockableChildFrm::OnPaneGone()
{
    // When closeEvent returns the pane, GiveBack emits contentGone and leads here;
    // WA_DeleteOnClose already deletes the frame then.
    if (m_closing)
        return;
    if (QMdiArea* area = mdiArea()) {
        area->removeSubWindow(this);
        setParent(area->parentWidget()); // So as not to outlive the frame as a window of its own.
    }
    deleteLater();
}

// The tabs behind the current one stay visible in Qt's eyes.
void CDockableChildFrm::OnMDIActivate()
{
    const QMdiArea* area = mdiArea();
    m_host->SetShowing(area && isVisible() &&
                       (area->viewMode() == QMdiArea::SubWindowView || area->currentSubWindow() == this));
}

void CDockableChildFrm::closeEvent(QCloseEvent* event)
{
    QMdiSubWindow::closeEvent(event);
    m_closing = event->isAccepted();
    if (m_closing)
        ReturnPane(Place::AsBefore);
}

void CDockableChildFrm::showEvent(QShowEvent* event)
{
    QMdiSubWindow::showEvent(event);
    OnMDIActivate();
}

void CDockableChildFrm::hideEvent(QHideEvent* event)
{
    QMdiSubWindow::hideEvent(event);
    // A spontaneous hide comes from the window system and leaves the pane counted as showing.
    if (!event->spontaneous())
        m_host->SetShowing(false);
}
