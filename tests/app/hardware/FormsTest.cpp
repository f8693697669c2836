/*
 * Opens the module forms of the hardware editor on a project built from fake services, works them
 * like a user and checks the configuration behind them. Unlike the dialogs, a form writes to the
 * project as soon as a control is used, and the fake's projectModified flag shows whether it did.
 * FormTest owns services, document and form; ModuleForm adds a catalogue module first and keeps
 * its index. Dialogs and messages that a click opens are scripted before the click. The last tests
 * go over many modules at once: showing a form must leave the stored bytes as they were, and
 * extreme stored values must not keep a form from opening.
 */
#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/HardwareEditor.h"
#include "app/hardware/boards/SerialBoardForms.h"
#include "app/hardware/document/HDSetDoc.h"
#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/forms/NumberField.h"
#include "app/hardware/forms/ports/PortDialogs.h"
#include "app/hardware/io/IOModuleForm.h"
#include "app/hardware/list/ModuleProView.h"
#include "app/hardware/main/MainModuleForm.h"
#include "app/hardware/main/PulseOutputDialog.h"
#include "app/hardware/motion/HighSpeedCounterForm.h"
#include "app/hardware/motion/PulseGeneratorForm.h"
#include "app/hardware/motion/PulseOutputBoardForm.h"
#include "app/hardware/network/CanBoardForms.h"
#include "app/hardware/network/EthernetForm.h"
#include "app/hardware/network/LinkStationDialogs.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Archive.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <limits>
#include <set>

namespace {

/// One form of the open project's hardware, shown as the editor shows it.
template <typename Form>
class FormTest : public ::testing::Test
{
protected:
    explicit FormTest(quint16 model = 0xA004) : fake(model), document(fake.services) {}

    // Builds the form, lets it fill its controls and shows it, since visibility and focus can be
    // tested only on a window that is on screen. A second call makes the new form before the old
    // one is destroyed, and references to the old form's widgets end there. Index 0 is the main
    // module.
    Form& Open(int moduleIndex = 0)
    {
        form = std::make_unique<Form>(document, moduleIndex);
        form->OnInitialUpdate();
        form->resize(1000, 700);
        ShowAndActivate(*form);
        return *form;
    }

    template <typename Widget = QWidget>
    Widget& Field(const QString& name)
    {
        return Child<Widget>(*form, name);
    }

    // setCurrentIndex() alone does not emit activated(), the signal of a user's choice, so the
    // form would not store anything.
    void Choose(const QString& list, int index)
    {
        auto& combo = Field<QComboBox>(list);
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }

    CHDSetData& Hardware() { return *document.GetHDSetData(); }
    tagProjectPro& Pro() { return *Hardware().GetProjectPro(); }
    // Looks the model up in the three catalogue families, appends it to the project and returns
    // its index, the last one. An unknown name throws, so a misspelt model ends the test at once
    // and does not leave it working on some other module.
    int AddModule(const QString& model)
    {
        for (const auto& family : {fake.GetHDSetQueryer()->GetIOModule(), fake.GetHDSetQueryer()->GetSpecialModule(),
                                   fake.GetHDSetQueryer()->GetCardModule()}) {
            for (const tagModule& module : family) {
                if (module.TypeName == model) {
                    Hardware().AddModule(module);
                    return Hardware().GetModuleCount() - 1;
                }
            }
        }
        throw std::runtime_error("no model " + model.toStdString());
    }

    // The order matters: the document takes its services from fake, and the form works on the
    // document. Members are destroyed in reverse, so the form goes before the document and the
    // document before the services.
    CFakeServices fake;
    CQLHDSetDoc document;
    std::unique_ptr<Form> form;
    CDialogScript dialogs;
};

/// A module added to the project and shown in its form, with the module's record at hand.
template <typename Form>
class ModuleForm : public FormTest<Form>
{
protected:
    // index is set before Open() uses it, so Module() works as soon as the form is up.
    void OpenModel(const QString& model) { this->Open(index = this->AddModule(model)); }

    /// Types into a field and leaves it, as a user does with the tab key.
    void Enter(const QString& name, const QString& text)
    {
        TypeOver(this->Field(name), text);
        QTest::keyClick(&this->Field(name), Qt::Key_Tab);
    }

    // Looks the record up again on each call, because adding a module may move the list's
    // elements. The index is -1 until a module has been added, and Module() must not be called
    // before that.
    tagModule& Module() { return (*this->Hardware().GetHDsetProAddr())[static_cast<std::size_t>(index)]; }

    int index = -1;
};

using MainModuleForm = FormTest<CQLHDSetView>;

} // namespace

TEST_F(MainModuleForm, ShowsTheFiltersOfTheInputsThatTheModuleHas)
{
    Open();
    EXPECT_TRUE(Field("filterX10").isVisible()) << "14 inputs reach X15";
    EXPECT_EQ(Field<QLabel>("filterX0Label").text(), "X00 - X07: ");
    EXPECT_EQ(Field<QLabel>("filterX10Label").text(), "X10 - X15: ");
    EXPECT_FALSE(Field("filterX20").isVisible());
    EXPECT_FALSE(Field("filterX40").isVisible());
    EXPECT_FALSE(Field("pulseOutputs").isVisible()) << "no pulse outputs on this series";

    auto& run = Field<QComboBox>("runInput");
    // Inputs are numbered in octal: 14 inputs run from X0 to X15, and position 9 is X11. SM17
    // follows them as the fifteenth entry, at index 14, and is stored under a code of its own.
    EXPECT_EQ(run.count(), 15);
    EXPECT_EQ(run.itemText(9), "X11");
    Click(Field("runInputOff"));
    EXPECT_TRUE(run.isEnabled());
    Choose("runInput", 14);
    EXPECT_EQ(Pro().RunInput, tagProjectPro::RunInputSM17);
    // The filter is stored as its list position. Default puts it back to position 4, which the
    // list shows as 12.8.
    Choose("filterX0", 2);
    EXPECT_EQ(Pro().FilterX0, 2);

    Click(Field("defaults"));
    EXPECT_EQ(Pro().FilterX0, 4);
    EXPECT_EQ(Field<QComboBox>("filterX0").currentText(), "12.8");
    EXPECT_TRUE(Pro().RunInputOff);
    EXPECT_TRUE(fake.projectModified);
}

TEST_F(MainModuleForm, ChoosesTheOutputsThatKeepTheirStateAndThePortProtocols)
{
    Open();
    Click(Field("outputsTicked"));
    EXPECT_TRUE(Pro().OutputMode2);
    EXPECT_TRUE(Field("keepY0").isEnabled());
    EXPECT_TRUE(Field("keepY11").isEnabled()) << "Y11, the tenth output";
    EXPECT_FALSE(Field("keepY12").isEnabled());
    // The mask has one bit per output, so Y1 is bit 1 and gives 2. The other modes clear the mask
    // while the box keeps its tick, and that tick brings the 2 back when the mode returns.
    Click(Field("keepY1"));
    EXPECT_EQ(Pro().OutputMask[0], 2);
    Click(Field("outputsOff"));
    EXPECT_EQ(Pro().OutputMask[0], 0);
    EXPECT_FALSE(Field("keepY1").isEnabled());
    Click(Field("outputsTicked"));
    EXPECT_EQ(Pro().OutputMask[0], 2) << "the ticked output is chosen again";
    // Pending events are handled first, because a layout moves its widgets only when the event
    // loop runs. The position is taken relative to the window, so a shift of any parent shows up
    // too.
    const auto boxTop = [this] {
        QApplication::processEvents();
        return Field("keepY0").mapTo(Field("keepY0").window(), QPoint()).y();
    };
    const int top = boxTop();
    for (const char* mode : {"outputsOff", "outputsKeep", "outputsTicked"}) {
        Click(Field(mode));
        EXPECT_EQ(boxTop(), top) << mode << ": the note above the boxes keeps its height";
    }

    EXPECT_FALSE(Field("port1FreedomSettings").isEnabled());
    Click(Field("port1Freedom"));
    EXPECT_TRUE(Pro().Port1Proto1);
    EXPECT_FALSE(Pro().Port1Proto0);
    EXPECT_TRUE(Field("port1FreedomSettings").isEnabled());
    EXPECT_FALSE(Field("port1ModbusSettings").isEnabled());
    Click(Field("port2Link"));
    EXPECT_TRUE(Field("port2LinkSettings").isEnabled());
    EXPECT_FALSE(Field("port2FreedomSettings").isEnabled());
}

