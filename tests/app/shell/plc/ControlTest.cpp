#include "app/framework/SettingDefaults.h"
#include "app/framework/passwords/DlgVerify.h"
#include "catalogue/records/ProjectSet.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/ConfigPersist.h"
#include "platform/Clock.h"
#include "tests/app/shell/plc/PlcTest.h"

#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Connection = CPlcTest;

TEST_F(Connection, FindsThePlcAtOtherLineSettingsAndStoresThem)
{
    __CommConfigInfo_struct stored = SerialConfigFor(plc);
    stored.timeoutMs = 0;
    app.Services().link.SetCommConfig(stored);
    plc.State()->serialWord = 0x26;
    ASSERT_TRUE(app.Services().link.ConnectPLC());

    const __CommConfigInfo_struct saved = CPlcConnection::ReadCommConfig();
    EXPECT_EQ(saved.baudRate, 57600U);
    EXPECT_EQ(saved.parity, CommParity::Even);
    EXPECT_EQ(saved.comPort, 9U);
    EXPECT_TRUE(StatusBarText().contains("COM9: 57600 baud"));

    Do(Command::CloseLink);
    EXPECT_TRUE(WaitUntil([&] { return StatusBarText().contains("Not connected"); }));
}

TEST_F(Connection, ASerialLineUsesTheSettingsThatThePlcReports)
{
    // The simulated line answers at any parity, so only the PLC's report tells its own.
    plc.State()->serialWord = 0x26;
    __CommConfigInfo_struct stored = SerialConfigFor(plc);
    stored.parity = CommParity::None;
    app.Services().link.SetCommConfig(stored);
    ASSERT_TRUE(app.Services().link.ConnectPLC());

    EXPECT_EQ(CPlcConnection::ReadCommConfig().parity, CommParity::Even);
    EXPECT_TRUE(WaitUntil([&] { return StatusBarText().contains("COM9: 57600 baud, parity Even"); }))
        << StatusBarText().toStdString();
}

TEST_F(Connection, SilentNetworkPlcIsSoughtOnTheSerialPort)
{
    __CommConfigInfo_struct config = UdpConfigFor(plc);
    config.remoteAddress = "127.0.0.2";
    config.comPort = 77;
    app.Services().link.SetCommConfig(config);
    dialogs.ExpectMessage("does not answer.\nThe serial port COM77 cannot be opened");
    EXPECT_FALSE(app.Services().link.ConnectPLC());

    config.comPort = SerialConfigFor(plc).comPort;
    config.timeoutMs = 0;
    app.Services().link.SetCommConfig(config);
    EXPECT_TRUE(app.Services().link.ConnectPLC());
    EXPECT_EQ(CPlcConnection::ReadCommConfig().kind, CommKind::Serial);
}

TEST_F(Connection, AWaitOfMoreThanHalfASecondSaysInTheStatusBarWhatItWaitsFor)
{
    ASSERT_TRUE(app.Services().link.ConnectPLC());
    plc.GoSilent();
    QString shown;
    QTimer::singleShot(1000, &app.Frame(), [&] {
        shown = app.Frame().Status().currentMessage();
        SaveScreenshot(app.Frame().Status(), "status-bar-waits-for-the-plc");
    });
    EXPECT_EQ(CCommInterface::PLC_ReadInfo(false, 0, 3, 0, nullptr, nullptr), __EnumCommResult::NoReply);
    EXPECT_EQ(shown, "Reading the PLC's information: waiting for the PLC... press Ctrl+B to stop.");
    EXPECT_EQ(app.Frame().Status().currentMessage(), "");
}

TEST_F(Connection, SaysOnceThatThePlcAnswersLaterThanTheTimeOut)
{
    __CommConfigInfo_struct config = UdpConfigFor(plc);
    app.Services().link.SetCommConfig(config);
    plc.AnswerLate(std::chrono::milliseconds(700));
    ASSERT_TRUE(app.Services().link.ConnectPLC());
    const QString told = "The PLC answers later than the set time-out";
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(CCommInterface::PLC_ReadClock(false, 0, 3, 0, nullptr, nullptr), __EnumCommResult::Done);
        // The status bar's timer asks the link.
        EXPECT_TRUE(WaitUntil([&] { return Output().contains(told); }));
    }
    EXPECT_EQ(Output().count(told), 1) << Output().toStdString();
    EXPECT_TRUE(Output().contains("where the link waited 500 ms")) << Output().toStdString();
}

