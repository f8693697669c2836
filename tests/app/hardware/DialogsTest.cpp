/*
 * Drives the settings dialogs of the hardware editor without a user. A test fills a record, opens
 * a dialog on it, sets child widgets by their object names, calls accept() or reject() and then
 * looks at the record. A refused accept() leaves the dialog's result at Rejected and its fields as
 * typed, so several tests correct one entry and accept again on the same dialog. CDialogScript
 * answers the message boxes, so an expectation has to be queued before the call that raises its
 * message. The pulse output tests also give the dialog a scripted register memory that counts
 * reads, notes the size of each write and can fail a chosen read.
 */
#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/forms/NumberField.h"
#include "app/hardware/forms/ports/PortDialogs.h"
#include "app/hardware/main/PulseOutputDialog.h"
#include "app/hardware/network/LinkStationDialogs.h"
#include "app/services/Prompts.h"
#include "platform/Program.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

template <typename Widget = QWidget>
Widget& Field(QWidget& dialog, const QString& name)
{
    return Child<Widget>(dialog, name);
}

// Fills the row from column 0 on. Cells past the end of the list keep their text, so clearing a
// row takes one empty string per column. Grid row 1 holds the first station, which the dialogs'
// messages call row 0.
void SetRow(CVSFlexGrid& grid, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column)
        grid.SetText(row, column, cells[column]);
}

} // namespace

// The parity list has no entry for code 1: entries 1 and 2 stand for codes 2 and 3. A box that is
// unticked clears its value as well as its flag, so Value2 goes from 77 to 0.
TEST(FreedomDialog, WritesOnlyWhatItAcceptsAndIgnoresUntickedValues)
{
    CDialogScript dialogs;
    tagFreedomSet record;
    record.Parity = 3;
    record.Flag2 = true;
    record.Value2 = 77;
    CFreedomSet dialog(record);
    EXPECT_EQ(Field<QComboBox>(dialog, "parity").currentIndex(), 2) << "parity code 3 is the third entry";
    Field<QComboBox>(dialog, "parity").setCurrentIndex(1);
    Field<QCheckBox>(dialog, "endCharacter").setChecked(false);
    Field<QComboBox>(dialog, "dataBits").setCurrentIndex(1);
    Field<QComboBox>(dialog, "parity").setCurrentIndex(0);
    // The handler runs while dialog.accept() waits on the modal box, so it has to close the box
    // itself.
    dialogs.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.text().startsWith("Seven data bits need a parity bit"));
        EXPECT_EQ(box.windowTitle(), ProductName) << "a refusal of the hardware is titled with the program's name";
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        box.accept();
    });
    dialog.accept();
    EXPECT_EQ(record.Parity, 3) << "a refusal writes nothing";

    // Seven data bits are still chosen from the refused attempt, so changing the parity alone is
    // enough to pass.
    Field<QComboBox>(dialog, "parity").setCurrentIndex(1);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(record.Parity, 2);
    EXPECT_EQ(record.DataBits, 1);
    EXPECT_FALSE(record.Flag2);
    EXPECT_EQ(record.Value2, 0);
}

// A stored code without a list entry shows as index -1. If accept() wrote that index back, opening
// the dialog and pressing OK would lose the 254.
TEST(FreedomDialog, KeepsABaudThatItsListLacks)
{
    tagFreedomSet record;
    record.Baud = 254;
    CFreedomSet dialog(record);
    EXPECT_EQ(Field<QComboBox>(dialog, "baudRate").currentIndex(), -1);
    dialog.accept();
    EXPECT_EQ(record.Baud, 254);
}

TEST(PortDialogs, KeepAParityCodeThatTheListLacks)
{
    tagFreedomSet freedom;
    freedom.Parity = 1;
    CFreedomSet freedomDialog(freedom);
    EXPECT_EQ(Field<QComboBox>(freedomDialog, "parity").currentIndex(), -1);
    freedomDialog.accept();
    EXPECT_EQ(freedom.Parity, 1);

    tagModbusSet modbus;
    modbus.Parity = 1;
    CModbusSet modbusDialog(modbus);
    EXPECT_EQ(Field<QComboBox>(modbusDialog, "parity").currentIndex(), -1);
    modbusDialog.accept();
    EXPECT_EQ(modbus.Parity, 1);

    // An unknown code is kept only until the user chooses: code 3 shows at index 2, and choosing
    // index 1 stores code 2.
    freedom.Parity = 3;
    CFreedomSet oddDialog(freedom);
    EXPECT_EQ(Field<QComboBox>(oddDialog, "parity").currentIndex(), 2);
    Field<QComboBox>(oddDialog, "parity").setCurrentIndex(1);
    oddDialog.accept();
    EXPECT_EQ(freedom.Parity, 2);
}