TEST_F(MainModuleForm, OpensThePortDialogsOnTheirRecords)
{
    Open();
    Click(Field("port1Modbus"));
    // The expectation comes before the click, because the click does not return until the dialog
    // has closed. The handler therefore has to end the dialog itself.
    dialogs.Expect<CModbusSet>([](CModbusSet& dialog) {
        EXPECT_FALSE(Child<QComboBox>(dialog, "role").isEnabled()) << "port 1 is slave only";
        dialog.reject();
    });
    Click(Field("port1ModbusSettings"));
    Click(Field("port2Modbus"));
    dialogs.Expect<CModbusSet>([](CModbusSet& dialog) {
        EXPECT_TRUE(Child<QComboBox>(dialog, "role").isEnabled());
        Child<QComboBox>(dialog, "baudRate").setCurrentIndex(0);
        dialog.accept();
    });
    fake.projectModified = false;
    Click(Field("port2ModbusSettings"));
    // The main module keeps the settings of its port 2 in the records numbered 1. Those numbered 2
    // belong to the RS485 board, as its own test shows.
    EXPECT_EQ(Hardware().GetModbusSet1()->Baud, 0);
    EXPECT_TRUE(fake.projectModified);
}

class MainModuleWithoutPort2 : public FormTest<CQLHDSetView>
{
protected:
    MainModuleWithoutPort2() : FormTest(0x8033) {}
};

TEST_F(MainModuleWithoutPort2, DisablesEveryControlOfPort2)
{
    // The record claims a protocol for a port that this model does not have. It is set before the
    // form opens, so filling the controls from it must not enable them.
    Pro().Port2Proto0 = false;
    Pro().Port2Proto1 = true;
    Open();
    for (const char* name : {"port2Own", "port2Freedom", "port2Modbus", "port2Link", "port2FreedomSettings",
                             "port2ModbusSettings", "port2LinkSettings"})
        EXPECT_FALSE(Field(name).isEnabled()) << name;
    EXPECT_TRUE(Field("port1Own").isEnabled());
}

class MainModuleWithPulseOutputs : public FormTest<CQLHDSetView>
{
protected:
    MainModuleWithPulseOutputs() : FormTest(0xC044) {}
    tagPulseOutput& Pulse(int index) { return Hardware().GetProjectSet()->PulseOutputs[index]; }
};

TEST_F(MainModuleWithPulseOutputs, PairsAPulseOutputWithItsNeighbour)
{
    Open();
    EXPECT_TRUE(Field("pulseOutputs").isVisible());
    EXPECT_TRUE(Field("y13Mode").isVisible());
    const bool eight = fake.GetHDSetQueryer()->GetProgLimit(0xC044).MaxHOutCh > 4;
    EXPECT_EQ(Field("y14Mode").isVisible(), eight);
    EXPECT_EQ(Field<QComboBox>("y11Mode").count(), 1);

    // Mode 1 joins Y10 and Y11 into one axis. The first entry takes the axis name Y1, and the
    // second loses its name and its controls. Mode 0 gives both entries their own names back.
    Choose("y10Mode", 1);
    EXPECT_EQ(Pulse(0).Mode, 1);
    EXPECT_EQ(Pulse(0).Name, "Y1");
    EXPECT_EQ(Pulse(1).Name, "");
    EXPECT_FALSE(Field("y11Mode").isEnabled());
    EXPECT_FALSE(Field("y11Settings").isEnabled());
    Choose("y10Mode", 0);
    EXPECT_EQ(Pulse(0).Name, "Y10");
    EXPECT_EQ(Pulse(1).Name, "Y11");
    EXPECT_TRUE(Field("y11Mode").isEnabled());
}

TEST_F(MainModuleWithPulseOutputs, ShowingTheFormAgainKeepsTheNamesOfAPair)
{
    Open();
    Choose("y10Mode", 1);
    fake.projectModified = false;
    // Opening fills the mode lists from the record. If that ran the same code as a user's choice,
    // it could rename the pair or mark the project as changed.
    Open();
    EXPECT_EQ(Pulse(0).Name, "Y1");
    EXPECT_EQ(Pulse(1).Name, "") << "the direction output of the axis has no name of its own";
    EXPECT_EQ(Pulse(1).Mode, 0);
    EXPECT_FALSE(Field("y11Mode").isEnabled());
    EXPECT_FALSE(fake.projectModified);
}

TEST_F(MainModuleWithPulseOutputs, TheFirstBlockSetsTheBlocksOfTheOthers)
{
    Open();
    // Confirming entry 0 lays the blocks out 500 registers apart, the room for 100 steps of five
    // words: entry 1 starts at 3000 + 500, entry 7 at 3000 + 7 * 500 = 6500.
    Pulse(0).DRegister = "D3000";
    dialogs.Expect<CQL2VHSOConfigDlg>([](CQL2VHSOConfigDlg& dialog) { dialog.accept(); });
    EXPECT_TRUE(form->OpenPulseOutputDialog(0));
    EXPECT_EQ(Pulse(0).DRegister, "D3000");
    EXPECT_EQ(Pulse(1).DRegister, "D3500");
    EXPECT_EQ(Pulse(7).DRegister, "D6500");

    Pulse(3).Param1 = 1;
    Click(Field("defaults"));
    // Default starts the blocks at D2000 again, so entry 3 moves to 2000 + 3 * 500 = 3500.
    EXPECT_EQ(Pulse(3).Param1, 200000);
    EXPECT_EQ(Pulse(3).DRegister, "D3500");
    EXPECT_EQ(Pulse(0).DRegister, "D2000");
    dialogs.Expect<CQL2VHSOConfigDlg>([](CQL2VHSOConfigDlg& dialog) { dialog.accept(); });
    EXPECT_TRUE(form->OpenPulseOutputDialog(0)) << "the defaults can be confirmed";
    EXPECT_EQ(Pulse(3).Name, "Y13");
}

using IOModuleForm = FormTest<CQLHDSetIOView>;

TEST_F(IOModuleForm, ChoosesOutputsOnlyInTheThirdMode)
{
    const int index = AddModule("RI2D-0808ERN");
    Open(index);
    // The main module's inputs end at X15, and the module's own start at the next multiple of 8,
    // written X20 in octal.
    EXPECT_EQ(Field<QLabel>("inputRange").text(), "Inputs: X20-X27");
    Click(Field("tickedOutputsKeep"));
    EXPECT_TRUE(Field("out8Keep").isEnabled());
    EXPECT_FALSE(Field("out9Keep").isVisible()) << "the module has eight outputs";
    // The boxes count from 1 and the mask from bit 0, so the second output is the value 2. Another
    // mode clears the mask but not the tick, from which the mask is worked out again when the
    // third mode returns.
    Click(Field("out2Keep"));
    EXPECT_EQ(Hardware().GetHDsetProAddr()->at(index).IOOutMask, 2);
    Click(Field("allOutputsKeep"));
    EXPECT_EQ(Hardware().GetHDsetProAddr()->at(index).IOOutMask, 0);
    EXPECT_TRUE(Field<QCheckBox>("out2Keep").isChecked()) << "the box stays ticked, disabled";
    EXPECT_FALSE(Field("out2Keep").isEnabled());
    Click(Field("tickedOutputsKeep"));
    EXPECT_EQ(Hardware().GetHDsetProAddr()->at(index).IOOutMask, 2);

    Choose("inputFilter", 1);
    Click(Field("defaults"));
    // A reference into the module list, which holds because nothing is added to the list after
    // this point.
    const tagModule& module = Hardware().GetHDsetProAddr()->at(index);
    EXPECT_EQ(Field<QComboBox>("inputFilter").currentText(), "12.8");
    EXPECT_EQ(module.IOOutMask, 0);
    EXPECT_TRUE(module.IOOutMode0);
    EXPECT_TRUE(Field<QCheckBox>("out2Keep").isChecked()) << "Default disables the boxes, as a mode does";
    EXPECT_FALSE(Field("out2Keep").isEnabled());
    Click(Field("tickedOutputsKeep"));
    EXPECT_EQ(module.IOOutMask, 2) << "the ticked output is chosen again";
}

