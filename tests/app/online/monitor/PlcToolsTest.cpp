/*
 * Tests the dialogs for D registers, the clock and the PLC's own description against a simulated
 * PLC. Each test clicks and types as a user would, then checks both what the dialog holds and
 * which commands reached the simulator. Message boxes and file dialogs are answered by a script,
 * which has to be told of them before the click that raises them. Register files are built or
 * compared byte by byte, while the PLC information is fed in as plain words and needs no link.
 */
#include "app/online/monitor/plc/DlgPLCInfo.h"
#include "app/online/monitor/plc/DlgRealTimeSet.h"
#include "app/online/monitor/plc/PLCInfoReport.h"
#include "app/online/monitor/registers/ReadWriteDElementsDlg.h"
#include "app/online/monitor/registers/RegisterValues.h"
#include "platform/Files.h"
#include "tests/app/online/monitor/GridInput.h"
#include "tests/app/support/FakeServices.h"
#include "tests/simulator/link/SimulatedLink.h"
#include "tests/support/DialogScript.h"

#include <QMessageBox>
#include <QRegularExpression>

using namespace testing;

namespace {

constexpr int ReadElements = 43;
constexpr int WriteElements = 7;
constexpr int WriteClock = 2;

// Start of a register file up to and including the letters ZUZ. The number of rows and the rows
// themselves follow it.
const QByteArray FileHead = Hex("01 00 00 00 00 00 00 00 07 00 00 00 00 00 00 00 5A 55 5A");

class PlcTool : public Test
{
protected:
    void Press(QDialog& dialog, const char* button, const QString& message)
    {
        // The message is announced before the click, because a modal box keeps the click from
        // returning until it has been answered.
        dialogs.ExpectMessage(message);
        Click(Child<QPushButton>(dialog, button));
    }

    CFakeServices shell;
    CSimulatedPlc plc;
    // Built from `plc`, so it must stay declared after it. The reverse order of destruction then
    // also closes the link before the simulator goes.
    COpenLink link{UdpConfigFor(plc)};
    CDialogScript dialogs;
};

class RegisterDialog : public PlcTool
{
protected:
    RegisterDialog() { ShowAndActivate(dialog); }

    void Read(const QString& first, const QString& last, const QString& message = "have been read")
    {
        Child<QLineEdit>(dialog, "firstRegister").setText(first);
        Child<QLineEdit>(dialog, "lastRegister").setText(last);
        Press(dialog, "read", message);
    }

    void Load(const QByteArray& bytes, const QString& message)
    {
        // A failed assertion leaves just this helper, not the test that called it.
        ASSERT_TRUE(WriteFileSafely(path, bytes));
        dialogs.ExpectFileDialog(path);
        Press(dialog, "load", message);
    }

