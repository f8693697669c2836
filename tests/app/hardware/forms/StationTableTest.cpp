#include "app/hardware/forms/StationTable.h"
#include "app/hardware/forms/StationGrid.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using Fault = tagStationRefusal::Fault;

namespace {

tagStationRow Row(const QString& station, int start1, int end1, int start2, int end2, const QString& address = {})
{
    return {station,
            {QString::number(start1), QString::number(end1), QString::number(start2), QString::number(end2)},
            address};
}

struct tagTableCase
{
    const char* name;
    LinkTableKind kind;
    int low;
    std::vector<tagStationRow> rows;
    std::optional<tagStationRefusal> refusal;
};

} // namespace

TEST(StationTable, WindowsFollowTheMainModule)
{
    EXPECT_EQ(LinkWindow::SerialLow(1, "VA1R"), 3000);
    EXPECT_EQ(LinkWindow::SerialLow(2, "VA1R"), 3500);
    EXPECT_EQ(LinkWindow::SerialLow(1, "VB2C"), 7000);
    EXPECT_EQ(LinkWindow::SerialLow(2, "VB2C"), 7500);
    EXPECT_EQ(LinkWindow::CanLow("VI1Z"), 3500);
    EXPECT_EQ(LinkWindow::CanLow("VA1R"), 7500);
    EXPECT_EQ(CStationTable(LinkTableKind::Serial, 3000).WindowText(), "Link registers: D3000 to D3255");
}

TEST(StationTable, ChecksRowsInOrderAndCountsThemAsEachNetworkShowsThem)
{
    const std::vector<tagTableCase> cases = {
        {"two stations",
         LinkTableKind::Serial,
         3000,
         {Row("1", 3000, 3009, 3010, 3019), Row("2", 3020, 3029, 3030, 3039)},
         std::nullopt},
        {"overlap with an earlier row",
         LinkTableKind::Serial,
         3000,
         {Row("1", 3000, 3009, 3010, 3019), Row("2", 3005, 3012, 3030, 3039)},
         tagStationRefusal{Fault::Overlap, 1, 0}},
        {"101 registers",
         LinkTableKind::Serial,
         3000,
         {Row("1", 3000, 3100, 3110, 3119)},
         tagStationRefusal{Fault::RangeTooLong, 0}},
        {"only station 0",
         LinkTableKind::Serial,
         3000,
         {Row("0", 3000, 3009, 3010, 3019)},
         tagStationRefusal{Fault::NoStation}},
        {"empty table", LinkTableKind::Can, 3500, {}, tagStationRefusal{Fault::NoStation}},
        {"100 registers each", LinkTableKind::Can, 3500, {Row("1", 3500, 3599, 3600, 3699)}, std::nullopt},
        {"end below start",
         LinkTableKind::Can,
         3500,
         {Row("1", 3510, 3500, 3600, 3609)},
         tagStationRefusal{Fault::BadRange, 0}},
        {"outside the window",
         LinkTableKind::Can,
         3500,
         {Row("1", 3400, 3409, 3600, 3609)},
         tagStationRefusal{Fault::BadRange, 0}},
        {"own ranges overlap in row 1",
         LinkTableKind::Can,
         3500,
         {Row("1", 3500, 3509, 3505, 3510)},
         tagStationRefusal{Fault::BadRange, 0}},
        {"first ranges overlap",
         LinkTableKind::Can,
         3500,
         {Row("1", 3500, 3509, 3600, 3609), Row("2", 3505, 3514, 3620, 3629)},
         tagStationRefusal{Fault::Overlap, 1, 0}},
        {"same station in rows 2 and 5",
         LinkTableKind::Can,
         3500,
         {Row("1", 3500, 3509, 3600, 3609), Row("2", 3510, 3519, 3610, 3619), {}, {}, Row("2", 3520, 3529, 3620, 3629)},
         tagStationRefusal{Fault::DuplicateStation, 1}},
        {"an empty register cell",
         LinkTableKind::Serial,
         3000,
         {{"1", {"3000", "", "3010", "3019"}}},
         tagStationRefusal{Fault::BadRange, 0}},
        {"Ethernet counts some rows from 1",
         LinkTableKind::Ethernet,
         7500,
         {Row("1", 7500, 7509, 7600, 7609, "192.168.1.2"), Row("2", 7510, 7519, 7610, 7619)},
         tagStationRefusal{Fault::MissingAddress, 2}},
        {"Ethernet overlap from 0",
         LinkTableKind::Ethernet,
         7500,
         {Row("1", 7500, 7509, 7600, 7609, "192.168.1.2"), Row("2", 7505, 7519, 7610, 7619, "192.168.1.3")},
         tagStationRefusal{Fault::Overlap, 1, 0}},
        {"all-ones address",
         LinkTableKind::Ethernet,
         7500,
         {Row("1", 7500, 7509, 7600, 7609, "255.255.255.255")},
         tagStationRefusal{Fault::BadAddress, 1}},
        {"last octet 255",
         LinkTableKind::Ethernet,
         7500,
         {Row("1", 7500, 7509, 7600, 7609, "192.168.1.255")},
         std::nullopt},
        {"same address twice",
         LinkTableKind::Ethernet,
         7500,
         {Row("1", 7500, 7509, 7600, 7609, "10.0.0.1"), Row("2", 7510, 7519, 7610, 7619, "10.0.0.1")},
         tagStationRefusal{Fault::DuplicateAddress, 0}},
        {"an address without a station",
         LinkTableKind::Ethernet,
         7500,
         {Row("1", 7500, 7509, 7600, 7609, "10.0.0.1"), {"", {}, "10.0.0.2"}},
         tagStationRefusal{Fault::CellsWithoutStation, 2}},
        {"an empty mask is no address",
         LinkTableKind::Ethernet,
         7500,
         {Row("1", 7500, 7509, 7600, 7609, "10.0.0.1"), {"", {}, "   .   .   .   "}},
         std::nullopt},
    };
    for (const tagTableCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(CStationTable(test.kind, test.low).Check(test.rows), test.refusal);
    }
}

