/*
 * Moves dockable panes between their homes in a real main window: docked, tabbed, floating, a
 * document tab and hidden at the edge. After each move it checks whether the pane counts as
 * showing and where its content lives. A test pane counts its rebuilds, which stands for the
 * refresh a pane gets when it is requested or its visibility changes. Many of these changes finish
 * in the event loop, so tests process events or wait for a condition before they judge.
 */
#include "app/framework/panes/DockableChildFrm.h"
#include "app/framework/panes/QLDockablePane.h"
#include "tests/support/Widgets.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Docks itself on the left of the window, which is also its parent and so deletes it.
class CCountingPane : public CQLDockablePane
{
public:
    CCountingPane(const QString& title, QMainWindow& window) : CQLDockablePane(title, &window)
    {
        setWidget(new QPlainTextEdit(title + " content"));
        window.addDockWidget(Qt::LeftDockWidgetArea, this);
    }

    // Tests set it back to zero before counting, since showing the pane can cause rebuilds too.
    int rebuilds = 0;

private:
    void RebuildWatchList() override { ++rebuilds; }
};

struct Panes : testing::Test
{
    Panes()
    {
        documents->setViewMode(QMdiArea::TabbedView);
        window.setCentralWidget(documents);
        // Tall enough that a docked pane exceeds half the work area, the height a floating one
        // starts with; a later test tells the two states apart by that.
        window.resize(900, g_fGetWindowWorkArea(window).height() - 60);
        ShowAndActivate(window);
        // Lets the layout and rebuilds caused by the first showing finish before a test begins.
        QApplication::processEvents();
    }

    static void Press(QWidget& host, const char* button) { Click(Child<QToolButton>(host, button)); }

    // Declared first because the pane is built on it. It owns the central area and the pane, so
    // neither is deleted here.
    QMainWindow window;
    QMdiArea* documents = new QMdiArea;
    CCountingPane* pane = new CCountingPane("Monitor table", window);
};

TEST_F(Panes, ABurstOfRequestsRebuildsOnce)
{
    pane->rebuilds = 0;
    for (int request = 0; request < 10; ++request)
        pane->RequestWatchListRebuild();
    // A request only notes that a rebuild is due; the ten are answered by one rebuild once events
    // run.
    EXPECT_EQ(pane->rebuilds, 0);
    QApplication::processEvents();
    EXPECT_EQ(pane->rebuilds, 1);
}

TEST_F(Panes, APaneBehindAnotherTabIsNotShowing)
{
    auto* other = new CCountingPane("Chart", window);
    window.tabifyDockWidget(pane, other);
    other->ShowPane();
    pane->rebuilds = 0;
    // The pane behind is still docked and not closed, but counts as not showing since the other
    // tab covers it.
    EXPECT_TRUE(WaitUntil([&] { return !pane->IsPaneShowing() && other->IsPaneShowing() && pane->rebuilds > 0; }));
    pane->ShowPane();
    EXPECT_TRUE(WaitUntil([&] { return pane->IsPaneShowing() && !other->IsPaneShowing(); }));
}

TEST_F(Panes, APaneFloatedFromBehindAnotherTabShowsInItsWindow)
{
    auto* other = new CCountingPane("Chart", window);
    window.tabifyDockWidget(pane, other);
    other->ShowPane();
    ASSERT_TRUE(WaitUntil([&] { return !pane->IsPaneShowing(); }));
    pane->rebuilds = 0;
    // Starts from the covered state, so a stale "behind a tab" answer would show up here.
    pane->setFloating(true);
    pane->ShowPane();
    EXPECT_TRUE(WaitUntil([&] { return pane->IsPaneShowing() && other->IsPaneShowing() && pane->rebuilds > 0; }))
        << "a visible window of its own, and the tab it left in front";
}