TEST(ModbusDialog, KeepsAStationThatItsListLacks)
{
    tagModbusSet record;
    record.Station = 200;
    CModbusSet dialog(record);
    dialog.accept();
    EXPECT_EQ(record.Station, 200) << "a station the user did not touch goes back as it came";
}

TEST(ModbusDialog, RefusesImpossibleFramesAndLimits)
{
    CDialogScript dialogs;
    tagModbusSet record;
    CModbusSet dialog(record);
    dialog.SetRoleOpen(true);
    Field<QComboBox>(dialog, "stopBits").setCurrentIndex(1);
    dialogs.ExpectMessage("only with one stop bit");
    dialog.accept();
    EXPECT_EQ(record.StopBits, 0);

    Field<QComboBox>(dialog, "stopBits").setCurrentIndex(0);
    auto& role = Field<QComboBox>(dialog, "role");
    role.setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends for a user's choice, so the test
    // sends it. The dialog enables the timeout field in answer.
    emit role.activated(1);
    ASSERT_TRUE(Field(dialog, "timeout").isEnabled());
    Field<QLineEdit>(dialog, "timeout").setText("4");
    dialogs.ExpectMessage("from 5 to 65535 ms");
    dialog.accept();
    // The entries are put right one at a time: 4 was one below the shortest timeout, and 101 is
    // one above the most retries. Role 1 and timeout 500 are acceptable by now, yet the record
    // still equals a default one, because writing waits for the last check.
    Field<QLineEdit>(dialog, "timeout").setText("500");
    Field<QLineEdit>(dialog, "retries").setText("101");
    dialogs.ExpectMessage("from 0 to 100");
    dialog.accept();
    EXPECT_EQ(record, tagModbusSet()) << "nothing until every entry passes";

    Field<QLineEdit>(dialog, "retries").setText("3");
    dialog.accept();
    EXPECT_EQ(record.Mode, 1);
    EXPECT_EQ(record.Limit1, 500);
    EXPECT_EQ(record.Limit2, 3);
}

TEST(LinkDialog, KeepsATableOnlyWhenItPassesTheCheck)
{
    CDialogScript dialogs;
    tagVODuruSet record;
    record.OwnStation = 0;
    CVODuruSet dialog(record, LinkWindow::SerialLow(1, "VA1R"));
    EXPECT_EQ(Field<QLabel>(dialog, "linkWindow").text(), "Link registers: D3000 to D3255");
    SetRow(dialog.Grid(), 1, {"1", "3000", "3009", "3010", "3019"});
    // 3005 to 3012 cuts into both ranges of the first station, 3000 to 3009 and 3010 to 3019. Rows
    // are counted from 0 in the message, so grid row 2 is its row 1.
    SetRow(dialog.Grid(), 2, {"2", "3005", "3012", "3030", "3039"});
    dialogs.ExpectMessage("row 1 overlaps a range of row 0");
    dialog.accept();
    EXPECT_TRUE(record.Stations.empty());

    // A row emptied in full counts as unused. The remaining one is stored as offsets from the
    // window's first register, so 3010 to 3019 becomes 10 to 19.
    SetRow(dialog.Grid(), 2, {"", "", "", "", ""});
    dialog.accept();
    EXPECT_EQ(record.Stations, (std::vector<tagVODuruStation>{{1, 0, 9, 10, 19}}));
    EXPECT_EQ(record.OwnStation, 0);
}