TEST_F(IOModuleForm, DisablesTheOutputsOfAnInputModule)
{
    // The module has inputs only, so the input filter is the one setting left to change.
    Open(AddModule("RI2D-1600ENN"));
    for (const char* name :
         {"outputRange", "allOutputsOff", "allOutputsKeep", "tickedOutputsKeep", "out1Keep", "out16Keep"})
        EXPECT_FALSE(Field(name).isEnabled()) << name;
    EXPECT_TRUE(Field("inputFilter").isEnabled());
}

using Rs232BoardForm = FormTest<CQLHDSetviewRS232>;

TEST_F(Rs232BoardForm, ChoosesOneProtocolAndRestoresTheDefault)
{
    Open(AddModule("RI2D-RS232-BD"));
    Click(Field("modbusProtocol"));
    EXPECT_EQ(*Hardware().GetOnlyRS232(), (tagRS232{false, false, true}));
    EXPECT_TRUE(Field("modbusSettings").isEnabled());
    EXPECT_FALSE(Field("freeProtocolSettings").isEnabled());
    // The flag is cleared between two clicks on the same choice. The second click does not toggle
    // the radio button, so a form that listened for toggling would miss it.
    fake.projectModified = false;
    Click(Field("modbusProtocol"));
    EXPECT_TRUE(fake.projectModified) << "a click on the checked choice still writes";
    Click(Field("defaults"));
    EXPECT_EQ(*Hardware().GetOnlyRS232(), tagRS232());
    EXPECT_TRUE(Field<QRadioButton>("ownProtocol").isChecked());
    EXPECT_FALSE(Field("freeProtocolSettings").isEnabled());
    EXPECT_FALSE(Field("modbusSettings").isEnabled());
}

TEST_F(Rs232BoardForm, TheCheckedRadioOfADamagedRecordDecidesWhichSettingsButtonIsEnabled)
{
    // Here more than one flag of the record is set. The last flag set decides: Modbus wins over
    // the free protocol, and either wins over the port's own. The settings buttons must follow the
    // checked radio button and not the flags, or two could be enabled at once.
    const struct
    {
        tagRS232 record;
        const char* checked;
        bool freeSettings;
        bool modbusSettings;
    } cases[] = {
        {{false, true, true}, "modbusProtocol", false, true},
        {{true, true, false}, "freeProtocol", true, false},
        {{true, false, true}, "modbusProtocol", false, true},
    };
    const int board = AddModule("RI2D-RS232-BD");
    for (const auto& entry : cases) {
        *Hardware().GetOnlyRS232() = entry.record;
        Open(board);
        EXPECT_TRUE(Field<QRadioButton>(entry.checked).isChecked()) << entry.checked;
        EXPECT_EQ(Field("freeProtocolSettings").isEnabled(), entry.freeSettings) << entry.checked;
        EXPECT_EQ(Field("modbusSettings").isEnabled(), entry.modbusSettings) << entry.checked;
    }
}

using Rs485BoardForm = FormTest<CQLHDSetViewRS485>;

TEST_F(Rs485BoardForm, EditsCopiesOfThePort2Records)
{
    Hardware().SetProtocolTypePort2(3);
    Open(AddModule("RI2D-RS485-BD"));
    EXPECT_TRUE(Field<QRadioButton>("linkProtocol").isChecked());
    EXPECT_TRUE(Field("linkSettings").isEnabled());
    EXPECT_FALSE(Field("freeProtocolSettings").isEnabled());
    // The checked choice has the focus when the form opens. Gaining the focus must not count as a
    // click, so the project is still unchanged.
    EXPECT_TRUE(Field("linkProtocol").hasFocus());
    EXPECT_FALSE(fake.projectModified);

    Hardware().GetVODuruSet2()->OwnStation = 0;
    Hardware().GetVODuruSet2()->Stations = {{1, 0, 9, 10, 19}, {2, 20, 29, 30, 39}, {3, 40, 49, 50, 59}};
    const tagVODuruSet before = *Hardware().GetVODuruSet2();
    // The handler alters a cell and then cancels. The record must equal its old self and the flag
    // must stay clear, which holds only if the dialog works on a copy.
    dialogs.Expect<CVODuruSet>([](CVODuruSet& dialog) {
        dialog.Grid().SetText(1, 0, "5");
        dialog.reject();
    });
    Click(Field("linkSettings"));
    EXPECT_EQ(*Hardware().GetVODuruSet2(), before);
    EXPECT_FALSE(fake.projectModified);

    dialogs.Expect<CVODuruSet>([](CVODuruSet& dialog) {
        // Clears the first two rows and leaves the third in place. The gap is allowed: accept()
        // skips empty rows and stores the one station that remains.
        for (int column = 0; column <= 4; ++column) {
            dialog.Grid().SetText(1, column, {});
            dialog.Grid().SetText(2, column, {});
        }
        dialog.accept();
    });
    Click(Field("linkSettings"));
    EXPECT_EQ(Hardware().GetVODuruSet2()->Stations, (std::vector<tagVODuruStation>{{3, 40, 49, 50, 59}}));
    EXPECT_TRUE(fake.projectModified);

    // Default sets the protocol choice to 0 but leaves the settings of each protocol alone, so the
    // changed rate is still there afterwards.
    Hardware().GetFreedomSet2()->Baud = 1;
    Click(Field("defaults"));
    EXPECT_EQ(Hardware().GetProtocolTypePort2(), 0);
    EXPECT_EQ(Hardware().GetFreedomSet2()->Baud, 1);
    EXPECT_FALSE(Field("linkSettings").isEnabled());
}

TEST_F(MainModuleForm, ALinkStationReachesTheDownloadImage)
{
    Open();
    Click(Field("port2Link"));
    dialogs.Expect<CVODuruSet>([](CVODuruSet& dialog) {
        auto& own = Child<QComboBox>(dialog, "ownStation");
        // Entry 1 is station 0, the one that leads the link and so keeps a table. Without it the
        // row below would be dropped on accept.
        own.setCurrentIndex(1);
        emit own.activated(1);
        const QStringList row = {"1", "3000", "3009", "3010", "3019"};
        for (int column = 0; column < row.size(); ++column)
            dialog.Grid().SetText(1, column, row[column]);
        dialog.accept();
    });
    Click(Field("port2LinkSettings"));
    QByteArray image;
    ASSERT_TRUE(Hardware().SaveHardwareFile(image)) << Hardware().GetImageError().toStdString();
    // Section 7: the link on port 2 as station 0, link value 10, one station sharing D3000-D3009 and D3010-D3019.
    EXPECT_TRUE(image.contains(QByteArray::fromHex("070024c000010a000100"
                                                   "0a000a0a")))
        << image.toHex(' ').toStdString();

    // Row 2 overlaps both ranges stored by the first dialog, so accept() raises the message and
    // leaves the dialog open. The reject() after it is needed, because otherwise the click that
    // opened the dialog would not return.
    dialogs.Expect<CVODuruSet>([](CVODuruSet& dialog) {
        const QStringList row = {"2", "3005", "3012", "3030", "3039"};
        for (int column = 0; column < row.size(); ++column)
            dialog.Grid().SetText(2, column, row[column]);
        dialog.accept();
        dialog.reject();
    });
    dialogs.ExpectMessage("row 1 overlaps a range of row 0");
    Click(Field("port2LinkSettings"));
    EXPECT_EQ(Hardware().GetVODuruSet1()->Stations.size(), 1U);
}

using HighSpeedCounterForm = ModuleForm<CQLHDSetView2HC>;

TEST_F(HighSpeedCounterForm, WritesTheWidthIntoTheModeCode)
{
    OpenModel("RI2D-2HC");
    ASSERT_GE(Field<QComboBox>("counter1Mode").count(), 3);
    // The code joins the list position and the width: twice the position, plus 1 for 16 bits.
    // Position 2 gives 2 * 2 + 1 = 5, and changing the width to 32 bits turns that into 4 without
    // another choice in the list.
    Click(Field("counter1Width16"));
    Choose("counter1Mode", 2);
    EXPECT_EQ(Module().HC[0].ModeCode, 5);
    Click(Field("counter1Width32"));
    EXPECT_EQ(Module().HC[0].ModeCode, 4);
    EXPECT_TRUE(Module().HC[0].Is32Bit);
    EXPECT_EQ(Module().HC[1].ModeCode, 0) << "the other channel keeps its own";

    // The last position is taken from the list, so the test does not depend on how many modes the
    // catalogue offers.
    const int last = Field<QComboBox>("counter2Mode").count() - 1;
    EXPECT_FALSE(Field("counter2VariantB").isEnabled());
    Choose("counter2Mode", last);
    EXPECT_TRUE(Field("counter2VariantB").isEnabled()) << "the option belongs to the last mode";
    Click(Field("counter2VariantB"));
    EXPECT_TRUE(Module().HC[1].LastModeOption);
    Choose("counter2Mode", 0);
    EXPECT_FALSE(Field("counter2VariantB").isEnabled());
    EXPECT_TRUE(Module().HC[1].LastModeOption) << "a disabled option keeps its value";
}

