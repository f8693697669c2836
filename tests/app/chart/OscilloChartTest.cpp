/*
 * Drives a real chart widget with synthetic mouse, wheel and key events, renders it into images,
 * and compares axes, scene, pixels and notifications with numbers worked out by hand. The fixture
 * owns the curve data, the prompts, the command router and the chart, and the chart reads the same
 * data object that the tests change. Screen points and strips come from drawing a frame, so a test
 * changes the data, calls Frame() and only then reads the scene or aims the pointer. Notifications
 * pass through the event loop and collect until Changes() takes them. Some cases also save
 * screenshots to look at.
 */
#include "app/chart/OscilloChart.h"
#include "app/chart/ChartCommands.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/render/opengl/CairoOGL.h"
#include "app/services/Prompts.h"
#include "app/services/commands/CommandRouter.h"
#include "datamodel/core/ConfigPersist.h"
#include "platform/Language.h"
#include "tests/app/chart/TestCurves.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <ranges>
#include <set>

namespace {

/// The frame's router, knowing the chart's commands as the application makes them known.
struct CChartCommands : CCommandRouter
{
    // Gathers the chart's commands in a feature table first and hands its rows to the router, so
    // that Action() can be asked for them by command.
    CChartCommands()
    {
        CFeatureCommands feature;
        AddOscilloscopeCommands(feature);
        AddCommands(feature.Rows());
    }
};

/// A chart of ten seconds on a plot exactly 1000 pixels wide, with the value axis hidden.
class COscilloChartTest : public testing::Test
{
protected:
    // Ten seconds over 1000 pixels make 10 ms a pixel, the scale behind many expected positions
    // below. The closing Frame() lays the chart out once, so a test may read Scene() before it
    // draws anything itself.
    COscilloChartTest()
    {
        RegisterSettingDefaults();
        data.Clear();
        Axis().minBound = Noon;
        Axis().maxBound = Noon + 10'000;
        chart.SetChartData(&data);
        // A visible value axis takes columns from the plot's left side, which would break the
        // scale of 10 ms a pixel.
        chart.Model().ShowValueAxis(false);
        QObject::connect(&chart, &COscilloChart::dataChanged, [this](bool modified) { changes.push_back(modified); });
        chart.resize(1000, 500);
        chart.show();
        Frame();
    }

    COscilloAxisX& Axis() { return data.GetAxisX(); }
    qint64 Width() { return Axis().maxBound - Axis().minBound; }

    // Tests keep the returned reference while they add further curves, so a curve must stay at its
    // address when the data grows.
    COscilloAxisY& AddCurve(double minBound, double maxBound, DataType type = DataType::Int)
    {
        return AddTestCurve(data, minBound, maxBound, type);
    }

    /// Draws a frame, which lays the chart out as the user sees it.
    QImage Frame()
    {
        // Pixels of this format read back with full alpha and so compare equal to qRgb() values.
        QImage image(chart.size(), QImage::Format_RGB32);
        chart.RequestRepaint(true);
        chart.render(&image);
        return image;
    }

    /// The notifications posted so far.
    std::vector<bool> Changes()
    {
        // Pending events run first because the notifications are posted, not delivered at once.
        // Taking the list empties it, so the next call reports only what came after this one.
        QCoreApplication::processEvents();
        return std::exchange(changes, {});
    }