TEST_F(Connection, UnknownStoredKindReadsAsTheSerialDefaults)
{
    CConfigPersist::WriteValue(Setting::CommMode, 2);
    CConfigPersist::WriteValue(Setting::BaudRate, 4800);
    EXPECT_EQ(CPlcConnection::ReadCommConfig(), DefaultSerialConfig);
}

TEST_F(Connection, NetworkLinkGetsAHeartbeatEveryThirtySeconds)
{
    CPlcConnection connection(app.Services().prompts);
    ASSERT_TRUE(app.Services().link.ConnectPLC());
    plc.ClearRecords();
    {
        CManualClock clock;
        for (const int seconds : {0, 29, 1, 0}) {
            clock.Advance(std::chrono::seconds(seconds));
            connection.KeepAlive();
        }
    }
    // The queue keeps its order, so every heartbeat has gone when this returns.
    CCommInterface::PLC_ReadClock(false, 0, 3, 0, nullptr, nullptr);
    EXPECT_THAT(plc.CommandCodes(), ElementsAre(83, 1));
}

TEST(PlcStatus, LampPulsesOnlyWhileThePlcRuns)
{
    CManualClock clock;
    for (const bool running : {true, false}) {
        const __PLC_RunningState_struct state{.running = running};
        const QColor before = DescribePlcStatus(state, {}).lamp;
        clock.Advance(std::chrono::milliseconds(200));
        EXPECT_EQ(DescribePlcStatus(state, {}).lamp != before, running);
    }
}

TEST(PlcStatus, StateIsSaidInWordsWithTheForcedCount)
{
    const __CommConfigInfo_struct link{.kind = CommKind::Udp, .remoteAddress = "127.0.0.1", .remotePort = 5000};
    const struct
    {
        std::optional<__PLC_RunningState_struct> state;
        bool linked;
        int forced;
        const char* text;
    } cases[] = {
        {__PLC_RunningState_struct{.running = true, .stateValue = 7}, true, 0, "PLC running"},
        {__PLC_RunningState_struct{.running = false, .stateValue = 3}, true, 0, "PLC stopped"},
        {__PLC_RunningState_struct{.running = true, .stateValue = 7}, true, 2, "PLC running (2 forced)"},
        {std::nullopt, true, 1, "Not monitoring (1 forced)"},
        {std::nullopt, false, 1, "Not monitoring"},
    };
    for (const auto& [state, linked, forced, text] : cases)
        EXPECT_EQ(DescribePlcStatus(state, linked ? std::optional(link) : std::nullopt, forced).state, text);
}

using Control = CPlcTest;

TEST_F(Control, RunsAndStopsOnlyAfterAQuestion)
{
    No("Run the PLC");
    Do(Command::RunPlc);
    Yes("Run the PLC");
    Do(Command::RunPlc);
    Yes("Stop the PLC");
    Do(Command::StopPlc);
    EXPECT_THAT(TakeCommands(), ElementsAre(3, 4));

    plc.RefuseCommand(3);
    Yes("Run the PLC");
    dialogs.ExpectMessage("refuses to run");
    Do(Command::RunPlc);
}

TEST_F(Control, ReturnAnswersNoToEveryQuestionThatWouldSetTheMachineMoving)
{
    const auto pressReturn = [this] {
        dialogs.Expect<QMessageBox>([](QMessageBox& box) {
            SaveScreenshot(box, "plc-question-before-moving");
            QTest::keyClick(&box, Qt::Key_Return);
        });
    };
    pressReturn();
    Do(Command::RunPlc);
    EXPECT_THAT(TakeCommands(), testing::IsEmpty());
    pressReturn();
    Do(Command::RestartPlc);
    EXPECT_THAT(TakeCommands(), testing::IsEmpty());

    Do(Command::CompileProject);
    plc.State()->running = true;
    dialogs.ExpectMessage("must be stopped");
    No("Compile the project again");
    ExpectPartChoice();
    ExpectTransfer();
    pressReturn();
    Do(Command::Download);
    EXPECT_FALSE(plc.State()->running) << "the download is complete, and the PLC stays stopped";
    EXPECT_THAT(TakeCommands(), testing::Not(testing::Contains(3)));

    StartOnlineEdit();
    plc.State()->running = false;
    pressReturn();
    No("Keep the changes");
    Do(Command::Download);
    EXPECT_THAT(TakeCommands(), ElementsAre(40)) << "online edit ends without running the PLC";
    EXPECT_FALSE(plc.State()->running);
}

