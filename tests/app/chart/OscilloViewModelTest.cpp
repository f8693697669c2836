#include "app/chart/OscilloViewModel.h"
#include "app/chart/ChartCommands.h"
#include "app/services/Prompts.h"
#include "app/services/commands/CommandTarget.h"
#include "platform/Clock.h"
#include "tests/app/chart/TestCurves.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

constexpr int TimeStrip = 24;

/// Counts what the view model asks of its window, and edits notes as the test says.
struct CRecordingHost : IOscilloViewHost
{
    void RequestRepaint(bool full) override { fullRepaints += full; }
    void NotifyDataChanged(bool modified) override { changes.push_back(modified); }
    bool EditDescription(tagTimeDescription& note) override
    {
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
        const bool answer = !answers.empty() && answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }

    std::deque<bool> answers;
    std::vector<std::pair<QString, PromptIcon>> asked;
};

/// A chart of ten seconds on a plot exactly 1000 pixels wide, below a time strip and without a value strip, as a
/// window of 1000 by 500 pixels lays it out.
class COscilloViewModelTest : public testing::Test
{
protected:
    COscilloViewModelTest()
    {
        data.Clear();
        Axis().minBound = Noon;
        Axis().maxBound = Noon + 10'000;
        model.SetChartData(&data);
        model.AddCommands(commands);
        LayOut();
    }

    void LayOut(QSize client = {1000, 500}) { model.Scene().Arrange(client, TimeStrip, 0); }

    COscilloAxisX& Axis() { return data.GetAxisX(); }
    qint64 Width() { return Axis().maxBound - Axis().minBound; }
    const tagRect& Plot() const { return model.Scene().Plot(); }

    COscilloAxisY& AddCurve(double minBound, double maxBound, DataType type = DataType::Int)
    {
        return AddTestCurve(data, minBound, maxBound, type);
    }

    void Glide(CManualClock& clock, int ticks, int ms)
    {
        for (int tick = 0; tick < ticks; ++tick) {
            clock.Advance(std::chrono::milliseconds(ms));
            model.Animator().OnTimer();
        }
    }

    std::vector<bool> Changes() { return std::exchange(host.changes, {}); }

    CMonitChartData data;
    CRecordingHost host;
    CScriptedAnswers prompts;
    COscilloViewModel model{host, prompts};
    CCommandTarget commands;
};