TEST_F(HighSpeedCounterForm, ChecksEachPresetAgainstItsOwnChannelsWidth)
{
    OpenModel("RI2D-2HC");
    // Only counter 2 becomes 32 bits wide. If one width ruled both channels, the 65536 typed for
    // counter 1 would be taken. It is one more than 16 bits hold.
    Click(Field("counter2Width32"));
    dialogs.ExpectMessage("counter 1: preset 1 must lie from 0 to 65535");
    Enter("counter1Preset1", "65536");
    EXPECT_TRUE(dialogs.Finished());
    // The entry is typed and then left with Tab, two occasions for a check. The count shows that
    // the refusal is told once.
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(Module().HC[0].Presets[0], 0xFFFF);
    EXPECT_EQ(Field<CNumberField>("counter1Preset1").Value(), 0xFFFF);
    EXPECT_TRUE(form->IsInputValid()) << "a refusal does not hold the user on this module";

    Enter("counter2Preset1", "70000");
    EXPECT_EQ(Module().HC[1].Presets[0], 70000);
    Enter("counter2Preset4", "-5");
    EXPECT_EQ(Module().HC[1].Presets[3], -5);

    // Back to 16 bits, the presets take their defaults, which fit.
    Click(Field("counter2Width16"));
    EXPECT_EQ(Module().HC[1].Presets, tagHCMoudle{}.Presets);
    EXPECT_EQ(Field<CNumberField>("counter2Preset1").Value(), 65535);
}

TEST_F(HighSpeedCounterForm, ARefusedPresetGoesBackToWhatTheFormOpenedWith)
{
    AddModule("RI2D-2HC");
    // OpenModel() would open the form too early. The form goes back to the numbers it opened with,
    // so the record has to be prepared first and the index set by hand.
    index = Hardware().GetModuleCount() - 1;
    Module().HC[1].Is32Bit = true;
    Module().HC[1].Presets[1] = 100000;
    Open(index);
    Enter("counter1Preset1", "100");
    ASSERT_EQ(Module().HC[0].Presets[0], 100);
    dialogs.ExpectMessage("counter 1: preset 1 must lie from 0 to 65535");
    // The 100 was accepted and stored before this entry. The refusal still goes back to 65535, the
    // number present when the form opened.
    Enter("counter1Preset1", "65536");
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(Module().HC[0].Presets[0], 0xFFFF) << "the number that the form opened with, not the last one taken";
    EXPECT_EQ(Field<CNumberField>("counter1Preset1").Value(), 0xFFFF);

    // Opened with a 32-bit number that 16 bits cannot take: the record's own number, and one message only.
    Click(Field("counter2Width16"));
    Enter("counter2Preset2", "12");
    // The form opened with 100000 here, which no longer fits once the channel has 16 bits. Going
    // back to it would break the range again, so the stored 12 stays.
    dialogs.ExpectMessage("counter 2: preset 2 must lie from 0 to 65535");
    Enter("counter2Preset2", "70000");
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(dialogs.Messages().size(), 2);
    EXPECT_EQ(Module().HC[1].Presets[1], 12);
    EXPECT_EQ(Field<CNumberField>("counter2Preset2").Value(), 12);
}

TEST_F(HighSpeedCounterForm, TicksTheOptionsInTheirOwnOrderAndRestoresTheDefaults)
{
    OpenModel("RI2D-2HC");
    // The boxes count from 1 and the array from 0: option 4 is Options[3], and option 8 is
    // Options[7].
    Click(Field("counter1Option4"));
    Click(Field("counter2Option8"));
    EXPECT_TRUE(Module().HC[0].Options[3]);
    EXPECT_TRUE(Module().HC[1].Options[7]);
    Click(Field("counter1Width32"));
    Enter("counter1Preset3", "100000");
    fake.projectModified = false;

    Click(Field("defaults"));
    EXPECT_EQ(Module().HC[0], tagHCMoudle());
    EXPECT_EQ(Module().HC[1], tagHCMoudle());
    EXPECT_TRUE(Field<QRadioButton>("counter1Width16").isChecked());
    EXPECT_EQ(Field<QComboBox>("counter1Mode").currentIndex(), 0);
    EXPECT_TRUE(fake.projectModified);
}

using PulseOutputModuleForm = ModuleForm<CQLHDSetView2PG>;

/// Pastes over the whole text of a field.
void Paste(QLineEdit& field, const QString& text)
{
    // The pasted text arrives as a single change, where TypeOver() sends one key after another.
    // This shows how a field treats a number whose shorter beginnings would have been accepted. It
    // replaces the contents of the clipboard.
    field.setFocus();
    field.selectAll();
    QApplication::clipboard()->setText(text);
    field.paste();
}

TEST_F(PulseOutputModuleForm, ChecksEachNumberAsItIsTypedAndShowsWhatTheRecordHolds)
{
    OpenModel("RI2D-2PG");
    fake.projectModified = false;
    // The field is checked after each key. 3, 30 and 300 all lie from 1 to 5000, so they pass
    // without a message and the last one stays.
    TypeOver(Field("out2AccelTime"), "300");
    EXPECT_EQ(Module().PG[1].AccelTime, 300) << "stored as it is typed";
    EXPECT_TRUE(fake.projectModified);
    dialogs.ExpectMessage(
        QString("Module %1, pulse output 2: Acceleration time (ms) must lie from 1 to 5000.").arg(index));
    TypeOver(Field("out2AccelTime"), "0");
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(Module().PG[1].AccelTime, 200) << "what the form opened with, not the last number taken";
    EXPECT_EQ(Field<QLineEdit>("out2AccelTime").text(), "200");

    dialogs.ExpectMessage("pulse output 1: Maximum speed (Hz) must lie from 1 to 200000");
    // The field cuts the eight characters to 1234567, which is still above 200000. The record
    // keeps its old speed, and the field is set back to it.
    Paste(Field<QLineEdit>("out1MaxSpeed"), "12345678");
    EXPECT_TRUE(dialogs.Finished()) << "seven characters at most, and the seven are too many";
    EXPECT_EQ(Module().PG[0].MaxSpeed, 200000U);
    EXPECT_EQ(Field<QLineEdit>("out1MaxSpeed").text(), "200000");

    dialogs.ExpectMessage(
        QString("Module %1, pulse output 1: Jog speed (Hz) must be above 0 and at most 200000.").arg(index));
    Paste(Field<QLineEdit>("out1JogSpeed"), "250000");
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(Module().PG[0].JogSpeed, 10000U);
    EXPECT_EQ(Field<QLineEdit>("out1JogSpeed").text(), "10000") << "the field shows what a download sends";
    dialogs.ExpectMessage("Jog speed (Hz) must be above 0");
    // The keys make 2, 25, 250, 2500 and 25000 on the way, and each is within the range and
    // stored. The last key makes 250000, which is refused, and the record must not be left at
    // 25000.
    TypeOver(Field("out1JogSpeed"), "250000");
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(Module().PG[0].JogSpeed, 10000U) << "what it held before the typing, not the 25000 taken on the way";
    EXPECT_EQ(Field<QLineEdit>("out1JogSpeed").text(), "10000");
    dialogs.ExpectMessage("Jog speed (Hz) must be above 0");
    Paste(Field<QLineEdit>("out1JogSpeed"), "123456789");
    EXPECT_TRUE(dialogs.Finished()) << "the jog speed is not cut, and its range refuses it";
    EXPECT_EQ(Field<QLineEdit>("out1JogSpeed").text(), "10000");

    dialogs.ExpectMessage("pulse output 2: Deceleration time (ms) must lie from 1 to 5000");
    TypeOver(Field("out2DecelTime"), "abc");
    EXPECT_TRUE(dialogs.Finished());
    // Six messages were expected up to here, the last for the letters. Three letters therefore
    // bring one message and not three.
    EXPECT_EQ(dialogs.Messages().size(), 6) << "one message for the one refusal";

    EXPECT_EQ(Field<QLineEdit>("out2DecelTime").text(), "200");
    EXPECT_EQ(Module().PG[1].DecelTime, 200);
    EXPECT_TRUE(form->IsInputValid()) << "a refusal does not hold the user on this module";

    // The second minus sign is not taken, which leaves -123456. That is seven characters, the most
    // this field holds, so the 7 at the end of the next entry is lost and both records get the
    // same number.
    TypeOver(Field("out1HomePosition"), "-12-3456");
    EXPECT_EQ(Module().PG[0].HomePosition, -123456);
    TypeOver(Field("out2HomePosition"), "-1234567");
    EXPECT_EQ(Module().PG[1].HomePosition, -123456) << "the eighth character is cut before the check";
    EXPECT_EQ(Field<QLineEdit>("out2HomePosition").text(), "-123456");

    dialogs.ExpectMessage("pulse output 1: Home position (pulses) must lie from");
    // Clearing the field is refused at once. The record held -123456 by then, but the field
    // returns to the 0 that it opened with.
    TypeOver(Field("out1HomePosition"), "");
    EXPECT_TRUE(dialogs.Finished()) << "an empty field is no 0";
    EXPECT_EQ(Field<QLineEdit>("out1HomePosition").text(), "0") << "what the form opened with";
    // A lone minus sign may be the start of a number, so it is neither stored nor refused while
    // the field has the focus. Leaving the field with Tab ends the waiting and brings the message.
    TypeOver(Field("out2HomePosition"), "-");
    EXPECT_EQ(dialogs.Messages().size(), 7) << "a minus sign waits for its digits";
    EXPECT_EQ(Module().PG[1].HomePosition, -123456);
    dialogs.ExpectMessage("pulse output 2: Home position (pulses) must lie from");
    QTest::keyClick(&Field("out2HomePosition"), Qt::Key_Tab);
    EXPECT_TRUE(dialogs.Finished()) << "but no longer than the user stays";
    EXPECT_EQ(Field<QLineEdit>("out2HomePosition").text(), "0");
}

