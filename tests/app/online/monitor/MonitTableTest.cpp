#include "app/online/monitor/table/MonitTablePane.h"
#include "app/online/monitor/table/MonitValues.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QClipboard>

#include <limits>

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using enum CMonitTablePane::Column;

namespace {

class MonitorTable : public testing::Test
{
protected:
    MonitorTable()
    {
        table->GetElemMonitArray().AddElemToLastLine(300 - CElemMonitData::InitialRows);
        shell.monitoring = true;
        pane.emplace(5, table, shell.services);
        pane->resize(900, 300);
        ShowAndActivate(*pane);
    }

    void Set(int row, const QString& element, const QString& type = {}, const QString& value = {})
    {
        pane->SetCellText(row, Element, element);
        if (!type.isEmpty())
            pane->SetCellText(row, Type, type);
        pane->SetCellText(row, NewValue, value);
    }

    void Select(int column, int firstRow, int lastRow, int lastColumn = -1)
    {
        const auto click = [this](ns_flexgrid::tagCell cell, Qt::KeyboardModifiers modifiers) {
            const QPoint point = pane->Grid().GetCellRect(cell).TopLeft() + QPoint(5, 5);
            QTest::mouseClick(pane->Grid().viewport(), Qt::LeftButton, modifiers, point);
        };
        click({column, firstRow}, {});
        click({std::max(column, lastColumn), lastRow}, Qt::ShiftModifier);
    }

    QStringList Texts(int column, int rows) const
    {
        QStringList texts;
        for (int row = 0; row < rows; ++row)
            texts << pane->GetCellText(row, column);
        return texts;
    }

    QStringList Watched()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QStringList names;
        for (const _PLCElementTag& element : shell.watched[&*pane])
            names << element.name;
        return names;
    }

    int ImageCount(int row, int column)
    {
        tagCellInfo info;
        pane->GetCellInfo(row, column, info);
        return 2 - static_cast<int>(std::ranges::count(info.images, CCairo::NoId));
    }

    void RunOnAll(Command command)
    {
        pane->ExecuteCommand(Command::SelectAll);
        ASSERT_TRUE(pane->ExecuteCommand(command));
    }

    CFakeServices shell;
    std::shared_ptr<CElemMonitData> table = std::make_shared<CElemMonitData>();
    std::optional<CMonitTablePane> pane;
    CDialogScript dialogs;
};

TEST(MonitorValues, AreShownInTheirDisplayMode)
{
    EXPECT_EQ(FormatByDisplayMode("-1", DataType::Int, DisplayMode::Bin), "2#11111111 11111111");
    EXPECT_EQ(FormatByDisplayMode("-1", DataType::Int, DisplayMode::Hex), "16#FFFF");
    EXPECT_EQ(FormatByDisplayMode("65536", DataType::DWord, DisplayMode::Hex), "16#0001 0000");
    EXPECT_EQ(FormatByDisplayMode("4294967294", DataType::DWord, DisplayMode::Hex), "16#FFFF FFFE");
    EXPECT_EQ(FormatByDisplayMode("258", DataType::DInt, DisplayMode::Bin), "2#00000000 00000000 00000001 00000010");
}

// As the write and force dialog checks them, so that a row never sends what the dialog refuses.
TEST(MonitorValues, MustBeValuesThatTheirTypeHolds)
{
    using enum DataType;
    const std::tuple<const char*, DataType, const char*> cases[] = {
        {"16#1F", Word, "31"},     {"2#101", Word, "5"},        {"8#17", Word, "15"},
        {"abc", Word, "bad"},      {"-1", Word, "bad"},         {"16#FFFF", Int, "-1"},
        {"40000", Int, "bad"},     {"-1", DWord, "bad"},        {"16#FFFFFFFF", Word, "bad"},
        {"1.5", Int, "bad"},       {"12abc", Int, "bad"},       {"1.5", Real, "1.5"},
        {"70000", Word, "bad"},    {"-32769", Int, "bad"},      {"4294967295", DWord, "4294967295"},
        {"16#10000", Word, "bad"}, {"4294967296", DInt, "bad"}, {"99999999999999999999", DWord, "bad"},
        {"1.50x", Real, "bad"},    {"1e39", Real, "bad"},       {"on", Bool, "bad"},
    };
    for (const auto& [text, type, stored] : cases)
        EXPECT_EQ(NormalizeNewValue(text, type).value_or("bad"), stored) << text;
}

