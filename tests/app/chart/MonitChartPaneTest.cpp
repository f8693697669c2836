/*
 * Drives the monitor chart through its pane, dialogs, curve cards and trace import, using a fake
 * set of application services and, for the import, a simulated PLC. The common fixture builds one
 * visible pane over a shared chart of two curves, and tests then set values in the shell, call
 * TakeSample or ExecuteCommand, and read the results back from the chart. Modal dialogs are
 * answered by handlers queued in a CDialogScript before the command that opens them, because the
 * command does not return until they close. The chart is held by shared_ptr apart from the pane,
 * so tests can destroy the pane in mid-command and still check its curves. Later tests build the
 * range selector, the card bar and the chart data on their own, without a pane.
 */
#include "app/chart/MonitChartPane.h"
#include "app/chart/DlgMonitChartAxisPropertiesX.h"
#include "app/chart/DlgMonitChartExchange.h"
#include "app/chart/DlgMonitChartWriteElementValue.h"
#include "app/chart/DlgOscDataImportFromPLC.h"
#include "app/chart/MonitChartCommands.h"
#include "app/chart/MonitChartControlBarX.h"
#include "app/chart/OscilloChart.h"
#include "app/chart/Oscilloscope.h"
#include "app/chart/QMCFieldSelector.h"
#include "app/services/commands/CommandTable.h"
#include "app/services/commands/PaneBar.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/chart/MonitChartFile.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "tests/app/support/FakeServices.h"
#include "tests/simulator/link/SimulatedLink.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <climits>
#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Answers the file dialogs with a path, and every question with yes.
class CScriptedPrompts : public IPrompts
{
public:
    void Inform(const QString& text) override { said << "Inform " + text; }
    void Warn(const QString& text) override { said << "Warn " + text; }
    void ShowError(const QString& text) override { said << "Error " + text; }
    bool AskYesNo(const QString& question) override
    {
        // The question is logged before the hook runs, so the log is complete even if the hook
        // destroys the object that asked. The hook is swapped for null before it is called, so a
        // second question, even one raised from inside the hook, does not run it again.
        said << "Ask " + question;
        if (whileAsking)
            std::exchange(whileAsking, nullptr)();
        return yes;
    }
    // The three overrides from here on answer by the same flag but leave no trace in the log, so a
    // check on the log can't show that they were asked.
    bool AskOkCancel(const QString&, PromptIcon) override { return yes; }
    Answer AskYesNoCancel(const QString&) override { return yes ? Answer::Yes : Answer::No; }
    bool AskBeforeMoving(const QString&) override { return yes; }
    QString ChooseFileToOpen(const QString&, const QString&, const QString&) override { return file; }
    // The suggested start path is kept for checks, and the scripted path goes back exactly as set.
    // A suffix the caller wants has to be added by the caller.
    QString ChooseFileToSave(const QString&, const QString& start, const QString&, const QString&) override
    {
        offered = start;
        return file;
    }

    QString file;
    QString offered;
    bool yes = true;
    QStringList said;
    /// What happens while the question is open, once.
    std::function<void()> whileAsking;
};

class MonitorChart : public testing::Test
{
protected:
    // Order matters here: the commands are registered, the chart filled and the monitoring flag
    // set before the pane is built, so the pane starts out sampling and each test begins with a
    // live chart.
    MonitorChart()
    {
        RegisterOscilloscope(shell.registry, shell.services);
        RegisterMonitorChart(shell.registry, shell.services);
        shell.commands.AddCommands(shell.registry.commands.Rows());
        // A newly made CMonitChartData already holds one clock curve. Clearing it makes Level
        // curve 0 and Idle curve 1, the indexes that the tests use.
        chart->Clear();
        // The tests take their samples themselves: the pane's own tick must not add one while they wait.
        chart->GetAxisX().tick = CDlgMonitChartAxisPropertiesX::MaxTick;
        // The element is in lower case on purpose: the shell holds its value under D100, so
        // sampling works only if the name is normalised first.
        AddCurve("Level", "d100", DataType::Int);
        // The number of an X element counts in octal: X10 is 1*8+0 = 8, so its value is stored,
        // and it is watched, under X8.
        AddCurve("Idle", "X10", DataType::Bool);
        shell.values[{"D100", DataType::Int}] = "12.6";
        shell.values[{"X8", DataType::Bool}] = "ON";
        shell.monitoring = true;
        tagFileProp item;
        item.id = 7;
        item.Caption = "Chart1";
        item.FileType = FileType::MonitorChart;
        shell.files.push_back(item);
        pane.emplace(7, chart, shell.services);
        pane->resize(900, 400);
        ShowAndActivate(*pane);
        QCoreApplication::processEvents();
    }

    void AddCurve(const QString& title, const QString& element, DataType type)
    {
        chart->AddCurve().CopyWithoutData({.name = title, .elementName = element, .dataType = type});
    }

    // Gives the elements the pane has registered with the shell, as name:type. Events are
    // processed twice, so that work queued during the first pass is also done before the list is
    // read. With nothing registered the list is empty. The pane must exist, since its address is
    // the key.
    QStringList Watched()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QStringList names;
        for (const _PLCElementTag& element : shell.watched[&*pane])
            names << element.name + ":" + DataTypeName(element.type);
        return names;
    }

    std::vector<double> Values(int curve) const
    {
        std::vector<double> values;
        for (const tagChartPoint& point : chart->GetCurves()[curve]->GetPoints())
            values.push_back(point.value);
        return values;
    }

    // The order of these members is a rule: the shell is given the address of the prompts, and the
    // pane uses the shell and the chart. Members are destroyed in reverse, so the pane goes first,
    // while all that it refers to is still alive.
    CScriptedPrompts user;
    CFakeServices shell{CFakeServices::DefaultModel, &user};
    std::shared_ptr<CMonitChartData> chart = std::make_shared<CMonitChartData>();
    std::optional<CMonitChartPane> pane;
};

TEST_F(MonitorChart, SamplesEachCurveOnEveryTickUntilPaused)
{
    EXPECT_TRUE(pane->IsSampling());
    // The watch list does not follow the order of the curves: Level is curve 0, yet X8 comes
    // first.
    EXPECT_THAT(Watched(), ElementsAre("X8:BOOL", "D100:INT"));
    pane->TakeSample();
    shell.values[{"X8", DataType::Bool}] = "OFF";
    shell.values[{"D100", DataType::Int}] = "-3.2";
    pane->TakeSample();
    // Samples are rounded to the decimals of the curve, here none: 12.6 is stored as 13 and -3.2
    // as -3. A bit is stored as a number too, ON as 1 and OFF as 0.
    EXPECT_THAT(Values(0), ElementsAre(13, -3));
    EXPECT_THAT(Values(1), ElementsAre(1, 0));

    pane->ExecuteCommand(ChartPaneCommand::Pause);
    EXPECT_TRUE(pane->IsPaused());
    // A direct call while paused must add nothing, so the pause is enforced in the sampling itself
    // and not just by stopping a timer. The length stays at the 2 points taken before.
    pane->TakeSample();
    EXPECT_EQ(chart->GetCurves()[0]->GetDataLength(), 2);
}

