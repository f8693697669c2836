#include "tests/app/shell/frame/ShellFixture.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/panes/DockableChildFrm.h"
#include "app/shell/windows/ChildFrame.h"
#include "app/shell/windows/WindowListDlg.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/files/ProFileData.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QTabBar>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class CTestFindSheet : public CFindSheet
{
public:
    using CFindSheet::CFindSheet;

    void ShowPage(FindPage) override { show(); }
    void EnableReplace(bool enabled) override { replaces = enabled; }

    bool replaces = false;
};

CTestLocals& LocalsOf(const CMDIDocument& document)
{
    return dynamic_cast<CTestLocals&>(*document.GetLVTView());
}

} // namespace

TEST_F(Shell, AUnitHasOneTabWithItsLocalsAboveTheEditor)
{
    StartWithProject();
    CMDIDocument* subroutine = Windows().OpenFileById(SubroutineId);
    log.clear();
    CMDIDocument* main = Windows().OpenFileById(MainId);

    EXPECT_THAT(TabTitles(), ElementsAre(Caption(MainId), Caption(SubroutineId)));
    EXPECT_THAT(log, ElementsAre(subroutine->GetTitle() + " deactivated", main->GetTitle() + " activated"));
    EXPECT_FALSE(app->Session().IsModified());
    EXPECT_EQ(app->Services().module.GetDataCenter().GetLVTData(), main->GetLVTData());
    EXPECT_EQ(app->Workspace().GetListMode(), ListMode::LDInstructions);
    EXPECT_TRUE(WaitUntil([&] { return ViewOf(main).hasFocus(); }));
    EXPECT_TRUE(Windows().IsActiveView(ViewOf(main)));
    EXPECT_FALSE(Windows().IsActiveView(ViewOf(subroutine)));
    for (CMDIDocument* document : {main, subroutine}) {
        EXPECT_EQ(LocalsOf(*document).data, document->GetLVTData());
        EXPECT_LT(LocalsOf(*document).y(), ViewOf(document).y());
        EXPECT_EQ(LocalsOf(*document).height(), 80);
    }
    SaveScreenshot(Frame(), "frame-with-documents");
}

TEST_F(Shell, ElementUseIsASecondWindowOnTheCrossReferences)
{
    StartWithProject();
    const CMDIDocument* references = Windows().OpenFileById(UnitId::CrossReference);
    const CMDIDocument* use = Windows().OpenFileById(UnitId::ElementUseOfCrossReference);
    ASSERT_TRUE(references && use);
    EXPECT_EQ(Windows().GetActiveFileKind(), ViewKind::ElementUse);
    EXPECT_EQ(use->GetPOUID(), UnitId::ElementUse);
    EXPECT_EQ(use->GetFileData(), references->GetFileData());
    EXPECT_EQ(use->GetLVTView(), nullptr);
    EXPECT_EQ(Windows().OpenFileById(UnitId::ElementUse), use);

    EXPECT_EQ(Windows().OpenFileById(77), nullptr);
    dialogs.ExpectMessage("not available");
    EXPECT_EQ(Windows().OpenFileById(UnitId::DataBlock), nullptr);
}