TEST(LinkDialog, AnotherOwnStationEmptiesTheTableAndDefaultChangesNothingYet)
{
    tagVODuruSet record;
    record.OwnStation = 0;
    record.Stations = {{1, 0, 9, 10, 19}};
    {
        CVODuruSet dialog(record, 3000);
        // Default locks the grid and the link value in the dialog, but the record waits for
        // accept(), so reject() leaves its one station in place.
        Click(Field(dialog, "defaults"));
        EXPECT_FALSE(dialog.Grid().IsEditable());
        EXPECT_FALSE(Field(dialog, "linkValue").isEnabled());
        dialog.reject();
    }
    EXPECT_EQ(record.Stations.size(), 1U);

    CVODuruSet dialog(record, 3000);
    auto& own = Field<QComboBox>(dialog, "ownStation");
    // Entry 4 stores station 3, one less than its position. An own station other than 0 keeps no
    // table, so the stored station goes too.
    own.setCurrentIndex(4);
    emit own.activated(4);
    dialog.accept();
    EXPECT_EQ(record.OwnStation, 3);
    EXPECT_TRUE(record.Stations.empty());
}

TEST(CanLinkDialog, ChecksTheLinkValueBeforeItWritesAnything)
{
    CDialogScript dialogs;
    tagCanVODuru record;
    record.OwnStation = 0;
    CDlgCanVODuruSet dialog(record, "VI1Z");
    EXPECT_EQ(Field<QLabel>(dialog, "linkWindow").text(), "Link registers: D3500 to D3755");
    // 3500 to 3599 is 100 registers, the longest range that passes. The row is sound, so a dialog
    // that stored its table before checking the link value would fail the comparison of the whole
    // record below.
    SetRow(dialog.Grid(), 1, {"1", "3500", "3599", "3600", "3699"});
    TypeOver(Field(dialog, "linkValue"), "300");
    dialogs.ExpectMessage("from 10 to 200");
    dialog.accept();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(record, tagCanVODuru{0}) << "a refused link value changes nothing";

    TypeOver(Field(dialog, "linkValue"), "50");
    dialog.accept();
    EXPECT_EQ(record.Stations, (std::vector<tagVODuruStation>{{1, 0, 99, 100, 199}}));
    EXPECT_EQ(record.LinkValue, 50);
}

TEST(CanLinkDialog, RefusesALongRangeAndKeepsNoRowsOfAStationThatDoesNotLead)
{
    CDialogScript dialogs;
    tagCanVODuru record;
    record.OwnStation = 0;
    record.Stations = {{1, 0, 9, 10, 19}};
    CDlgCanVODuruSet dialog(record, "DA2R");
    EXPECT_EQ(Field<QLabel>(dialog, "linkWindow").text(), "Link registers: D7500 to D7755");
    EXPECT_EQ(dialog.Grid().GetText(1, 2), "7509");
    // Both ends count, so 7500 to 7600 is 101 registers, one more than a range may have.
    SetRow(dialog.Grid(), 1, {"1", "7500", "7600", "7601", "7610"});
    dialogs.ExpectMessage("100");
    dialog.accept();
    EXPECT_TRUE(dialogs.Finished());

    auto& own = Field<QComboBox>(dialog, "ownStation");
    own.setCurrentIndex(4);
    emit own.activated(4);
    // This row names a station but no registers. Own station 3 does not lead, so the table is
    // dropped and the empty cells are not read as numbers.
    SetRow(dialog.Grid(), 1, {"1", "", "", "", ""});
    dialog.accept();
    EXPECT_EQ(record.OwnStation, 3);
    EXPECT_TRUE(record.Stations.empty()) << "no empty cell becomes an offset";
}

TEST(EthernetLinkDialog, ReadsEachStationsAddressAndEmptiesTheTableWithoutAnOwnStation)
{
    CDialogScript dialogs;
    tagETHVODuruSet record;
    record.OwnStation = 0;
    CDlgETHVODuruSet dialog(record);
    // An address may end in 255, as here. The one made of four 255s in the next row is refused,
    // and the refusal keeps the sound first row out of the record as well.
    SetRow(dialog.Grid(), 1, {"1", "7500", "7509", "7510", "7519", "192.168.1.255"});
    SetRow(dialog.Grid(), 2, {"2", "7520", "7529", "7530", "7539", "255.255.255.255"});
    dialogs.ExpectMessage("2");
    dialog.accept();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_TRUE(record.Stations.empty());

    SetRow(dialog.Grid(), 2, {"2", "7520", "7529", "7530", "7539", "10.0.0.010"});
    dialog.accept();
    ASSERT_EQ(record.Stations.size(), 2U);
    EXPECT_EQ(record.Stations[0], (tagETHVODuruStation{1, {192, 168, 1, 255}, 0, 9, 10, 19}));
    EXPECT_EQ(record.Stations[1].Address, (IpOctets{10, 0, 0, 8})) << "a leading zero reads octal";

    CDlgETHVODuruSet again(record);
    auto& own = Field<QComboBox>(again, "ownStation");
    own.setCurrentIndex(0);
    emit own.activated(0);
    again.accept();
    EXPECT_EQ(record.OwnStation, tagETHVODuruSet::NoStation);
    EXPECT_TRUE(record.Stations.empty());
}