TEST_F(PulseOutputModuleForm, ARecordLoadedOutOfRangeNeitherHoldsTheFocusNorRepeatsItsMessage)
{
    AddModule("RI2D-2PG");
    index = Hardware().GetModuleCount() - 1;
    // Both zeros lie below their ranges and are written before the form opens. The user did not
    // type them, so moving through the fields must not raise a message or catch the focus.
    Module().PG[0].MaxSpeed = 0;
    Module().PG[0].AccelTime = 0;
    Open(index);
    Field("out1MaxSpeed").setFocus();
    QTest::keyClick(&Field("out1MaxSpeed"), Qt::Key_Tab);
    QTest::keyClick(&Field("out1BaseSpeed"), Qt::Key_Backtab);
    QTest::keyClick(&Field("out1MaxSpeed"), Qt::Key_Tab);
    EXPECT_FALSE(Field("out1MaxSpeed").hasFocus()) << "leaving a field checks nothing";
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    dialogs.ExpectMessage("Maximum speed (Hz) must lie from 1 to 200000");
    // The refused letters go back to the opening value even though that value is itself out of
    // range. It is not checked again, which would bring a second message.
    TypeOver(Field("out1MaxSpeed"), "abc");
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(Field<QLineEdit>("out1MaxSpeed").text(), "0") << "what the record holds, which the form opened with";
    EXPECT_EQ(Module().PG[0].MaxSpeed, 0U);

    TypeOver(Field("out1AccelTime"), "5");
    EXPECT_EQ(Module().PG[0].AccelTime, 5);
    dialogs.ExpectMessage("Acceleration time (ms) must lie from 1 to 5000");
    // Deleting the only digit empties the field, which counts as a refusal. The accepted 5 gives
    // way to the 0 from the opening, in the record as well as in the field.
    QTest::keyClick(&Field("out1AccelTime"), Qt::Key_Backspace);
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(Field<QLineEdit>("out1AccelTime").text(), "0")
        << "what the form opened with, as the record holds it again";
    EXPECT_EQ(Module().PG[0].AccelTime, 0);
}

TEST_F(PulseOutputModuleForm, EachAttemptAtARefusedNumberIsRefusedAloud)
{
    OpenModel("RI2D-2PG");
    for (const char* field : {"out1MaxSpeed", "out1JogSpeed"}) {
        // The second attempt pastes the same text over the same restored value. A form that
        // compared an entry with the last one refused would drop it silently.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            dialogs.ExpectMessage("pulse output 1:");
            Paste(Field<QLineEdit>(field), "1234567");
            EXPECT_TRUE(dialogs.Finished()) << field << ", attempt " << attempt << ": the entry never vanishes unsaid";
        }
    }
    EXPECT_EQ(Module().PG[0].MaxSpeed, 200000U);
    EXPECT_EQ(Module().PG[0].JogSpeed, 10000U);
}

TEST_F(PulseOutputModuleForm, StoresTheLastOperationAsTheNumberOfEntries)
{
    OpenModel("RI2D-2PG");
    // The list has seven entries, and the last one, at position 6, is stored as 7.
    Choose("out1Operation", 6);
    EXPECT_EQ(Module().PG[0].Operation, 7);
    Choose("out2PulseForm", 2);
    EXPECT_EQ(Module().PG[1].PulseForm, 2);
    Choose("out2Option4", 1);
    EXPECT_TRUE(Module().PG[1].Options[3]);

    // A stored 6 is shown as the last entry too, so 6 and 7 look alike on screen. Filling the list
    // must not write the position back, or showing the form would change the stored number.
    Module().PG[1].Operation = 6;
    form->Refresh();
    form->OnInitialUpdate();
    EXPECT_EQ(Field<QComboBox>("out2Operation").currentIndex(), 6) << "6 shows the last entry, and stays stored";
    EXPECT_EQ(Module().PG[1].Operation, 6);

    fake.projectModified = false;
    Click(Field("defaults"));
    EXPECT_EQ(Module().PG[0], tagPGModule());
    EXPECT_EQ(Module().PG[1], tagPGModule());
    EXPECT_EQ(Field<QComboBox>("out1Operation").currentIndex(), 0);
    EXPECT_EQ(Field<QLineEdit>("out2MaxSpeed").text(), "200000");
    EXPECT_TRUE(fake.projectModified);
}

// Writes the cells from column 0 on and leaves the columns past the end of the list as they are.
void SetRowOf(CVSFlexGrid& grid, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column)
        grid.SetText(row, column, cells[column]);
}

/// Catches what the error centre would put in a message box.
class CMessageBoxes : public IMessageSink
{
public:
    // The error centre has one output window for the whole program, so the object registers itself
    // for its own lifetime and takes itself out at the end. Two of them must not overlap, since
    // the one destroyed first would leave the other without messages.
    CMessageBoxes() { CErrorCenter::SetOutputWindow(this); }
    ~CMessageBoxes() override { CErrorCenter::SetOutputWindow(nullptr); }

    void OnMessageFiled(const tagErrMsg&) override {}
    void OnPageCleared(MessagePage) override {}
    void ShowMessageBox(const tagErrMsg& message) override { shown.push_back(message.Text); }

    std::vector<QString> shown;
};

using PulseGeneratorForm = ModuleForm<CQLHDSetViewPG>;