// Pausing stops the plot following the clock; a zoom or a full redraw must not bring it back to now.
TEST_F(MonitorChart, APausedChartKeepsItsWindowUntilResumed)
{
    // A reference, not a copy, so the window lambda below reads the bounds as they are at each
    // call.
    const COscilloAxisX& axis = chart->GetAxisX();
    COscilloChart& plot = pane->Chart();
    const auto window = [&axis] { return std::pair{axis.minBound, axis.maxBound}; };
    // RequestRepaint marks the plot for a full redraw, and grab renders it at once, so the bounds
    // can be compared without waiting for a paint event.
    const auto redraw = [&plot] {
        plot.RequestRepaint(true);
        plot.grab();
    };
    pane->TakeSample();
    for (const bool following : {true, false}) {
        SCOPED_TRACE(following ? "following now" : "not following");
        // FollowNow is a toggle. It is sent only when the state differs from the one wanted, so
        // the loop does not depend on the default or on what the previous round left.
        if (pane->IsFollowingNow() != following)
            pane->ExecuteCommand(ChartPaneCommand::FollowNow);
        pane->ExecuteCommand(ChartPaneCommand::Pause);
        const auto paused = window();
        // The wait lets the clock move on by at least 40 ms. A window still tied to the clock
        // would move by that much in the redraw, and the comparison would catch it.
        QTest::qWait(40);
        redraw();
        EXPECT_EQ(window(), paused);
        const QPoint inPlot = plot.rect().center();
        // One wheel notch (120) with Shift over the middle of the plot. Zooming around a point
        // inside the window must move both bounds inwards, so each side is checked against the
        // paused window.
        QWheelEvent wheel(inPlot, plot.mapToGlobal(inPlot), {}, {0, 120}, Qt::NoButton, Qt::ShiftModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&plot, &wheel);
        redraw();
        EXPECT_GT(axis.minBound, paused.first) << "zoomed in around the pointer";
        EXPECT_LT(axis.maxBound, paused.second);

        pane->ExecuteCommand(ChartPaneCommand::Pause);
        QTest::qWait(40);
        redraw();
        // After the zoom the right bound lies left of where it was paused. Only a chart that
        // follows the clock jumps past that old bound on resuming; one that does not follow keeps
        // its zoomed window, so the comparison must equal the loop's flag.
        EXPECT_EQ(axis.maxBound > paused.second, following) << "resumed";
    }
}

TEST_F(MonitorChart, AnElementWithoutValueGetsNoPointButOldPointsStillGo)
{
    // The history is cut to 1000 while the points are 5000, 4000, 3000 and 500 ms old. Those of
    // 5000 and 4000 go, 3000 stays as the single older point and 500 lies within the history,
    // which leaves 2.
    chart->GetAxisX().pointCount = 1000;
    const qint64 now = CMonitChartData::GetCurrentTickTime();
    for (const qint64 age : {5000, 4000, 3000, 500})
        chart->GetCurves()[1]->AddPoint({now - age, 1});
    // Without an entry in the shell the element has no value. The sample then adds nothing to this
    // curve but must still trim it, while the other curve gets its point as usual.
    shell.values.erase({"X8", DataType::Bool});
    pane->TakeSample();
    // One point older than the history stays, so that the line reaches the edge.
    EXPECT_EQ(chart->GetCurves()[1]->GetDataLength(), 2);
    EXPECT_EQ(chart->GetCurves()[0]->GetDataLength(), 1);
}

// Collects the texts on the communication page. The message centre is shared by the whole process,
// so a test that counts messages has to clear it first, or it would count those of earlier tests.
QStringList OutputMessages()
{
    QStringList texts;
    for (const tagErrMsg& message : CErrorCenter::GetMessages(MessagePage::Communication))
        texts << message.Text;
    return texts;
}

// A chart from a computer whose clock ran ahead, or one saved before the clock was turned back.
TEST_F(MonitorChart, PointsAheadOfTheClockAreClearedWithAWordSoThatLiveSamplesAreNeverDropped)
{
    CErrorCenter::ClearAllMessage();
    shell.values[{"X8", DataType::Bool}] = "ON";
    // Monitoring is switched off while the future points go in, so that it is the start of
    // monitoring that has to find them, before any sample is taken.
    pane->SetMonitorMode(false);
    constexpr qint64 Hour = 3'600'000;
    const qint64 ahead = CMonitChartData::GetCurrentTickTime() + Hour;
    for (const qint64 time : {ahead - 1000, ahead})
        chart->GetCurves()[0]->AddPoint({time, 5});
    pane->SetMonitorMode(true);
    ASSERT_TRUE(pane->IsSampling());
    for (int tick = 0; tick < 5; ++tick)
        pane->TakeSample();
    // Five samples and nothing else: had the two future points stayed, the length would be 7, and
    // had they blocked later times, it would be 2. The single message shows that the notice comes
    // once for the curve and not on each tick.
    EXPECT_EQ(chart->GetCurves()[0]->GetDataLength(), 5);
    EXPECT_EQ(chart->GetCurves()[1]->GetDataLength(), 5);
    ASSERT_EQ(OutputMessages().size(), 1);
    EXPECT_THAT(OutputMessages()[0].toStdString(),
                testing::AllOf(testing::HasSubstr("Chart1"), testing::HasSubstr("d100 (Level)"),
                               testing::HasSubstr("ahead of the clock")));

    // While sampling too: a point that lies ahead is said and cleared, and the sample goes in.
    chart->GetCurves()[1]->AddPoint({CMonitChartData::GetCurrentTickTime() + Hour, 1});
    pane->TakeSample();
    // Clearing empties the whole curve, not just the point ahead: the five good samples go with
    // it, and the new sample is the one point left.
    EXPECT_EQ(chart->GetCurves()[1]->GetDataLength(), 1);
    EXPECT_EQ(OutputMessages().size(), 2);
}

TEST_F(MonitorChart, AValueThatIsNoNumberIsSaidOnceForEachStretchAndNeverDrawnAsZero)
{
    CErrorCenter::ClearAllMessage();
    // Real is needed here because the values are looked up by name and type together, and the
    // lambda below stores its texts under Real.
    chart->GetCurves()[0]->dataType = DataType::Real;
    const auto reads = [this](const char* text) {
        shell.values[{"D100", DataType::Real}] = text;
        pane->TakeSample();
    };
    // The order forms two stretches without a number, split by 2.5. "nan" and "1.#INF00" (an old
    // Microsoft runtime's spelling of infinity) make the first and the two "inf" the second, so
    // there are two messages, each quoting the text that began its stretch.
    for (const char* text : {"nan", "1.#INF00", "2.5", "inf", "inf"})
        reads(text);
    // 2.5 is exactly halfway, and with no decimals printf rounding takes the even neighbour, so 2
    // is stored and not 3. The four other texts leave no point at all.
    EXPECT_THAT(Values(0), ElementsAre(2)) << "only the number, at the curve's decimals as \"%0.*f\" rounds";
    ASSERT_EQ(OutputMessages().size(), 2);
    EXPECT_THAT(OutputMessages()[0].toStdString(), testing::HasSubstr("d100 (Level) reads \"nan\""));
    EXPECT_THAT(OutputMessages()[1].toStdString(), testing::HasSubstr("\"inf\""));
}

TEST_F(MonitorChart, HidingTheChartStopsSamplingAndUnregistersItsElements)
{
    EXPECT_THAT(Watched(), testing::SizeIs(2));
    // Hiding must release the elements, so that the link does not go on reading values nobody
    // sees. Showing the pane registers the same two again and sampling restarts without a further
    // command.
    pane->hide();
    EXPECT_THAT(Watched(), IsEmpty());
    EXPECT_FALSE(pane->IsSampling());
    pane->show();
    EXPECT_THAT(Watched(), testing::SizeIs(2));
    EXPECT_TRUE(pane->IsSampling());
    // Two steps are needed to end monitoring in these tests: the flag is the state the services
    // report, and SetMonitorMode tells the pane that it has changed.
    shell.monitoring = false;
    pane->SetMonitorMode(false);
    EXPECT_FALSE(pane->IsSampling());
}

