/*
 * Drives the chart's view model without a window: commands, keys and pointer calls go in, and the
 * tests read the outcome from the axis, the curves and two doubles. The recording host keeps the
 * change notices and repaint requests and stands in for the note editor, while the scripted
 * prompts answer yes or no. The fixture joins both to ten seconds of data on a plot 1000 pixels
 * wide, so one pixel is 10 ms, the scale behind most expected times. Glides advance only when a
 * test moves a manual clock and runs the animator's timer itself.
 */
#include "app/chart/OscilloViewModel.h"
#include "app/chart/ChartCommands.h"
#include "app/services/Prompts.h"
#include "app/services/commands/CommandTarget.h"
#include "platform/Clock.h"
#include "tests/app/chart/TestCurves.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

/// Counts what the view model asks of its window, and edits notes as the test says.
struct CRecordingHost : IOscilloViewHost
{
    // A full request adds 1 and a partial one 0, so partial repaints leave the count as it was.
    void RequestRepaint(bool full) override { fullRepaints += full; }
    void NotifyDataChanged(bool modified) override { changes.push_back(modified); }
    bool EditDescription(tagTimeDescription& note) override
    {
        // Counted before the cancel check, so a cancelled edit shows up too.
        ++edits;
        if (!typed)
            return false;
        note.description = *typed;
        return true;
    }

    int fullRepaints = 0;
    std::vector<bool> changes;
    int edits = 0;
    /// The text the user types and accepts; none cancels.
    std::optional<QString> typed;
};

/// Answers the questions in turn, and keeps them.
struct CScriptedAnswers : CMessagePrompts
{
    bool AskOkCancel(const QString& question, PromptIcon icon) override
    {
        asked.push_back({question, icon});
        // With no answer left the reply is no, so a question that a test did not expect declines
        // the action instead of letting it through.
        const bool answer = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }

    std::deque<bool> answers;
    std::vector<std::pair<QString, PromptIcon>> asked;
};

// The chart data sits in a base class, so it is built before the model that gets a pointer to it
// and destroyed after it. In the same way host and prompts are declared ahead of the model that
// holds on to them.
class COscilloViewModelTest : public testing::Test, protected CTenSecondChart
{
protected:
    COscilloViewModelTest()
    {
        model.SetChartData(&data);
        model.AddCommands(commands);
        // Nothing lays the scene out here but this call. Pointer positions mean a time or a place
        // only after it.
        model.Scene().Arrange(Client, TimeStrip, 0);
    }

    // Moves the clock first and then runs the timer, because the animator works out its progress
    // from the time that has passed. The glide covers ticks times ms: 16 ticks of 16 ms make 256
    // ms.
    void Glide(CManualClock& clock, int ticks, int ms)
    {
        for (int tick = 0; tick < ticks; ++tick) {
            clock.Advance(std::chrono::milliseconds(ms));
            model.Animator().OnTimer();
        }
    }

    // Takes the notices and leaves the list empty, so each check sees just what happened since the
    // one before.
    std::vector<bool> Changes() { return std::exchange(host.changes, {}); }

    CRecordingHost host;
    CScriptedAnswers prompts;
    COscilloViewModel model{host, prompts};
    CCommandTarget commands;
};

TEST_F(COscilloViewModelTest, ItsZoomCommandsZoomAboutTheMiddleOfThePlotAndTellOfIt)
{
    AddCurve(0, 100);
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::ZoomInTime));
    // 0.85 of 10,000 ms is 8,500. The 1,500 ms that go are shared by both ends, which moves the
    // start by 750 and keeps the middle in place.
    EXPECT_EQ(Width(), 8'500);
    EXPECT_EQ(Axis().minBound, Noon + 750);
    EXPECT_EQ(Changes(), std::vector{true});
}