TEST_F(PulseGeneratorForm, TakesOnlyAnOutputThatTheVerifierAccepts)
{
    OpenModel("RI2D-1PG-BD");
    tagPG& record = *Hardware().GetPGSet();
    // The field shows output 10 as octal 12. Typing 12 further down stores 10 again, while 7 is
    // the same in both.
    EXPECT_EQ(Field<CNumberField>("outputElement").text(), "12") << "the outputs count in octal";
    EXPECT_FALSE(Field("outputElement").isEnabled());
    EXPECT_FALSE(Field("driveOutputElement").isEnabled());
    // The second box can be ticked only after the first has enabled it, and the number field needs
    // both.
    Click(Field("allowOutputElement"));
    Click(Field("driveOutputElement"));
    ASSERT_TRUE(Field("outputElement").isEnabled());

    Enter("outputElement", "12");
    EXPECT_EQ(record.OutputNumber, 10);
    Enter("outputElement", "7");
    EXPECT_EQ(record.OutputNumber, 7);
    CMessageBoxes boxes;
    // 8 is no octal digit, so Y18 cannot exist. This refusal reaches the user through the error
    // centre and not through a dialog, hence the sink set up just before. The stored 7 comes back,
    // and the form reports invalid input.
    Enter("outputElement", "18");
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_TRUE(boxes.shown[0].contains("Y18")) << boxes.shown[0].toStdString();
    EXPECT_EQ(record.OutputNumber, 7);
    EXPECT_EQ(Field<CNumberField>("outputElement").text(), "7");
    EXPECT_FALSE(form->IsInputValid()) << "the module list keeps the user here once";

    // With the verifier gone, even a well-formed Y13 is not stored unchecked. The form says why
    // and keeps the 7.
    fake.verifiers = false;
    dialogs.ExpectMessage("Y13 cannot be checked now, because the instruction verifier is not available");
    Enter("outputElement", "13");
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(record.OutputNumber, 7);
    EXPECT_EQ(Field<CNumberField>("outputElement").text(), "7");

    // Without the gate the option shows unticked, and the record keeps it.
    Click(Field("allowOutputElement"));
    EXPECT_FALSE(Field<QCheckBox>("driveOutputElement").isChecked());
    EXPECT_TRUE(record.OutputOption);
    EXPECT_FALSE(Field("outputElement").isEnabled());
}

TEST_F(PulseGeneratorForm, TakesTheNearerEndOfARangeAfterItsMessage)
{
    OpenModel("RI2D-1PG-BD");
    tagPG& record = *Hardware().GetPGSet();
    // The record's fields differ in width, so each case names its member through one of two
    // pointers and leaves the other null. The entries lie outside their ranges, and the nearer
    // limit is stored: 0 becomes 1, 200000 becomes 100000 and 40 becomes 50.
    const struct
    {
        const char* field;
        const char* typed;
        quint32 tagPG::*wide;
        quint16 tagPG::*narrow;
        quint32 stored;
    } cases[] = {
        {"creepSpeed", "0", nullptr, &tagPG::CreepSpeed, 1},
        {"maximumSpeed", "200000", &tagPG::MaxSpeed, nullptr, 100000},
        {"accelerationTime", "40", nullptr, &tagPG::AccelTime, 50},
    };
    for (const auto& entry : cases) {
        // The case before left the mark at false. Unless it is set again here, the check at the
        // end of the loop would prove nothing for this case.
        form->SetInputValid(true);
        dialogs.ExpectMessage("from");
        Enter(entry.field, entry.typed);
        EXPECT_TRUE(dialogs.Finished()) << entry.field;
        EXPECT_EQ(entry.wide ? record.*entry.wide : record.*entry.narrow, entry.stored) << entry.field;
        EXPECT_EQ(Field<CNumberField>(entry.field).Value(), int(entry.stored)) << entry.field;
        EXPECT_FALSE(form->IsInputValid()) << entry.field;
    }
    Enter("accelerationTime", "60");

    Choose("startInput", 8);
    EXPECT_EQ(record.InputIndex, 8) << "SM309";
    Click(Field("choiceB"));
    EXPECT_TRUE(record.TwoWayChoice);
    Click(Field("defaults"));
    EXPECT_EQ(record, tagPG());
    EXPECT_EQ(Field<CNumberField>("creepSpeed").text(), "1000");
}

using CanCardForm = ModuleForm<CQLHDSetViewCard>;

TEST_F(CanCardForm, AStoredTimingBeyondItsFieldsShowsARate)
{
    OpenModel("RI2D-CAN-BD");
    Click(Field("parameterMode"));
    Choose("bitRate", 6);
    tagCANbusSet& bus = *Hardware().GetCanbusSet();
    // The largest numbers that the fields hold, far beyond what the form lets a user type. The
    // rate divides by a product of these settings, which passes 32 bits here. The result is so
    // small that it shows as zero, and it must not end in a division by zero.
    bus.Prescaler = bus.TimeSegment1 = bus.TimeSegment2 = 0xFFFF;
    form->Refresh();
    EXPECT_EQ(Field<QLabel>("bitRateText").text(), "Bit rate: 0.000 kbit/s");
}

TEST_F(CanCardForm, WorksOutTheRateOfItsOwnTimingAndCutsWhatThePortCannotTake)
{
    OpenModel("RI2D-CAN-BD");
    tagCANbusSet& bus = *Hardware().GetCanbusSet();
    auto& rates = Field<QComboBox>("bitRate");
    // The last entry, at position 6, stands for the port's own timing. The board that offers one
    // rate more has it at position 7.
    EXPECT_EQ(rates.count(), 7) << "no 500K under this main module";
    EXPECT_FALSE(rates.isEnabled());
    Click(Field("parameterMode"));
    EXPECT_TRUE(bus.ParameterMode);
    EXPECT_TRUE(Field("parameter1").isEnabled());
    EXPECT_FALSE(Field("linkSettings").isEnabled());
    EXPECT_FALSE(Field("prescaler").isEnabled());
    dialogs.ExpectMessage("from 0 to 65535");
    // Parameters and timing fields differ: a parameter above its range is cut to 65535 with a
    // message, a timing field without one.
    Enter("parameter1", "70000");
    EXPECT_TRUE(dialogs.Finished()) << "a parameter says so before it is cut";
    EXPECT_EQ(bus.Parameter1, 65535);
    EXPECT_EQ(Field<CNumberField>("parameter1").text(), "65535");

    Choose("bitRate", 6);
    EXPECT_EQ(Field<QLabel>("bitRateText").text(), "Bit rate: 75.630 kbit/s");
    // The rate goes by the prescaler plus one. From the default 16 to 8 the divisor falls from 17
    // to 9, and 75.630 * 17 / 9 gives 142.857.
    TypeOver(Field("prescaler"), "8");
    EXPECT_EQ(bus.Prescaler, 8) << "taken as it is typed";
    EXPECT_EQ(Field<QLabel>("bitRateText").text(), "Bit rate: 142.857 kbit/s");
    TypeOver(Field("timeSegment1"), "11");
    TypeOver(Field("timeSegment2"), "2");
    EXPECT_EQ(Field<QLabel>("bitRateText").text(), "Bit rate: 125.000 kbit/s");
    // 2, 20 and 200 are taken on the way, and 2000 is cut to 1023 in silence. The new rate is 125
    // * 9 / 1024 = 1.0986, shown as 1.098, so the digits after the third are cut and not rounded.
    TypeOver(Field("prescaler"), "2000");
    EXPECT_EQ(bus.Prescaler, 1023);
    auto& prescaler = Field<CNumberField>("prescaler");
    EXPECT_EQ(prescaler.text(), "1023");
    EXPECT_TRUE(prescaler.hasFocus());
    EXPECT_EQ(prescaler.selectedText(), "1023") << "the next typing replaces it";
    EXPECT_EQ(Field<QLabel>("bitRateText").text(), "Bit rate: 1.098 kbit/s");
    EXPECT_TRUE(form->IsInputValid()) << "a cut value is no refusal";
    // An empty field and a lone minus sign are unfinished entries, so nothing is said while the
    // user may still type. Tab asks for a decision: the message comes, the stored 1023 returns and
    // the focus stays.
    for (const char* typed : {"", "-"}) {
        const qsizetype said = dialogs.Messages().size();
        TypeOver(prescaler, typed);
        EXPECT_EQ(dialogs.Messages().size(), said) << "'" << typed << "' waits for the digits to come";
        dialogs.ExpectMessage("from 0 to 1023");
        QTest::keyClick(&prescaler, Qt::Key_Tab);
        EXPECT_TRUE(dialogs.Finished()) << "'" << typed << "' is no 0";
        EXPECT_EQ(bus.Prescaler, 1023) << "'" << typed << "'";
        EXPECT_EQ(prescaler.text(), "1023");
        EXPECT_TRUE(prescaler.hasFocus());
    }
    // Cleared by hand and typed anew, digit by digit: each number on the way is taken, and nothing is said.
    const qsizetype said = dialogs.Messages().size();
    QTest::keyClick(&prescaler, Qt::Key_End);
    // Four keys take 1023 to 102, 10, 1 and an empty field. The empty field is not stored, so the
    // 1 remains in the record.
    for (int digit = 0; digit < 4; ++digit)
        QTest::keyClick(&prescaler, Qt::Key_Backspace);
    EXPECT_EQ(bus.Prescaler, 1) << "what was left on the way";
    for (const char digit : {'1', '0', '0'})
        QTest::keyClick(&prescaler, digit);
    EXPECT_EQ(bus.Prescaler, 100);
    EXPECT_EQ(dialogs.Messages().size(), said);
    dialogs.ExpectMessage("from 0 to 1023");
    // Pasted whole, the number is a finished entry and is refused at once. It is not cut to the
    // lower limit, as 2000 was to the upper one.
    Paste(prescaler, "-1");
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(bus.Prescaler, 100) << "a pasted negative number is refused";
    EXPECT_TRUE(prescaler.hasFocus());
    EXPECT_TRUE(form->IsInputValid()) << "the CAN forms keep no one on their module";
    QTest::keyClick(&prescaler, Qt::Key_Tab);

    // Choosing a fixed rate puts the timing back to its defaults and clears the computed rate,
    // which applies to the port's own timing.
    Choose("bitRate", 5);
    EXPECT_EQ(bus.BitRate, 5);
    EXPECT_EQ(bus.Prescaler, 16);
    EXPECT_EQ(bus.TimeSegment1, 7);
    EXPECT_TRUE(Field<QLabel>("bitRateText").text().isEmpty());

    Click(Field("linkMode"));
    EXPECT_TRUE(Field("linkSettings").isEnabled());
    // No control shows this field, so the test sets it directly in the record to see that a reset
    // leaves it alone.
    bus.Reserved = 77;
    Click(Field("notUsed"));
    EXPECT_EQ(bus, tagCANbusSet{.Reserved = 77}) << "not used resets the whole port but the field no form edits";
}