TEST_F(MonitorChart, AMinimisedWindowKeepsTheElementsWatchedAndSampled)
{
    EXPECT_THAT(Watched(), testing::SizeIs(2));
    shell.frameMinimized = true;
    // The rebuild is asked for while the frame counts as minimised, so the check below sees a list
    // worked out in that state and not one left over from before. Unlike a hidden pane, a
    // minimised one goes on collecting.
    pane->RequestWatchListRebuild();
    EXPECT_THAT(Watched(), ElementsAre("X8:BOOL", "D100:INT"));
    pane->TakeSample();
    EXPECT_EQ(chart->GetCurves()[0]->GetDataLength(), 1);
}

TEST_F(MonitorChart, MovesAndDeletesTheSelectedCurve)
{
    pane->CurveList().SetSelectedIndex(0);
    EXPECT_FALSE(pane->QueryCommand(ChartPaneCommand::MoveCurveUp).enabled);
    // The selection travels with the curve: Level goes from 0 to 1 and stays active. It is then
    // the last one, so moving down is disabled, just as moving up was at index 0.
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::MoveCurveDown));
    EXPECT_EQ(chart->GetCurves()[1]->name, "Level");
    EXPECT_TRUE(chart->GetCurves()[1]->active);
    EXPECT_FALSE(pane->QueryCommand(ChartPaneCommand::MoveCurveDown).enabled);
    EXPECT_TRUE(shell.projectModified);

    // Deleting asks first, and the scripted prompts say yes. The neighbour then becomes the active
    // curve, so there is still a selection, and the deleted curve's element leaves the watch list.
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::DeleteCurve));
    ASSERT_EQ(chart->GetCurves().size(), 1U);
    EXPECT_EQ(chart->GetCurves()[0]->name, "Idle");
    EXPECT_TRUE(chart->GetCurves()[0]->active);
    EXPECT_THAT(Watched(), ElementsAre("X8:BOOL"));
}

TEST_F(MonitorChart, WritesOnlyToAnElementThatCanBeWritten)
{
    pane->CurveList().SetSelectedIndex(1);
    ASSERT_TRUE(pane->ExecuteCommand(Command::WriteOn));
    EXPECT_THAT(shell.calls, ElementsAre("WriteElements X8=ON"));
    pane->CurveList().SetSelectedIndex(0);
    // Level is an INT, and ON can be written only to a bit, so the command is disabled for it
    // before anything could be sent.
    EXPECT_FALSE(pane->QueryCommand(Command::WriteOn).enabled);
}

// The write and force dialog's check: the same element takes the same values in both.
TEST_F(MonitorChart, TheWriteDialogSendsOnlyWhatTheTypeCanHold)
{
    using enum DataType;
    // Text typed, type of the curve, value sent; an empty third field means refused. A based
    // number is taken as a bit pattern: 16#FFFF fills an INT's 16 bits and is sent as 65535 -
    // 65536 = -1, while decimal 40000 exceeds 32767 and is refused. 8#200000 is 2 * 8^5 = 65536. A
    // WORD takes decimals up to 65535, but not -32769, and a REAL is sent with six decimals.
    const std::tuple<QString, DataType, QString> cases[] = {
        {"16#FF", Word, "255"},    {"2#101", Int, "5"},
        {"65535", Word, "65535"},  {"-32768", Int, "-32768"},
        {"16#FFFF", Int, "-1"},    {"8#200000", DWord, "65536"},
        {"40000", Int, ""},        {"-1", DWord, ""},
        {"16#FFFFFFFF", Word, ""}, {"1.5", Int, ""},
        {"-32769", Word, ""},      {"abc", Word, ""},
        {"12abc", DInt, ""},       {"4294967295", DWord, "4294967295"},
        {"4294967296", DInt, ""},  {"1.5", Real, "1.5"},
        {"x", Real, ""},           {"1.23456789", Real, "1.234568"},
    };
    COscilloAxisY& curve = *chart->GetCurves()[0];
    for (const auto& [text, type, sent] : cases) {
        curve.dataType = type;
        // The log of calls is emptied for each case, so that a value sent earlier can't pass for
        // this one.
        shell.calls.clear();
        CDialogScript dialogs;
        CDlgMonitChartWriteElementValue dialog(curve, "D100", false, shell.services.monitor, shell.services.state);
        Child<QLineEdit>(dialog, "valueField").setText(text);
        // The message is expected only for refused values. For the others the script stays empty.
        if (sent.isEmpty())
            dialogs.ExpectMessage("Nothing was sent");
        dialog.accept();
        EXPECT_TRUE(dialogs.Finished()) << text.toStdString();
        EXPECT_EQ(shell.calls, sent.isEmpty() ? QStringList() : QStringList("WriteElements D100=" + sent))
            << text.toStdString() << " as " << DataTypeName(type).toStdString();
    }
    // 0 fits a WORD, so the type check alone would let it through. The range of 1 to 100 passed to
    // the dialog is what refuses it, with a message that names both limits.
    curve.dataType = Word;
    CDialogScript dialogs;
    CDlgMonitChartWriteElementValue special(curve, "D100", true, shell.services.monitor, shell.services.state,
                                            tagValueRange{1, 100});
    Child<QLineEdit>(special, "valueField").setText("0");
    dialogs.ExpectMessage("from 1 to 100");
    special.accept();
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(MonitorChart, TheWriteDialogSendsAValueThatFitsAndKeepsTheUserOnOneThatDoesNot)
{
    chart->GetCurves()[0]->dataType = DataType::Word;
    pane->CurveList().SetSelectedIndex(0);
    CDialogScript dialogs;
    // The handler runs inside ExecuteCommand, while the dialog is open. The first accept fails on
    // "abc" and must leave the dialog open, or the second text could not be sent; the second also
    // shows that blanks around a value are ignored.
    dialogs.Expect<CDlgMonitChartWriteElementValue>([](CDlgMonitChartWriteElementValue& dialog) {
        auto& value = Child<QLineEdit>(dialog, "valueField");
        SaveScreenshot(dialog, "chart-write-dialog");
        value.setText("abc");
        dialog.accept();
        value.setText(" 16#FF ");
        dialog.accept();
    });
    dialogs.ExpectMessage("abc");
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::WriteElement));
    EXPECT_THAT(shell.calls, ElementsAre("WriteElements D100=255"));
}

TEST_F(MonitorChart, TheWriteDialogSendsNothingOnceMonitoringHasEnded)
{
    pane->CurveList().SetSelectedIndex(0);
    CDialogScript dialogs;
    bool closed = false;
    // Monitoring ends between opening the dialog and accepting it, so the state has to be checked
    // again at the moment of sending. Visibility is noted inside the handler, because the dialog
    // can't be relied on to exist once the command returns.
    dialogs.Expect<CDlgMonitChartWriteElementValue>([&](CDlgMonitChartWriteElementValue& dialog) {
        Child<QLineEdit>(dialog, "valueField").setText("7");
        shell.monitoring = false;
        dialog.accept();
        closed = !dialog.isVisible();
    });
    dialogs.ExpectMessage("nothing was sent");
    // The command still returns true: the result says that it was handled, not that a value
    // reached the PLC.
    ASSERT_TRUE(pane->ExecuteCommand(Command::Force));
    EXPECT_TRUE(closed);
    EXPECT_THAT(shell.calls, IsEmpty());
}