TEST(StationTable, KeepsTheStationRowsAsOffsetsAndShowsThemBack)
{
    const CStationTable table(LinkTableKind::Ethernet, 7500);
    const std::vector<tagStationRow> rows = {
        Row("1", 7500, 7509, 7510, 7519, "192.168.001.010"), {}, Row("3", 7600, 7609, 7700, 7755, "10.1")};
    const std::vector<tagETHVODuruStation> stations = table.EthernetStations(rows);
    ASSERT_EQ(stations.size(), 2U);
    EXPECT_EQ(stations[0], (tagETHVODuruStation{1, {192, 168, 1, 8}, 0, 9, 10, 19}));
    EXPECT_EQ(stations[1], (tagETHVODuruStation{3, {10, 0, 0, 1}, 100, 109, 200, 255}));
    const std::vector<tagStationRow> shown = table.Rows(stations);
    EXPECT_EQ(shown[1].registers[3], "7755");
    EXPECT_EQ(shown[1].address, "10.0.0.1");

    EXPECT_EQ(CStationTable(LinkTableKind::Serial, 3000).Stations({Row("1", 3000, 3009, 3010, 3019)}),
              (std::vector<tagVODuruStation>{{1, 0, 9, 10, 19}}));
}

TEST(StationTable, ReadsAddressesAsThePlatformsDo)
{
    const std::vector<std::pair<QString, std::optional<IpOctets>>> cases = {
        {"192.168.1.10", IpOctets{192, 168, 1, 10}},
        {"192.168.  1. 10", IpOctets{192, 168, 1, 10}},
        {"010.0.0.1", IpOctets{8, 0, 0, 1}},
        {"10.0.0.08", std::nullopt},
        {"0x0A.0.0.1", IpOctets{10, 0, 0, 1}},
        {"10.1", IpOctets{10, 0, 0, 1}},
        {"1.2.3.256", std::nullopt},
        {"1.2..4", std::nullopt},
        {"255.255.255.255", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
    };
    for (const auto& [text, address] : cases)
        EXPECT_EQ(CStationTable::ParseAddress(text), address) << text.toStdString();
    EXPECT_TRUE(CStationTable::IsRegisterText("3000"));
    EXPECT_TRUE(CStationTable::IsRegisterText(""));
    EXPECT_FALSE(CStationTable::IsRegisterText("30a0"));
    EXPECT_FALSE(CStationTable::IsRegisterText("-3"));
}

TEST(StationTable, RangesAreDisjointWhenEitherIsEmpty)
{
    static_assert(g_fRangesDisjoint(0, 0, 0, 10));
    static_assert(g_fRangesDisjoint(0, 10, 10, 5));
    static_assert(!g_fRangesDisjoint(0, 10, 9, 5));
    static_assert(!g_fRangesDisjoint(9, 5, 0, 10));
    SUCCEED();
}

TEST(StationGrid, IsEditableOnlyForStation0AndEmptiesCellsThatAreNoRegisters)
{
    CStationGrid grid(8, {"", "0", "1", "2"}, true);
    grid.ShowRows({{"1", {"7500", "7509", "7510", "7519"}, "10.0.0.2"}});
    EXPECT_EQ(grid.TableRows().front().address, "10.0.0.2");
    EXPECT_EQ(grid.TableRows().size(), 8U);
    grid.SetLeading(false);
    EXPECT_FALSE(grid.IsEditable());
    grid.SetLeading(true);
    EXPECT_TRUE(grid.IsEditable());

    int refused = 0;
    QObject::connect(&grid, &CStationGrid::registerRefused, [&refused] { ++refused; });
    grid.SetText(1, 2, "75x9");
    emit grid.gridAfterEdit(1, 2);
    EXPECT_EQ(grid.GetText(1, 2), "");
    EXPECT_EQ(refused, 1);

    grid.show();
    grid.Select(1, 0, 1, 4);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.TableRows().front().station, "");
    EXPECT_EQ(grid.TableRows().front().registers[3], "");
}