TEST(LinkDialogs, SayWhichStationsOfTheProjectTheirTablesCannotHold)
{
    // The dialog is shown first, because isVisible() is false for a child of a window that is not
    // on screen. A missing label and a hidden one both give an empty string.
    const auto droppedNote = [](QDialog& dialog) {
        ShowAndActivate(dialog);
        auto* dropped = dialog.findChild<QLabel*>("droppedStations");
        return dropped && dropped->isVisible() ? dropped->text() : QString();
    };
    // Serves both record types, whose stations take the same five numbers. The stations share
    // their registers, which the overlap check would refuse, so these dialogs are shown but not
    // accepted.
    const auto listing = [](auto record, quint16 count) {
        record.OwnStation = 0;
        for (quint16 station = 1; station <= count; ++station)
            record.Stations.push_back({station, 0, 9, 10, 19});
        return record;
    };
    const QString tooMany = "17 stations, but the table holds 16";

    tagCanVODuru can = listing(tagCanVODuru(), 17);
    CDlgCanVODuruSet canDialog(can, "VI1Z");
    EXPECT_TRUE(droppedNote(canDialog).contains(tooMany)) << droppedNote(canDialog).toStdString();
    SaveScreenshot(canDialog, "hardware-can-link-too-many-stations");
    tagCanVODuru canFits = listing(tagCanVODuru(), 1);
    CDlgCanVODuruSet canFitsDialog(canFits, "VI1Z");
    EXPECT_EQ(droppedNote(canFitsDialog), QString());

    tagVODuruSet serial = listing(tagVODuruSet(), 17);
    CVODuruSet serialDialog(serial, 3000);
    EXPECT_TRUE(droppedNote(serialDialog).contains(tooMany)) << droppedNote(serialDialog).toStdString();
    SaveScreenshot(serialDialog, "hardware-serial-link-too-many-stations");
    tagVODuruSet serialFits = listing(tagVODuruSet(), 16);
    CVODuruSet serialFitsDialog(serialFits, 3000);
    EXPECT_EQ(droppedNote(serialFitsDialog), QString());
}

TEST(EthernetLinkDialog, TypesAnAddressThroughItsMask)
{
    tagETHVODuruSet record;
    record.OwnStation = 0;
    CDlgETHVODuruSet dialog(record);
    ShowAndActivate(dialog);
    CVSFlexGrid& grid = dialog.Grid();
    grid.SetText(3, 5, "10.1.1.1");
    // Edits the address cell as a user does: open the editor, type from the start of the mask,
    // commit. ASSERT_NE leaves only the lambda, so the test itself would go on after a failure.
    const auto type = [&grid](int row, const QString& keys) {
        grid.Select(row, 5);
        grid.EditCell();
        auto* editor = qobject_cast<QLineEdit*>(grid.GetEditor());
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->inputMask().startsWith("###.###.###.###"));
        editor->setCursorPosition(0);
        QTest::keyClicks(editor, keys);
        grid.CommitEdit();
    };
    type(1, "192.168.1.5");
    EXPECT_EQ(grid.GetText(1, 5), "192.168.1.5");
    type(2, "");
    EXPECT_EQ(grid.GetText(2, 5), "") << "an untouched mask leaves the cell empty";
    type(3, "");
    EXPECT_EQ(grid.GetText(3, 5), "10.1.1.1") << "an address that was there fills the mask part by part";
    // A typed dot moves on to the mask's next part. Typing stops after two parts, and the mask's
    // own dots stay in the text, hence "7.8..".
    type(4, "7.8");
    EXPECT_EQ(grid.GetText(4, 5), "7.8..");
    EXPECT_FALSE(CStationTable::ParseAddress(grid.GetText(4, 5))) << "a part left empty is no address";
}