    CReadWriteDElementsDlg dialog{shell.dataCenter};
    // Refers to a child of `dialog`, so it has to be declared after it.
    CVSFlexGrid& grid = Child<CVSFlexGrid>(dialog, "registers");
    const QString path = shell.PathOf("recipe.zuz");
};

TEST(RegisterValues, ReadBackAsTheyAreShown)
{
    // The texts stand in the order of RegisterBaseNames, as both are indexed by the same number.
    // All five mean 498: binary 1 1111 0010 is 256+128+64+32+16+2, and octal 762 is 448+48+2.
    const QStringList shown{"498", "498", "2#1 1111 0010", "8#762", "16#1f2"};
    for (qsizetype base = 0; base < shown.size(); ++base) {
        EXPECT_EQ(FormatRegisterValue(498, RegisterBaseNames()[base]), shown[base]);
        EXPECT_EQ(ReadRegisterValue(shown[base]), 498);
    }
    // Binary digits are grouped in fours from the right, and leading zeros are dropped.
    EXPECT_EQ(FormatRegisterValue(240, "Binary"), "2#1111 0000");
    // Never the low 16 bits of a number that no register holds.
    const std::pair<const char*, std::optional<quint16>> typed[] = {
        {"70000", std::nullopt}, {"-1", std::nullopt},  {"-32768", std::nullopt},   {"16#FFFF", 65535},
        {"65535", 65535},        {"abc", std::nullopt}, {"16#10000", std::nullopt}, {"12abc", std::nullopt}};
    // Cutting to 16 bits would turn 70000 into 4464 and -1 into 65535. Text with anything after
    // the number, such as 12abc, is refused as a whole instead of being read as 12.
    for (const auto& [text, value] : typed)
        EXPECT_EQ(ReadRegisterValue(text), value) << text;
}

TEST_F(RegisterDialog, ReadsAndWritesInBlocks)
{
    // The simulator keeps the 16 bits of -1, which the unsigned row must show as 65535.
    plc.State()->memory.SetWord("D249", -1);
    shell.globals->Define("D1", "SPEED", "Belt speed");
    // The blank and the small d in the second field have to be accepted. D0 to D249 are 250
    // registers, read as 100, 100 and 50, hence three requests.
    Read("0", " d249");
    EXPECT_EQ(plc.Requests(ReadElements).size(), 3);
    EXPECT_EQ(dialog.GetRows().back(), (tagRegisterRow{"D249", 65535, "Unsigned decimal", ""}));
    EXPECT_EQ(dialog.GetRows()[1].comment, "Belt speed");

    // The grid has a heading in row 0, so row 3 is D2 and row 4 is D3, while GetRows counts from 0
    // and has D1 at index 1.
    grid.SetText(3, CReadWriteDElementsDlg::Base, "Hexadecimal");
    TypeInCell(grid, 3, CReadWriteDElementsDlg::Value, "16#FF");
    dialogs.ExpectMessage("\"70000\" is no value of a D register");
    TypeInCell(grid, 4, CReadWriteDElementsDlg::Value, "70000");
    dialogs.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("\"-1\" is no value of a D register")) << box.text().toStdString();
        SaveScreenshot(box, "register-value-refused");
        box.accept();
    });
    TypeInCell(grid, 4, CReadWriteDElementsDlg::Value, "-1");
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(grid.GetText(4, CReadWriteDElementsDlg::Value), "0") << "the register keeps its value";
    SaveScreenshot(dialog, "register-dialog");
    // With the memory emptied, the values checked below can only have come from the dialog's rows.
    plc.State()->memory.Clear();
    Press(dialog, "write", "have been written");
    // Writing uses smaller blocks than reading: 250 registers at 20 to a request make twelve full
    // ones and one of 10.
    EXPECT_EQ(plc.Requests(WriteElements).size(), 13);
    EXPECT_EQ(plc.State()->memory.Word("D2"), 255);
    EXPECT_EQ(plc.State()->memory.Word("D249"), 65535);
}

TEST_F(RegisterDialog, RefusesBadRangesAndKeepsOnlyWhatWasRead)
{
    // Four ranges that must be refused before anything is sent: no number, another kind of
    // register, an end beyond D7999, and an end before the start.
    Read("D", "5", "Enter the first");
    Read("M0", "5", "as a number");
    Read("0", "8000", "D0 to D7999");
    Read("6", "5", "before the first");
    EXPECT_THAT(plc.CommandCodes(), IsEmpty());

    Read("0", "199");
    // 200 registers take two requests, so half of the frames received belong to one block.
    // Measuring this here spares the test a fixed frame count.
    const int framesPerRead = static_cast<int>(plc.ReceivedFrames().size()) / 2;
    // The first block passes and everything after it is refused. Reading D0 to D149 therefore
    // stops at D100 and keeps the 100 rows that arrived. The fault stays on, so the write that
    // follows fails at its very first block.
    plc.AddFault({.mishap = sim::Mishap::Refuse, .skip = framesPerRead, .times = sim::Always});
    Read("0", "149", "failed at D100");
    EXPECT_EQ(dialog.GetRows().size(), 100);
    Press(dialog, "write", "failed at D0");
}

TEST_F(RegisterDialog, SavesItsRows)
{
    plc.State()->memory.SetWord("D5", 300);
    Read("5", "5");
    dialogs.ExpectFileDialog(path);
    Click(Child<QPushButton>(dialog, "save"));
    // The first eight bytes are left out of the comparison. After the row count 1, each text has
    // its length in front: 2 for D5, 3 for 300, 16 for the name of the base, and 0 for the empty
    // comment.
    EXPECT_EQ(ReadWholeFile(path, FileBound::Project).value().sliced(8),
              Hex("07 00 00 00 00 00 00 00 5A 55 5A 01 00 00 00 02 44 35 03 33 30 30 10") + "Unsigned decimal" + '\0');
}