TEST_F(Panes, FloatsWithinTheWorkAreaAndObeysItsCaptionButtons)
{
    const QRect area = g_fGetWindowWorkArea(window);
    pane->setFloating(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pane));
    // The display server may report the window's first size after the fitted one.
    EXPECT_TRUE(WaitUntil([&] { return pane->height() == area.height() / 2; })) << pane->height();
    SaveScreenshot(*pane, "pane-floating");
    // Far below the minimum, so the size stops at 180 by 160. That odd size also proves later that
    // restoring brings back the former one.
    pane->resize(10, 10);
    EXPECT_EQ(pane->size(), QSize(180, 160));

    QTest::mouseDClick(pane->titleBarWidget(), Qt::LeftButton, {}, {10, 10});
    EXPECT_TRUE(WaitUntil([&] { return pane->geometry() == area; }));
    // On a maximized pane the same button restores it.
    Press(*pane, "maximizeButton");
    EXPECT_TRUE(WaitUntil([&] { return pane->size() == QSize(180, 160); }));

    Press(*pane, "alwaysOnTopButton");
    EXPECT_TRUE(pane->IsAlwaysOnTop());
    Press(*pane, "alwaysOnTopButton");
    EXPECT_FALSE(pane->IsAlwaysOnTop());

    Press(*pane, "minimizeButton");
    EXPECT_TRUE(WaitUntil([&] { return pane->isMinimized(); }));
    // A minimized pane still counts as showing; ShowPane then has to bring it back before it is
    // docked again.
    EXPECT_TRUE(pane->IsPaneShowing());
    pane->ShowPane();
    pane->setFloating(false);
    EXPECT_TRUE(WaitUntil([&] { return pane->height() > area.height() / 2 && pane->IsPaneShowing(); }));
}

TEST_F(Panes, BecomesADocumentTabAndComesBack)
{
    QMdiSubWindow* editor = documents->addSubWindow(new QPlainTextEdit);
    editor->show();
    // Fetched before the move, because the document frame takes this widget over from the pane.
    QWidget* content = pane->Content();
    // A guarded pointer, as the frame can be deleted by the MDI area or along with its pane.
    QPointer frame = new CDockableChildFrm(*pane, *documents);
    EXPECT_TRUE(pane->IsPaneShowing());
    EXPECT_TRUE(frame->isAncestorOf(content));
    EXPECT_EQ(CQLDockablePane::Of(content), pane);

    documents->setActiveSubWindow(editor);
    EXPECT_FALSE(pane->IsPaneShowing());
    pane->ShowPane();
    EXPECT_EQ(documents->currentSubWindow(), frame);

    frame->close();
    // Closing the tab does not close the pane: its content returns to the dock widget.
    EXPECT_TRUE(WaitUntil([&] { return pane->IsPaneShowing() && content->isVisible(); }));
    EXPECT_EQ(pane->widget(), content);

    frame = new CDockableChildFrm(*pane, *documents);
    // The pane goes while the frame holds its content, and the frame must go with it.
    delete pane;
    // Delivers pending deleteLater() calls now, so that the list below no longer has the frame.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(documents->subWindowList(), testing::ElementsAre(editor));
}

TEST_F(Panes, HidesAtTheEdgeAndSlidesOut)
{
    // Small enough that the edge tab, the flyout and the bottom pane share little room.
    window.resize(700, 360);
    auto* output = new CCountingPane("Output", window);
    window.addDockWidget(Qt::BottomDockWidgetArea, output);
    Press(*pane, "autoHideButton");
    EXPECT_FALSE(pane->IsPaneShowing());
    ASSERT_TRUE(WaitUntil([&] { return Child<QWidget>(window, "autoHideTab").isVisible() && output->isVisible(); }));
    QApplication::processEvents();

    Press(window, "autoHideTab");
    EXPECT_TRUE(pane->IsPaneShowing());
    SaveScreenshot(window, "pane-auto-hide");
    // A click in the document area, outside the flyout, slides the pane back in.
    QTest::mouseClick(documents->viewport(), Qt::LeftButton, {}, {600, 50});
    EXPECT_FALSE(pane->IsPaneShowing());

    pane->ShowPane();
    // The button that hid the pane now docks it for good, found in the flyout since the pane lives
    // there meanwhile.
    Press(Child<QWidget>(window, "autoHideFlyout"), "autoHideButton");
    EXPECT_FALSE(pane->IsAutoHidden());
    EXPECT_TRUE(WaitUntil([&] { return pane->IsPaneShowing(); }));

    // The window must be able to close with panes in both of the other homes.
    pane->SetAutoHide(true);
    // No pointer is kept, as the MDI area owns the frame. One pane is now at the edge and the
    // other in a tab while the fixture is torn down.
    new CDockableChildFrm(*output, *documents);
}

} // namespace