    // Returns once the chart has handled the event. The buttons argument is the state during the
    // event, so a release passes none; the button that causes the event is the left one, except
    // for a move, which has none.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys = {})
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, chart.mapToGlobal(at), button, buttons, keys);
        QCoreApplication::sendEvent(&chart, &event);
    }

    // Covers the whole distance in a single move, so the expected shift is the plain difference
    // between the two points.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, keys);
        Mouse(QEvent::MouseMove, to, Qt::LeftButton, keys);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton, keys);
    }

    // A delta of 120 is one notch of a common wheel, positive when turned away from the user. The
    // pixel delta stays empty, which leaves the angle as the only measure of the turn.
    void Wheel(QPoint at, int delta, Qt::KeyboardModifiers keys = {})
    {
        QWheelEvent event(at, chart.mapToGlobal(at), {}, {0, delta}, Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&chart, &event);
    }

    void Hover(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton); }

    const COscilloScene& Scene() const { return chart.Model().Scene(); }
    // Counts x from the plot's left edge, so it still fits when the value axis is shown, while y
    // is a row of the whole widget.
    QPoint InPlot(int x, int y = 300) const { return {Scene().Plot().left + x, y}; }

    // The order of these members matters: the chart is built from the prompts and the router and
    // is given the data, so it comes after all three and is destroyed before them.
    CMonitChartData data;
    CMessagePrompts prompts;
    CChartCommands commands;
    COscilloChart chart{prompts, commands};
    std::vector<bool> changes;
};