TEST_F(COscilloViewModelTest, ArrowKeysGlideByAShareOfThePlot)
{
    CManualClock clock;
    const qint64 start = Axis().minBound;
    EXPECT_TRUE(model.HandleKey(Qt::Key_Left, Qt::ShiftModifier));
    EXPECT_TRUE(model.Animator().IsTimerRunning());
    // A single tick of 200 ms is enough to end the glide, which also stops the timer.
    Glide(clock, 1, 200);
    EXPECT_FALSE(model.Animator().IsTimerRunning());
    // 1000 / 12 pixels of 10 ms each: earlier times come into view.
    EXPECT_EQ(Axis().minBound, start - 830);

    EXPECT_TRUE(model.HandleKey(Qt::Key_Right, {}));
    Glide(clock, 1, 200);
    // Without Shift the step is 310 ms, or 31 pixels, against 83 pixels with it. It counts from
    // where the first glide ended.
    EXPECT_EQ(Axis().minBound, start - 830 + 310);
    EXPECT_FALSE(model.HandleKey(Qt::Key_Minus, {})) << "not the chart's without Ctrl or Shift";
}

TEST_F(COscilloViewModelTest, ADoubleClickInThePlotZoomsInSevenSteps)
{
    CManualClock clock;
    AddCurve(0, 100);
    model.DoubleClick({500, 300});
    Glide(clock, 16, 16);
    EXPECT_FALSE(model.Animator().IsTimerRunning());
    // The widths run 10,000, 8,500, 7,225, 6,141, 5,219, 4,436, 3,770, 3,204. Truncating only at
    // the end would give 3,205.
    EXPECT_EQ(Width(), 3'204); // 0.85 seven times, each truncated
    EXPECT_EQ(Changes().size(), 7U);
}

TEST_F(COscilloViewModelTest, DraggingThePlotPansFromWhereThePressWas)
{
    COscilloAxisY& curve = AddCurve(0, 100);
    ASSERT_TRUE(model.Press({400, 300}));
    // Three pixels are too few to start a drag, so the press can still turn out to be a click.
    EXPECT_EQ(model.MovePointer({403, 300}, true, {}), PointerMove::None) << "still a click";
    EXPECT_EQ(model.MovePointer({500, 300}, true, {}), PointerMove::DragStarted);
    EXPECT_EQ(model.MovePointer({600, 300}, true, {}), PointerMove::None);
    // The pan is measured from the press at 400, not from where the drag was recognised at 500:
    // 200 pixels to the right are 2,000 ms earlier.
    EXPECT_EQ(Axis().minBound, Noon - 2'000);
    EXPECT_TRUE(model.Pointer().dragMoved);
    EXPECT_TRUE(model.Release({600, 300}));
    // The first release ended the press, so a second one finds nothing to end.
    EXPECT_FALSE(model.Release({600, 300}));

    // With Ctrl only the active curves move; no curve is.
    ASSERT_TRUE(model.Press({400, 300}));
    model.MovePointer({400, 200}, true, Qt::ControlModifier);
    EXPECT_EQ(std::pair(curve.minBound, curve.maxBound), std::pair(0.0, 100.0));
    // The same point without Ctrl now moves the inactive curve as well. Dragging upwards lifts the
    // curve, so the lower bound of its range falls below 0.
    model.MovePointer({400, 200}, true, {});
    EXPECT_LT(curve.minBound, 0);
    // Nothing took the notices in between, so the list covers both drags.
    EXPECT_EQ(Changes(), (std::vector{true, true, true, true}));
}

TEST_F(COscilloViewModelTest, ADoubleClickOnTheTimeStripAsksBeforeAddingANote)
{
    // Halfway down the strip of 24 pixels, and 500 pixels from the left, which is 5 seconds after
    // noon.
    const QPoint onStrip(500, TimeStrip / 2);
    // The first double click is refused and the second accepted.
    prompts.answers = {false, true};
    model.DoubleClick(onStrip);
    ASSERT_EQ(prompts.asked.size(), 1U);
    EXPECT_EQ(prompts.asked[0].first, "Add a time description at 2024-03-01 12:00:05.000?");
    EXPECT_EQ(prompts.asked[0].second, PromptIcon::Information) << "it adds, and takes nothing away";
    EXPECT_TRUE(Axis().timeDescriptions.empty());
    EXPECT_TRUE(Changes().empty());

    // Has to be set before the accepted double click, since without a text the host cancels the
    // edit and the note would not read "Pump on".
    host.typed = "Pump on";
    model.DoubleClick(onStrip);
    ASSERT_EQ(Axis().timeDescriptions.size(), 1U);
    EXPECT_EQ(Axis().timeDescriptions[0].time, Noon + 5'000);
    EXPECT_EQ(Axis().timeDescriptions[0].description, "Pump on");
    EXPECT_EQ(Changes(), std::vector{true});

    // Deleting the selected note is a change to save.
    EXPECT_FALSE(commands.QueryCommand(ChartCommand::EditDescription).enabled);
    // Editing needs a selected note, while adding is offered only when none is selected.
    model.Notes().Select(0);
    EXPECT_TRUE(commands.QueryCommand(ChartCommand::EditDescription).enabled);
    EXPECT_FALSE(commands.QueryCommand(ChartCommand::AddDescription).enabled);
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::DeleteDescription));
    EXPECT_TRUE(Axis().timeDescriptions.empty());
    EXPECT_EQ(Changes(), std::vector{true});
    // The selection went with the deleted note, so no index to a missing note is left behind.
    EXPECT_FALSE(commands.QueryCommand(ChartCommand::EditDescription).enabled);
}

TEST_F(COscilloViewModelTest, AddingANoteFromTheMenuKeepsItWhenTheEditIsCancelled)
{
    // Stands in for the place where the menu was opened. No answer is scripted, so if the command
    // asked first, it would be refused and add nothing.
    model.Notes().SetContextTime(Noon + 1234);
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::AddDescription));
    EXPECT_EQ(host.edits, 1);
    ASSERT_EQ(Axis().timeDescriptions.size(), 1U);
    EXPECT_EQ(Axis().timeDescriptions[0].time, Noon + 1234);
    // The host has no text and cancels, so the note keeps the text it was made with.
    EXPECT_EQ(Axis().timeDescriptions[0].description, "Description");
    EXPECT_EQ(Changes(), std::vector{true});

    // Editing it again and cancelling changes nothing.
    model.Notes().Select(0);
    // The command reports true although the edit was cancelled: the result tells that it was
    // handled, not that something changed.
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::EditDescription));
    EXPECT_TRUE(Changes().empty());
}

