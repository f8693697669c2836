#include "app/framework/elements/ValueCheck.h"
#include "app/online/monitor/force/DlgDebugMon.h"
#include "tests/app/online/monitor/GridInput.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum DataType;

namespace {

class ForceDialog : public testing::Test
{
protected:
    CVSFlexGrid& Open(DebugMonitorMode mode, const std::vector<tagSoftAddr>& elements = {})
    {
        shell.monitoring = true;
        ShowAndActivate(dialog.emplace(mode, elements, shell.services));
        return Child<CVSFlexGrid>(*dialog, "elements");
    }

    void Confirm() { Click(Child<QPushButton>(*dialog, "action")); }

    void ExpectRefusal(const QString& message)
    {
        dialogs.ExpectMessage(message);
        Confirm();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_THAT(shell.calls, IsEmpty());
    }

    CFakeServices shell;
    std::optional<CDlgDebugMon> dialog;
    CDialogScript dialogs;
};

TEST(ValueCheck, GivesTheNumberThatWasChecked)
{
    const std::tuple<const char*, DataType, const char*> cases[] = {
        {"16#ffff", Word, "65535"},
        {"16#FFFF", Int, "-1"},
        {"16#10000", Word, ""},
        {"8#200000", DWord, "65536"},
        {"2#101", Int, "5"},
        {"2#102", Int, ""},
        {"16#", Word, ""},
        {"16#80000000", DInt, "-2147483648"},
        {"1e3", Word, "1000"},
        {"1e-3", Word, ""},
        {"1e30", DInt, ""},
        {"16#FFFFFFFF", DWord, "4294967295"},
        {"70000", Word, ""},
        {"-1", DWord, ""},
        {"1.5", DWord, ""},
        {" ", Word, ""},
        {"1", Bool, ""},
        {" -1.5 ", Real, "-1.5"},
        {"1.23456789", Real, "1.234568"},
        {"1e39", Real, ""},
        {"16#1", Real, ""},
    };
    for (const auto& [text, type, sent] : cases) {
        const tagCheckedValue checked = CheckValueToSend(text, type);
        EXPECT_EQ(checked.value, sent) << text;
        EXPECT_NE(checked.problem.isEmpty(), checked.value.isEmpty()) << text;
    }
    EXPECT_EQ(CheckValueToSend("16#0A", Word, tagValueRange{1, 100}).value, "10");
    EXPECT_TRUE(CheckValueToSend("-1", Word, tagValueRange{-5, 100}).problem.contains("from 0 to 100"));
}

TEST_F(ForceDialog, ListsWhatCanBeForcedAndSendsTheTickedRows)
{
    shell.forceTable.AddSoftAddrToMap({"D10", "1", DWord});
    CVSFlexGrid& grid = Open(DebugMonitorMode::Force, {{"X10", "ON", Bool},
                                                       {"SM0", "ON", Bool},
                                                       {"K4M0", "1", Word},
                                                       {"D11", "1", Word},
                                                       {"D9", "1", Word, true},
                                                       {"D0", "1", Word},
                                                       {"D0", "2", Word},
                                                       {"M0", "", Bool},
                                                       {"D2", "0", Real}});
    ASSERT_EQ(grid.GetRows(), 6);
    TypeInCell(grid, 5, CDlgDebugMon::Value, "1e10");
    ExpectRefusal("Row 5: The value is empty");
    TypeInCell(grid, 5, CDlgDebugMon::Value, "0.10");
    grid.SetChecked(4, CDlgDebugMon::TakesPart, false);
    SaveScreenshot(*dialog, "force-dialog");
    Confirm();
    EXPECT_THAT(shell.calls, ElementsAre("ForceElements X8=OFF D0=2 D2=0.1"));
}

TEST_F(ForceDialog, TakesOnlyATypedElementThatExistsAndMayBeChanged)
{
    CVSFlexGrid& grid = Open(DebugMonitorMode::Write);
    TypeInCell(grid, 1, CDlgDebugMon::Value, "1e3");
    for (const char* name : {"Q1", "D70000", "X8", "SM0", "LM0"}) {
        TypeInCell(grid, 1, CDlgDebugMon::Element, name);
        ExpectRefusal("is not an element");
    }
    TypeInCell(grid, 1, CDlgDebugMon::Element, "M0");
    ExpectRefusal("ON or OFF");

    TypeInCell(grid, 1, CDlgDebugMon::Element, " d0100");
    shell.monitoring = false;
    ExpectRefusal("Monitoring has stopped");
    shell.monitoring = true;
    Confirm();
    EXPECT_THAT(shell.calls, ElementsAre("WriteElements D100=1000"));
}

TEST_F(ForceDialog, KnowsReadOnlyModuleWordsAndTheRangesOfSpecialRegisters)
{
    shell.globals->Define("U0.1", "LEVEL");
    shell.globals->FindGVTItemByAddress("U0.1")->SetRW("R");
    CVSFlexGrid& grid = Open(DebugMonitorMode::Write, {{"U0.1", "1", Word}, {"U0.2", "1", Word}, {"SD14", "99", Word}});
    ExpectRefusal("Row 2: This register takes only values from 100 to 1000");
    TypeInCell(grid, 2, CDlgDebugMon::Value, "16#64");
    Confirm();
    EXPECT_THAT(shell.calls, ElementsAre("WriteElements SD14=100 U0.2=1"));
}

TEST_F(ForceDialog, CountsAgainstThePlacesThatAreLeft)
{
    for (int bit = 0; bit < CForceTable::MaxForcedBits; ++bit)
        shell.forceTable.AddSoftAddrToMap({QString("X%1").arg(bit), "ON", Bool});
    std::vector<tagSoftAddr> elements{{"X177", "ON", Bool}};
    for (int word = 0; word < 21; ++word)
        elements.push_back({QString("D%1").arg(word), "1", Word});
    const CVSFlexGrid& grid = Open(DebugMonitorMode::Force, elements);
    ExpectRefusal("At most 20 words");
    EXPECT_EQ(grid.GetRow(), 22);
}

TEST_F(ForceDialog, ShowsAndReleasesForcedInputsByTheirOctalNames)
{
    shell.forceTable.AddSoftAddrToMap({"X8", "ON", Bool});
    const CVSFlexGrid& grid = Open(DebugMonitorMode::ShowForced);
    EXPECT_EQ(grid.GetText(1, CDlgDebugMon::Element), "X10");
    EXPECT_EQ(grid.GetText(1, CDlgDebugMon::Value), "ON");
    Confirm();

    Open(DebugMonitorMode::Free, {{"X10", "ON", Bool}, {"X11", "ON", Bool}});
    Confirm();
    EXPECT_THAT(shell.calls, ElementsAre("FreeForcedElements X8"));
}

} // namespace