// Return values of the zooms are ignored on purpose: a zoom may be refused here, but the bounds
// must never cross or leave the world.
TEST_F(COscilloChartTest, AWindowAsWideAsTheWorldZoomsAndPaintsAndStaysInOrder)
{
    chart.resize(12'000, 400);
    constexpr qint64 First = COscilloAxisX::GetMinWorld();
    constexpr qint64 Last = COscilloAxisX::GetMaxWorld();
    // The whole world, and windows of no width that a file may bring at either end of it.
    for (const auto& [min, max] : {std::pair(First, Last), std::pair(Last, Last), std::pair(First, First)}) {
        Axis().minBound = min;
        Axis().maxBound = max;
        Frame();
        // The outermost columns put the fixed point of the zoom at an end of the window, where all
        // of the change falls on the opposite bound.
        for (const int x : {Scene().Plot().left, Scene().Plot().right - 1}) {
            for (const bool in : {false, true, false}) {
                in ? chart.Model().Ranges().ZoomIn(x, 200, true, false, false)
                   : chart.Model().Ranges().ZoomOut(x, 200, true, false, false);
                EXPECT_LE(Axis().minBound, Axis().maxBound) << x << " " << min << " " << max;
                EXPECT_GE(Axis().minBound, First) << x;
                EXPECT_LE(Axis().maxBound, Last) << x;
            }
        }
        EXPECT_FALSE(Frame().isNull());
    }
}

// At 10 ms a pixel, a drag of 100 pixels to the right brings the window 1'000 ms earlier and keeps
// its width. The whole gesture posts one notification.
TEST_F(COscilloChartTest, DraggingMovesTheTimeUnlessItFollowsNow)
{
    COscilloAxisY& curve = AddCurve(0, 100);
    Frame();
    const qint64 start = Axis().minBound;
    Drag(InPlot(400), InPlot(500));
    EXPECT_EQ(Axis().minBound, start - 1'000);
    EXPECT_EQ(Width(), 10'000);
    EXPECT_EQ(Changes(), std::vector{true});

    // While the time follows now, the same sideways drag must leave the window alone, and only the
    // vertical part counts. A tenth of the plot's height upwards lowers the bounds of a 0 to 100
    // curve by 10. The tolerance covers the cut to whole pixels, each worth about 0.2.
    chart.Model().SetFollowNow(true);
    const double plotHeight = Scene().Plot().Height();
    Drag(InPlot(400, 300), InPlot(500, 300 - static_cast<int>(plotHeight / 10)));
    EXPECT_EQ(Axis().minBound, start - 1'000);
    EXPECT_NEAR(curve.minBound, -10, 0.3);
}

// Shift limits the wheel to the time and Ctrl to the values of the active curve, so the other
// curve keeps its range. One notch in leaves 85 percent: 10'000 ms become 8'500 and a range of 100
// becomes 85.
TEST_F(COscilloChartTest, TheWheelZoomsTheAxesUnderThePointer)
{
    COscilloAxisY& active = AddCurve(0, 100);
    COscilloAxisY& other = AddCurve(0, 100);
    active.active = true;
    Frame();
    Wheel(InPlot(500), 120, Qt::ShiftModifier);
    EXPECT_EQ(Width(), 8'500);
    EXPECT_EQ(active.maxBound - active.minBound, 100);
    Wheel(InPlot(500), 120, Qt::ControlModifier);
    EXPECT_EQ(Width(), 8'500);
    EXPECT_NEAR(active.maxBound - active.minBound, 85, 1e-9);
    EXPECT_EQ(other.maxBound - other.minBound, 100);
    // Over the time strip the wheel needs no modifier. Turning back restores exactly 10'000 ms,
    // the width before the first notch.
    Wheel({500, Scene().TimeStrip().top + 2}, -120);
    EXPECT_EQ(Width(), 10'000);
    EXPECT_EQ(Changes(), (std::vector{true, true, true}));
}

// Keys have no pointer position, so the zoom keeps the middle: of the 1'500 ms removed, 750 go
// from each end. Of the four key presses only two post a notification, matching the two zooms.
TEST_F(COscilloChartTest, ChordsZoomAroundTheMiddleAndShowTheNotes)
{
    QTest::keyClick(&chart, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Width(), 8'500);
    EXPECT_EQ(Axis().minBound, Noon + 750);
    QTest::keyClick(&chart, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Width(), 10'000);
    QTest::keyClick(&chart, Qt::Key_Minus); // not the chart's without Ctrl or Shift
    EXPECT_EQ(Width(), 10'000);
    QTest::keyClick(&chart, Qt::Key_D, Qt::ShiftModifier);
    EXPECT_TRUE(chart.Model().AreTimeDescriptionsShown());
    EXPECT_EQ(Changes(), (std::vector{true, true}));

    // Ctrl+Shift+D downloads, runs and monitors, from the chart too.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // Key events start out accepted, so this is cleared first; otherwise the check below could not
    // tell whether the chart claimed the chord.
    override.ignore();
    QCoreApplication::sendEvent(&chart, &override);
    EXPECT_FALSE(override.isAccepted());
    QTest::keyClick(&chart, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(chart.Model().AreTimeDescriptionsShown());
}

// The pointer rests a pixel or two beside the sample, so the read-out has to search nearby rather
// than demand an exact hit. The average is (20 + 40 + 60) / 3 = 40, and 5'005 ms after noon reads
// 12:00:05.005.
TEST_F(COscilloChartTest, RestingOnASampleReadsItOut)
{
    COscilloAxisY& curve = AddCurve(0, 100);
    curve.name = "Level";
    curve.elementName = "D100";
    for (const auto& [offset, value] : {std::pair{1000, 20.0}, {5005, 40.0}, {9000, 60.0}})
        curve.AddPoint({Noon + offset, value});
    Frame();
    const QPoint sample = curve.screenPoints.at(1);
    Hover(sample + QPoint(1, 2));
    // Reads out at once instead of waiting for the pointer to rest.
    chart.ReadOutNow();
    EXPECT_EQ(Scene().readOut, "D100: Level\r\nCUR: 40, 12:00:05.005\r\nMIN: 20, MAX: 60, AVG: 40");

    // Another curve's sample nearer to the pointer wins, whichever is searched first.
    COscilloAxisY& near = AddCurve(0, 100);
    near.elementName = "D200";
    // Same time and so the same column as the 40 of the first curve, but half a unit higher, which
    // is only a few pixels on a range of 100. Both samples are within reach, and the distance
    // decides.
    near.AddPoint({Noon + 5005, 40.5});
    Frame();
    Hover(near.screenPoints.at(0) + QPoint(0, 1));
    chart.ReadOutNow();
    EXPECT_TRUE(Scene().readOut.startsWith("D200")) << Scene().readOut;
    Hover(curve.screenPoints.at(1) + QPoint(0, 1));
    chart.ReadOutNow();
    EXPECT_TRUE(Scene().readOut.startsWith("D100")) << Scene().readOut;
}

// The note at 5'000 ms has its marker at column 500, and row 2 lies above the plot, whose top is
// at least 18.
TEST_F(COscilloChartTest, APressTakesTheFocusAndADoubleClickOnAMarkerEditsItsNoteInItsDialog)
{
    chart.Model().Notes().Add(Noon + 5'000);
    Frame();
    chart.clearFocus();
    Mouse(QEvent::MouseButtonPress, InPlot(400), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, InPlot(400), Qt::NoButton);
    EXPECT_EQ(chart.focusWidget(), &chart);

    CDialogScript dialogs;
    // The answer is scripted before the double-click, because the dialog opens and closes while
    // that event is being handled.
    dialogs.Expect([](QDialog& dialog) {
        TypeOver(Child<QLineEdit>(dialog, "descriptionField"), "Pump on");
        dialog.accept();
    });
    Mouse(QEvent::MouseButtonDblClick, {500, 2}, Qt::LeftButton);
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(Axis().timeDescriptions.at(0).description, "Pump on");
    EXPECT_EQ(Changes(), std::vector{true});
}

// With the value axis hidden the plot starts at column 0 and the time strip one column to its
// left. Once shown, the axis pushes the plot to a multiple of 8, at least 40, and the time strip
// keeps its offset of one.
TEST_F(COscilloChartTest, LaysOutItsStripsAroundThePlot)
{
    EXPECT_EQ(Scene().Plot().left, 0);
    EXPECT_EQ(Scene().TimeStrip().left, -1);
    EXPECT_GE(Scene().Plot().top, 18);

    COscilloAxisY& curve = AddCurve(-5, 5);
    curve.active = true;
    chart.Model().ShowValueAxis(true);
    Frame();
    const tagRect plot = Scene().Plot();
    EXPECT_EQ(plot.left % 8, 0);
    EXPECT_GE(plot.left, 40);
    EXPECT_EQ(Scene().TimeStrip().left, plot.left - 1);
    EXPECT_EQ(Scene().ValueStrip().right, plot.left);
    EXPECT_EQ(Scene().BuildInfoText(), "Sampling period: 100ms\nTime grid: 1s\nValue grid: 1");

    // In a window of a single millisecond the time strip gives up its height, and the plot starts
    // at the top row.
    Axis().maxBound = Axis().minBound + 1;
    Frame();
    EXPECT_EQ(Scene().TimeStrip().Height(), 0);
    EXPECT_EQ(Scene().Plot().top, 0);
}

TEST_F(COscilloChartTest, LeavesOutATimeLabelThatTheStripWouldCut)
{
    // A hundred pixels a second: the ticks of whole seconds lie 30 pixels left of every hundredth column, so that
    // the first label would run off the strip's left end and the last off its right end.
    Axis().minBound = Noon + 300;
    // Second 1 now falls at (1'000 - 300) / 10 = column 70, second 9 at 870 and second 10 at 970,
    // only 30 columns before the end.
    Axis().maxBound = Noon + 10'300;
    const QImage frame = Frame();
    const tagRect strip = Scene().TimeStrip();
    // Above the minor ticks, between the major ones.
    const auto inked = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            for (int y = strip.top; y < strip.bottom - 9; ++y) {
                // This grey is the strip's empty background, so any other colour counts as ink.
                if (frame.pixel(x, y) != qRgb(0xF8, 0xF8, 0xF8))
                    return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(inked(0, 69)) << "the label of the tick left of the strip";
    EXPECT_TRUE(inked(70, 169)) << "the label of 1 s";
    EXPECT_TRUE(inked(870, 969)) << "the label of 9 s";
    EXPECT_FALSE(inked(970, frame.width())) << "the label of 10 s, 30 pixels from the strip's right end";
}

// A value at the bound of its range must not slip off the plot: 0 belongs on the last row of the
// image and 1 on the first row of the plot.
TEST_F(COscilloChartTest, DrawsTheEndsOfACurvesRangeOnThePlotsFirstAndLastRows)
{
    COscilloAxisY& bit = AddCurve(0, 1, DataType::Bool);
    // Red sits in the lowest byte of this colour, which is why the pixel is compared with
    // qRgb(255, 0, 0).
    bit.color = tagColor{0x0000FF};
    for (const auto& [value, row] : {std::pair(0.0, "last"), std::pair(1.0, "first")}) {
        // Drops the points of the previous pass, so that each pass draws one flat line across the
        // whole window.
        bit.EmptyLine();
        bit.AddPoint({Noon, value});
        bit.AddPoint({Noon + 10'000, value});
        const QImage frame = Frame();
        const tagRect plot = Scene().Plot();
        const int y = value == 0 ? frame.height() - 1 : plot.top;
        EXPECT_EQ(frame.pixel(plot.Center().x(), y), qRgb(255, 0, 0)) << "a bit at " << value << " on the " << row;
    }
}

// At 10 ms a pixel, 300 days are 2'592'000'000 pixels, more than a 32-bit int holds, and 3e38 is
// far worse in height. Rows are therefore held within 4096 pixels of the plot's edges, which keeps
// the line steep without overflowing. Both huge samples share column 500, since 5'000 / 10 and
// 5'001 / 10 give the same whole number.
TEST_F(COscilloChartTest, KeepsFarAwaySamplesAndHugeValuesInsideThePixelRange)
{
    COscilloAxisY& curve = AddCurve(0, 1, DataType::Real);
    curve.AddPoint({Noon - 300 * Day, 0.5});
    curve.AddPoint({Noon + 5'000, 3e38});
    curve.AddPoint({Noon + 5'001, -3e38});
    curve.AddPoint({Noon + 400 * Day, 0.5});
    Frame();
    // Only the steep line between the two huge values crosses the plot, from above it to below.
    const tagRect plot = Scene().Plot();
    ASSERT_EQ(curve.screenPointCount, 2);
    EXPECT_EQ(curve.screenPoints[0], QPoint(500, plot.top - 4096));
    EXPECT_EQ(curve.screenPoints[1], QPoint(500, plot.bottom + 4096));
}

// The dense curve puts 100 samples in each pixel column (ten a millisecond, 10 ms a pixel),
// alternating between -0.5 and 0.5. Thinning them out must still keep the highest and lowest value
// of a column.
TEST_F(COscilloChartTest, DrawsOneSampleWithoutALineAndManyAsTheirColumnsExtremes)
{
    COscilloAxisY& single = AddCurve(0, 100);
    single.AddPoint({Noon + 5'000, 50});
    COscilloAxisY& dense = AddCurve(-1, 1);
    for (int sample = 0; sample < 100'000; ++sample)
        dense.AddPoint({Noon + sample / 10, sample % 2 ? 0.5 : -0.5});
    COscilloAxisY& wave = AddCurve(-2, 2);
    wave.color = tagColor{0xC04000};
    for (int sample = 0; sample < 200'000; ++sample)
        wave.AddPoint({Noon + sample / 20, std::sin(sample / 4000.0) + (sample % 7) * 0.05});
    // Drawing the frame for the screenshot also computes the screen points that the checks below
    // read.
    SaveScreenshot(Frame(), "oscilloscope-crowded");
    EXPECT_EQ(single.screenPointCount, 1);
    EXPECT_EQ(single.screenSamples.front(), 0);
    // Four points for each column that holds samples.
    EXPECT_LE(dense.screenPointCount, 4 * 1001);
    // On a range of -1 to 1 the value 0.5 lies (0.5 + 1) / 2 = 3/4 of the way up.
    const int top = Scene().Plot().bottom - Scene().Plot().Height() * 3 / 4;
    EXPECT_EQ(std::ranges::min(dense.screenPoints | std::views::transform(&QPoint::y)), top);
}

// With 12'000 samples on 3'200 pixels a column holds 3.75 on average, too few to be thinned, so
// each sample keeps its own point at its own index. Both ends and the middle are compared with the
// plain formula, so a block computed out of place would show.
TEST_F(COscilloChartTest, ComputesManySamplesOfAWidePlotInParallelAsInOrder)
{
    COscilloAxisY& curve = AddCurve(-1, 1);
    for (int sample = 0; sample < 12'000; ++sample)
        curve.AddPoint({Noon + sample * 10'000 / 12'000, std::sin(sample / 300.0)});
    chart.resize(3200, 500);
    Frame();
    ASSERT_EQ(curve.screenPointCount, 12'000);
    const tagRect plot = Scene().Plot();
    for (const int sample : {0, 1, 5'999, 11'999}) {
        const tagChartPoint& point = curve.GetPoints()[static_cast<size_t>(sample)];
        EXPECT_EQ(
            curve.screenPoints[static_cast<size_t>(sample)],
            QPoint(Scene().TimeToX(point.time), plot.bottom - static_cast<int>((point.value + 1) * plot.Height() / 2)));
        EXPECT_EQ(curve.screenSamples[static_cast<size_t>(sample)], sample);
    }
}

TEST_F(COscilloChartTest, ItsMenusOfferEveryChartCommand)
{
    std::set<Command> offered;
    // A std::function, because the collector has to call itself for submenus. It also records the
    // command of each submenu entry, which does no harm: the loop below only looks for chart
    // commands that are absent.
    const std::function<void(const tagMenuEntry&)> collect = [&](const tagMenuEntry& entry) {
        offered.insert(entry.command);
        std::ranges::for_each(entry.entries, collect);
    };
    collect(PlotMenu());
    collect(TimeStripMenu());
    for (const tagCommandInfo& row : ChartCommandRows()) {
        EXPECT_TRUE(offered.contains(row.command)) << static_cast<int>(row.command);
        EXPECT_TRUE(chart.Handles(row.command)) << static_cast<int>(row.command);
    }
    chart.ExecuteCommand(ChartCommand::CycleGrid);
    EXPECT_EQ(chart.Model().GetGridMode(), 2);
}

// The context menu holds the router's own action objects, so the state and the effect seen through
// the router are those of the menu.
TEST_F(COscilloChartTest, ItsMenusRunTheFramesActionsOnTheChart)
{
    CCommandRouter& router = commands;
    chart.Model().Notes().Add(Noon + 5'000);
    Frame();
    ShowAndActivate(chart);
    // Opened on the marker of the note at 5'000 ms, the menu must offer to delete that note and
    // not to add another.
    chart.ShowContextMenu({500, 2}, chart.mapToGlobal(QPoint(500, 2)));
    auto* menu = chart.findChild<QMenu*>("chartTimeMenu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->actions().contains(router.Action(ChartCommand::DeleteDescription)));
    // Refreshes the enabled states from the chart before they are read.
    router.UpdateActions();
    ASSERT_TRUE(router.Action(ChartCommand::DeleteDescription)->isEnabled());
    EXPECT_FALSE(router.Action(ChartCommand::AddDescription)->isEnabled());
    router.Action(ChartCommand::DeleteDescription)->trigger();
    EXPECT_TRUE(Axis().timeDescriptions.empty());
    menu->close();
}

// Failing to make the accelerated renderer must still leave a drawn curve, so the image itself is
// examined.
TEST_F(COscilloChartTest, DrawsWithoutAGLContextWhenAccelerationIsOn)
{
    // This display offers no OpenGL, so the accelerated renderer cannot be made.
    g_fRegisterAcceleratedCairo(&CarioOGLLib::CCairoOGL::Create);
    // The registration is global and must not reach other tests. Declared before the second chart,
    // this guard runs after that chart is destroyed.
    const QScopeGuard unregister([] { g_fRegisterAcceleratedCairo({}); });
    // With the setting off, the case would pass without ever trying the accelerated renderer.
    ASSERT_TRUE(CConfigPersist::ReadFlag(Setting::Acceleration3D));
    COscilloAxisY& level = AddCurve(0, 100, DataType::Real);
    level.color = tagColor{0x0000FF};
    for (int sample = 0; sample <= 100; ++sample)
        level.AddPoint({Noon + sample * 100, static_cast<double>(sample)});
    COscilloChart accelerated(prompts, commands);
    accelerated.SetChartData(&data);
    accelerated.resize(600, 300);
    QImage image(accelerated.size(), QImage::Format_RGB32);
    accelerated.RequestRepaint(true);
    accelerated.render(&image);
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    }
    // The rising curve crosses the whole 600-pixel chart, so a line that is really drawn leaves
    // well over a hundred pure red pixels.
    EXPECT_GT(red, 100) << "the curve is drawn";
}

// One note stays without text and one gets a description, so the pictures show both kinds. The
// pump changes state every 20 samples, which is every 2 seconds.
TEST_F(COscilloChartTest, ShowsLiveCurvesWithNotesForAPerson)
{
    COscilloAxisY& level = AddCurve(-20, 120, DataType::Real);
    level.name = "Tank level";
    level.elementName = "D100";
    level.decimals = 1;
    level.active = true;
    level.color = tagColor{0xC04000};
    COscilloAxisY& pump = AddCurve(0, 1, DataType::Bool);
    pump.color = tagColor{0x0000FF};
    for (int sample = 0; sample <= 100; ++sample) {
        level.AddPoint({Noon + sample * 100, 50 + 40 * std::sin(sample / 12.0)});
        pump.AddPoint({Noon + sample * 100, (sample / 20) % 2 ? 1.0 : 0.0});
    }
    chart.Model().ShowValueAxis(true);
    chart.ExecuteCommand(ChartCommand::ScaleEachCurve);
    chart.Model().Notes().Add(Noon + 2'000);
    chart.Model().Notes().Add(Noon + 6'500);
    Axis().timeDescriptions.back().description = "Pump started";
    chart.Model().ShowTimeDescriptions(true);
    chart.resize(900, 420);
    ShowAndActivate(chart);
    // Translations apply to the whole application, so English is put back even when an ASSERT
    // leaves the test early.
    const QScopeGuard english([] { InstallTranslations("RERadovevuza", Language::English); });
    for (const Language language : {Language::English, Language::Chinese}) {
        InstallTranslations("RERadovevuza", language);
        const QString suffix = language == Language::Chinese ? "-zh_CN" : "-en";
        // Computes the screen points for the present size and ranges before one of them is used to
        // aim the pointer.
        Frame();
        Hover(level.screenPoints.at(40));
        chart.ReadOutNow();
        EXPECT_FALSE(Scene().readOut.isEmpty());
        SaveScreenshot(Frame(), "oscilloscope" + suffix);

        chart.ShowContextMenu(InPlot(300), chart.mapToGlobal(InPlot(300)));
        auto* menu = chart.findChild<QMenu*>("chartPlotMenu");
        ASSERT_TRUE(menu);
        ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); }));
        QMenu* zoom = menu->findChild<QMenu*>("chartZoomMenu");
        SaveScreenshot(*menu, "oscilloscope-menu" + suffix);
        ASSERT_TRUE(zoom);
        menu->close();
        // The menu is looked up by name, so the old one must be gone before the next language
        // opens its own, or the search could return the wrong one.
        EXPECT_TRUE(WaitUntil([&] { return !chart.findChild<QMenu*>("chartPlotMenu"); }));
    }
}

} // namespace
