/*
 * Checks the data behind monitoring: which words a forced element occupies, how monitored rows
 * become a map of elements for the PLC, and how curves keep their samples and extremes. Expected
 * values are worked out by hand or, for the extremes, by a plain scan of the same samples. Time is
 * given as numbers or by a manual clock, so no result depends on when the tests run.
 */
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/monitor/ElemMonitData.h"
#include "datamodel/core/monitor/ForceTable.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "platform/Clock.h"
#include "tests/support/TestSupport.h"

#include <random>
#include <ranges>

namespace {

using enum DataType;

TEST(ForceTable, KnowsWhichWordsAreTaken)
{
    CForceTable table;
    // A 32-bit element takes two words, except the counter C200, which takes one entry: 2 + 1 + 1
    // + 2 = 6. The Bool is counted apart, and d0100 is kept as D100.
    for (const tagSoftAddr& element : {tagSoftAddr{"d0100", "-65535", DInt},
                                       {"D102", "1", Word},
                                       {"C200", "70000", DInt},
                                       {"U1.9", "1", DWord},
                                       {"T0", "ON", Bool}})
        table.AddSoftAddrToMap(element);
    EXPECT_EQ(table.GetForceBitElemNum(), 1);
    EXPECT_EQ(table.GetForceElemNum(), 6);

    using enum EnumForceQueryResult;
    // -65535 is FFFF0001, so D101 holds FFFF, which is -1 as an Int. Read as a DWord, D101
    // supplies the low word and D102 the high word 1: 0001FFFF = 131071. If only one of the two
    // words is forced, the result names it and the value is emptied.
    const std::tuple<QString, DataType, EnumForceQueryResult, QString, int> cases[] = {
        {"D100", DInt, Forced, "-65535", 0},
        {"D101", Int, ForcedWithoutEntry, "-1", 1},
        {"D101", DWord, ForcedWithoutEntry, "131071", 2},
        {"D99", Real, HighWordForced, "", 2},
        {"D102", Real, LowWordForced, "", 2},
        {"C200", DWord, ForcedWithoutEntry, "70000", 1},
        {"C201", DInt, NotForced, "", 1},
        {"U1.10", Word, ForcedWithoutEntry, "0", 1},
        {"T0", Bool, Forced, "ON", 0},
        {"T0", Word, NotForced, "", 1},
    };
    for (const auto& [name, type, result, expectedValue, increase] : cases) {
        SCOPED_TRACE(name + ' ' + DataTypeName(type));
        QString value = "stale";
        EXPECT_EQ(table.GetForcedResult(name, type, value), result);
        EXPECT_EQ(value, expectedValue);
        // The increase is 0 only where name and type match an entry; otherwise it is the full
        // number of words, even if some are forced already.
        EXPECT_EQ(table.GetIncreaseNum(name, type), increase);
        EXPECT_EQ(table.IsCanForce(name, type), result == Forced || result == NotForced);
        EXPECT_EQ(table.IsCanFreeForce(name, type), result == Forced);
    }

    // Deleting needs no value and releases both words, so D101 is free again.
    table.DeleteForceAddr({"D100", "", DInt});
    EXPECT_TRUE(table.IsCanForce("D101", Word));
    table.InitForceTable({});
    EXPECT_EQ(table.GetForceElemNum(), 0);
}

TEST(MonitorTable, GivesThePlcEachElementOnceByItsDecimalName)
{
    CGVTFileData globals;
    globals.Define("X12", "Start");
    CElemMonitData table;
    CElemMonitArray& rows = table.GetElemMonitArray();
    // START and X12 name the same element but are different texts, so both rows are accepted; only
    // a repeated text is refused. The rows fill blank ones that exist from the start, so the size
    // does not grow.
    for (const char* name : {"START", "X12", "X10", "M0100"})
        EXPECT_TRUE(rows.AddElem(name, Bool));
    EXPECT_FALSE(rows.AddElem("X10", Bool));
    EXPECT_EQ(rows.GetSize(), CElemMonitData::InitialRows);
    rows.GetAt(0).SetNewValue("ON");

    CSoftAddrMap map;
    for (int row = 0; row < rows.GetSize(); ++row)
        EXPECT_EQ(rows.GetAt(row).AddMonItemIntoMap(map, &globals, MonitValue::New), row < 4);
    // X numbers are octal: X12 becomes X10 and X10 becomes X8, while M0100 only loses its zero.
    // The key X10 changes its owner on the way, and the value ON proves that it now belongs to the
    // former X12, entered through START.
    map.OctToDec();
    EXPECT_EQ(map.GetCount(), 3);
    EXPECT_TRUE(map.Lookup("\1M100") && map.Lookup("\1X8"));
    EXPECT_EQ(map.Lookup("\1X10")->Value, "ON");
}

TEST(Curve, SlidesOverItsSamples)
{
    COscilloAxisY curve;
    curve.averagePoints = 2;
    // Equal times are accepted and only an earlier one is refused. The extremes cover all three
    // samples, the mean only the last averagePoints: (8 - 2) / 2 = 3.
    for (const double value : {4.0, 8.0, -2.0})
        EXPECT_TRUE(curve.AddPoint({10, value}));
    EXPECT_FALSE(curve.AddPoint({9, 100}));
    EXPECT_EQ(curve.statistics.minimum, -2);
    EXPECT_EQ(curve.statistics.maximum, 8);
    EXPECT_EQ(curve.statistics.mean, 3); // of the last two

    // The arguments are how many samples to drop in front and how many to keep. Each round goes
    // from 3 samples to 4 and back, leaving times 18, 19 and 20; a further (1, 3) would need a
    // fourth sample and fails.
    for (qint64 time = 11; time <= 20; ++time)
        ASSERT_TRUE(curve.AddPoint({time, 1}) && curve.ClipPoints(1, 3));
    EXPECT_FALSE(curve.ClipPoints(1, 3));
    EXPECT_TRUE(curve.ClipPoints(0, 2));
    EXPECT_EQ(curve.GetDataPtr()->time, 18);
    EXPECT_EQ(curve.GetReverseDataPtr()->time, 19);

    curve.EmptyLine();
    EXPECT_EQ(curve.GetDataPtr(), nullptr);
    EXPECT_FALSE(curve.statistics.valid);
}

TEST(Curve, KnowsTheExtremesOfAnyStretchAsAScanWould)
{
    COscilloAxisY curve;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> values(-1000, 1000);
    const auto check = [&curve](int first, int last) {
        const auto points =
            curve.GetPoints().subspan(static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
        const auto [least, greatest] = std::ranges::minmax(points | std::views::transform(&tagChartPoint::value));
        EXPECT_EQ(curve.GetValueRange(first, last), std::pair(least, greatest)) << first << ".." << last;
    };
    qint64 time = 0;
    // Growing, clipped at the front as the history slides and at the back as samples are discarded.
    for (const auto& [added, front, back] : {std::tuple{5000, 0, 0}, {3000, 1234, 0}, {700, 4000, 333}, {90, 0, 17}}) {
        for (int index = 0; index < added; ++index)
            ASSERT_TRUE(curve.AddPoint({time++, values(random)}));
        ASSERT_TRUE(curve.ClipPoints(front, curve.GetDataLength() - front - back));
        const int length = curve.GetDataLength();
        // The stretches include single samples and ends on either side of 16, 256 and 4096; the
        // last index is cut to the curve's length.
        for (const auto& [first, last] : {std::pair{0, length - 1},
                                          {0, 0},
                                          {length - 1, length - 1},
                                          {3, 17},
                                          {15, 16},
                                          {255, 4097},
                                          {length / 3, length / 2}})
            check(first, std::min(last, length - 1));
    }
}

TEST(Chart, StartsWithSomethingToDrawOnAnEvenClock)
{
    // The clock must exist before the chart, which takes its right-hand bound from the current
    // time when it is made. Ticks are milliseconds.
    CManualClock clock;
    const CMonitChartData chart;
    EXPECT_TRUE(chart.GetAxisX().IsNeedRender());
    EXPECT_TRUE(chart.GetCurves().at(0)->IsNeedRender());
    clock.Advance(std::chrono::seconds(2));
    EXPECT_EQ(CMonitChartData::GetCurrentTickTime() - chart.GetAxisX().maxBound, 2000);
}

} // namespace