TEST_F(RegisterDialog, AsksTwiceBeforeOverwritingAndReportsAFailedSave)
{
    ASSERT_TRUE(WriteFileSafely(path, "old"));
    Read("5", "5");
    // No has to come before Yes: the refusal must leave "old" in the file, and the second round
    // then replaces it.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        dialogs.ExpectFileDialog(path);
        dialogs.ExpectMessage("recipe.zuz", QMessageBox::Yes);
        dialogs.ExpectMessage("will be lost", answer);
        Click(Child<QPushButton>(dialog, "save"));
        EXPECT_EQ(ReadWholeFile(path, FileBound::Project) == "old", answer == QMessageBox::No);
    }
    // The folder does not exist, so no question about overwriting comes up and the save itself
    // fails.
    dialogs.ExpectFileDialog(shell.PathOf("missing/recipe.zuz"));
    Press(dialog, "save", "cannot be saved");
}

TEST_F(RegisterDialog, LoadsOnlyWholeFilesOfDRegisters)
{
    // One row in which the register name is stored with two bytes to a letter and the other texts
    // with one. Its base "?" is not a known name and is kept as it stands.
    const QByteArray good = FileHead + Hex("01 00 00 00 FF FE FF 02 44 00 35 00 01 37 01 3F 00");
    Load(good, "has been loaded");
    const RegisterRows rows{{"D5", 7, "?", ""}};
    EXPECT_EQ(dialog.GetRows(), rows);

    // Each file differs from the good one in one respect: a missing last byte, other letters in
    // the head, a register that is not a D, huge or absent counts, and the values 70000, 12a and
    // none at all. A huge count without rows has to fail as well.
    for (const QByteArray& bad :
         {good.chopped(1), QByteArray(good).replace("ZUZ", "ZIP"), QByteArray(good).replace('D', 'Y'),
          QByteArray(good).replace(8, 4, Hex("FF FF FF 7F")), FileHead + Hex("FF FF FF 7F"), FileHead,
          QByteArray(good).replace(Hex("01 37 01"), Hex("05 37 30 30 30 30 01")),
          QByteArray(good).replace(Hex("01 37 01"), Hex("03 31 32 61 01")),
          QByteArray(good).replace(Hex("01 37 01"), Hex("00 01"))})
        Load(bad, "cannot be loaded");
    // A file with no rows counts as loaded, yet the row for D5 is still there afterwards. Opening
    // its value and committing it without typing must change nothing, not even the unknown base.
    Load(FileHead + Hex("00 00 00 00"), "has been loaded");
    grid.Select(1, CReadWriteDElementsDlg::Value);
    grid.EditCell();
    grid.CommitEdit();
    EXPECT_EQ(dialog.GetRows(), rows);

    // The number of the second register is too large to write. The refusal has to come before the
    // first block, so that D0 is not written either.
    Load(StoreRegisterFile({{"D0", 1}, {"D65536", 2}}), "has been loaded");
    Press(dialog, "write", "no D65536");
    EXPECT_THAT(plc.CommandCodes(), IsEmpty());
}