TEST_F(CanCardForm, OpensTheLinkTableOfItsPort)
{
    OpenModel("RI2D-CAN-BD");
    Click(Field("linkMode"));
    dialogs.Expect<CDlgCanVODuruSet>([](CDlgCanVODuruSet& dialog) {
        auto& own = Child<QComboBox>(dialog, "ownStation");
        own.setCurrentIndex(1);
        emit own.activated(1);
        // The registers are absolute numbers in the window that this main module gives the CAN
        // link, which starts at D7500.
        SetRowOf(dialog.Grid(), 1, {"1", "7500", "7509", "7510", "7519"});
        dialog.accept();
    });
    fake.projectModified = false;
    Click(Field("linkSettings"));
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(Hardware().GetCanVODuruSet()->Stations.size(), 1U);
    EXPECT_TRUE(fake.projectModified);
}

using CanRs232BoardForm = ModuleForm<CQLHDSetViewCANRS232>;

TEST_F(CanRs232BoardForm, OffersEveryRateAndRestoresBothPorts)
{
    OpenModel("RI2D-CAN-RS232-BD");
    EXPECT_EQ(Field<QComboBox>("bitRate").count(), 8);
    Click(Field("parameterMode"));
    Choose("bitRate", 7);
    // This board has records of its own for its CAN and serial ports, apart from those of the
    // boards that have one of the two. A form that wrote to the other board's record would fail
    // here.
    EXPECT_EQ(Hardware().GetRSCanSet()->BitRate, 7);
    EXPECT_TRUE(Field("prescaler").isEnabled());
    Click(Field("modbusProtocol"));
    EXPECT_TRUE(Hardware().GetRS232()->Modbus);
    Hardware().GetRSCanSet()->Reserved = 5;
    Click(Field("defaults"));
    EXPECT_EQ(*Hardware().GetRSCanSet(), tagCANbusSet{.Reserved = 5});
    EXPECT_EQ(*Hardware().GetRS232(), tagRS232());
    EXPECT_TRUE(Field<QRadioButton>("notUsed").isChecked());
}

using EthernetForm = ModuleForm<CQLHDSetViewETH>;

TEST_F(EthernetForm, ChoosesModbusAndTheStationNumberAndHidesWhatIsNotOffered)
{
    OpenModel("RI2D-ETH-BD");
    for (const char* hidden : {"linkProtocol", "modbusStations", "linkSettings"})
        EXPECT_FALSE(Field(hidden).isVisible()) << hidden;
    EXPECT_EQ(Field<QComboBox>("station").currentIndex(), -1) << "station 0 is none of the list";
    EXPECT_FALSE(Field("station").isEnabled());

    Click(Field("modbusProtocol"));
    // The list starts at station 1, so position 4 stores 5. Station 0 in a new record therefore
    // has no entry and shows as -1.
    Choose("station", 4);
    EXPECT_EQ(*Hardware().GetETHSet(), (tagETHSet{false, false, true}));
    EXPECT_EQ(Hardware().GetETHModbusSet()->Station, 5);
    // The bytes compared below include the slot number, so the test stops here if the board does
    // not sit in slot 1.
    ASSERT_EQ(index, 1);
    QByteArray image;
    ASSERT_TRUE(Hardware().SaveHardwareFile(image)) << Hardware().GetImageError().toStdString();
    // Its section, three words long, for the board in slot 1: Modbus, then the station.
    EXPECT_TRUE(image.contains(QByteArray::fromHex("0b00"
                                                   "0300"
                                                   "0100"
                                                   "0f80"
                                                   "0500")))
        << image.toHex().toStdString();
    Click(Field("ownProtocol"));
    EXPECT_FALSE(Field("station").isEnabled());
    EXPECT_EQ(Hardware().GetETHModbusSet()->Station, 5) << "the station stays for when Modbus comes back";
    Click(Field("modbusProtocol"));
    Click(Field("defaults"));
    EXPECT_EQ(*Hardware().GetETHSet(), tagETHSet());
    EXPECT_EQ(Hardware().GetETHModbusSet()->Station, 5);
    for (const char* hidden : {"linkProtocol", "modbusStations", "linkSettings"})
        EXPECT_FALSE(Field(hidden).isVisible()) << hidden;
}

TEST(EthernetModbusDialog, ChecksTheStationsOfAMasterAndStoresTheNumberOfTheOwnStation)
{
    CDialogScript dialogs;
    tagETHModbusSet record;
    // Mode 1 is the master, which has a table of the stations it asks. The station numbers offered
    // in column 0 leave out its own, 3.
    record.Mode = 1;
    record.Station = 3;
    CDlgETHModbusSet dialog(record);
    EXPECT_EQ(Child<QComboBox>(dialog, "station").currentText(), "3");
    EXPECT_FALSE(dialog.Grid().ColumnStyle(0).choices.contains("3")) << "a master does not ask itself";
    SetRowOf(dialog.Grid(), 1, {"5", ""});
    dialogs.ExpectMessage("Row 0 has no IP address");
    dialog.accept();
    SetRowOf(dialog.Grid(), 1, {"5", "255.255.255.255"});
    dialogs.ExpectMessage("row 0 is not valid");
    dialog.accept();
    SetRowOf(dialog.Grid(), 2, {"6", "192.168.1.2"});
    SetRowOf(dialog.Grid(), 1, {"5", "192.168.1.2"});
    dialogs.ExpectMessage("one row only");
    dialog.accept();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_TRUE(record.Stations.empty());

    // The address stays but its station is cleared, so the row is passed over without a message. A
    // station without an address was refused above, so the station cell decides whether a row is
    // used.
    SetRowOf(dialog.Grid(), 1, {"", "10.0.0.1"});
    SetRowOf(dialog.Grid(), 2, {"6", "192.168.1.255"});
    dialog.accept();
    EXPECT_EQ(record.Stations, (std::vector<tagQLETHModbusSta>{{{192, 168, 1, 255}, 6}}))
        << "a row without station is skipped";
    EXPECT_EQ(record.Station, 3);

    CDlgETHModbusSet slave(record);
    // Mode 0 is the slave, which asks no one. The grid is locked at once, but the stored table
    // goes only when the dialog is accepted.
    auto& mode = Child<QComboBox>(slave, "role");
    mode.setCurrentIndex(0);
    emit mode.activated(0);
    EXPECT_FALSE(slave.Grid().IsEditable());
    slave.accept();
    EXPECT_EQ(record.Mode, 0);
    EXPECT_TRUE(record.Stations.empty());
}

