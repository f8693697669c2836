/*
 * Checks the arithmetic of zooming, fitting and scaling on a scene arranged directly, with no
 * widget or painting. The ranges object works on the scene, and the scene on the chart data, so
 * each change shows up in the bounds of the axes that the tests read back. Zoom steps are
 * remembered in the time axis, and a test that sets a new window clears them first where they
 * would matter.
 */
#include "app/chart/OscilloRanges.h"
#include "tests/app/chart/TestCurves.h"

#include <gtest/gtest.h>

namespace {

using Scaling = COscilloRanges::Scaling;

class COscilloRangesTest : public testing::Test, protected CTenSecondChart
{
protected:
    COscilloRangesTest()
    {
        scene.SetChartData(&data);
        scene.Arrange(Client, TimeStrip, 0);
    }

    COscilloScene scene;
    // Built from the scene, which therefore has to be declared first.
    COscilloRanges ranges{scene};
};

// A zoom in keeps 85 percent, cut to whole milliseconds: 235 would become 199 and is refused,
// while 236 becomes exactly 200.
TEST_F(COscilloRangesTest, RefusesToZoomBelow200MsAndZoomsBackToTheSameWidths)
{
    Axis().maxBound = Axis().minBound + 235;
    EXPECT_FALSE(ranges.ZoomIn(500, 300, true, false, false));
    EXPECT_EQ(Width(), 235);
    Axis().maxBound = Axis().minBound + 236;
    EXPECT_TRUE(ranges.ZoomIn(500, 300, true, false, false));
    EXPECT_EQ(Width(), 200);

    Axis().maxBound = Axis().minBound + 10'000;
    // Forgets the step from 236 to 200, which a later zoom out could otherwise return to.
    Axis().ClearZoomRanges();
    std::vector<qint64> widths{Width()};
    for (int zoom = 0; zoom < 3; ++zoom) {
        ASSERT_TRUE(ranges.ZoomIn(321, 300, true, false, false));
        widths.push_back(Width());
    }
    EXPECT_EQ(widths, (std::vector<qint64>{10'000, 8'500, 7'225, 6'141}));
    // The way back uses the remembered widths. Dividing 6'141 by 0.85 gives 7'224.7, so
    // recomputing them would drift.
    for (int zoom = 3; zoom > 0; --zoom) {
        ASSERT_TRUE(ranges.ZoomOut(321, 300, true, false, false));
        EXPECT_EQ(Width(), widths[zoom - 1]);
    }
    // No step is left to undo, so the window now widens by a rule of its own, from 10'000 to
    // 11'700.
    EXPECT_TRUE(ranges.ZoomOut(321, 300, true, false, false));
    EXPECT_EQ(Width(), 11'700);
}

TEST_F(COscilloRangesTest, ZoomsAroundThePointerAndOnAllAxesOrNone)
{
    COscilloAxisY& curve = AddCurve(0, 100);
    const QPoint at(250, 200);
    const qint64 time = scene.XToTime(at.x());
    const double value = scene.YToValue(curve, at.y());
    ASSERT_TRUE(ranges.ZoomIn(at.x(), at.y(), true, true, false));
    // Times are whole milliseconds, so the point under the pointer may move by one; values are
    // doubles and stay put.
    EXPECT_NEAR(scene.XToTime(at.x()), time, 1);
    EXPECT_NEAR(scene.YToValue(curve, at.y()), value, 1e-9);
    EXPECT_NEAR(curve.maxBound - curve.minBound, 85, 1e-9);

    // A time window that may not narrow further stops the values from zooming too.
    Axis().maxBound = Axis().minBound + 220;
    // 85 percent of 220 ms is 187, below the limit of 200, so the zoom is refused as a whole.
    const auto before = std::pair(curve.minBound, curve.maxBound);
    EXPECT_FALSE(ranges.ZoomIn(at.x(), at.y(), true, true, false));
    EXPECT_EQ(std::pair(curve.minBound, curve.maxBound), before);
}

TEST_F(COscilloRangesTest, FittingWithoutDataKeepsTheWindowAndForgetsTheZoomSteps)
{
    AddCurve(0, 100);
    Axis().zoomRanges = {10'000, 8'500};
    ranges.FitTimeAxis();
    EXPECT_EQ(Width(), 10'000);
    EXPECT_TRUE(Axis().zoomRanges.empty());
}

// Two bits come first, then four number curves covering 20 to 29, 30 to 39, 40 to 49 and 50 to 59.
// All samples lie after the initial window, so the time axis has to move to them.
TEST_F(COscilloRangesTest, ScalingFitsTheTimeToTheDataAndTheCurvesToTheirValues)
{
    for (int index = 0; index < 6; ++index) {
        COscilloAxisY& curve = AddCurve(0, 1, index < 2 ? DataType::Bool : DataType::Int);
        for (int sample = 0; sample < 10; ++sample)
            curve.AddPoint({Noon + 20'000 + sample * 100, index < 2 ? sample % 2 : 10.0 * index + sample});
    }
    Axis().zoomRanges = {5};
    EXPECT_TRUE(ranges.AutoScale(Scaling::Bands));
    EXPECT_EQ(Axis().minBound, Noon + 20'000);
    EXPECT_EQ(Axis().maxBound, Noon + 20'900);
    EXPECT_TRUE(Axis().zoomRanges.empty());
    const auto& curves = data.GetCurves();
    // A bit's band is 1.191 high: its span of 1 plus a margin of 0.0955 on both sides. Four bands
    // fill the plot, and the first curve has the top one, so its range runs from -3.6685 to
    // 1.0955.
    EXPECT_DOUBLE_EQ(curves[0]->maxBound, 1.0955);
    EXPECT_DOUBLE_EQ(curves[0]->minBound, 1.0955 - 4 * 1.191);
    // The fifth and sixth curves lie below the four bands.
    for (const size_t index : {4U, 5U})
        EXPECT_GT(curves[index]->minBound + (curves[index]->maxBound - curves[index]->minBound) / 4,
                  curves[index]->GetReverseDataPtr()->value);

    EXPECT_TRUE(ranges.AutoScale(Scaling::EachCurve));
    // Here a bit takes an eighth of the height, and the second bit sits one band lower, which
    // raises its upper bound by 1.191. A number curve gets its own span plus 0.0955 of it at each
    // end: 20 to 29 becomes 19.1405 to 29.8595.
    EXPECT_DOUBLE_EQ(curves[1]->maxBound, 1.191 + 1.0955);
    EXPECT_DOUBLE_EQ(curves[1]->minBound, 1.191 + 1.0955 - 8 * 1.191);
    EXPECT_DOUBLE_EQ(curves[2]->minBound, 20 - 0.0955 * 9);
    EXPECT_DOUBLE_EQ(curves[2]->maxBound, 29 + 0.0955 * 9);

    // The four number curves share the span from 20 to 59, widened by 0.0955 * 39 at each end. The
    // bits do not count, or the range would start from 0.
    EXPECT_TRUE(ranges.AutoScale(Scaling::CommonRange));
    for (const size_t index : {2U, 3U, 4U, 5U}) {
        EXPECT_DOUBLE_EQ(curves[index]->minBound, 20 - 0.0955 * 39);
        EXPECT_DOUBLE_EQ(curves[index]->maxBound, 59 + 0.0955 * 39);
    }
}

} // namespace
