/*
 * Drives ladder and chart programs through the real editors inside the whole workspace. The
 * fixture adds one main program of each kind; a test fills their data from short text, then acts
 * through commands, tree keys and dialogs. The answer to a dialog or message is queued before the
 * step that opens it. Results are read back from the data as text in the same short notation, in
 * several tests after saving and reopening, so that they prove what reached the project file.
 */
#include "app/editors/ladder/LadderEditor.h"
#include "app/editors/ladder/sfc/SFCView.h"
#include "app/framework/SettingDefaults.h"
#include "app/online/transfer/DlgProgress.h"
#include "app/online/transfer/RegisterOnlineDialogs.h"
#include "app/shell/exchange/UnitExchange.h"
#include "app/shell/units/DlgProgProperty.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/DataCenter.h"
#include "platform/Files.h"
#include "tests/app/shell/workspace/WorkspaceFixture.h"
#include "tests/simulator/link/SimulatedLink.h"
#include "tests/support/ladder/ChartPicture.h"
#include "tests/support/ladder/LadderPicture.h"

using testing::ElementsAre;
using testing::HasSubstr;

/// The workspace with the real ladder and chart editors, and a main program for each.
class GraphicalPrograms : public Workspace
{
protected:
    static constexpr int Ladder = Main + 1;
    static constexpr int Chart = Main + 2;

    void SetUp() override
    {
        Workspace::SetUp();
        RegisterLadderEditor(app.Registry(), app.Services());
        RegisterOnlineDialogs(app.Registry(), app.Services());
        // The first element fixes the tuple type, which lets the second be a plain braced list.
        for (const auto& [id, type, name] :
             {std::tuple{Ladder, FileType::LD, "Rungs"}, {Chart, FileType::SFC, "Steps"}}) {
            app.Units().InsertUnit({.Data = CreateFileData(type, app.Services().module.GetDataCenter()),
                                    .FileType = type,
                                    .ProgType = ProgType::Main,
                                    .Caption = name,
                                    .POUID = id - Main});
        }
    }

    // The cast is to a reference, so an entry with data of another type throws instead of handing
    // out a null pointer. The entry is looked up on each call, which keeps the helper usable after
    // the project was reopened.
    CLDFileData& LadderData() { return dynamic_cast<CLDFileData&>(*Entry(Ladder).Data); }
    CSFCFileData& ChartData(int id = Chart) { return dynamic_cast<CSFCFileData&>(*Entry(id).Data); }
    SFCElementPtr FirstStep(int id = Chart) { return ChartData(id).GetSFCElemMap().Lookup(tagElemPosition{0, 0}); }
    CSFCDoc& OpenChart() { return dynamic_cast<CSFCDoc&>(*app.Windows().OpenFileById(Chart)); }

    // Draws two steps with a jump back to the first. Only the step at row 0, column 0 gets a
    // ladder, and that is the one FirstStep returns.
    void DrawChart(const QString& firstAction)
    {
        FillChart(ChartData(), {"S0", "X0", "S20", "X1", ">S0"});
        FillLadder(*FirstStep()->GetLDData(), {firstAction});
    }
};