namespace {

/// A PLC's D registers, as far as the dialog reaches them.
class CScriptedRegisters : public IRegisterLink
{
public:
    bool Connect() override { return connects; }
    // Runs the hook first, so a test can act in the middle of a read. The counter goes up for
    // failed calls too. A register that was not set reads as 0, because memory[number] creates it.
    std::optional<std::vector<quint16>> Read(int first, int count) override
    {
        if (meanwhile)
            meanwhile();
        if (failReadAt == reads++)
            return std::nullopt;
        std::vector<quint16> words;
        for (int number = first; number < first + count; ++number)
            words.push_back(memory[number]);
        return words;
    }
    // Notes the number of words in the request, then stores them where a later Read() finds them.
    bool Write(const std::vector<std::pair<int, quint16>>& words) override
    {
        requests.push_back(static_cast<int>(words.size()));
        for (const auto& [number, value] : words)
            memory[number] = value;
        return true;
    }

    bool connects = true;
    /// What the user does while the call waits.
    std::function<void()> meanwhile;
    int reads = 0;
    // Number of the read that fails, counted from 0 since the last reset of reads. With 2, two
    // calls succeed and the third fails; -1 matches no call.
    int failReadAt = -1;
    std::map<int, quint16> memory;
    std::vector<int> requests;
};

// The fixture's members outlive the test body, so dialogs built there can hold references to the
// link and the prompts.
class PulseOutputDialog : public ::testing::Test
{
protected:
    CScriptedRegisters plc;
    CMessagePrompts prompts;
    CDialogScript dialogs;
};

} // namespace

TEST_F(PulseOutputDialog, ChecksTheFirstRegisterOfEntry0Only)
{
    tagPulseOutput entry;
    const std::vector<std::pair<QString, QString>> cases = {
        {"", "Enter the first register"}, {"D25A0", "is no D register"}, {"D9000", "beyond the PLC's registers"}};
    // 7999 is the last D register in these tests, which puts D9000 beyond the PLC. Rejected is
    // also what a new QDialog reports, so it shows here that accept() did not go through.
    for (const auto& [text, message] : cases) {
        CQL2VHSOConfigDlg dialog(0, entry, 7999, plc, prompts);
        Field<QLineEdit>(dialog, "firstRegister").setText(text);
        dialogs.ExpectMessage(message);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << text.toStdString();
    }
    CQL2VHSOConfigDlg lower(0, entry, 7999, plc, prompts);
    Field<QLineEdit>(lower, "firstRegister").setText("d2500");
    lower.accept();
    EXPECT_EQ(entry.DRegister, "d2500");

    // Entry 3 has an empty register and still passes, because its field is read-only and its block
    // follows from entry 0.
    tagPulseOutput third;
    third.DRegister.clear();
    CQL2VHSOConfigDlg other(3, third, 7999, plc, prompts);
    EXPECT_TRUE(Field<QLineEdit>(other, "firstRegister").isReadOnly());
    EXPECT_FALSE(Field(other, "transferOff").isEnabled()) << "the short form edits neither block nor transfer";
    other.accept();
    EXPECT_EQ(other.result(), QDialog::Accepted) << "only entry 0 is checked";
}

