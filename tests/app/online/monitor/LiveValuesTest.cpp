#include "app/online/monitor/force/DlgDebugMon.h"
#include "app/online/monitor/plc/DlgPLCInfo.h"
#include "app/online/monitor/plc/DlgRealTimeSet.h"
#include "app/online/monitor/registers/ReadWriteDElementsDlg.h"
#include "app/online/transfer/DlgProgress.h"
#include "tests/app/online/monitor/plant/MonitoredPlant.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QScreen>

using testing::ElementsAre;
using testing::IsEmpty;
using enum CMonitTablePane::Column;

namespace {

class LiveValues : public testing::Test, public CMonitoredPlant
{
protected:
    LiveValues() : CMonitoredPlant({"LD X10, OUT Y0", "LD X10, MOV D4 D5"}) {}

    void SetUp() override
    {
        ShowAndActivate(app.Frame());
        dialogs.Expect<CDlgProgress>([](CDlgProgress&) {});
        ASSERT_TRUE(Execute(Command::DownloadAndRun));
        ASSERT_TRUE(WaitUntil([this] { return app.State().IsMonitoring(); }));
    }

    bool WaitForWatchList(QStringList expected)
    {
        expected << "SM10"
                 << "SM11"
                 << "SM12";
        expected.sort();
        return WaitUntil([&] {
            QStringList names;
            for (const sim::Tag tag : std::vector(plc.State()->watchList))
                names << sim::CMemory::NameOf(tag);
            names.sort();
            return names == expected;
        });
    }

    bool IsForced() const { return app.Services().monitor.GetForceTable().IsCanFreeForce("X8", DataType::Bool); }

    static bool Reported(const QString& code)
    {
        return std::ranges::count(CErrorCenter::GetMessages(MessagePage::Communication), code, &tagErrMsg::Code) > 0;
    }

    CDialogScript dialogs;
};

TEST_F(LiveValues, WatchWriteAndForceAContactOfTheLadder)
{
    ASSERT_TRUE(WaitForWatchList({"X8", "Y0", "D4", "D5"}));
    app.Services().windows.GotoPosition(OpenLadder().GetFileProp()->Caption, {.cell = {0, 0}});
    QWidget& view = OpenLadder().GetMainView()->Widget();
    ASSERT_TRUE(WaitUntil([this] { return app.Services().monitor.HasMonitorValue({"X8", DataType::Bool}); }));
    const QImage dark = view.grab().toImage();
    ASSERT_TRUE(Execute(Command::WriteOn));
    ASSERT_TRUE(WaitUntil([this] { return app.Services().monitor.GetMonitorValue({"X8", DataType::Bool}) == "ON"; }));
    EXPECT_NE(view.grab().toImage(), dark);
    for (const Command edit : {Command::Clear, Command::Cut, Command::InsertRow, Command::DeleteRows})
        EXPECT_FALSE(Execute(edit));

    dialogs.Expect<CDlgDebugMon>([](CDlgDebugMon& dialog) { dialog.accept(); });
    ASSERT_TRUE(Execute(Command::Force));
    ASSERT_TRUE(WaitUntil([this] { return IsForced(); }));
    EXPECT_FALSE(plc.State()->memory.Bit("X8"));
}

TEST_F(LiveValues, WatchAndForceInATable)
{
    plc.State()->memory.SetBit("X8", true);
    plc.State()->memory.SetWord("D0", -1);
    CMonitTablePane& pane = OpenTable();
    pane.SetCellText(0, Element, "X10");
    pane.SetCellText(0, NewValue, "OFF");
    pane.SetCellText(1, Element, "D0");
    pane.SetCellText(1, Type, "INT");
    pane.SetCellText(1, Mode, "HEX");
    ASSERT_TRUE(
        WaitUntil([&] { return pane.GetCellText(0, Value) == "ON" && pane.GetCellText(1, Value) == "16#FFFF"; }));

    ASSERT_TRUE(WaitUntil([&] { return pane.Grid().hasFocus(); }));
    EXPECT_FALSE(Execute(Command::WriteOn));
    ASSERT_TRUE(Execute(Command::TableForce));
    ASSERT_TRUE(WaitUntil([&] { return IsForced() && pane.GetCellText(0, Value) == "OFF"; }));
    QTest::qWait(300);
    SaveScreenshot(app.Frame().screen()->grabWindow(0).toImage(), "live-values");
    ASSERT_TRUE(Execute(Command::TableFreeForce));
    ASSERT_TRUE(WaitUntil([this] { return !IsForced(); }));
    EXPECT_THAT(plc.State()->memory.Forces(), IsEmpty());

    app.Services().windows.CloseWindow(OpenLadder());
    EXPECT_TRUE(WaitForWatchList({"X8", "D0"}));
    pane.hide();
    EXPECT_TRUE(WaitForWatchList({}));
}

TEST_F(LiveValues, ACutLinkEndsMonitoringAndUnlocksTheEditors)
{
    const CMonitTablePane& pane = OpenTable();
    plc.GoSilent();
    ASSERT_TRUE(WaitUntil([this] { return !app.State().IsMonitoring(); }));
    EXPECT_TRUE(Reported("W2003"));
    EXPECT_FALSE(OpenLadder().IsLockedByMonitor());
    EXPECT_FALSE(pane.QueryCommand(Command::TableWriteAll).enabled);
}

TEST_F(LiveValues, AnotherProgramIsNotMonitored)
{
    Execute(Command::Monitor);
    plc.State()->parts[sim::Part::UserCode] = "another program";
    dialogs.ExpectMessage("differs from this project");
    Execute(Command::Monitor);
    ASSERT_TRUE(WaitUntil([this] { return dialogs.Finished(); }));
    EXPECT_TRUE(Reported("W2006"));
    EXPECT_FALSE(app.State().IsMonitoring());
}

TEST_F(LiveValues, ThePlcToolsOpenFromTheirCommands)
{
    plc.State()->clock = {2024, 2, 29, 13, 5, 9, 0};
    dialogs.Expect<CDlgPLCInfo>([](CDlgPLCInfo& dialog) { dialog.accept(); });
    dialogs.Expect<CReadWriteDElementsDlg>([](CReadWriteDElementsDlg& dialog) { dialog.reject(); });
    dialogs.Expect<CDlgRealTimeSet>([](CDlgRealTimeSet& dialog) { dialog.accept(); });
    for (const Command command : {Command::PlcInformation, Command::ReadWriteRegisters, Command::PlcClock})
        EXPECT_TRUE(Execute(command));
    EXPECT_THAT(*plc.State()->clock, ElementsAre(2024, 2, 29, 13, 5, 9, 4));
    EXPECT_TRUE(app.State().IsMonitoring());
}

} // namespace