TEST_F(GraphicalPrograms, EveryEntryOfTheChartListInsertsItsElement)
{
    // No dialog is expected in the loop below, so inserting the jump must not ask for its target.
    CConfigPersist::WriteValue(Setting::SFCAsksJumpTarget, false);
    OpenChart();
    ASSERT_EQ(app.Workspace().GetListMode(), ListMode::SFCElements);
    // Any instruction node will do here, as its parent holds all the rows to be tried.
    const QTreeWidgetItem* group = Tree().FindNode({NodeKind::Instruction})->parent();
    for (int row = 0; row < group->childCount(); ++row) {
        Tree().setCurrentItem(group->child(row));
        QTest::keyClick(&Tree(), Qt::Key_Return);
        // Lets queued work of the insertion finish before the next row is chosen.
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(PictureOf(ChartData()), testing::UnorderedElementsAre("S0", "S20", "LAD", "T", ">S0", "!S0"));
}

TEST_F(GraphicalPrograms, ShowingALadderLaysItOutButOnlyTheUsersFormatSavesTheProject)
{
    FillLadder(LadderData(), {"LD X0, OUT Y0"});
    ASSERT_TRUE(app.Session().SaveAll());
    const QString path = app.Session().GetProjectFilePath();
    const QByteArray saved = ReadWholeFile(path, FileBound::Project).value();
    // Leaves an unsaved change in another unit. If showing the ladder saved the project, this text
    // would reach the file and the bytes would differ.
    Type(Subroutine, "LD X3\n");
    app.Windows().OpenFileById(Ladder);
    QCoreApplication::processEvents();
    ASSERT_EQ(app.Windows().GetActiveUnitId(), Ladder);
    const auto isUnchanged = [&] { return ReadWholeFile(path, FileBound::Project) == saved; };
    EXPECT_TRUE(isUnchanged());
    // The typed text is still waiting to be saved, so laying out the ladder has not cleared the
    // mark either.
    EXPECT_TRUE(app.Session().IsModified());

    // Switched off and on again, the layout is the user's.
    app.Services().commands.Execute(Command::LadderAutoFormat);
    // Switching the format off lays out nothing, so nothing is saved yet.
    EXPECT_TRUE(isUnchanged());
    app.Services().commands.Execute(Command::LadderAutoFormat);
    EXPECT_FALSE(isUnchanged());
}

TEST_F(GraphicalPrograms, ARenamedSubroutineIsStillCalledFromOpenLaddersAndCharts)
{
    FillLadder(LadderData(), {"LD X0, CALL SBR0"});
    // Lower case on purpose: the call must be found whatever its case, and the comparison below
    // ignores case too.
    DrawChart("LD X2, CALL sbr0");
    app.Windows().OpenFileById(Ladder);
    // Both ladders are now open in editors, so the new name has to survive what those editors
    // write back on saving.
    OpenChart().OpenInnerLadder(FirstStep());
    dialogs.Expect<CDlgProgProperty>([](CDlgProgProperty& dialog) {
        Child<QLineEdit>(dialog, "name").setText("Conveyor");
        dialog.accept();
    });
    Run(Command::ItemProperties, Unit(Subroutine));
    SaveAndReopen();
    for (const CLDFileData* ladder : {&LadderData(), FirstStep()->GetLDData()})
        EXPECT_THAT(PictureOf(*ladder).join(' ').toUpper().toStdString(), HasSubstr("CALL CONVEYOR"));
}

TEST_F(GraphicalPrograms, AnImportedChartReplacesOneWhoseLadderIsOpen)
{
    DrawChart("LD X2, OUT Y2");
    CUnitExchange exchange(app.Services(), app.Session(), app.Units(), nullptr);
    ASSERT_EQ(exchange.Export(Entry(Chart), folder.path(), "Steps", {}), CUnitExchange::Outcome::Done);
    // An open ladder and a deleted row leave the chart with an editor on its old data, an undo
    // step and a content that differs from the exported one.
    OpenChart().OpenInnerLadder(FirstStep());
    OpenChart().DeleteRow(0);

    dialogs.ExpectMessage("Replace it?");
    ASSERT_EQ(exchange.Import(CUnitExchange::Scan(folder.path()).files.at(0), "Steps", {}),
              CUnitExchange::Outcome::Done);
    // The inner ladder showed a step of the replaced chart, so its document must be gone and not
    // merely hidden.
    EXPECT_EQ(
        std::ranges::count(app.Windows().GetOpenDocuments(), EditContext::StepAction, &CMDIDocument::GetEditContext),
        0);
    // The undo step of the deleted row belongs to the old chart and must not be applied to the
    // imported one.
    EXPECT_FALSE(OpenChart().CanUndo());
    SaveAndReopen();
    EXPECT_THAT(PictureOf(ChartData()), ElementsAre("S0", "X0", "S20", "X1", ">S0"));
    EXPECT_THAT(PictureOf(*FirstStep()->GetLDData()).join(' ').toStdString(), HasSubstr("OUT Y2"));
}

TEST_F(GraphicalPrograms, AMonitoredChartShowsLiveValuesInItsLaddersAndRefusesEdits)
{
    CSimulatedPlc plc;
    plc.State()->memory.SetWord("D5", 1234);
    app.Services().link.SetCommConfig(UdpConfigFor(plc));
    // The text program sets S0, the first step of the chart.
    Type(Main, "LD SM1\nSET S0\n");
    FillLadder(LadderData(), {"LD X0, OUT Y0"});
    DrawChart("LD X2, MOV D5 D6");
    CSFCDoc& chart = OpenChart();
    // The progress dialog is only expected; the handler clicks nothing in it.
    dialogs.Expect<CDlgProgress>([](CDlgProgress&) {});
    ASSERT_TRUE(Run(Command::DownloadAndRun));
    // Monitoring may start after the command has returned, so wait for it and for the end of the
    // pending action.
    ASSERT_TRUE(WaitUntil([&] { return app.State().IsMonitoring() && !app.State().IsActionPending(); }));
    OpenChart();
    SaveScreenshot(app.Frame(), "chart-monitored");
    EXPECT_FALSE(chart.GetSFCView()->ExecuteCommand(Command::SfcStep));

    const CLDDoc* ladder = chart.OpenInnerLadder(FirstStep());
    // Returns the value shown for the first operand of the MOV, here D5, or a null string if there
    // is no such element.
    const auto shownValue = [&] {
        for (const LDElementPtr& element : FirstStep()->GetLDData()->GetElements()) {
            if (element->GetText().startsWith("MOV") && !element->GetSoftAddrList().empty())
                return element->GetSoftAddrList().at(0).Value;
        }
        return QString();
    };
    EXPECT_TRUE(WaitUntil([&] { return shownValue() == "1234"; }));
    SaveScreenshot(app.Frame(), "chart-ladder-monitored");
    EXPECT_FALSE(ladder->IsEditable());

    // A ladder that was closed while monitoring must not keep its last values.
    chart.CloseAllInnerLadders();
    ASSERT_TRUE(Run(Command::Monitor));
    ASSERT_FALSE(app.State().IsMonitoring());
    EXPECT_TRUE(chart.OpenInnerLadder(FirstStep())->IsEditable());
    // A null string also equals "", but the wait for 1234 above has already proved that the MOV is
    // found.
    EXPECT_EQ(shownValue(), "");
}