TEST_F(COscilloViewModelTest, RefusesToZoomBelow200MsAndZoomsBackToTheSameWidths)
{
    Axis().maxBound = Axis().minBound + 235;
    EXPECT_FALSE(model.ZoomIn(500, 300, true, false, false));
    EXPECT_EQ(Width(), 235);
    Axis().maxBound = Axis().minBound + 236;
    EXPECT_TRUE(model.ZoomIn(500, 300, true, false, false));
    EXPECT_EQ(Width(), 200);

    Axis().maxBound = Axis().minBound + 10'000;
    Axis().ClearZoomRanges();
    std::vector<qint64> widths{Width()};
    for (int zoom = 0; zoom < 3; ++zoom) {
        ASSERT_TRUE(model.ZoomIn(321, 300, true, false, false));
        widths.push_back(Width());
    }
    EXPECT_EQ(widths, (std::vector<qint64>{10'000, 8'500, 7'225, 6'141}));
    for (int zoom = 3; zoom > 0; --zoom) {
        ASSERT_TRUE(model.ZoomOut(321, 300, true, false, false));
        EXPECT_EQ(Width(), widths[zoom - 1]);
    }
    EXPECT_TRUE(model.ZoomOut(321, 300, true, false, false));
    EXPECT_EQ(Width(), 11'700);
    EXPECT_TRUE(Changes().empty()) << "a zoom of its own tells nobody";
}

TEST_F(COscilloViewModelTest, ZoomsAroundThePointerAndOnAllAxesOrNone)
{
    COscilloAxisY& curve = AddCurve(0, 100);
    const QPoint at(250, 200);
    const qint64 time = model.Scene().XToTime(at.x());
    const double value = model.Scene().YToValue(curve, at.y());
    ASSERT_TRUE(model.ZoomIn(at.x(), at.y(), true, true, false));
    EXPECT_NEAR(model.Scene().XToTime(at.x()), time, 1);
    EXPECT_NEAR(model.Scene().YToValue(curve, at.y()), value, 1e-9);
    EXPECT_NEAR(curve.maxBound - curve.minBound, 85, 1e-9);

    // A time window that may not narrow further stops the values from zooming too.
    Axis().maxBound = Axis().minBound + 220;
    const auto before = std::pair(curve.minBound, curve.maxBound);
    EXPECT_FALSE(model.ZoomIn(at.x(), at.y(), true, true, false));
    EXPECT_EQ(std::pair(curve.minBound, curve.maxBound), before);

    // The commands zoom about the middle of the plot and tell of it.
    Axis().minBound = Noon;
    Axis().maxBound = Noon + 10'000;
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::ZoomInTime));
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
    Glide(clock, 1, 200);
    EXPECT_FALSE(model.Animator().IsTimerRunning());
    // 1000 / 12 pixels of 10 ms each: earlier times come into view.
    EXPECT_EQ(Axis().minBound, start - 830);

    EXPECT_TRUE(model.HandleKey(Qt::Key_Right, {}));
    Glide(clock, 1, 200);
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
    EXPECT_EQ(Width(), 3'204); // 0.85 seven times, each truncated
    EXPECT_EQ(Changes().size(), 7U);
}

TEST_F(COscilloViewModelTest, DraggingThePlotPansFromWhereThePressWas)
{
    COscilloAxisY& curve = AddCurve(0, 100);
    ASSERT_TRUE(model.Press({400, 300}));
    EXPECT_EQ(model.MovePointer({403, 300}, true, {}), PointerMove::None) << "still a click";
    EXPECT_EQ(model.MovePointer({500, 300}, true, {}), PointerMove::DragStarted);
    EXPECT_EQ(model.MovePointer({600, 300}, true, {}), PointerMove::None);
    EXPECT_EQ(Axis().minBound, Noon - 2'000);
    EXPECT_TRUE(model.Pointer().dragMoved);
    EXPECT_TRUE(model.Release({600, 300}));
    EXPECT_FALSE(model.Release({600, 300}));

    // With Ctrl only the active curves move; no curve is.
    ASSERT_TRUE(model.Press({400, 300}));
    model.MovePointer({400, 200}, true, Qt::ControlModifier);
    EXPECT_EQ(std::pair(curve.minBound, curve.maxBound), std::pair(0.0, 100.0));
    model.MovePointer({400, 200}, true, {});
    EXPECT_LT(curve.minBound, 0);
    EXPECT_EQ(Changes(), (std::vector{true, true, true, true}));
}

TEST_F(COscilloViewModelTest, ADoubleClickOnTheTimeStripAsksBeforeAddingANote)
{
    const QPoint onStrip(500, TimeStrip / 2);
    prompts.answers = {false, true};
    model.DoubleClick(onStrip);
    ASSERT_EQ(prompts.asked.size(), 1U);
    EXPECT_EQ(prompts.asked[0].first, "Add a time description at 2024-03-01 12:00:05.000?");
    EXPECT_EQ(prompts.asked[0].second, PromptIcon::Information) << "it adds, and takes nothing away";
    EXPECT_TRUE(Axis().timeDescriptions.empty());
    EXPECT_TRUE(Changes().empty());

    host.typed = "Pump on";
    model.DoubleClick(onStrip);
    ASSERT_EQ(Axis().timeDescriptions.size(), 1U);
    EXPECT_EQ(Axis().timeDescriptions[0].time, Noon + 5'000);
    EXPECT_EQ(Axis().timeDescriptions[0].description, "Pump on");
    EXPECT_EQ(Changes(), std::vector{true});

    // Deleting the selected note is a change to save.
    EXPECT_FALSE(commands.QueryCommand(ChartCommand::EditDescription).enabled);
    model.SelectDescription(0);
    EXPECT_TRUE(commands.QueryCommand(ChartCommand::EditDescription).enabled);
    EXPECT_FALSE(commands.QueryCommand(ChartCommand::AddDescription).enabled);
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::DeleteDescription));
    EXPECT_TRUE(Axis().timeDescriptions.empty());
    EXPECT_EQ(Changes(), std::vector{true});
    EXPECT_FALSE(commands.QueryCommand(ChartCommand::EditDescription).enabled);
}