TEST_F(MonitorChart, LaysTheCurvesBesideOrBelowThePlotAndNamesButtonsAsRoomAllows)
{
    auto* bar = pane->Content()->findChild<QToolBar*>("chartToolBar");
    ASSERT_TRUE(bar);
    const auto textShown = [&](Command command) {
        const QToolButton* button = pane->ToolBar().Button(command);
        return button && button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
    };
    // The content is resized, not the pane, so that the widths tested are not changed by the
    // dock's title bar or frame. Events are processed so that the new layout is in force before it
    // is read.
    const auto layOut = [&](int width, int height) {
        pane->Content()->resize(width, height);
        QCoreApplication::processEvents();
    };
    // The labels appear in steps as the width grows: at 699 TimeAxis shows its icon alone, at 701
    // it has text but AddCurve has not, and at 941 the add and delete buttons have theirs as well.
    layOut(699, 200);
    EXPECT_FALSE(textShown(ChartPaneCommand::TimeAxis));
    layOut(701, 200);
    EXPECT_TRUE(textShown(ChartPaneCommand::TimeAxis));
    EXPECT_FALSE(textShown(ChartPaneCommand::AddCurve));
    layOut(941, 200);
    for (const Command command :
         {ChartPaneCommand::AddCurve, ChartPaneCommand::AddTraceCurve, ChartPaneCommand::DeleteCurve})
        EXPECT_TRUE(textShown(command));

    // Wide: the cards run down beside the plot; tall: along under it.
    EXPECT_FALSE(pane->CurveList().IsHorizontal());
    EXPECT_EQ(pane->CurveList().width(), CMonitChartControlBarX::CardWidth);
    // QRect::right() is left + width - 1, the last column inside the plot. Adding 2 therefore
    // leaves a gap of one pixel, and bottom() works the same way below.
    EXPECT_EQ(pane->CurveList().x(), pane->Chart().geometry().right() + 2);
    layOut(600, 500);
    EXPECT_TRUE(pane->CurveList().IsHorizontal());
    EXPECT_EQ(pane->CurveList().y(), pane->Chart().geometry().bottom() + 2);
    EXPECT_GT(pane->Chart().y(), bar->y());
    // Too small for both: the plot alone.
    layOut(430, 270);
    EXPECT_FALSE(pane->CurveList().isVisible());
}

/// A focused editor with handlers of its own for the commands that the chart shares.
class CFocusedEditor : public QLineEdit, public CCommandTarget
{
public:
    // Each command gets a handler that only notes its number, so a command that reached this
    // editor instead of the chart leaves a trace in the list.
    CFocusedEditor()
    {
        for (const Command command :
             {Command::Force, Command::FreeAllForces, ChartPaneCommand::WriteElement, ChartPaneCommand::DeleteCurve})
            AddCommand(command, [this, command] { ran << int(command); });
    }

    QList<int> ran;
};

TEST_F(MonitorChart, TheToolBarActsOnItsOwnChartWhicheverWindowHasTheFocus)
{
    auto other = std::make_shared<CMonitChartData>();
    other->Clear();
    other->GetAxisX().tick = CDlgMonitChartAxisPropertiesX::MaxTick;
    other->AddCurve().CopyWithoutData({.name = "Pressure", .elementName = "D200", .dataType = DataType::Int});
    CMonitChartPane second(8, other, shell.services);
    second.resize(900, 400);
    ShowAndActivate(second);
    second.CurveList().SetSelectedIndex(0);
    pane->CurveList().SetSelectedIndex(0);
    CFocusedEditor editor;
    ShowAndActivate(editor);
    editor.setFocus();
    QCoreApplication::processEvents();
    // The whole test rests on this: the editor has the focus and handles the same commands, so
    // routing by focus would run its handlers and not those of the pane whose button is clicked.
    ASSERT_EQ(QApplication::focusWidget(), &editor);
    shell.commands.UpdateActions();

    const auto click = [&](Command command) {
        QToolButton* button = second.ToolBar().Button(command);
        ASSERT_TRUE(button && button->isEnabled()) << int(command);
        Click(*button);
    };
    CDialogScript dialogs;
    QStringList opened;
    // Two expectations, because WriteElement and Force open the same type of dialog. Its parent
    // tells which pane opened it, and rejecting it keeps anything from being written.
    for (int i = 0; i < 2; ++i)
        dialogs.Expect<CDlgMonitChartWriteElementValue>([&](CDlgMonitChartWriteElementValue& dialog) {
            opened << (dialog.parent() == &second ? "second" : "other");
            dialog.reject();
        });
    click(ChartPaneCommand::WriteElement);
    click(Command::Force);
    EXPECT_THAT(opened, ElementsAre("second", "second"));
    click(ChartPaneCommand::DeleteCurve);
    // The click empties the second chart, while the first still has both its curves although one
    // of them is selected too.
    EXPECT_TRUE(other->GetCurves().empty());
    EXPECT_EQ(chart->GetCurves().size(), 2U);
    EXPECT_THAT(editor.ran, IsEmpty());
    // Its states are its own too: the first chart still has a curve to delete, the second none.
    shell.commands.UpdateActions();
    EXPECT_FALSE(second.ToolBar().Button(ChartPaneCommand::DeleteCurve)->isEnabled());
    EXPECT_TRUE(pane->ToolBar().Button(ChartPaneCommand::DeleteCurve)->isEnabled());
}

TEST_F(MonitorChart, SendsAnEdgeOnlyToABitThatCanBeWritten)
{
    pane->CurveList().SetSelectedIndex(1);
    ASSERT_TRUE(pane->ExecuteCommand(Command::WriteRisingEdge));
    ASSERT_TRUE(pane->ExecuteCommand(Command::WriteFallingEdge));
    // Both commands go through one call that differs in its first argument: 1 for the rising edge
    // and 2 for the falling one.
    EXPECT_THAT(shell.calls, ElementsAre("WriteElementEdge 1 X8", "WriteElementEdge 2 X8"));
    pane->CurveList().SetSelectedIndex(0);
    EXPECT_FALSE(pane->QueryCommand(Command::WriteRisingEdge).enabled);
    shell.monitoring = false;
    pane->SetMonitorMode(false);
    pane->CurveList().SetSelectedIndex(1);
    EXPECT_FALSE(pane->QueryCommand(Command::WriteFallingEdge).enabled);
}

TEST_F(MonitorChart, AReadOnlyUElementCannotBeWritten)
{
    shell.globals->Define("U0.1", "LEVEL");
    shell.globals->FindGVTItemByAddress("U0.1")->SetRW("R");
    // This curve names the element by its label, so the read-only mark, kept with the address
    // U0.1, is found only after the label is resolved. U0.2 has no such entry and can be written.
    AddCurve("Module input", "LEVEL", DataType::Word);
    AddCurve("Module output", "U0.2", DataType::Word);
    pane->CurveList().SetSelectedIndex(2);
    EXPECT_FALSE(pane->QueryCommand(ChartPaneCommand::WriteElement).enabled);
    EXPECT_FALSE(pane->QueryCommand(Command::Force).enabled);
    pane->CurveList().SetSelectedIndex(3);
    EXPECT_TRUE(pane->QueryCommand(ChartPaneCommand::WriteElement).enabled);
}