TEST_F(COscilloViewModelTest, F2AddsANoteAtNowOnlyWhileMonitoring)
{
    // The key counts as handled even when monitoring is off and no note is added.
    EXPECT_TRUE(model.HandleKey(Qt::Key_F2, Qt::ControlModifier));
    EXPECT_TRUE(Axis().timeDescriptions.empty());
    model.SetMonitorMode(true);
    EXPECT_TRUE(model.HandleKey(Qt::Key_F2, Qt::ShiftModifier));
    EXPECT_EQ(Axis().timeDescriptions.size(), 1U);
    EXPECT_EQ(Changes(), std::vector{true});
}

TEST_F(COscilloViewModelTest, ScalingTellsOfItOnlyWhenThereAreCurves)
{
    // Handled as well, but with no curve to scale there is nothing to save and so no notice.
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::ScaleEachCurve));
    EXPECT_TRUE(Changes().empty());
    AddCurve(0, 1).AddPoint({Noon, 1});
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::StackCurves));
    EXPECT_EQ(Changes(), std::vector{true});
}

TEST_F(COscilloViewModelTest, DiscardsTheSamplesOnOneSideOfAMomentWhenTheUserAgrees)
{
    COscilloAxisY& curve = AddCurve(0, 100);
    for (int sample = 0; sample < 10; ++sample)
        curve.AddPoint({Noon + sample * 1000, 1.0 * sample});
    // Set by hand because nothing is drawn here; it plays the part of a frame that drew all ten
    // samples.
    curve.screenPointCount = 10;
    model.Notes().SetContextTime(Noon + 4000);
    ASSERT_TRUE(commands.QueryCommand(ChartCommand::DiscardSamplesAfter).enabled);
    // One answer for each of the three discards below: refuse the first, agree to the other two.
    prompts.answers = {false, true, true};
    commands.ExecuteCommand(ChartCommand::DiscardSamplesAfter);
    EXPECT_EQ(curve.GetDataLength(), 10);
    ASSERT_EQ(prompts.asked.size(), 1U);
    EXPECT_EQ(prompts.asked[0].first, "Discard every sample after 2024-03-01 12:00:04.000?");
    EXPECT_EQ(prompts.asked[0].second, PromptIcon::Warning) << "what is discarded cannot be brought back";

    commands.ExecuteCommand(ChartCommand::DiscardSamplesAfter);
    // The sample exactly at the moment stays. Of 0 to 9 seconds, those up to 4 are left.
    EXPECT_EQ(curve.GetReverseDataPtr()->time, Noon + 4000);
    // The points that the last frame drew name samples that may be gone.
    EXPECT_EQ(curve.screenPointCount, 0);
    model.Notes().SetContextTime(Noon + 2500);
    commands.ExecuteCommand(ChartCommand::DiscardSamplesBefore);
    EXPECT_EQ(prompts.asked.back().first, "Discard every sample before 2024-03-01 12:00:02.500?");
    // 2.5 seconds falls between two samples, so the one at 3 seconds is the first that stays.
    EXPECT_EQ(curve.GetDataPtr()->time, Noon + 3000);
    // Two notices for three commands, as the refused one changed nothing.
    EXPECT_EQ(Changes(), (std::vector{true, true}));

    // Well past the last remaining sample, which is at 4 seconds.
    model.Notes().SetContextTime(Noon + 20'000);
    EXPECT_FALSE(commands.QueryCommand(ChartCommand::DiscardSamplesBefore).enabled);
}

TEST_F(COscilloViewModelTest, ItsMenusFollowThePlaceAndItsCommandsWantData)
{
    EXPECT_STREQ(model.ContextMenuAt({500, 300})->name, "chartPlotMenu");
    EXPECT_STREQ(model.ContextMenuAt({500, 2})->name, "chartTimeMenu");
    // Opening the menu on the strip also stored the time under the pointer, 500 pixels of 10 ms,
    // for the commands in that menu to use.
    EXPECT_EQ(model.Notes().ContextTime(), Noon + 5'000);
    EXPECT_FALSE(model.ContextMenuAt({500, 600}));

    commands.ExecuteCommand(ChartCommand::CycleGrid);
    EXPECT_EQ(model.GetGridMode(), 2);
    // Clears what the setup and the grid command may have asked for, so only the value axis counts
    // below.
    host.fullRepaints = 0;
    for (int time = 0; time < 2; ++time)
        commands.ExecuteCommand(ChartCommand::ShowValueAxis);
    model.ShowValueAxis(true);
    // Each command flips the axis, off and then on again, for two full repaints. The direct call
    // then asks for the state it already has and adds none.
    EXPECT_EQ(host.fullRepaints, 2) << "only a change lays the chart out again";
    model.SetChartData(nullptr);
    EXPECT_FALSE(model.ContextMenuAt({500, 300}));
    // Walks the command table instead of a list of its own, so a row added there is checked too.
    for (const tagCommandInfo& row : ChartCommandRows())
        EXPECT_FALSE(commands.QueryCommand(row.command).enabled) << static_cast<int>(row.command);
}

} // namespace