TEST_F(COscilloViewModelTest, AddingANoteFromTheMenuKeepsItWhenTheEditIsCancelled)
{
    model.SetContextTime(Noon + 1234);
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::AddDescription));
    EXPECT_EQ(host.edits, 1);
    ASSERT_EQ(Axis().timeDescriptions.size(), 1U);
    EXPECT_EQ(Axis().timeDescriptions[0].time, Noon + 1234);
    EXPECT_EQ(Axis().timeDescriptions[0].description, "Description");
    EXPECT_EQ(Changes(), std::vector{true});

    // Editing it again and cancelling changes nothing.
    model.SelectDescription(0);
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::EditDescription));
    EXPECT_TRUE(Changes().empty());
}

TEST_F(COscilloViewModelTest, F2AddsANoteAtNowOnlyWhileMonitoring)
{
    EXPECT_TRUE(model.HandleKey(Qt::Key_F2, Qt::ControlModifier));
    EXPECT_TRUE(Axis().timeDescriptions.empty());
    model.SetMonitorMode(true);
    EXPECT_TRUE(model.HandleKey(Qt::Key_F2, Qt::ShiftModifier));
    EXPECT_EQ(Axis().timeDescriptions.size(), 1U);
    EXPECT_EQ(Changes(), std::vector{true});
}

TEST_F(COscilloViewModelTest, ScalingFitsTheTimeToTheDataAndTheCurvesToTheirValues)
{
    for (int index = 0; index < 6; ++index) {
        COscilloAxisY& curve = AddCurve(0, 1, index < 2 ? DataType::Bool : DataType::Int);
        for (int sample = 0; sample < 10; ++sample)
            curve.AddPoint({Noon + 20'000 + sample * 100, index < 2 ? sample % 2 : 10.0 * index + sample});
    }
    Axis().zoomRanges = {5};
    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::StackCurves));
    EXPECT_EQ(Axis().minBound, Noon + 20'000);
    EXPECT_EQ(Axis().maxBound, Noon + 20'900);
    EXPECT_TRUE(Axis().zoomRanges.empty());
    const auto& curves = data.GetCurves();
    EXPECT_DOUBLE_EQ(curves[0]->maxBound, 1.0955);
    EXPECT_DOUBLE_EQ(curves[0]->minBound, 1.0955 - 4 * 1.191);
    // The fifth and sixth curves lie below the four bands.
    for (const size_t index : {4U, 5U})
        EXPECT_GT(curves[index]->minBound + (curves[index]->maxBound - curves[index]->minBound) / 4,
                  curves[index]->GetReverseDataPtr()->value);

    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::ScaleEachCurve));
    EXPECT_DOUBLE_EQ(curves[1]->maxBound, 1.191 + 1.0955);
    EXPECT_DOUBLE_EQ(curves[1]->minBound, 1.191 + 1.0955 - 8 * 1.191);
    EXPECT_DOUBLE_EQ(curves[2]->minBound, 20 - 0.0955 * 9);
    EXPECT_DOUBLE_EQ(curves[2]->maxBound, 29 + 0.0955 * 9);

    EXPECT_TRUE(commands.ExecuteCommand(ChartCommand::ScaleToCommonRange));
    for (const size_t index : {2U, 3U, 4U, 5U}) {
        EXPECT_DOUBLE_EQ(curves[index]->minBound, 20 - 0.0955 * 39);
        EXPECT_DOUBLE_EQ(curves[index]->maxBound, 59 + 0.0955 * 39);
    }
    EXPECT_EQ(Changes(), (std::vector{true, true, true}));
}