TEST_F(Control, RunOrStopCancelledAfterItWentOutSaysThatThePlcMayHaveObeyed)
{
    ASSERT_TRUE(app.Services().link.ConnectPLC());
    plc.AddFault({.direction = sim::Direction::FromPlc, .times = sim::Always});
    std::atomic<int> cancelledOnArrivalOf = 3;
    CCommInterface::SetCancelHook([&] { return !plc.Requests(cancelledOnArrivalOf).empty(); });
    const auto unhook = qScopeGuard([] { CCommInterface::SetCancelHook({}); });

    Yes("Run the PLC");
    dialogs.ExpectMessage("The PLC may be running, and the machine may move");
    Do(Command::RunPlc);
    EXPECT_TRUE(plc.State()->running);

    cancelledOnArrivalOf = 4;
    Yes("Stop the PLC");
    Do(Command::StopPlc);
    EXPECT_FALSE(plc.State()->running);
    EXPECT_THAT(Output().toStdString(),
                testing::HasSubstr("Stopping the PLC: cancelled after the request had gone out, before the PLC "
                                   "confirmed it. The PLC may have carried it out"));
}

TEST_F(Control, DestructiveCommandsNeedAStoppedPlcAQuestionAndTheCode)
{
    const std::tuple<Command, int, bool> cases[] = {{Command::ClearPlcProgram, 19, true},
                                                    {Command::ClearPlcDataBlock, 21, true},
                                                    {Command::ClearPlcElements, 32, true},
                                                    {Command::FormatPlc, 41, false},
                                                    {Command::RestorePlcFactorySettings, 42, false}};
    for (const auto& [command, code, keepsLink] : cases) {
        dialogs.ExpectMessage(QString("PLC command %1").arg(code));
        dialogs.Expect<CDlgVerify>([](CDlgVerify& dialog) { dialog.reject(); });
        Do(command);
        EXPECT_THAT(TakeCommands(), IsEmpty());
        EXPECT_EQ(CCommInterface::IsCommumicatorOpened(), keepsLink);

        plc.State()->running = true;
        dialogs.ExpectMessage("must be stopped");
        dialogs.ExpectMessage("for good");
        dialogs.Expect<CDlgVerify>([](CDlgVerify& dialog) {
            Child<QLineEdit>(dialog, "typedCode").setText(Child<QLabel>(dialog, "code").text());
            dialog.accept();
        });
        Do(command);
        EXPECT_THAT(TakeCommands(), ElementsAre(4, code));
    }
}

TEST_F(Control, RestartClosesTheLinkAndClearingErrorsDoesNotOpenIt)
{
    Yes("PLC command 24");
    Do(Command::RestartPlc);
    Do(Command::ClearPlcErrors);
    EXPECT_THAT(TakeCommands(), ElementsAre(24));
    EXPECT_THAT(Output().toStdString(), testing::HasSubstr("errors: failed"));
}

TEST_F(Control, InformationAndClockReachTheirDialogs)
{
    QStringList shown;
    app.Registry().online.plcInformation = [&](auto& info, QWidget*) { shown << QString::number(info.mainModule, 16); };
    app.Registry().online.plcClock = [&](auto& clock, QWidget*) { shown << QString::number(clock.year); };
    plc.State()->clock = {{2024, 2, 29, 13, 5, 9, 4}};
    Do(Command::PlcInformation);
    Do(Command::PlcClock);
    plc.RefuseCommand(1);
    Do(Command::PlcClock);
    EXPECT_THAT(shown, ElementsAre("8c44", "2024"));
    EXPECT_TRUE(Output().contains("clock: failed"));
}

using Monitoring = CPlcTest;