TEST_F(MonitorTable, KeepsTypeModeAndValueInStepWithTheElement)
{
    Set(0, "d0", "DWORD", "16#0001 0000");
    pane->SetCellText(0, Mode, "HEX");
    EXPECT_EQ(pane->GetCellText(0, NewValue), "16#0001 0000");
    EXPECT_TRUE(shell.projectModified);

    pane->SetCellText(0, Type, "WORD");
    EXPECT_EQ(pane->GetCellText(0, NewValue), "65536");
    EXPECT_EQ(ImageCount(0, NewValue), 1);

    pane->SetCellText(0, Element, "M0");
    EXPECT_EQ(pane->GetCellText(0, Type), "BOOL");
    EXPECT_EQ(pane->GetCellText(0, Mode), "BIN");
    EXPECT_EQ(pane->QueryCommand(Command::TableHexadecimal), tagCommandState{});

    pane->SetCellText(0, Element, "X8");
    EXPECT_EQ(ImageCount(0, Element), 1);
    EXPECT_EQ(pane->GetCellText(0, Type), "");
}

TEST_F(MonitorTable, ABitsNewValueIsChosenByTyping)
{
    Set(0, "M0");
    ASSERT_EQ(pane->GetCellText(0, Type), "BOOL");
    const auto type = [this](const char* keys) {
        Select(NewValue, 0, 0);
        // Each key goes where the keyboard is, as the first one opens the cell's editor.
        for (const char* key = keys; *key; ++key)
            QTest::keyClicks(QApplication::focusWidget(), QString(QChar(*key)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        return pane->GetCellText(0, NewValue);
    };
    const std::pair<const char*, const char*> typed[] = {{"ON", "ON"}, {"OFF", "OFF"}, {"1", "ON"}, {"0", "OFF"},
                                                         {"on", "ON"}, {"of", "OFF"},  {"x", "OFF"}};
    for (const auto& [keys, chosen] : typed)
        EXPECT_EQ(type(keys), chosen) << keys;
}

TEST_F(MonitorTable, WatchesOnlyTheValidRowsInSight)
{
    shell.globals->Define("X10", "START");
    for (const auto& [row, name] : {std::pair(0, "start"), {1, "x010"}, {2, "NOTHING"}, {3, "d0100"}, {299, "D7"}})
        Set(row, name);
    EXPECT_THAT(Watched(), ElementsAre("X8", "D100"));

    pane->Grid().SelectRow(299);
    EXPECT_THAT(Watched(), ElementsAre("D7"));
    pane->hide();
    EXPECT_THAT(Watched(), IsEmpty());
}

TEST_F(MonitorTable, ShowsValuesLampsAndLocksOnlyWhileMonitoring)
{
    shell.globals->Define("X10", "START", "Start button");
    shell.values = {{{"X8", DataType::Bool}, "ON"}, {{"M0", DataType::Bool}, "OFF"}, {{"D0", DataType::DInt}, "-2"}};
    shell.forceTable.AddSoftAddrToMap({"X8", "ON", DataType::Bool});
    shell.forceTable.AddSoftAddrToMap({"D0", "1", DataType::Word});
    Set(0, "START");
    Set(1, "M0", {}, "ON");
    Set(2, "D0", "DINT", "99999999999");
    Set(3, "Q7");
    Select(Element, 1, 2, Type);
    SaveScreenshot(*pane, "monitor-table");
    EXPECT_THAT(Texts(Value, 3), ElementsAre("ON", "OFF", "-2"));
    EXPECT_THAT((std::array{ImageCount(0, Value), ImageCount(1, Value), ImageCount(2, Value)}), ElementsAre(2, 1, 1));
    EXPECT_EQ(pane->GetCellText(0, Comment), "Start button");

    pane->SetMonitorMode(false);
    EXPECT_THAT(Texts(Value, 3), Each(""));
    EXPECT_FALSE(pane->ExecuteCommand(Command::TableWriteAll));
}

TEST_F(MonitorTable, FillsFollowingAddressesUntilTheyEnd)
{
    const QStringList cases[] = {
        {"X6", "X7", "X10"}, {"D100.14", "D100.15", ""}, {"D7998", "D7999", ""}, {"K4M0", "", ""}};
    for (const QStringList& expected : cases) {
        Select(Element, 0, 2);
        pane->ExecuteCommand(Command::Clear);
        Set(0, expected[0]);
        pane->ExecuteCommand(Command::TableFillAddresses);
        EXPECT_EQ(Texts(Element, 3), expected);
    }
}

TEST_F(MonitorTable, CutsPastesFillsAndDeletes)
{
    Set(0, "D0", "INT", "5");
    Set(1, "M1");
    Select(Element, 0, 1, NewValue);
    pane->ExecuteCommand(Command::Cut);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "D0\tINT\tDEC\t\t5\r\nM1\tBOOL\tBIN\t\t\r\n");
    EXPECT_EQ(table->GetElemMonitArray().GetAt(0).GetElemNewValue(), "");

    Set(3, "D3");
    Select(Element, 1, 1);
    pane->ExecuteCommand(Command::Paste);
    EXPECT_THAT(Texts(Element, 4), ElementsAre("", "D0", "M1", "D3"));
    Select(NewValue, 1, 3);
    pane->ExecuteCommand(Command::TableFillDown);
    EXPECT_THAT(Texts(NewValue, 4), ElementsAre("", "5", "5", "5"));

    Select(Element, 2, 1);
    pane->ExecuteCommand(Command::DeleteRows);
    pane->ExecuteCommand(Command::InsertRow);
    EXPECT_THAT(Texts(Element, 3), ElementsAre("", "", "D3"));
    EXPECT_EQ(pane->Grid().GetRowCount(), 299);

    RunOnAll(Command::DeleteRows);
    for (const Command command : {Command::Paste, Command::Cut, Command::TableFillDown, Command::TableFillAddresses})
        pane->ExecuteCommand(command);
    EXPECT_EQ(pane->Grid().GetRowCount(), 0);
}

TEST_F(MonitorTable, WritesOnlyWhatIsStillValid)
{
    CGVTItem* gone = shell.globals->Define("D1", "GONE");
    CGVTItem* moved = shell.globals->Define("D2", "MOVED");
    Set(0, "Y17", {}, "ON");
    Set(1, "GONE", {}, "1");
    Set(2, "MOVED", {}, "2");
    Set(3, "D3", {}, "70000");
    Set(4, "D4");
    gone->SetName("OTHER");
    moved->SetAddress("M2");
    pane->Grid().BeginEdit(NewValue, 4, true);
    TypeOver(*pane->Grid().GetActiveEditor(), "16#10");
    pane->ExecuteCommand(Command::TableWriteAll);
    EXPECT_THAT(shell.calls, ElementsAre("WriteElements Y15=ON D4=16"));
}

TEST_F(MonitorTable, ForcesNoOverlapAndReleasesByThePlcsName)
{
    shell.forceTable.AddSoftAddrToMap({"X8", "ON", DataType::Bool});
    Set(0, "D0", "DWORD", "1");
    Set(1, "D1", {}, "2");
    Set(2, "K4M0", {}, "3");
    Set(3, "X10");
    RunOnAll(Command::TableForce);
    RunOnAll(Command::TableFreeForce);
    EXPECT_THAT(shell.calls, ElementsAre("ForceElements D0=1", "FreeForcedElements X8"));
}

TEST_F(MonitorTable, SendsNothingWhenThereAreNoRowsOrTooMany)
{
    const std::tuple<const char*, int, const char*, Command, const char*> cases[] = {
        {"D", 0, "1", Command::TableWriteAll, "there are 0"},
        {"D", 0, "1", Command::TableFreeForce, "there are 0"},
        {"D", 21, "1", Command::TableForce, "At most 20 words"},
        {"M", 31, "ON", Command::TableForce, "there are 31"},
        {"M", 129, "ON", Command::TableForce, "At most 128 bit"},
        {"M", 256, "ON", Command::TableWriteSelected, "More than 255"},
    };
    for (const auto& [letter, count, value, command, message] : cases) {
        for (int row = 0; row < count; ++row)
            Set(row, letter + QString::number(row), {}, value);
        dialogs.ExpectMessage(message);
        RunOnAll(command);
    }
    EXPECT_THAT(shell.calls, IsEmpty());
}

} // namespace