TEST_F(MonitorChart, SurvivesThePaneClosingWhileOneOfItsDialogsIsOpen)
{
    const QTemporaryDir folder;
    user.file = folder.filePath("Plant_Chart1.qmc");
    // The file must exist and hold real curves, so that the OpenChart case gets as far as showing
    // its import dialog.
    ASSERT_TRUE(CMonitChartFile::Save(user.file, *chart, {0, 1}));
    // The flag says whether monitoring is on for the case. It is on for the editing and writing
    // commands and off for saving and opening a chart.
    const std::pair<Command, bool> cases[] = {
        {ChartPaneCommand::EditCurve, true},    {ChartPaneCommand::TimeAxis, true},
        {ChartPaneCommand::WriteElement, true}, {Command::Force, true},
        {ChartPaneCommand::AddCurve, true},     {ChartPaneCommand::SaveChart, false},
        {ChartPaneCommand::OpenChart, false},
    };
    for (const auto& [command, monitoring] : cases) {
        shell.monitoring = monitoring;
        pane.emplace(7, chart, shell.services);
        ShowAndActivate(*pane);
        pane->CurveList().SetSelectedIndex(0);
        CDialogScript dialogs;
        int shown = 0;
        dialogs.Otherwise([&](QDialog&) {
            ++shown;
            // The pane is destroyed from the dialog's own event loop and not from within this
            // handler, as when a user closes the window behind an open dialog. The dialog has to
            // end with it, or the command would never return.
            QTimer::singleShot(0, [this] { pane.reset(); });
        });
        CMonitChartPane* target = &*pane;
        // The object is destroyed before this call returns. The command must therefore not touch
        // the pane's members after its dialog closes, and must leave the shared chart with its 2
        // curves.
        ASSERT_TRUE(target->ExecuteCommand(command)) << int(command);
        EXPECT_EQ(shown, 1) << int(command);
        EXPECT_FALSE(pane) << int(command);
        EXPECT_EQ(chart->GetCurves().size(), 2U);
    }

    pane.emplace(7, chart, shell.services);
    pane->CurveList().SetSelectedIndex(0);
    // Here the pane goes while the question is open, and the answer is still yes. The deletion
    // must not be carried out for a pane that no longer exists, so both curves stay.
    user.whileAsking = [this] { pane.reset(); };
    CMonitChartPane* target = &*pane;
    ASSERT_TRUE(target->ExecuteCommand(ChartPaneCommand::DeleteCurve));
    EXPECT_EQ(chart->GetCurves().size(), 2U);
}

// Adds a simulated PLC and an open link to the chart fixture. Live monitoring is switched off
// first, so the curves change only through the import.
class TraceImport : public MonitorChart
{
protected:
    TraceImport()
    {
        shell.monitoring = false;
        pane->SetMonitorMode(false);
        // Each register holds a value worked out from its number, so a register read out of place
        // would show: D0 is -500 and D1000 is 3000 - 500 = 2500. The records are then cleared, so
        // that request counts cover the import alone.
        for (int number = 0; number <= 1001; ++number)
            plc.State()->memory.SetWord(QString("D%1").arg(number), number * 3 - 500);
        plc.ClearRecords();
    }

    /// Reads the trace with the dialog as it opens, after `setUp`.
    void Import(const std::function<void(CDlgOscDataImportFromPLC&)>& setUp = {})
    {
        // The handler must be queued before the command runs, because ExecuteCommand blocks in the
        // dialog. Without a setUp the dialog is accepted with its defaults.
        CDialogScript dialogs;
        dialogs.Expect<CDlgOscDataImportFromPLC>([&](CDlgOscDataImportFromPLC& dialog) {
            if (setUp)
                setUp(dialog);
            dialog.accept();
        });
        ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::AddTraceCurve));
    }

    // The link takes its settings from the PLC, so the PLC is declared first. It is also destroyed
    // last, after the link to it has gone.
    CSimulatedPlc plc;
    COpenLink link{UdpConfigFor(plc)};
};

TEST_F(TraceImport, ReadsTheLoggedRegistersInChunksAtTheLoggingInterval)
{
    Import([](CDlgOscDataImportFromPLC& dialog) { SaveScreenshot(dialog, "chart-trace-dialog"); });
    ASSERT_EQ(chart->GetCurves().size(), 3U);
    const COscilloAxisY& curve = *chart->GetCurves()[2];
    EXPECT_EQ(curve.elementName, "D0");
    EXPECT_EQ(curve.dataType, DataType::Int);
    // The default range includes both ends, so D0 to D1000 gives 1001 points. At 100 ms between
    // them the last lies at 1000 * 100 = 100000.
    ASSERT_EQ(curve.GetDataLength(), 1001);
    EXPECT_EQ(curve.GetPoints()[0].time, 0);
    EXPECT_EQ(curve.GetPoints()[1000].time, 100000);
    EXPECT_EQ(curve.GetPoints()[0].value, -500);
    EXPECT_EQ(curve.GetPoints()[1000].value, 2500);
    // The registers are read 32 at a time: 31 full requests cover 992 of the 1001, and one more
    // reads the other 9.
    EXPECT_EQ(plc.Requests(31).size(), 32U);
    EXPECT_TRUE(chart->GetCurves()[2]->active);
    EXPECT_EQ(chart->GetAxisX().minBound, 0) << "the window shows the whole trace";
    EXPECT_EQ(chart->GetAxisX().maxBound, 100000);
    EXPECT_TRUE(shell.projectModified);
}

TEST_F(TraceImport, ReadsTwoRegistersForEachValueOfA32BitType)
{
    plc.State()->memory.SetDWord("D2", -70000);
    Import([](CDlgOscDataImportFromPLC& dialog) {
        auto& types = Child<QComboBox>(dialog, "typeList");
        types.setCurrentText("DINT");
        Child<QLineEdit>(dialog, "intervalField").setText("250");
        // The number prompt is replaced by a function that answers 6, so a double click on the end
        // handle sets the end without opening a dialog.
        dialog.Selector().SetNumberInput([](const QString&, const QString&, int) { return 6; });
        // The end handle lies below the right end of the bar.
        const QRect end = dialog.Selector().Ranges()[0].endHandle;
        QTest::mouseDClick(&dialog.Selector(), Qt::LeftButton, {}, end.center());
    });
    ASSERT_EQ(chart->GetCurves().size(), 3U);
    const COscilloAxisY& curve = *chart->GetCurves()[2];
    // For a 32-bit type the end is the first register of the last value: 0 to 6 means values at
    // D0, D2, D4 and D6, four in all, the last reaching into D7. D2 is thus point 1, and point 3
    // lies at 3 * 250 = 750.
    ASSERT_EQ(curve.GetDataLength(), 4);
    EXPECT_EQ(curve.GetPoints()[1].value, -70000);
    EXPECT_EQ(curve.GetPoints()[3].time, 750);
}

TEST_F(TraceImport, KeepsTheDialogOpenWhenThePlcFails)
{
    plc.RefuseCommand(31);
    CDialogScript dialogs;
    dialogs.Expect<CDlgOscDataImportFromPLC>([](CDlgOscDataImportFromPLC& dialog) {
        // The very first block is refused, so the message names D0 to D31. The dialog must stay
        // open to allow another try, and the chart and the project's modified flag stay as they
        // were.
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    dialogs.ExpectMessage("D0 to D31");
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::AddTraceCurve));
    EXPECT_EQ(chart->GetCurves().size(), 2U);
    EXPECT_FALSE(shell.projectModified);
}