TEST_F(Shell, ClosingAModifiedTabStoresItSilently)
{
    StartWithProject();
    Windows().OpenFileById(SubroutineId)->SetModifiedFlag(true);
    QTest::keyClick(Frame().windowHandle(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_THAT(log, Contains(Caption(SubroutineId) + " stored"));
    EXPECT_TRUE(app->Session().IsModified());
    EXPECT_EQ(ActiveTitle(), Caption(MainId));
    EXPECT_TRUE(Windows().GetActiveChild()->isMaximized());
    EXPECT_EQ(app->Services().module.GetDataCenter().GetLVTData(), Windows().GetActiveDocument()->GetLVTData());

    emit Child<QTabBar>(Frame(), "documentTabs").tabCloseRequested(0);
    EXPECT_TRUE(WaitUntil([&] { return TabTitles().isEmpty(); }));
    EXPECT_THAT(log, Not(Contains(Caption(MainId) + " stored")));
    EXPECT_EQ(app->Services().module.GetDataCenter().GetLVTData(), nullptr);
    EXPECT_EQ(Windows().GetActiveFileKind(), ViewKind::Other);
    EXPECT_FALSE(State(Command::CloseWindow).enabled);
}

TEST_F(Shell, APaneOpensDockedBecomesATabAndComesBackWhereItWasLeft)
{
    StartWithProject();
    Windows().OpenFileById(MonitorTableId);
    const QPointer pane = Windows().Panes().FindPaneItem(MonitorTableId);
    ASSERT_TRUE(pane);
    EXPECT_FALSE(pane->isFloating());
    EXPECT_EQ(Frame().dockWidgetArea(pane), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(WaitUntil([&] { return Windows().IsPaneShowing(*pane); }));
    EXPECT_FALSE(app->Session().IsModified());
    EXPECT_FALSE(State(Command::DockPane).enabled);

    emit pane->tabbedDocumentRequested();
    EXPECT_EQ(Windows().GetActiveFileKind(), ViewKind::ElementMonitor);
    EXPECT_EQ(State(Command::PaneAsTab), (tagCommandState{true, true}));
    EXPECT_EQ(Windows().FindPaneWindowAt(Windows().Area().mapToGlobal(QPoint(200, 200))), Windows().GetActiveTab());
    Windows().OpenFileById(MainId);
    EXPECT_FALSE(Windows().IsPaneShowing(*pane));
    Windows().OpenFileById(MonitorTableId);
    Windows().RenameProjectItem(MonitorTableId, "Pumps");
    EXPECT_EQ(ActiveTitle(), "Pumps");
    EXPECT_EQ(Windows().Panes().All().size(), 1U);

    EXPECT_TRUE(Run(Command::DockPane));
    EXPECT_FALSE(pane->isFloating());
    EXPECT_TRUE(WaitUntil([&] { return ActiveTitle() == Caption(MainId); }));

    emit pane->tabbedDocumentRequested();
    EXPECT_TRUE(Run(Command::CloseWindow));
    EXPECT_FALSE(pane);
    EXPECT_THAT(TabTitles(), ElementsAre(Caption(MainId)));
    EXPECT_EQ(ActiveTitle(), Caption(MainId));

    Windows().OpenFileById(MonitorTableId);
    QPointer floated = Windows().Panes().FindPaneItem(MonitorTableId);
    floated->setFloating(true);
    const QRect place(Frame().geometry().center(), QSize(400, 250));
    floated->setGeometry(place);
    Windows().CloseProjectItem(MonitorTableId);
    ASSERT_FALSE(floated);
    Windows().OpenFileById(MonitorTableId);
    floated = Windows().Panes().FindPaneItem(MonitorTableId);
    EXPECT_TRUE(floated->isFloating());
    EXPECT_EQ(floated->geometry(), place);
}

TEST_F(Shell, APaneOpensAfterARestartWhereTheLastOneWasLeft)
{
    const QString project = CreateProject();
    // The program starts on the project, and the user opens the monitor table.
    const auto openTable = [&] {
        Start({project});
        Windows().OpenFileById(MonitorTableId);
        return Windows().Panes().FindPaneItem(MonitorTableId);
    };
    CQLDockablePane* pane = openTable();
    Frame().addDockWidget(Qt::RightDockWidgetArea, pane);
    ASSERT_TRUE(WaitUntil([&] { return Windows().IsPaneShowing(*pane); }));
    ASSERT_TRUE(Frame().close());

    app.emplace();
    pane = openTable();
    EXPECT_FALSE(pane->isFloating());
    EXPECT_EQ(Frame().dockWidgetArea(pane), Qt::RightDockWidgetArea);

    // A floating place off every screen is forgotten.
    pane->setFloating(true);
    pane->setGeometry(QRect(QPoint(-30000, -30000), QSize(400, 250)));
    Windows().CloseProjectItem(MonitorTableId);
    ASSERT_TRUE(Frame().close());
    app.emplace();
    pane = openTable();
    EXPECT_FALSE(pane->isFloating());
    EXPECT_EQ(Frame().dockWidgetArea(pane), Qt::BottomDockWidgetArea);
}

TEST_F(Shell, TheTabMenuActsOnTheTabUnderThePointer)
{
    StartWithProject();
    Windows().OpenFileById(SubroutineId);
    Windows().OpenFileById(MonitorTableId);
    Windows().CreateTabbedPaneFrame(*Windows().Panes().FindPaneItem(MonitorTableId));

    auto& tabs = Child<QTabBar>(Frame(), "documentTabs");
    emit tabs.customContextMenuRequested(tabs.tabRect(1).center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_THAT(menu->actions(), Not(Contains(app->Services().commands.Action(Command::DockPane))));
    menu->close();
    EXPECT_TRUE(Run(Command::CloseOtherWindows));
    EXPECT_THAT(TabTitles(), ElementsAre(Caption(SubroutineId)));
    EXPECT_THAT(Windows().Panes().All(), IsEmpty());
}

TEST_F(Shell, TheWindowListClosesAndActivates)
{
    StartWithProject();
    Windows().OpenFileById(SubroutineId);
    Windows().OpenFileById(UnitId::GlobalVariables);
    dialogs.Expect<CWindowListDlg>([](CWindowListDlg& dialog) {
        SaveScreenshot(dialog, "window-list");
        Click(Child<QPushButton>(dialog, "closeWindows"));
        Child<QListWidget>(dialog, "windows").setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        Click(Child<QPushButton>(dialog, "activate"));
    });
    Run(Command::WindowList);
    EXPECT_THAT(TabTitles(), ElementsAre(Caption(MainId), Caption(SubroutineId)));
    EXPECT_EQ(ActiveTitle(), Caption(MainId));
}

TEST_F(Shell, WindowsFollowReplacedRenumberedAndClosedUnits)
{
    StartWithProject();
    CDataCenter& dataCenter = app->Services().module.GetDataCenter();
    const int second = app->Units().AddProgramUnit(ProgType::Subroutine, FileType::LD, true).value();
    CMDIDocument* document = Windows().GetActiveDocument();
    ASSERT_EQ(document->GetPOUID(), second);
    Windows().OpenFileById(SubroutineId);
    app->Units().MoveUnit(second, -1);
    EXPECT_EQ(document->GetPOUID(), SubroutineId);
    EXPECT_EQ(Windows().GetActiveUnitId(), second);

    Windows().ActivateWindow(*document);
    tagFileProp unit = document->GetFileProp().value();
    unit.Data = CreateFileData(FileType::LD, dataCenter);
    app->Units().ReplaceUnit(unit);
    EXPECT_EQ(document->GetFileData(), unit.Data.get());
    EXPECT_EQ(LocalsOf(*document).data, unit.Data->GetLVTData());
    EXPECT_EQ(dataCenter.GetLVTData(), unit.Data->GetLVTData());

    Windows().OpenFileById(MonitorTableId);
    app->Session().CloseProject();
    EXPECT_THAT(TabTitles(), IsEmpty());
    EXPECT_THAT(Windows().Panes().All(), IsEmpty());
    EXPECT_EQ(Frame().windowTitle(), "RERadovevuza");
}

TEST_F(Shell, TheHardwareWindowSwapsTheFormBelowItsList)
{
    // The modules 0 and 2 have forms, 1 has none.
    app->Registry().moduleForm = [this](CMDIDocument& hardware, int index) -> ModuleFormMaker {
        if (index == 1)
            return {};
        return [this, &hardware, index] {
            log << QString("form of %1").arg(index);
            return std::make_unique<CTestView>(hardware, ViewKind::Other, log);
        };
    };
    StartWithProject();
    const CMDIDocument* hardware = Windows().OpenFileById(UnitId::Hardware);
    EXPECT_THAT(log, Contains("form of 0"));
    EXPECT_TRUE(Windows().ShowModuleView(2));
    EXPECT_FALSE(Windows().ShowModuleView(1));
    EXPECT_EQ(log.last(), "form of 2");
    EXPECT_EQ(hardware->GetViews().size(), 2U);
    EXPECT_EQ(Windows().GetActiveFileKind(), ViewKind::Hardware);
    EXPECT_EQ(Windows().GetActiveView(), hardware->GetMainView());
}

TEST_F(Shell, TheFindSheetServesTheActiveViewAndObeysMonitoring)
{
    CTestFindSheet* sheet = nullptr;
    app->Registry().findSheet = [&](QWidget* parent) { return sheet = new CTestFindSheet(parent); };
    StartWithProject();
    ASSERT_TRUE(Run(Command::Find));
    EXPECT_TRUE(sheet->replaces);
    Windows().OpenFileById(SubroutineId);
    emit sheet->findRequested({.findWhat = "X0"});
    EXPECT_EQ(log.last(), Caption(SubroutineId) + " find X0");

    app->State().SetMonitoring(true);
    Frame().Tools().ApplyInOutStateToActiveDoc();
    EXPECT_FALSE(sheet->replaces);
    EXPECT_FALSE(State(Command::Replace).enabled);
    app->State().SetInOutOnline(true);
    Frame().Tools().ApplyInOutStateToActiveDoc();
    EXPECT_TRUE(sheet->replaces);
    EXPECT_TRUE(LocalsOf(*Windows().GetActiveDocument()).locked);

    app->State().SetInOutOnline(false);
    app->State().SetMonitoring(false);
    Run(Command::CloseAllWindows);
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(Shell, TheObjectStyleBarReturnsWhereItWasButOnTheScreen)
{
    QPointer<QWidget> bar;
    app->Registry().objectStyleBar = [&](QWidget* parent) {
        bar = new QWidget(parent, Qt::Dialog);
        bar->setFixedSize(180, 60);
        return bar.data();
    };
    // Stored on a wider screen than this one.
    CConfigPersist::WriteValue(Setting::ObjectStyleBarX, 1910);
    CConfigPersist::WriteValue(Setting::ObjectStyleBarY, 20);
    StartWithProject();
    app->Services().tools.ShowObjectStyleBar(true);
    ASSERT_TRUE(bar && bar->isVisible());
    const QRect screen = bar->screen()->geometry();
    // The window manager's border arrives only with the window.
    constexpr int Border = 4;
    EXPECT_NEAR(bar->frameGeometry().x() + bar->frameGeometry().width(), screen.x() + screen.width(), Border);
    EXPECT_NEAR(bar->frameGeometry().y(), 20, Border);

    app->Services().tools.ShowObjectStyleBar(false);
    EXPECT_FALSE(bar->isVisible());
    app->Services().tools.ShowObjectStyleBar(true);
    bar->move(300, 200);
    ASSERT_TRUE(Frame().close());
    EXPECT_FALSE(bar) << "the close takes it away";
    EXPECT_EQ(CConfigPersist::ReadNumber(Setting::ObjectStyleBarX), 300U);
    EXPECT_EQ(CConfigPersist::ReadNumber(Setting::ObjectStyleBarY), 200U);
}

class StyleBarPlace : public Shell, public testing::WithParamInterface<bool>
{};

TEST_P(StyleBarPlace, TheObjectStyleBarNeverPlacedOpensAtTheCornerAndNoPositionLeavesIt)
{
    const bool leftAlone = GetParam();
    QPointer<QWidget> bar;
    app->Registry().objectStyleBar = [&](QWidget* parent) {
        bar = new QWidget(parent, Qt::Dialog);
        bar->setFixedSize(180, 60);
        return bar.data();
    };
    if (leftAlone) {
        CConfigPersist::WriteValue(Setting::ObjectStyleBarX, Setting::NoPosition);
        CConfigPersist::WriteValue(Setting::ObjectStyleBarY, 300);
    }
    StartWithProject();
    app->Services().tools.ShowObjectStyleBar(true);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->testAttribute(Qt::WA_Moved), !leftAlone);
    if (!leftAlone) {
        EXPECT_EQ(bar->pos(), QPoint(0, 0)) << "a position never stored reads 0";
    }
}

INSTANTIATE_TEST_SUITE_P(NeverStoredOrNoPosition, StyleBarPlace, testing::Bool());

TEST_F(Shell, TheActiveViewOutlastsAVisitToAnotherWindow)
{
    StartWithProject();
    Windows().OpenFileById(SubroutineId);
    const CMDIDocument* main = Windows().OpenFileById(MainId);
    log.clear();
    QWidget other;
    ShowAndActivate(other);
    EXPECT_EQ(Windows().GetActiveView(), &ViewOf(main));
    ShowAndActivate(Frame());
    EXPECT_TRUE(ViewOf(main).hasFocus());
    EXPECT_THAT(log, IsEmpty());

    Child<QTabBar>(Frame(), "documentTabs").setCurrentIndex(1);
    EXPECT_TRUE(ViewOf(Windows().GetActiveDocument()).hasFocus());
    EXPECT_EQ(Windows().GetActiveUnitId(), SubroutineId);
}

TEST_F(Shell, TheLadderOfAChartsElementGoesWithItsChart)
{
    class CElementLadder : public CMDIDocument
    {
    public:
        using CMDIDocument::CMDIDocument;
        EditContext GetEditContext() const override { return EditContext::StepAction; }
    };
    class CChart : public CMDIDocument
    {
    public:
        using CMDIDocument::CMDIDocument;
        void OnCloseDocument() override { Services().windows.CloseWindow(*ladder); }
        CMDIDocument* ladder = nullptr;
    };
    const auto editorOf = [&](std::unique_ptr<CMDIDocument> document, ViewKind kind) {
        auto view = std::make_unique<CTestView>(*document, kind, log);
        return tagEditor{std::move(document), std::move(view)};
    };
    StartWithProject();
    app->Registry().editors[FileType::LD] = [&] {
        return editorOf(std::make_unique<CChart>(app->Services()), ViewKind::SFC);
    };
    auto* chart = static_cast<CChart*>(Windows().OpenFileById(SubroutineId));
    chart->ladder = &Windows().OpenWindow(editorOf(std::make_unique<CElementLadder>(app->Services()), ViewKind::LD));
    chart->ladder->SetPOUID(SubroutineId);
    EXPECT_NE(chart->ladder->GetLVTView(), nullptr);
    EXPECT_EQ(Windows().OpenFileById(SubroutineId), chart);

    Run(Command::CloseAllWindows);
    EXPECT_THAT(TabTitles(), IsEmpty());
    EXPECT_EQ(Windows().GetActiveTab(), nullptr);
}