TEST(MonitorTableFile, StoredExtremeValuesOpenPaintAndStayAsStored)
{
    CFakeServices shell;
    const auto stored = std::make_shared<CElemMonitData>();
    CElemMonitArray& rows = stored->GetElemMonitArray();
    rows.AddElemToLastLine(200);
    int row = 0;
    for (const DataType type :
         {DataType::Bool, DataType::Word, DataType::Int, DataType::DWord, DataType::DInt, DataType::Real}) {
        for (const DisplayMode mode : {DisplayMode::Bin, DisplayMode::Dec, DisplayMode::Hex}) {
            for (const char* value :
                 {"2147483647", "-2147483648", "65535", "-1", "99999999999999999999", "1e400", "16#FFFFFFFFFF", "2#"}) {
                CElemMonitItem& item = rows.GetAt(row++);
                item.SetElemName(row % 2 ? "D2147483647" : "K8M2147483640");
                item.SetDataType(type);
                item.SetDispMode(mode);
                item.SetNewValue(value);
                item.SetCheckResult(row % 2 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max());
            }
        }
    }
    const auto table = std::make_shared<CElemMonitData>();
    const QByteArray bytes = StoredBytes(*stored);
    ASSERT_TRUE(LoadBytes(*table, bytes));
    EXPECT_EQ(StoredBytes(*table), bytes) << "whatever the texts, they stay as they were stored";
    shell.monitoring = true;
    CMonitTablePane pane(5, table, shell.services);
    pane.resize(900, 300);
    ShowAndActivate(pane);
    pane.grab();
    pane.ExecuteCommand(Command::SelectAll);
    pane.grab();
}
