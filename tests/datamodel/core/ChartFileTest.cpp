#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/chart/MonitChartFile.h"
#include "platform/Archive.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <limits>

namespace {

CMonitChartData ChartOfTwoCurves()
{
    CMonitChartData chart;
    chart.Clear();
    COscilloAxisX& axis = chart.GetAxisX();
    axis.tick = 100;
    axis.pointCount = 1'200'000;
    axis.minBound = 0x10;
    axis.maxBound = 0x2000;
    axis.timeDescriptions.push_back({.time = 0x100, .description = "start <&>"});
    axis.timeDescriptions.push_back({.time = 0x200});
    COscilloAxisY& level = chart.AddCurve();
    level.CopyWithoutData({.name = "Level", .elementName = "D100", .dataType = DataType::Int, .maxBound = 2.5});
    level.AddPoint({255, 1.6});
    level.AddPoint({256, -0.4});
    level.AddPoint({257, 2.5});
    chart.AddCurve().CopyWithoutData(
        {.name = "Idle", .elementName = "X10", .color = tagColor{0x3278FF}, .visible = false, .active = true});
    return chart;
}

TEST(ChartFile, WritesTheTreeInItsOrderWithValuesRoundedToTheDecimals)
{
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                "<document>\n"
                                "\t<head>\n"
                                "\t\t<version>100</version>\n"
                                "\t</head>\n"
                                "\t<timeline>\n"
                                "\t\t<tick>100</tick>\n"
                                "\t\t<pointCount>124f80</pointCount>\n"
                                "\t\t<minBound>10</minBound>\n"
                                "\t\t<maxBound>2000</maxBound>\n"
                                "\t\t<TimeDescriptions>\n"
                                "\t\t\t<TimeDescription>\n"
                                "\t\t\t\t<time>100</time>\n"
                                "\t\t\t\t<description><![CDATA[start <&>]]></description>\n"
                                "\t\t\t</TimeDescription>\n"
                                "\t\t\t<TimeDescription>\n"
                                "\t\t\t\t<time>200</time>\n"
                                "\t\t\t\t<description />\n"
                                "\t\t\t</TimeDescription>\n"
                                "\t\t</TimeDescriptions>\n"
                                "\t</timeline>\n"
                                "\t<axises>\n"
                                "\t\t<axis>\n"
                                "\t\t\t<name>Level</name>\n"
                                "\t\t\t<elementName>D100</elementName>\n"
                                "\t\t\t<dataType>INT</dataType>\n"
                                "\t\t\t<color>255</color>\n"
                                "\t\t\t<visible>true</visible>\n"
                                "\t\t\t<minBound>0</minBound>\n"
                                "\t\t\t<maxBound>2.5</maxBound>\n"
                                "\t\t\t<decimals>0</decimals>\n"
                                "\t\t\t<active>false</active>\n"
                                "\t\t\t<averagePoints>32</averagePoints>\n"
                                "\t\t\t<data>ff 2 100 0 101 2</data>\n"
                                "\t\t</axis>\n"
                                "\t\t<axis>\n"
                                "\t\t\t<name>Idle</name>\n"
                                "\t\t\t<elementName>X10</elementName>\n"
                                "\t\t\t<dataType>BOOL</dataType>\n"
                                "\t\t\t<color>3307775</color>\n"
                                "\t\t\t<visible>false</visible>\n"
                                "\t\t\t<minBound>0</minBound>\n"
                                "\t\t\t<maxBound>100</maxBound>\n"
                                "\t\t\t<decimals>0</decimals>\n"
                                "\t\t\t<active>true</active>\n"
                                "\t\t\t<averagePoints>32</averagePoints>\n"
                                "\t\t</axis>\n"
                                "\t</axises>\n"
                                "</document>\n";
    EXPECT_EQ(CMonitChartFile::Write(ChartOfTwoCurves(), {0, 1}), expected);
}

TEST(ChartFile, ReadsBackWhatItWrote)
{
    const CMonitChartData written = ChartOfTwoCurves();
    CMonitChartData read;
    read.Clear();
    ASSERT_TRUE(CMonitChartFile::Read(CMonitChartFile::Write(written, {1, 0}), read));
    ASSERT_EQ(read.GetCurves().size(), 2U);
    EXPECT_EQ(static_cast<const tagCurveSettings&>(*read.GetCurves()[0]),
              static_cast<const tagCurveSettings&>(*written.GetCurves()[1]));
    const auto points = read.GetCurves()[1]->GetPoints();
    EXPECT_EQ(std::vector(points.begin(), points.end()), (std::vector<tagChartPoint>{{255, 2}, {256, 0}, {257, 2}}));
    EXPECT_EQ(read.GetCurves()[0]->GetDataLength(), 0);
    const COscilloAxisX& axis = read.GetAxisX();
    EXPECT_EQ(std::tuple(axis.tick, axis.pointCount, axis.minBound, axis.maxBound),
              std::tuple(100U, qint64(1'200'000), qint64(0x10), qint64(0x2000)));
    ASSERT_EQ(axis.timeDescriptions.size(), 2U);
    EXPECT_EQ(axis.timeDescriptions[0].description, "start <&>");
    EXPECT_EQ(axis.timeDescriptions[1].time, 0x200);
}

CMonitChartData ChartOf(const QByteArray& xml, bool* read = nullptr, QString* error = nullptr)
{
    CMonitChartData chart;
    chart.Clear();
    const bool ok = CMonitChartFile::Read(xml, chart, error);
    if (read)
        *read = ok;
    return chart;
}

TEST(ChartFile, StopsACurveWhoseTimesGoBackAndReportsTheToken)
{
    bool read = true;
    QString error;
    const CMonitChartData chart = ChartOf("<document><head><version>100</version></head><axises>"
                                          "<axis><data>0 1 5 2 5 3 4 9 8 9</data></axis>"
                                          "<axis><data>7 1</data></axis></axises></document>",
                                          &read, &error);
    EXPECT_FALSE(read);
    EXPECT_EQ(error, "Bad Time data at 4 !");
    ASSERT_EQ(chart.GetCurves().size(), 2U);
    EXPECT_EQ(chart.GetCurves()[0]->GetDataLength(), 3);
    EXPECT_EQ(chart.GetCurves()[1]->GetDataLength(), 1);
}

TEST(ChartFile, ReadsTheOldFormWithSharedTimes)
{
    const CMonitChartData chart = ChartOf("<document><timeline><data>a  b</data></timeline><axises>"
                                          "<axis><data>1.5 2 3</data></axis><axis><data>4</data></axis>"
                                          "</axises></document>");
    ASSERT_EQ(chart.GetCurves().size(), 2U);
    const auto points = chart.GetCurves()[0]->GetPoints();
    EXPECT_EQ(std::vector(points.begin(), points.end()), (std::vector<tagChartPoint>{{0xa, 1.5}, {0xb, 2}}));
    EXPECT_EQ(chart.GetCurves()[1]->GetDataLength(), 1);
}

TEST(ChartFile, KeepsNamesExactAndBringsSettingsIntoTheirRanges)
{
    const CMonitChartData chart = ChartOf("<document><timeline><tick>1</tick><pointCount>5</pointCount></timeline>"
                                          "<axises><axis><dataType>real</dataType><visible>TRUE</visible>"
                                          "<decimals>40</decimals><averagePoints>0</averagePoints></axis>"
                                          "<axis><tick>0</tick><decimals>-3</decimals>"
                                          "<averagePoints>99999</averagePoints></axis></axises></document>");
    EXPECT_EQ(chart.GetAxisX().tick, COscilloAxisX::MinTick);
    EXPECT_EQ(chart.GetAxisX().pointCount, COscilloAxisX::MinSpan);
    ASSERT_EQ(chart.GetCurves().size(), 2U);
    const COscilloAxisY& first = *chart.GetCurves()[0];
    EXPECT_EQ(std::tuple(first.dataType, first.visible, first.decimals, first.averagePoints),
              std::tuple(DataType::None, true, 6, 1));
    EXPECT_EQ(std::tuple(chart.GetCurves()[1]->decimals, chart.GetCurves()[1]->averagePoints), std::tuple(0, 256));
    const CMonitChartData large =
        ChartOf("<document><timeline><tick>999999</tick><pointCount>7fffffffffffffff</pointCount></timeline>"
                "</document>");
    EXPECT_EQ(std::tuple(large.GetAxisX().tick, large.GetAxisX().pointCount),
              std::tuple(COscilloAxisX::MaxTick, COscilloAxisX::MaxSpan));
}

TEST(ChartData, BringsTheSettingsOfTheProjectIntoTheirRanges)
{
    // Settings such as an older or damaged project may hold; the tick of 0 would run the sampling without pause.
    const std::tuple<quint32, qint64, int, int, quint32, qint64, int, int> cases[] = {
        {0, 5, -3, 0, COscilloAxisX::MinTick, COscilloAxisX::MinSpan, 0, 1},
        {999'999, std::numeric_limits<qint64>::max(), 40, 99'999, COscilloAxisX::MaxTick, COscilloAxisX::MaxSpan, 6,
         256},
        {250, 60'000, 2, 16, 250, 60'000, 2, 16},
    };
    for (const auto& [tick, span, decimals, average, wantTick, wantSpan, wantDecimals, wantAverage] : cases) {
        CMonitChartData stored;
        stored.Clear();
        stored.GetAxisX().tick = tick;
        stored.GetAxisX().pointCount = span;
        COscilloAxisY& curve = stored.AddCurve();
        curve.decimals = decimals;
        curve.averagePoints = average;
        CArchive storing = CArchive::ForStoring();
        stored.Serialize(storing);

        CMonitChartData loaded;
        CArchive loading = CArchive::ForLoading(storing.Bytes());
        loaded.Serialize(loading);
        ASSERT_TRUE(loading.Ok()) << tick;
        ASSERT_EQ(loaded.GetCurves().size(), 1U);
        const COscilloAxisY& read = *loaded.GetCurves()[0];
        EXPECT_EQ(std::tuple(loaded.GetAxisX().tick, loaded.GetAxisX().pointCount, read.decimals, read.averagePoints),
                  std::tuple(wantTick, wantSpan, wantDecimals, wantAverage))
            << tick;
    }
}

TEST(ChartFile, BringsTheTimeWindowIntoTheWorldWithItsStartFirstFromAFileAndFromTheProject)
{
    constexpr qint64 World = COscilloAxisX::GetMaxWorld();
    constexpr qint64 Largest = std::numeric_limits<qint64>::max();
    constexpr qint64 Smallest = std::numeric_limits<qint64>::min();
    const std::tuple<const char*, const char*, qint64, qint64, qint64, qint64> cases[] = {
        {"8000000000000000", "7fffffffffffffff", Smallest, Largest, 0, World},
        {"1", "0", 1, 0, 0, 1},
        {"7fffffffffffffff", "ffffffffffffffff", Largest, -1, 0, World},
        {"10", "2000", 0x10, 0x2000, 0x10, 0x2000},
    };
    for (const auto& [minText, maxText, min, max, wantMin, wantMax] : cases) {
        const CMonitChartData read =
            ChartOf(QString("<document><timeline><minBound>%1</minBound><maxBound>%2</maxBound>"
                            "</timeline></document>")
                        .arg(minText, maxText)
                        .toUtf8());
        EXPECT_EQ(std::pair(read.GetAxisX().minBound, read.GetAxisX().maxBound), std::pair(wantMin, wantMax))
            << minText << " " << maxText;

        CMonitChartData stored;
        stored.Clear();
        stored.GetAxisX().minBound = min;
        stored.GetAxisX().maxBound = max;
        CArchive storing = CArchive::ForStoring();
        stored.Serialize(storing);
        CMonitChartData loaded;
        CArchive loading = CArchive::ForLoading(storing.Bytes());
        loaded.Serialize(loading);
        EXPECT_EQ(std::pair(loaded.GetAxisX().minBound, loaded.GetAxisX().maxBound), std::pair(wantMin, wantMax))
            << minText << " " << maxText;
    }
}

TEST(ChartFile, RefusesWhatIsNoChartAndKeepsTheOldFileWhenSavingFails)
{
    for (const QByteArray& junk : {QByteArray("junk"), QByteArray("<chart/>"), QByteArray()}) {
        bool read = true;
        const CMonitChartData chart = ChartOf(junk, &read);
        EXPECT_FALSE(read) << junk.toStdString();
        EXPECT_TRUE(chart.GetCurves().empty());
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath("Plant_Chart1.qmc");
    QString error;
    EXPECT_FALSE(CMonitChartFile::Save(folder.filePath("gone/Plant_Chart1.qmc"), ChartOfTwoCurves(), {0}, &error));
    EXPECT_FALSE(error.isEmpty());

    CMonitChartData chart;
    chart.Clear();
    EXPECT_FALSE(CMonitChartFile::Load(folder.filePath("missing.qmc"), chart));
    ASSERT_TRUE(CMonitChartFile::Save(path, ChartOfTwoCurves(), {0}));
    ASSERT_TRUE(CMonitChartFile::Load(path, chart));
    EXPECT_EQ(chart.GetCurves().size(), 1U);
}

} // namespace