TEST_F(Monitoring, StartsOnlyOnTheProjectsOwnProgram)
{
    DownloadAndRun();
    Do(Command::Monitor);
    SetText(Main, "LD X1\nOUT Y1\n");
    CConfigPersist::WriteValue(Setting::MonitorWithoutCompile, true);
    Do(Command::Monitor);
    EXPECT_TRUE(Query(Command::Monitor).checked);
    Do(Command::Monitor);
    // Waits for the last step of the cycle.
    Do(Command::CloseLink);

    CConfigPersist::WriteValue(Setting::MonitorWithoutCompile, false);
    plc.ClearRecords();
    dialogs.ExpectMessage("differs from this project");
    Do(Command::Monitor);
    EXPECT_FALSE(app.State().IsMonitoring());
    EXPECT_THAT(plc.Requests(22), IsEmpty());
    EXPECT_THAT(Files("*.ql_"), IsEmpty());
}

TEST_F(Monitoring, SaysWhetherThePlcHoldsTheProjectsProgram)
{
    const auto lastComparison = [] {
        const QStringList lines = Output().split('\n').filter("Comparing the programs");
        return lines.isEmpty() ? std::string() : lines.last().toStdString();
    };
    DownloadAndRun();
    Do(Command::Monitor);
    Do(Command::Monitor);
    EXPECT_EQ(lastComparison(), "Comparing the programs: the PLC holds the program of this project.");
    Do(Command::Monitor);
    Do(Command::CloseLink);

    SetText(Main, "LD X1\nOUT Y1\n");
    dialogs.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("differs from this project"));
        box.accept();
    });
    Do(Command::Monitor);
    EXPECT_THAT(lastComparison(), testing::HasSubstr("the program in the PLC differs from this project"));
}

TEST_F(Monitoring, TriesTheProjectsPasswordAndThenAsksTwice)
{
    Settings().monitPw = "watch";
    DownloadAndRun();
    Do(Command::Monitor);

    plc.State()->monitorPassword = "other";
    ExpectPassword({});
    ExpectPassword({});
    Do(Command::Monitor);
    EXPECT_FALSE(app.State().IsMonitoring());
    ExpectPassword("other");
    Do(Command::Monitor);
    EXPECT_TRUE(app.State().IsMonitoring());
}

TEST_F(Monitoring, EndsOnlineEditWithIt)
{
    StartOnlineEdit();
    dialogs.ExpectMessage("Stop monitoring");
    Do(Command::CloseLink);
    Do(Command::Monitor);
    EXPECT_THAT(TakeCommands(), ElementsAre(40));
    EXPECT_TRUE(app.State().IsIdle());
    EXPECT_THAT(editorCalls, ElementsAre("monitoring", "editing"));
}

TEST_F(Monitoring, PulledCableInOnlineEditLeavesAWayOut)
{
    StartOnlineEdit();
    plc.GoSilent();
    ASSERT_TRUE(WaitUntil([&] { return Output().contains("Monitoring: the PLC does not reply"); }));
    EXPECT_THAT(editorCalls, ElementsAre("monitoring", "editing"));
    EXPECT_TRUE(app.State().IsInOutOnline());

    Yes("Disconnect all the same");
    Do(Command::CloseLink);
    EXPECT_TRUE(Query(Command::CommunicationSettings).enabled);
}

TEST_F(Monitoring, GoesOnAfterTheSerialAdapterWasUnplugged)
{
    std::optional<CSimulatedPlc> unplugged(std::in_place);
    app.Services().link.SetCommConfig(SerialConfigFor(*unplugged));
    DownloadAndRun();
    plc.State()->parts = std::map(unplugged->State()->parts);
    unplugged.reset();
    ASSERT_TRUE(WaitUntil([&] { return app.State().IsIdle(); }));

    SerialConfigFor(plc);
    Do(Command::Monitor);
    EXPECT_TRUE(app.State().IsMonitoring()) << Output().toStdString();
}

TEST_F(Monitoring, PlcThatStaysInOnlineEditIsPolledAndCanBeMonitoredAgain)
{
    StartOnlineEdit();
    plc.RefuseCommand(40);
    Do(Command::Monitor);
    plc.ClearRecords();
    EXPECT_TRUE(WaitUntil([&] { return plc.Requests(17).size() > 2; }));
    Do(Command::Monitor);
    EXPECT_TRUE(Query(Command::OnlineEdit).checked);
    Do(Command::Monitor);

    plc.ClearFaults();
    EXPECT_TRUE(app.Frame().close());
    EXPECT_FALSE(plc.State()->onlineEdit);
}

} // namespace