TEST_F(PulseOutputDialog, EveryNumberOfTheHardwareDialogsRefusesAnEmptyFieldAsOneOutsideItsRange)
{
    tagPulseOutput entry;
    tagFreedomSet freedom;
    tagModbusSet modbus;
    tagCanVODuru link;
    link.LinkValue = 20;
    // Each case builds its dialog anew for each of the three texts, so one refusal cannot affect
    // the next. The makers capture the records by reference, which lets the comparisons at the end
    // show that none of the fifteen attempts wrote anything.
    const struct
    {
        const char* field;
        const char* message;
        std::function<std::unique_ptr<QDialog>()> open;
    } cases[] = {
        {"maxSpeed", "from 0 to 200000",
         [&] { return std::make_unique<CQL2VHSOConfigDlg>(0, entry, 7999, plc, prompts); }},
        {"creepSpeed", "from 0 to 65535",
         [&] { return std::make_unique<CQL2VHSOConfigDlg>(3, entry, 7999, plc, prompts); }},
        {"characterTimeoutValue", "from 0 to 65535", [&] { return std::make_unique<CFreedomSet>(freedom); }},
        {"retries", "from 0 to 100", [&] { return std::make_unique<CModbusSet>(modbus); }},
        {"linkValue", "from 10 to 200", [&] { return std::make_unique<CDlgCanVODuruSet>(link, "VI1Z"); }},
    };
    for (const auto& attempt : cases) {
        for (const char* typed : {"", " ", "-"}) {
            const std::unique_ptr<QDialog> dialog = attempt.open();
            Field<QLineEdit>(*dialog, attempt.field).setText(typed);
            dialogs.ExpectMessage(attempt.message);
            dialog->accept();
            EXPECT_TRUE(dialogs.Finished()) << attempt.field << " '" << typed << "'";
            EXPECT_EQ(dialog->result(), QDialog::Rejected) << attempt.field << " '" << typed << "'";
        }
    }
    EXPECT_EQ(entry, tagPulseOutput());
    EXPECT_EQ(freedom, tagFreedomSet());
    EXPECT_EQ(modbus, tagModbusSet());
    EXPECT_EQ(link.LinkValue, 20);
}

TEST_F(PulseOutputDialog, ProposesTheDefaultForAFirstRegisterThatOkWouldRefuse)
{
    for (const char* first : {"", "M5", "D25A0", "D9000"}) {
        tagPulseOutput entry;
        entry.DRegister = first;
        // The constructor puts D2000 into the field but not into the record, so cancelling keeps
        // even a wrong register and OK replaces it.
        CQL2VHSOConfigDlg dialog(0, entry, 7999, plc, prompts);
        EXPECT_EQ(Field<QLineEdit>(dialog, "firstRegister").text(), "D2000") << first;
        EXPECT_EQ(entry.DRegister, first) << "nothing changes before OK";
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << first;
        EXPECT_EQ(entry.DRegister, "D2000");
    }
    tagPulseOutput kept;
    kept.DRegister = "d2500";
    CQL2VHSOConfigDlg dialog(0, kept, 7999, plc, prompts);
    EXPECT_EQ(Field<QLineEdit>(dialog, "firstRegister").text(), "d2500") << "a sound register is shown as it stands";
}

TEST_F(PulseOutputDialog, DefaultThenCancelChangesNothing)
{
    tagPulseOutput entry;
    entry.Param1 = 1000;
    entry.StartInput = 8;
    const tagPulseOutput before = entry;
    CQL2VHSOConfigDlg dialog(5, entry, 7999, plc, prompts);
    auto& start = Field<QComboBox>(dialog, "startInput");
    EXPECT_EQ(start.itemText(start.count() - 1), "SM349");
    EXPECT_EQ(start.currentIndex(), 8);
    Click(Field(dialog, "defaults"));
    EXPECT_EQ(Field<QLineEdit>(dialog, "maxSpeed").text(), "200000");
    dialog.reject();
    EXPECT_EQ(entry, before);

    // The rejected dialog still holds its default values, so the acceleration time is the one
    // entry out of range.
    Field<QLineEdit>(dialog, "accelTime").setText("0");
    dialogs.ExpectMessage("from 1 to 5000");
    dialog.accept();
    EXPECT_EQ(entry, before);
}

// Entry 3 can be confirmed with a wrong register, so the transfer has to check it for itself. Both
// directions must stop before the link is used: no write request and no read.
TEST_F(PulseOutputDialog, NoEntrysProfileGoesToTheRegistersOfAnEmptyOrWrongFirstRegister)
{
    for (const char* first : {"", "M5", "D99999"}) {
        tagPulseOutput entry;
        entry.DRegister = first;
        CQL2VHSOConfigDlg dialog(3, entry, 7999, plc, prompts);
        dialogs.ExpectMessage("D");
        dialog.WriteToPlc();
        dialogs.ExpectMessage("D");
        dialog.ReadFromPlc();
    }
    EXPECT_TRUE(plc.requests.empty());
    EXPECT_EQ(plc.reads, 0);
}