TEST_F(COscilloViewModelTest, FittingWithoutDataKeepsTheWindowAndForgetsTheZoomSteps)
{
    AddCurve(0, 100);
    Axis().zoomRanges = {10'000, 8'500};
    model.FitTimeAxis();
    EXPECT_EQ(Width(), 10'000);
    EXPECT_TRUE(Axis().zoomRanges.empty());
}

TEST_F(COscilloViewModelTest, DiscardsTheSamplesOnOneSideOfAMomentWhenTheUserAgrees)
{
    COscilloAxisY& curve = AddCurve(0, 100);
    for (int sample = 0; sample < 10; ++sample)
        curve.AddPoint({Noon + sample * 1000, 1.0 * sample});
    curve.screenPointCount = 10;
    model.SetContextTime(Noon + 4000);
    ASSERT_TRUE(commands.QueryCommand(ChartCommand::DiscardSamplesAfter).enabled);
    prompts.answers = {false, true, true};
    commands.ExecuteCommand(ChartCommand::DiscardSamplesAfter);
    EXPECT_EQ(curve.GetDataLength(), 10);
    ASSERT_EQ(prompts.asked.size(), 1U);
    EXPECT_EQ(prompts.asked[0].first, "Discard every sample after 2024-03-01 12:00:04.000?");
    EXPECT_EQ(prompts.asked[0].second, PromptIcon::Warning) << "what is discarded cannot be brought back";

    commands.ExecuteCommand(ChartCommand::DiscardSamplesAfter);
    EXPECT_EQ(curve.GetReverseDataPtr()->time, Noon + 4000);
    // The points that the last frame drew name samples that may be gone.
    EXPECT_EQ(curve.screenPointCount, 0);
    model.SetContextTime(Noon + 2500);
    commands.ExecuteCommand(ChartCommand::DiscardSamplesBefore);
    EXPECT_EQ(prompts.asked.back().first, "Discard every sample before 2024-03-01 12:00:02.500?");
    EXPECT_EQ(curve.GetDataPtr()->time, Noon + 3000);
    EXPECT_EQ(Changes(), (std::vector{true, true}));

    model.SetContextTime(Noon + 20'000);
    EXPECT_FALSE(commands.QueryCommand(ChartCommand::DiscardSamplesBefore).enabled);
}

TEST_F(COscilloViewModelTest, ItsMenusFollowThePlaceAndItsCommandsWantData)
{
    EXPECT_STREQ(model.ContextMenuAt({500, 300})->name, "chartPlotMenu");
    EXPECT_STREQ(model.ContextMenuAt({500, 2})->name, "chartTimeMenu");
    EXPECT_EQ(model.ContextTime(), Noon + 5'000);
    EXPECT_FALSE(model.ContextMenuAt({500, 600}));

    commands.ExecuteCommand(ChartCommand::CycleGrid);
    EXPECT_EQ(model.GetGridMode(), 2);
    host.fullRepaints = 0;
    for (int time = 0; time < 2; ++time)
        commands.ExecuteCommand(ChartCommand::ShowValueAxis);
    model.ShowValueAxis(true);
    EXPECT_EQ(host.fullRepaints, 2) << "only a change lays the chart out again";
    model.SetChartData(nullptr);
    EXPECT_FALSE(model.ContextMenuAt({500, 300}));
    for (const tagCommandInfo& row : ChartCommandRows())
        EXPECT_FALSE(commands.QueryCommand(row.command).enabled) << static_cast<int>(row.command);
}

} // namespace