TEST_F(TraceImport, SurvivesThePaneClosingWhileThePlcIsRead)
{
    shell.whileWaiting = [this] {
        shell.whileWaiting = nullptr;
        pane.reset();
    };
    CDialogScript dialogs;
    dialogs.Expect<CDlgOscDataImportFromPLC>([](CDlgOscDataImportFromPLC& dialog) { dialog.accept(); });
    auto* target = &*pane;
    // The pane disappears while the registers are being read, so the import has to stop without
    // adding a curve to the shared chart, and the command still returns normally.
    ASSERT_TRUE(target->ExecuteCommand(ChartPaneCommand::AddTraceCurve));
    EXPECT_FALSE(pane);
    EXPECT_EQ(chart->GetCurves().size(), 2U);
}

TEST(TraceRanges, AreRefusedUnlessEveryValueLiesWithinThePlc)
{
    using Ranges = std::vector<std::pair<int, int>>;
    constexpr int Last = 7999;
    // The handles take any int, up to the largest.
    constexpr int Max = INT_MAX;
    // Ranges, 32-bit or not, last register, accepted or not. A range needs a start from 0 up, an
    // end above it and no register in common with another range. For 32-bit values the distance
    // must be even, so 10 to 13 fails, and the end needs one register more: Last - 2 to Last
    // fails, as the value would reach Last + 1. The rows with Max show that this holds without
    // overflowing an int.
    const std::tuple<Ranges, bool, int, bool> cases[] = {
        {{{0, 1000}}, false, Last, true},          {{{0, 1000}}, true, Last, true},
        {{{10, 13}}, true, Last, false},           {{{5, 5}}, false, Last, false},
        {{{-1, 5}}, false, Last, false},           {{{9, 5}}, false, Last, false},
        {{{0, 9}, {9, 20}}, false, Last, false},   {{{0, 9}, {10, 20}}, false, Last, true},
        {{{20, 30}, {0, 40}}, false, Last, false}, {{{Last - 1, Last}}, false, Last, true},
        {{{Last - 2, Last}}, true, Last, false},   {{{Last - 3, Last - 1}}, true, Last, true},
        {{{0, Last + 1}}, false, Last, false},     {{{Max - 2, Max}}, true, Max, false},
        {{{Max - 3, Max - 1}}, true, Max, true},   {{{Max - 1, Max}}, false, Max, true},
        {{{Max - 1, Max}}, false, Last, false},    {{{0, Max}}, true, Max - 1, false},
    };
    for (const auto& [ranges, wide, last, accepted] : cases) {
        // CheckRanges gives back something that tests false when the ranges are accepted, hence
        // the negation.
        EXPECT_EQ(!CDlgOscDataImportFromPLC::CheckRanges(ranges, wide, last), accepted)
            << ranges.front().first << " " << ranges.front().second << " " << wide << " " << last;
    }
}

TEST(TraceRangeSelector, AddsRangesByDoubleClickAndDropsThemOffTheRuler)
{
    CQMCFieldSelector selector;
    selector.resize(500, 100);
    selector.AddRange(-1, 0, 1000);
    ShowAndActivate(selector);
    // The centre is worked out afresh at each use, because the bars change place when ranges are
    // added, edited or dropped.
    const auto barOf = [&selector](int range) { return selector.Ranges()[range].bar.center(); };
    for (int added = 0; added < 4; ++added)
        QTest::mouseDClick(&selector, Qt::LeftButton, {}, barOf(0));
    using Range = std::pair<int, int>;
    // Four double clicks add just three ranges: the selector holds four at most and ignores the
    // last click. Each new one starts and ends at 1001, one past the end of the range clicked.
    EXPECT_THAT(selector.GetRanges(),
                ElementsAre(Range{0, 1000}, Range{1001, 1001}, Range{1001, 1001}, Range{1001, 1001}));
    std::vector<quint32> colors;
    for (const auto& range : selector.Ranges())
        colors.push_back(range.color.value);
    EXPECT_THAT(colors, ElementsAre(0x0000FF, 0xFF0000, 0x00FF00, 0x404080));

    int told = 0;
    QObject::connect(&selector, &CQMCFieldSelector::dataChanged, [&told] { ++told; });
    selector.SetNumberInput([](const QString&, const QString& prompt, int current) {
        EXPECT_TRUE(prompt.contains('1'));
        EXPECT_EQ(current, 1001);
        return 2000;
    });
    QTest::mouseDClick(&selector, Qt::LeftButton, {}, selector.Ranges()[1].startHandle.center());
    // The selector keeps a start that lies above its end and does not swap or clamp them. Such a
    // range is turned down later, by CheckRanges.
    EXPECT_EQ(selector.GetRanges()[1], Range(2000, 1001));
    EXPECT_EQ(told, 1);

    // After a range that ends at the largest int the next can only start there too.
    CQMCFieldSelector atTheEnd;
    atTheEnd.resize(500, 100);
    atTheEnd.AddRange(-1, INT_MAX - 10, INT_MAX);
    ShowAndActivate(atTheEnd);
    QTest::mouseDClick(&atTheEnd, Qt::LeftButton, {}, atTheEnd.Ranges()[0].bar.center());
    // One past INT_MAX would overflow, so the new range stays on INT_MAX itself.
    EXPECT_THAT(atTheEnd.GetRanges(), ElementsAre(Range{INT_MAX - 10, INT_MAX}, Range{INT_MAX, INT_MAX}));

    // A bar dragged well below the ruler goes; one let go near it stays.
    const auto drag = [&selector](QPoint from, QPoint to) {
        QTest::mousePress(&selector, Qt::LeftButton, {}, from);
        QTest::mouseMove(&selector, to);
        QTest::mouseRelease(&selector, Qt::LeftButton, {}, to);
    };
    // Moving 5 pixels down counts as staying near the ruler, however far the bar went sideways; 30
    // pixels down drops the range.
    drag(barOf(3), barOf(3) + QPoint(20, 5));
    EXPECT_EQ(selector.Ranges().size(), 4U);
    drag(barOf(3), barOf(3) + QPoint(0, 30));
    EXPECT_EQ(selector.Ranges().size(), 3U);
    SaveScreenshot(selector, "chart-range-selector");
    // After each drop the next range takes index 0, so the same line drops two different ranges.
    // The third attempt changes nothing, because the last range can't be removed.
    drag(barOf(0), barOf(0) + QPoint(0, 30));
    drag(barOf(0), barOf(0) + QPoint(0, 30));
    ASSERT_EQ(selector.Ranges().size(), 1U);
    drag(barOf(0), barOf(0) + QPoint(0, 30));
    EXPECT_EQ(selector.Ranges().size(), 1U);
}