TEST_F(PlcTool, ClockTakesOnlyARealDateAndDerivesTheWeekday)
{
    // The last 0 is the weekday. It does not fit the date, which lets the test see below that it
    // is worked out anew.
    CDlgRealTimeSet dialog({2024, 2, 29, 13, 5, 9, 0}, shell);
    ShowAndActivate(dialog);
    SaveScreenshot(dialog, "clock-dialog");
    const std::array<const char*, 3> cases[] = {
        {"year", "2023", "between 1 and 28"}, {"year", "2100", "The year"},  {"month", "13", "The month"},
        {"day", "0", "between 1 and 29"},     {"hour", "24", "The hour"},    {"minute", "-1", "The minute"},
        {"second", "60", "The second"},       {"day", "1x", "whole number"},
    };
    // Each field gets its old text back, so that every case has one wrong entry. The year 2023 is
    // valid in itself but leaves February with 28 days, so the message is about the day.
    for (const auto& [name, text, message] : cases) {
        auto& field = Child<QLineEdit>(dialog, name);
        const QString before = field.text();
        field.setText(text);
        Press(dialog, "action", message);
        field.setText(before);
    }
    shell.connects = false;
    dialog.accept();
    // The eight refused entries left no call behind, so the fields are checked before the password
    // is asked for.
    EXPECT_THAT(shell.calls, ElementsAre("VerifyPLCPassword"));
    EXPECT_THAT(plc.CommandCodes(), IsEmpty());

    shell.connects = true;
    plc.RefuseCommand(WriteClock);
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    plc.ClearFaults();
    dialog.accept();
    // Seven words with the high byte first: 07 E8 is 2024, 1D is 29 and 0D is 13. The last is 4,
    // since 29 February 2024 was a Thursday.
    EXPECT_EQ(plc.Requests(WriteClock).last(), Hex("07 E8 00 02 00 1D 00 0D 00 05 00 09 00 04"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(PlcTool, ClockLimitsTheDayArrowsToTheMonth)
{
    const CDlgRealTimeSet dialog({2023, 1, 28}, shell);
    auto& day = Child<QLineEdit>(dialog, "day");
    // In the first round the month goes to February 2023, where the day must stop at 28. In the
    // second it goes to March, where the same key reaches 29.
    for (const char* reached : {"28", "29"}) {
        QTest::keyClick(&Child<QLineEdit>(dialog, "month"), Qt::Key_Up);
        QTest::keyClick(&day, Qt::Key_Up);
        EXPECT_EQ(day.text(), reached);
    }
}

TEST_F(PlcTool, ClockClosesWhileAFieldHasTheFocus)
{
    std::optional<CDlgRealTimeSet> dialog(std::in_place, __PLC_ReadClock_Out_struct{2024, 2, 29}, shell);
    ShowAndActivate(*dialog);
    Child<QLineEdit>(*dialog, "month").setFocus();
    ASSERT_TRUE(WaitUntil([&] { return Child<QLineEdit>(*dialog, "month").hasFocus(); }));
    // Nothing is expected after this line. The test is that the dialog can be destroyed while its
    // field still has the focus, when Qt may send focus events to a window that is being taken
    // down.
    dialog.reset();
}

// Flattens a report to one line per entry, with special modules last. The test below relies on
// that order when it looks at the last line.
QStringList Lines(const CPLCInfoReport& report)
{
    QStringList lines;
    for (const tagInfoGroup& group : report.GetGroups()) {
        for (const auto& [name, value] : group.items)
            lines << name + '=' + value;
    }
    for (const auto& modules : {report.GetIOModules(), report.GetSpecialModules()}) {
        for (const QStringList& row : modules)
            lines << row.join('|');
    }
    return lines;
}

TEST(PlcInformation, IsDecodedWithThePlcsOwnDescriptionOrElseCalledUnknown)
{
    // std::bit_cast compiles only while these 38 words are exactly as large as tagPLCInfo. Some
    // entries can be followed by hand: 1234 becomes version 1.23.4, 236 becomes 23.6V, and 0x2818
    // holds 0x28 = 40 inputs and 0x18 = 24 outputs.
    std::array<quint16, 38> words{0x8C44, 1234, 2, 1, 16, 1, 999, 236, 5, 3, 9, 1, 0, 0, 0x2818, 0, 0, 0x230C};
    words[25] = 2;
    words[26] = 0x8014;
    words[30] = 0x5003;
    words[34] = 0xFFFF;
    CDlgPLCInfo dialog(std::bit_cast<tagPLCInfo>(words));
    ShowAndActivate(dialog);
    SaveScreenshot(dialog, "plc-information");
    const QStringList known = Lines(CPLCInfoReport(std::bit_cast<tagPLCInfo>(words)));
    EXPECT_THAT(known, IsSupersetOf({"Series=RI2D", "Version=1.23.4", "Longest scan time=9ms", "Voltage=23.6V",
                                     "System error=The watchdog time was exceeded", "Run error=Unknown error",
                                     "Main module inputs=40", "Main module outputs=24", "Board type=RI2D-CAN-BD",
                                     "Protocol=MODBUS", "Baud rate=19200", "Data bits=8", "Parity=", "Stop bits=1",
                                     "0|RI2D-0008ERN|0|8|A05", "1|Module fault|*|*|*"}));
    EXPECT_TRUE(known.last().endsWith("|0|8|A12"));

    // Only the series changes. The serial number needs no description and is still decoded, from
    // the low word 2 and the high word 1: 65536 + 2 = 65538. Errors and modules become unknown,
    // and voltage, battery and baud rate are left out.
    words[0] = 0x0001;
    const QStringList unknown = Lines(CPLCInfoReport(std::bit_cast<tagPLCInfo>(words)));
    EXPECT_THAT(unknown,
                IsSupersetOf({"Series=Unknown main module", "Serial number=65538", "System error=Unknown error",
                              "Run state=Unknown state", "0|Unknown module|*|*|*"}));
    EXPECT_THAT(unknown.filter(QRegularExpression("Voltage|Battery|Baud")), IsEmpty());
}

} // namespace