TEST_F(PulseOutputDialog, NeitherClosesNorChangesWhileThePlcIsRead)
{
    tagPulseOutput entry;
    entry.DRegister = "D2000";
    CQL2VHSOConfigDlg dialog(0, entry, 7999, plc, prompts);
    dialog.show();
    bool closable = false;
    // Runs inside each of the reads and tries to close the dialog both ways. The |= keeps a
    // success from any of them, so a later call cannot hide it.
    plc.meanwhile = [&] {
        dialog.reject();
        dialog.accept();
        closable |= dialog.isHidden() || Field(dialog, "accelTime").isEnabled();
    };
    dialogs.ExpectMessage("has been read");
    dialog.ReadFromPlc();
    EXPECT_FALSE(closable);
    EXPECT_TRUE(Field(dialog, "accelTime").isEnabled()) << "the fields come back afterwards";
}

TEST_F(PulseOutputDialog, ReadsAndWritesTheProfileInItsRegisterLayout)
{
    tagPulseOutput entry;
    entry.DRegister = "D2000";
    // A step takes five words: the kind, then two 32-bit values with the low word first. Here that
    // gives kind 3, 16 + 1 * 65536 = 65552 and 0 + 2 * 65536 = 131072.
    const std::array<quint16, 5> first = {3, 16, 1, 0, 2};
    for (int word = 0; word < 5; ++word)
        plc.memory[2000 + word] = first[word];
    // Step 99 starts at 2000 + 99 * 5 = 2495. Its last word, at 2499, is the high half of ValueB,
    // which makes the number negative.
    plc.memory[2495] = 1;
    plc.memory[2499] = 0xFFFF;
    CQL2VHSOConfigDlg dialog(0, entry, 7999, plc, prompts);
    EXPECT_FALSE(Field(dialog, "steps").isVisible()) << "the profile stays hidden";
    dialogs.ExpectMessage("has been read");
    dialog.ReadFromPlc();
    EXPECT_EQ(plc.reads, 5);
    EXPECT_EQ(dialog.Steps()[0], (tagPulseStep{3, 65552, 131072}));
    EXPECT_EQ(dialog.Steps()[99].ValueB, static_cast<qint32>(0xFFFF0000));
    EXPECT_EQ(dialog.StepGrid().GetText(1, 2), "65552");

    plc.memory.clear();
    dialogs.ExpectMessage("has been written");
    dialog.WriteToPlc();
    // 100 steps of five words are 500 registers, written as 25 requests of 20 words. The read
    // above took them in five calls.
    EXPECT_EQ(plc.requests, std::vector<int>(25, 20));
    EXPECT_EQ(plc.memory[2000], 3);
    EXPECT_EQ(plc.memory[2001], 16);
    EXPECT_EQ(plc.memory[2002], 1);
    EXPECT_EQ(plc.memory[2004], 2);
    EXPECT_EQ(plc.memory[2499], 0xFFFF);

    // The counter still stands at 5 from the first read, so it has to go back to 0 before
    // failReadAt can pick the third call. Step 99 held kind 1 until now and ends as a default
    // step, so a broken read does not leave old values behind the new ones.
    plc.reads = 0;
    plc.failReadAt = 2;
    dialogs.ExpectMessage("could not be read");
    dialog.ReadFromPlc();
    EXPECT_EQ(dialog.Steps()[0].Kind, 3) << "what was read before stays";
    EXPECT_EQ(dialog.Steps()[99], tagPulseStep());
    EXPECT_TRUE(Field(dialog, "defaults").isEnabled());
}

TEST(PortDialogs, AClickBesideTheFieldsTakesTheFocusFromTheOneBeingEdited)
{
    tagFreedomSet freedom;
    tagModbusSet modbus;
    CFreedomSet freedomDialog(freedom);
    CModbusSet modbusDialog(modbus);
    for (QDialog* dialog : {static_cast<QDialog*>(&freedomDialog), static_cast<QDialog*>(&modbusDialog)}) {
        ShowAndActivate(*dialog);
        auto& field = *dialog->findChild<CNumberField*>();
        // A number field may belong to an option that is off, and a disabled widget takes no
        // focus. The click at (2, 2) lands on the dialog's margin, beside the fields.
        field.setEnabled(true);
        field.setFocus();
        ASSERT_TRUE(field.hasFocus());
        QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(field.hasFocus()) << dialog->windowTitle().toStdString();
        dialog->hide();
    }
}