TEST(EthernetModbusDialog, SaysWhichStationsOfTheProjectTheTableCannotHold)
{
    tagETHModbusSet record;
    record.Mode = 1;
    for (quint16 station = 1; station <= 31; ++station)
        record.Stations.push_back({{10, 0, 0, static_cast<quint8>(station)}, station});
    CDlgETHModbusSet dialog(record);
    auto* note = dialog.findChild<QLabel*>("droppedStations");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains("31 stations, but the table holds 30")) << note->text().toStdString();

    // With 30 stations the table is exactly full. The label is then not created at all, so the
    // test can look for it without showing the dialog.
    record.Stations.pop_back();
    CDlgETHModbusSet fits(record);
    EXPECT_EQ(fits.findChild<QLabel*>("droppedStations"), nullptr);
}

namespace {

/// The configuration as the project file keeps it.
QByteArray Stored(CHDSetData& hardware)
{
    CArchive archive = CArchive::ForStoring();
    hardware.Serialize(archive);
    return archive.Bytes();
}

/// Where two stored configurations part, or -1 when they are the same.
qsizetype FirstDifference(const QByteArray& one, const QByteArray& other)
{
    // Returns the offset of the first differing byte, which a failing test prints. The
    // four-iterator form stops at the end of the shorter array. If one is the beginning of the
    // other, as with "ab" and "abc", the bytes agree and the sizes decide: the result is 2.
    const auto [at, _] = std::mismatch(one.begin(), one.end(), other.begin(), other.end());
    return at == one.end() && one.size() == other.size() ? -1 : at - one.begin();
}

} // namespace

TEST(EveryModuleForm, ShowingAFormChangesNothingInTheConfiguration)
{
    // 0xC044 has pulse outputs and built-in modules, 0xA004 neither.
    for (const quint16 model : {quint16(0xC044), quint16(0xA004)}) {
        CFakeServices fake(model);
        RegisterHardwareEditor(fake.registry, fake.services);
        CQLHDSetDoc document(fake.services);
        CHDSetData& hardware = *document.GetHDSetData();
        const CXMLHDSetQueryer& catalogue = *fake.GetHDSetQueryer();
        // The whole catalogue goes into one project, whether or not a real rack would take it, so
        // that every model is met once.
        for (const auto& family : {catalogue.GetIOModule(), catalogue.GetSpecialModule(), catalogue.GetCardModule()}) {
            for (const tagModule& module : family)
                hardware.AddModule(module);
        }
        // The first axis pairs Y10 and Y11, which leaves Y11 without a name.
        hardware.GetProjectSet()->PulseOutputs[0].Mode = 1;
        hardware.GetProjectSet()->PulseOutputs[0].Name = "Y1";
        hardware.GetProjectSet()->PulseOutputs[1].Name.clear();

        std::set<ModuleSetup> shown;
        for (int index = 0; index < hardware.GetModuleCount(); ++index) {
            const tagModule& module = (*hardware.GetHDsetProAddr())[static_cast<std::size_t>(index)];
            const ModuleFormMaker makeForm = fake.registry.moduleForm(document, index);
            // Modules without a form of their own are left out. They are missing from the set of
            // shown kinds as well.
            if (!makeForm)
                continue;
            const QString name = QString("%1 in %2 of %3").arg(module.TypeName).arg(index).arg(model, 0, 16);
            // The second round finds values that the first showing might have altered, so a form
            // that settles only after its first opening is caught as well.
            for (int time = 1; time <= 2; ++time) {
                const QByteArray before = Stored(hardware);
                fake.projectModified = false;
                std::unique_ptr<CEditorView> view = makeForm();
                auto& form = dynamic_cast<CModuleForm&>(*view);
                form.OnInitialUpdate();
                form.resize(1000, 700);
                ShowAndActivate(form);
                // The form is destroyed before the comparison, so that anything written while it
                // closes or loses the focus is counted too.
                view.reset();
                EXPECT_EQ(FirstDifference(Stored(hardware), before), -1)
                    << name.toStdString() << ", shown " << time << " times";
                EXPECT_FALSE(fake.projectModified) << name.toStdString() << ", shown " << time << " times";
            }
            // Collects the kinds of form that were opened. Comparing them with the registered
            // kinds makes the test fail when a new form is registered that no module here leads
            // to, which would otherwise stay untested.
            shown.insert(module.Traits().setup);
        }
        if (model == 0xC044) {
            CModuleForms forms;
            RegisterModuleForms(forms);
            const std::vector<ModuleSetup> setups = forms.Setups();
            EXPECT_EQ(shown, std::set(setups.begin(), setups.end())) << "every kind of form was shown";
        }
    }
}

TEST_F(MainModuleForm, StoredModulesAtTheEndsOfTheirFieldsOpenInEveryFormAndListOnlyTheModelsInputs)
{
    // The order of this list is also the order of the slots: this main module has no built-in
    // modules, so the four get the indices 1 to 4, and the last loop counts along with them.
    const std::vector<std::pair<QString, std::function<std::unique_ptr<CModuleForm>(int)>>> forms = {
        {"RI2D-1616ETN", [this](int index) { return std::make_unique<CQLHDSetIOView>(document, index); }},
        {"RI2D-2HC", [this](int index) { return std::make_unique<CQLHDSetView2HC>(document, index); }},
        {"RI2D-2PG", [this](int index) { return std::make_unique<CQLHDSetView2PG>(document, index); }},
        {"RI2D-1PG-BD", [this](int index) { return std::make_unique<CQLHDSetViewPG>(document, index); }},
    };
    for (const auto& [model, make] : forms)
        AddModule(model);
    // Sets numbers to the ends of what their types hold, in the main module's record too. The
    // forms use many of them as list positions, counts or limits, where such a value must not
    // reach past a list.
    for (tagModule& module : *Hardware().GetHDsetProAddr()) {
        module.Xnum = module.Ynum = module.AD = module.DA = module.IOFilter = module.IOOutMask = 0xFFFF;
        module.SPECAD = module.SPECDA = module.SPECPT = module.SPECLC = module.SPECWT = 0xFFFF;
        for (tagHCMoudle& counter : module.HC) {
            counter.ModeCode = std::numeric_limits<qint16>::min();
            counter.Presets = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1, 65535};
        }
        for (tagPGModule& pulses : module.PG) {
            pulses.HomePosition = std::numeric_limits<int>::min();
            pulses.MaxSpeed = pulses.JogSpeed = pulses.HomingSpeed = 0xFFFFFFFF;
            pulses.PulseForm = -1;
            pulses.Operation = 0xFFFF;
        }
        for (auto* modes : {&module.modes, &module.modes2, &module.ChannelList}) {
            for (tagMode& mode : *modes)
                mode.Id = mode.Selection = mode.Check = mode.Max = mode.Zero = mode.Out = -1;
        }
    }
    Pro().RunInput = 0xFFFE;
    // Stores the configuration and loads it back, so the forms meet what a project file with these
    // numbers would give them.
    ASSERT_TRUE(LoadBytes(Hardware(), StoredBytes(Hardware())));
    Open();
    form->grab();
    const tagAddressLimit inputs = fake.GetHDSetQueryer()->GetAddressLimitByName(u"X");
    // Last is the highest input number, counted from 0. With 14 inputs it is 13, and 13 + 2 makes
    // 15 entries: the inputs and SM17. The count comes from the model and not from the 0xFFFF
    // inputs in the record. The stored run input matches no entry, so nothing is selected.
    EXPECT_EQ(Field<QComboBox>("runInput").count(), inputs.Last + 2) << "each input that the model has, and SM17";
    EXPECT_EQ(Field<QComboBox>("runInput").currentIndex(), -1);
    for (int index = 1; const auto& [model, make] : forms) {
        std::unique_ptr<CModuleForm> shown = make(index++);
        shown->OnInitialUpdate();
        shown->resize(1000, 700);
        ShowAndActivate(*shown);
        // grab() paints the form into a pixmap, so the drawing code runs on these values as well.
        // Nothing is compared: the test passes if opening and painting come to an end.
        shown->grab();
    }
    // The module list shows the same records in its rows, so it is opened and painted on them too.
    CModuleProView list(document);
    list.OnInitialUpdate();
    ShowAndActivate(list);
    list.grab();
}
