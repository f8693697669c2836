/*
 * Checks the arithmetic behind the chart's axes: texts for times and steps, the choice of ticks,
 * and the clamping, shifting and widening of ranges. The functions are called with plain numbers,
 * without a chart or a widget. Times are milliseconds since the start of 1601, and ranges may run
 * in either direction.
 */
#include "app/chart/ChartScales.h"

#include "tests/support/TestSupport.h"

#include <QDate>

#include <limits>

namespace {

/// 1 March 2024, 13:05:09 on the chart's clock, which counts from 1601.
constexpr qint64 Day = 86'400'000;
// Subtracting Julian day numbers gives whole days, free of time zones and daylight saving.
const qint64 March2024 = (QDate(2024, 3, 1).toJulianDay() - QDate(1601, 1, 1).toJulianDay()) * Day;
const qint64 At130509 = March2024 + (13 * 3600 + 5 * 60 + 9) * 1000;

TEST(ChartTime, ShowsItsFractionsInThreeDigitsAndNoneOnTheSecond)
{
    EXPECT_EQ(FormatTimeOfDay(At130509), "13:05:09");
    EXPECT_EQ(FormatTimeOfDay(At130509 + 5), "13:05:09.005");
    EXPECT_EQ(FormatTimeOfDay(At130509 + 50), "13:05:09.050");
    EXPECT_EQ(FormatTimeOfDay(At130509 + 123), "13:05:09.123");
    EXPECT_EQ(FormatChartDateTime(At130509 + 5), "2024-03-01 13:05:09.005");
    // Unlike the time of day, the full form prints its three digits even when they are zero.
    EXPECT_EQ(FormatChartDateTime(0), "1601-01-01 00:00:00.000");
}

// The count is rounded down: 90000 ms is one and a half minutes and reads "1min", not "90s".
TEST(ChartTime, NamesItsGridStepInTheLargestWholeUnit)
{
    for (const auto& [step, text] : {std::pair<qint64, const char*>{7200000, "2h"},
                                     {3600000, "1h"},
                                     {300000, "5min"},
                                     {90000, "1min"},
                                     {2000, "2s"},
                                     {250, "250ms"}})
        EXPECT_EQ(FormatTimeStep(step), text);
}

// The step is the span divided by the number of labels that fit, raised to the next round step. An
// hour over ten labels needs 360000 ms and gets 600000; 1000 ms over three labels needs 334 and
// gets 500. A reversed range has the same ticks as a forward one.
TEST(ChartTicks, TakeTheFinestStepThatLeavesRoomForEachLabel)
{
    struct tagCase
    {
        int length;
        qint64 lower;
        qint64 upper;
        qint64 first;
        qint64 step;
    };
    // 1000 pixels with labels 100 apart: at most ten labels.
    for (const tagCase& ticks : {tagCase{1000, 0, 10000, 0, 1000},
                                 {1000, 10000, 0, 0, 1000},
                                 {1000, 1240, 11240, 1000, 1000},
                                 {1000, 1600, 11600, 2000, 1000},
                                 {1000, 0, 3'600'000, 0, 600000},
                                 {1000, 0, 7, 0, 1},
                                 {300, 0, 1000, 0, 500}}) {
        const auto chosen = ChooseTimeTicks(ticks.length, 100, ticks.lower, ticks.upper);
        ASSERT_TRUE(chosen) << ticks.upper;
        EXPECT_EQ(chosen->first, ticks.first) << ticks.lower << ".." << ticks.upper;
        EXPECT_EQ(chosen->step, ticks.step) << ticks.lower << ".." << ticks.upper;
    }
    EXPECT_FALSE(ChooseTimeTicks(99, 100, 0, 1000)) << "not one label fits";
    // Over more than a day, whole days: a trace from time 0 beside live curves spans four centuries.
    const qint64 Now = 13'000'000'000'000;
    // 25 days over ten labels need 2.5 days and get 5. The span of Now is about 150'000 days,
    // which needs 15'000 and gets 20'000.
    for (const auto& [lower, upper, step] : {std::tuple{0LL, Day + 1, Day},
                                             {0LL, 25 * Day, 5 * Day},
                                             {Now, 0LL, 20'000 * Day},
                                             {0LL, 922337203685477LL, 2'000'000 * Day}}) {
        const auto days = ChooseTimeTicks(1000, 100, lower, upper);
        ASSERT_TRUE(days) << upper;
        EXPECT_EQ(days->step, step) << upper;
    }
    EXPECT_EQ(FormatTimeTick(0, Day), "1601-01-01") << "a day's tick names its date";
    EXPECT_EQ(FormatTimeTick(At130509, 1000), "13:05:09");

    // The last argument is the finest step allowed. Ten labels fit here, so a span of 10 gets a
    // step of 1.
    const auto values = ChooseValueTicks(400, 40, -5, 5, 1);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->step, 1);
    EXPECT_EQ(values->first, -5);
    // A span of 0.94 needs 0.094 and gets 0.1. The first tick is the first multiple inside the
    // range, 0.1, although 0 would be nearer to 0.03.
    const auto fine = ChooseValueTicks(400, 40, 0.03, 0.97, 0.01);
    ASSERT_TRUE(fine);
    EXPECT_DOUBLE_EQ(fine->step, 0.1);
    EXPECT_DOUBLE_EQ(fine->first, 0.1);
    // No step finer than the curve's decimals.
    EXPECT_FALSE(ChooseValueTicks(400, 40, 0, 0.5, 1));
    // Ten labels would need a step of at least 3e9 here, and the answer is no ticks at all.
    EXPECT_FALSE(ChooseValueTicks(400, 40, 0, 3e10, 1));
}

// A range that sticks out is moved, not cut: -5..25 becomes 0..30 and keeps its span of 30. A
// reversed range stays reversed, so 25..-5 becomes 30..0.
TEST(ChartRanges, ComeBackIntoTheWorldWithTheirSpanWhicheverWayTheyRun)
{
    struct tagCase
    {
        double lo;
        double hi;
        double clampedLo;
        double clampedHi;
    };
    // A world of 0..100 and a span of 30.
    for (const tagCase& range : {tagCase{10, 40, 10, 40},
                                 {-5, 25, 0, 30},
                                 {80, 110, 70, 100},
                                 {40, 10, 40, 10},
                                 {110, 80, 100, 70},
                                 {25, -5, 30, 0}}) {
        double lo = range.lo;
        double hi = range.hi;
        ClampValueRange(30, 0, 100, lo, hi);
        EXPECT_EQ(std::pair(lo, hi), std::pair(range.clampedLo, range.clampedHi)) << range.lo << ".." << range.hi;
    }
    double lo = -50;
    double hi = 150;
    ClampValueRange(200, 0, 100, lo, hi);
    EXPECT_EQ(std::pair(lo, hi), std::pair(0.0, 100.0)) << "a span wider than the world fills it";

    // The widest window there is, shifted, neither overflows nor leaves the world.
    constexpr qint64 Least = std::numeric_limits<qint64>::min() / 2;
    constexpr qint64 Most = std::numeric_limits<qint64>::max() / 2;
    qint64 first = Least;
    qint64 last = Most;
    ShiftTimeRange(-100, 1000, Least, Most, first, last);
    EXPECT_EQ(std::pair(first, last), std::pair(Least, Most));
    // 100 of 1000 pixels are a tenth of the 10'000 ms shown, so both ends move by 1'000.
    first = 0;
    last = 10'000;
    ShiftTimeRange(100, 1000, Least, Most, first, last);
    // The outer brackets keep the macro from taking the comma between the template arguments for
    // its own.
    EXPECT_EQ(std::pair(first, last), (std::pair<qint64, qint64>(-1'000, 9'000)))
        << "dragging right shows earlier times";
    double bottom = 0;
    double top = 100;
    // 50 of 500 pixels are a tenth of the span of 100, so both ends move down by 10.
    ShiftValueRange(50, 500, -1e9, 1e9, bottom, top);
    EXPECT_EQ(std::pair(bottom, top), std::pair(-10.0, 90.0)) << "dragging up shows lower values";
}

// Both sides gain the same share of the span, which is 10 for 20..30. A flat curve has no span to
// take a share of and gets a range 100 wide instead, centred on the whole number 12 for a value of
// 12.5.
TEST(ChartRanges, AutomaticScalingLeavesHeadroomAndWidensAFlatCurve)
{
    const tagValueRange range = WidenedRange(20, 30);
    EXPECT_DOUBLE_EQ(range.lo, 20 - 10 * ScaleHeadroom);
    EXPECT_DOUBLE_EQ(range.hi, 30 + 10 * ScaleHeadroom);
    const tagValueRange flat = WidenedRange(12.5, 12.5);
    EXPECT_EQ(std::pair(flat.lo, flat.hi), std::pair(-38.0, 62.0));
}

} // namespace
