#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/window/VisualPanelPane.h"
#include "platform/Language.h"
#include "platform/Program.h"
#include "tests/journeys/Journey.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

namespace {

/// Speaks the language from before the program starts until after it has ended.
struct tagSpeaking
{
    explicit tagSpeaking(Language spoken)
    {
        StoreLanguage(spoken);
        InstallTranslations(ProductName, spoken);
    }
    ~tagSpeaking() { InstallTranslations(ProductName, Language::English); }
};

class Panels : public CJourney
{
protected:
    int PanelUnit()
    {
        for (int id = 512; id < 1024; ++id) {
            const std::optional<tagFileProp> unit = app.Session().GetFileProp(id);
            if (unit && unit->FileType == FileType::VisualPanel)
                return id;
        }
        throw std::runtime_error("The project has no visual panel");
    }

    CVisualPanelPane& OpenPanel()
    {
        OpenFromTree(PanelUnit());
        auto* pane = dynamic_cast<CVisualPanelPane*>(app.Windows().Panes().FindPaneItem(PanelUnit()));
        if (!pane)
            throw std::runtime_error("The visual panel did not open");
        return *pane;
    }

    void Draw(CVisualPanelPane& pane, int tool, QPoint from, QPoint to)
    {
        pane.Action(tool)->trigger();
        QWidget& panel = pane.Panel();
        QTest::mousePress(&panel, Qt::LeftButton, {}, from);
        QTest::mouseMove(&panel, to);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, to);
        Settle();
        // Repaints merge over a few milliseconds.
        Await("the panel's paint", [&pane] { return pane.Panel().PendingRepaint().isEmpty(); });
    }
};

class PanelsIn : public tagSpeaking, public Panels, public testing::WithParamInterface<Language>
{
protected:
    PanelsIn() : tagSpeaking(GetParam()) {}

    QString Shot(const char* what) const
    {
        return QString("journey-visual-panel-%1%2").arg(what, GetParam() == Language::Chinese ? "-zh" : "");
    }
};

TEST_P(PanelsIn, APanelIsDrawnSavedReopenedAndRunAgainstThePlc)
{
    CreateProject("Machine", "Ladder");
    Type("LD M0\nOUT Y0\n");
    Choose(AddVisualPanel);
    CVisualPanelPane* pane = &OpenPanel();
    Draw(*pane, 10418, {20, 20}, {300, 160});
    Draw(*pane, 10420, {60, 60}, {100, 100});
    auto& toggle = dynamic_cast<CToggleSwitch&>(*pane->Panel().Panel().GetObjects().back());
    toggle.ReadElementTag = toggle.WriteElementTag = "Y10";
    Draw(*pane, 10410, {140, 50}, {260, 130});
    SaveScreenshot(app.Frame().screen()->grabWindow(0).toImage(), Shot("edit"));
    Press("Ctrl+S");
    EXPECT_FALSE(app.Session().IsModified());

    Choose(CloseProject);
    Choose("recentMenu", "Machine.qlpj");
    pane = &OpenPanel();
    ASSERT_EQ(pane->Panel().Panel().GetObjects().size(), 3u);
    EXPECT_FALSE(app.Session().IsModified()) << "opening a panel changes nothing";

    DownloadRunAndMonitor();
    Await("the panel to run", [pane] { return !pane->Panel().IsEditMode(); });
    QTest::mouseClick(&pane->Panel(), Qt::LeftButton, {}, {80, 80});
    Await("the switch's write", [this] { return plc.State()->memory.Bit("Y8"); });
    Await("the switch's value", [this] {
        return app.Services().monitor.GetMonitorValue({"Y8", DataType::Bool}) == "ON";
    });
    pane->Panel().repaint();
    SaveScreenshot(app.Frame().screen()->grabWindow(0).toImage(), Shot("run"));

    ClickTool(Monitor);
    Await("the panel to be designed again", [pane] { return pane->Panel().IsEditMode(); });
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PanelsIn, testing::Values(Language::English, Language::Chinese),
                         [](const auto& info) { return info.param == Language::Chinese ? "Chinese" : "English"; });

TEST_F(Panels, ThePanelMenuAndLayoutBarServeThePanelBeingWorkedIn)
{
    CreateProject("Machine", "Ladder");
    Choose(AddVisualPanel);
    CVisualPanelPane& pane = OpenPanel();
    QAction* menu = app.Frame().menuBar()->findChild<QMenu*>("visualPanelMenu")->menuAction();
    QToolBar* bar = app.Frame().findChild<QToolBar*>("toolBar444");
    Draw(pane, 10418, {20, 20}, {120, 80});
    Draw(pane, 10410, {200, 100}, {260, 160});
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(bar->isHidden());
    pane.Panel().SelectAll();
    menu->menu()->popup(app.Frame().mapToGlobal(QPoint(200, 40)));
    Settle();
    SaveScreenshot(app.Frame().screen()->grabWindow(0).toImage(), "journey-visual-panel-menu");
    menu->menu()->close();

    // The keyboard visits the tree; the frame's commands still reach the panel.
    ClickInTree(PanelUnit());
    Settle();
    EXPECT_TRUE(menu->isVisible());
    const auto& objects = pane.Panel().Panel().GetObjects();
    ASSERT_TRUE(app.Services().commands.Execute(static_cast<Command>(10252)));
    EXPECT_EQ(objects[0]->GetRect(false).left, objects[1]->GetRect(false).left) << "aligned from the frame";

    OpenFromTree(UnitId::FirstMainProgram);
    Settle();
    EXPECT_FALSE(menu->isVisible()) << "the ladder is worked in now";
    EXPECT_TRUE(bar->isHidden());
}

} // namespace