TEST(CurveCards, ScrollWhenTheyDoNotFitAndOfferToAddWhileThereIsRoom)
{
    CMonitChartData chart;
    chart.Clear();
    for (int curve = 0; curve < 5; ++curve)
        chart.AddCurve().CopyWithoutData({.name = QString("Tank %1").arg(curve),
                                          .elementName = QString("D%1").arg(curve),
                                          .dataType = DataType::Int});
    // Inside a window of its own, so that its resizes never wait on the window manager.
    QWidget window;
    window.resize(1300, 200);
    CMonitChartControlBarX bar;
    bar.setParent(&window);
    bar.SetHorizontal(true);
    bar.SetChartData(&chart);
    bar.resize(400, bar.GetPreferredSize().height());
    ShowAndActivate(window);
    // The bar is not told when the chart's curves change. It catches up when it paints, so what it
    // shows is checked after a forced paint.
    const auto paint = [&bar] {
        bar.repaint();
        QCoreApplication::processEvents();
    };
    paint();
    const int middle = bar.height() / 2;
    const QPoint back(11, middle);
    const QPoint forward(bar.width() - 11, middle);
    // Between the buttons there is room for two whole cards and part of a third.
    EXPECT_EQ(bar.FirstShown(), 0);
    EXPECT_FALSE(bar.CanScrollBack());
    EXPECT_TRUE(bar.CanScrollForward());
    EXPECT_FALSE(bar.IsAddButtonShown());
    EXPECT_EQ(bar.HitTest(back), CMonitChartControlBarX::HitBack);
    EXPECT_EQ(bar.HitTest({100, middle}), 0);
    EXPECT_EQ(bar.HitTest({200, middle}), 1);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, forward);
    paint();
    // A click on the forward button moves on by one card, so x = 100 now hits card 1. One wheel
    // notch upwards takes it back to 0.
    EXPECT_EQ(bar.FirstShown(), 1);
    EXPECT_EQ(bar.HitTest({100, middle}), 1);
    QWheelEvent wheel({100, double(middle)}, bar.mapToGlobal(QPointF(100, middle)), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &wheel);
    paint();
    EXPECT_EQ(bar.FirstShown(), 0);

    // Sent straight to the bar, so that hovering does not depend on where the real pointer happens
    // to be.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, middle), bar.mapToGlobal(QPointF(200, middle)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    EXPECT_EQ(bar.Hovered(), 1);
    int selected = -1;
    QObject::connect(&bar, &CMonitChartControlBarX::selectionChanged, [&selected](int index) { selected = index; });
    // The right button selects as well as the left one does.
    QTest::mouseClick(&bar, Qt::RightButton, {}, {200, middle});
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(bar.GetSelectedIndex(), 1);
    SaveScreenshot(bar, "chart-curve-cards");
    // A click on the third card, of which only a part shows, brings it into view.
    const QPoint third(bar.width() - 40, middle);
    ASSERT_EQ(bar.HitTest(third), 2);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, third);
    paint();
    // Scrolling goes just far enough to show the clicked card whole: with room for two cards,
    // starting at 1 makes card 2 the second of them.
    EXPECT_EQ(bar.FirstShown(), 1);
    EXPECT_EQ(bar.GetSelectedIndex(), 2);

    // Grown, the bar shows every card and the add button after the last.
    bar.resize(1200, bar.height());
    paint();
    EXPECT_EQ(bar.FirstShown(), 0);
    EXPECT_FALSE(bar.CanScrollForward());
    EXPECT_TRUE(bar.IsAddButtonShown());
    int adds = 0;
    QObject::connect(&bar, &CMonitChartControlBarX::addRequested, [&adds] { ++adds; });
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, {1000, middle});
    EXPECT_EQ(adds, 1);
    // Filled up to the limit, the chart has no room for another curve, so the add button must go
    // although the bar is wide enough for it.
    for (int curve = 5; curve < CMonitChartData::MaxCurves; ++curve)
        chart.AddCurve();
    paint();
    EXPECT_FALSE(bar.IsAddButtonShown());

    // Scrolled to the end, the bar still shows the last card when the curves go.
    bar.resize(400, bar.height());
    paint();
    while (bar.CanScrollForward()) {
        QTest::mouseClick(&bar, Qt::LeftButton, {}, forward);
        paint();
    }
    EXPECT_GT(bar.FirstShown(), 2);
    // The curves are cut behind the bar's back while it is scrolled past them. The first shown
    // index must be brought back to 1, the last that exists, or painting would reach for a missing
    // curve.
    chart.GetCurves().resize(2);
    paint();
    EXPECT_EQ(bar.FirstShown(), 1);
    EXPECT_EQ(bar.HitTest({100, middle}), 1);

    chart.GetCurves()[1]->AddPoint({1, 2.5});
    EXPECT_EQ(bar.CardLines(1).back(), "Cur: 2") << "a tie goes to the even digit";
    // A curve without points keeps its line for the current value but leaves the value blank, so
    // it can't be mistaken for a reading of 0.
    EXPECT_EQ(bar.CardLines(0), QStringList({"[0] Tank 0", "D0", "INT", "Cur: "}));
}

TEST(CurveCards, WithoutCurvesHaveNoSelectionAndADoubleClickAdds)
{
    CMonitChartData chart;
    chart.Clear();
    CMonitChartControlBarX bar;
    bar.SetChartData(&chart);
    bar.resize(160, 300);
    ShowAndActivate(bar);
    bar.repaint();
    // Without curves there is no valid index, so selection, first card and hover are all -1. Code
    // that uses them as an index has to check for that first.
    EXPECT_EQ(bar.GetSelectedIndex(), -1);
    EXPECT_EQ(bar.FirstShown(), -1);
    EXPECT_EQ(bar.Hovered(), -1);
    int adds = 0;
    QObject::connect(&bar, &CMonitChartControlBarX::addRequested, [&adds] { ++adds; });
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, {80, 150});
    EXPECT_EQ(adds, 1);
}

void ExportThroughBrowse(CDialogScript& dialogs, bool closes = true)
{
    // closes is captured by value, because the handler runs long after this function has returned.
    // When the export is meant to fail, the dialog stays open and has to be rejected here, or the
    // command that opened it would not return.
    dialogs.Expect<CDlgMonitChartExport>([closes](CDlgMonitChartExport& dialog) {
        Child<QPushButton>(dialog, "browseButton").click();
        dialog.accept();
        if (!closes && dialog.isVisible())
            dialog.reject();
    });
}

TEST_F(MonitorChart, ExportsAndImportsTheChosenCurves)
{
    pane->TakeSample();
    pane->TakeSample();
    // Monitoring ends before the export, so that no further sample can join the two that are
    // compared after the import.
    shell.monitoring = false;
    pane->SetMonitorMode(false);
    const QTemporaryDir folder;
    // The name has no suffix on purpose: the export must add .qmc itself, as the file check shows.
    // The import opens exactly the path it is given, so the suffix is added by hand for that step.
    user.file = folder.filePath("plant");
    CDialogScript dialogs;
    ExportThroughBrowse(dialogs);
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::SaveChart));
    ASSERT_TRUE(QFile::exists(user.file + ".qmc"));
    const std::vector<double> idle = Values(1);

    chart->Clear();
    shell.projectModified = false;
    user.file += ".qmc";
    dialogs.Expect<CDlgMonitChartImport>([](CDlgMonitChartImport& dialog) {
        auto& grid = Child<QTableWidget>(dialog, "curveGrid");
        ASSERT_EQ(grid.rowCount(), 2);
        // Row 0 is Level. With its tick gone only Idle is imported, becomes curve 0 and must have
        // the same values as before the export.
        grid.item(0, 0)->setCheckState(Qt::Unchecked);
        dialog.accept();
    });
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::OpenChart));
    ASSERT_EQ(chart->GetCurves().size(), 1U);
    EXPECT_EQ(chart->GetCurves()[0]->elementName, "X10");
    EXPECT_EQ(Values(0), idle);
    EXPECT_TRUE(shell.projectModified);
    EXPECT_EQ(pane->CurveList().GetCount(), 1);
}

TEST_F(MonitorChart, AnImportTakesNoMoreCurvesThanAChartHoldsAndSaysHowManyItLeftOut)
{
    shell.monitoring = false;
    pane->SetMonitorMode(false);
    // Static, so that the lambda below can use it without a capture.
    static constexpr int inFile = 200;
    CMonitChartData many;
    // The clock curve of a new chart is removed, so the file holds exactly 200. AddCurve sets no
    // limit of its own; the limit of 8 is applied by the import.
    many.GetCurves().clear();
    std::vector<int> all;
    for (int index = 0; index < inFile; ++index) {
        many.AddCurve().CopyWithoutData({.name = QString::number(index), .elementName = QString("D%1").arg(index)});
        all.push_back(index);
    }
    const QTemporaryDir folder;
    user.file = folder.filePath("many.qmc");
    ASSERT_TRUE(CMonitChartFile::Save(user.file, many, all));

    CDialogScript dialogs;
    dialogs.Expect<CDlgMonitChartImport>([](CDlgMonitChartImport& dialog) {
        auto& grid = Child<QTableWidget>(dialog, "curveGrid");
        ASSERT_EQ(grid.rowCount(), inFile);
        // Of the 200 rows 199 stay ticked. The first 8 of those are D1 to D8, and 199 - 8 = 191
        // are left out, the number in the warning. The curves the chart had before are replaced,
        // as D1 comes first.
        grid.item(0, 0)->setCheckState(Qt::Unchecked);
        dialog.accept();
    });
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::OpenChart));
    ASSERT_EQ(chart->GetCurves().size(), size_t(CMonitChartData::MaxCurves));
    EXPECT_EQ(chart->GetCurves().front()->elementName, "D1");
    EXPECT_EQ(chart->GetCurves().back()->elementName, "D8");
    EXPECT_EQ(pane->CurveList().GetCount(), CMonitChartData::MaxCurves);
    EXPECT_TRUE(user.said.contains("Warn A chart holds at most 8 curves. The first 8 that are ticked are imported, "
                                   "and the other 191 are left out."))
        << user.said.join('\n').toStdString();
}

TEST_F(MonitorChart, AFileThatIsNoChartChangesNothingAndAFailedExportKeepsTheDialog)
{
    pane->TakeSample();
    shell.monitoring = false;
    pane->SetMonitorMode(false);
    const QTemporaryDir folder;
    user.file = folder.filePath("junk.qmc");
    ASSERT_TRUE(WriteFileSafely(user.file, "junk"));
    // No dialog handler is queued, because a file that can't be read as a chart must end in an
    // error message before the import dialog opens.
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::OpenChart));
    EXPECT_EQ(chart->GetCurves().size(), 2U);
    EXPECT_FALSE(shell.projectModified);
    ASSERT_FALSE(user.said.isEmpty());
    EXPECT_TRUE(user.said.back().startsWith("Error "));

    // The folder "gone" does not exist, so writing fails. The user is told, and the dialog stays
    // open until the handler rejects it.
    user.file = folder.filePath("gone/plant.qmc");
    CDialogScript dialogs;
    ExportThroughBrowse(dialogs, false);
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::SaveChart));
    EXPECT_TRUE(user.said.back().startsWith("Error ")) << user.said.back();
}

TEST_F(MonitorChart, TheExportOffersANameNotYetTaken)
{
    const QTemporaryDir folder;
    for (const char* name : {"Plant_Chart1.qmc", "Plant_Chart1 (1).qmc", "Plant_Chart1 (2).qmc"})
        ASSERT_TRUE(WriteFileSafely(folder.filePath(name), "x"));
    const CDlgMonitChartExport dialog(*chart, "Plant_Chart1", folder.path(), user);
    // The plain name and the numbers 1 and 2 are in use, so the first free one is 3. It is settled
    // when the dialog is built, without showing it.
    EXPECT_EQ(dialog.Path(), folder.filePath("Plant_Chart1 (3).qmc"));
}

} // namespace

namespace {

TEST(MonitorChartLooks, ShowsLiveCurvesInBothLanguagesDockedAndFloating)
{
    // Translations apply to the whole process. The guard puts English back even if an assertion
    // ends the test early, since other tests compare English texts.
    const QScopeGuard english([] { InstallTranslations("RERadovevuza", Language::English); });
    QIcon::setThemeName("breeze");
    for (const Language language : {Language::English, Language::Chinese}) {
        InstallTranslations("RERadovevuza", language);
        const QString suffix = language == Language::Chinese ? "-zh_CN" : "-en";
        CScriptedPrompts user;
        CFakeServices shell{CFakeServices::DefaultModel, &user};
        RegisterOscilloscope(shell.registry, shell.services);
        RegisterMonitorChart(shell.registry, shell.services);
        shell.commands.AddCommands(shell.registry.commands.Rows());
        auto chart = std::make_shared<CMonitChartData>();
        chart->GetCurves()[0]->dataType = DataType::Bool;
        chart->AddCurve().CopyWithoutData({.name = "Level",
                                           .elementName = "D100",
                                           .dataType = DataType::Int,
                                           .color = tagColor{0xFF0000},
                                           .minBound = -100,
                                           .maxBound = 100,
                                           .active = true});
        // A second of samples fills the window.
        chart->GetAxisX().minBound = chart->GetAxisX().maxBound - 1000;
        shell.monitoring = true;
        QMainWindow frame;
        frame.setCentralWidget(new QWidget);
        frame.resize(1100, 620);
        // Made with new, because docking it hands it over to the frame, which deletes it. The
        // frame is declared after the shell and the prompts, so the pane is gone before what it
        // uses.
        auto* pane = new CMonitChartPane(7, chart, shell.services);
        pane->resize(1000, 440);
        ShowAndActivate(*pane);
        for (int tick = 0; tick < 300; ++tick) {
            // The bit changes every 30 ticks: OFF for ticks 0 to 29, ON for 30 to 59, and so on.
            // The sine reaches 80 at most, which keeps it inside the curve's bounds of -100 and
            // 100.
            shell.values[{"SM12", DataType::Bool}] = tick / 30 % 2 ? "ON" : "OFF";
            shell.values[{"D100", DataType::Int}] = QString::number(80 * std::sin(tick / 25.0));
            pane->TakeSample();
            QTest::qWait(3);
        }
        pane->Chart().RequestRepaint(true);
        pane->CurveList().RequestRepaint();
        QTest::qWait(100);
        SaveScreenshot(*pane, "monitor-chart-floating" + suffix);
        EXPECT_EQ(pane->CurveList().GetCount(), 2);

        // Docked at the bottom of a window, wide and low: the curves go beside the plot.
        frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
        pane->setFloating(false);
        ShowAndActivate(frame);
        frame.resizeDocks({pane}, {300}, Qt::Vertical);
        QTest::qWait(100);
        EXPECT_FALSE(pane->CurveList().IsHorizontal());
        SaveScreenshot(frame, "monitor-chart-docked" + suffix);
        EXPECT_TRUE(pane->IsSampling());
    }
}

TEST(NewChart, NamesItsClockInTheLanguageItIsMadeInAndKeepsTheStoredName)
{
    const QScopeGuard english([] { InstallTranslations("RERadovevuza", Language::English); });
    InstallTranslations("RERadovevuza", Language::English);
    QTemporaryDir folder;
    const QString path = folder.filePath("chart");
    CMonitChartData made;
    EXPECT_EQ(made.GetCurves().front()->name, "1s Tick");
    ASSERT_TRUE(made.SaveFile(path));

    InstallTranslations("RERadovevuza", Language::Chinese);
    // The name is translated once, when the chart is made, and is plain data from then on.
    EXPECT_EQ(CMonitChartData().GetCurves().front()->name, "1s 时钟");
    CMonitChartData opened;
    // The chart being opened has a Chinese clock curve of its own at this point. Loading must
    // replace it and not add to it, and the stored English name must come through untranslated.
    ASSERT_TRUE(opened.OpenFile(path));
    ASSERT_EQ(opened.GetCurves().size(), 1U);
    EXPECT_EQ(opened.GetCurves().front()->name, "1s Tick");
}

} // namespace
