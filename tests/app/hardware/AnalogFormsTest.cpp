/*
 * Opens the editor's forms for analog modules on a document with fake services, works their fields
 * as a user would, and compares the module's record, the texts on the form and the messages shown.
 * A common helper owns the services, the document and the open form; the fixtures derive from it,
 * and two function templates create it themselves to run one check over several forms. An expected
 * message is announced to the dialog script before the step that raises it. Other tests call the
 * range and mode functions directly or work the loop control dialog on a record of its own.
 */
#include "app/hardware/analog/AnalogBoardForm.h"
#include "app/hardware/analog/AnalogInputForm.h"
#include "app/hardware/analog/AnalogOutputForm.h"
#include "app/hardware/analog/LoopControlDialog.h"
#include "app/hardware/analog/LoopControlForm.h"
#include "app/hardware/analog/SpecialModuleForm.h"
#include "app/hardware/analog/WeighingForm.h"
#include "app/hardware/document/HDSetDoc.h"
#include "app/hardware/forms/NumberField.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/files/FileStruct.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Archive.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <variant>

using namespace AnalogChannel;

namespace {

/// A form of one analog module of an open project, shown as the editor shows it.
template <typename Form>
class COpenAnalogForm
{
public:
    // The default model serves the tests that add a module by name; those that look for a built-in
    // module pass 0xA204 or 0xA604 instead.
    explicit COpenAnalogForm(quint16 model = 0xC044) : fake(model), document(fake.services) {}

    // Replaces the form of an earlier call, which lives until the new one is built. What a test
    // writes to the record before this call is what the form starts from.
    Form& Open(int moduleIndex)
    {
        form = std::make_unique<Form>(document, moduleIndex);
        form->OnInitialUpdate();
        form->resize(1100, 600);
        ShowAndActivate(*form);
        return *form;
    }

    // Takes the new module to be the last one, so with two modules already present it returns 2.
    // An unknown name throws, which ends the test with that name instead of letting it work on
    // another module.
    int AddModule(const QString& model)
    {
        for (const tagModule& module : fake.GetHDSetQueryer()->GetSpecialModule()) {
            if (module.TypeName == model) {
                Hardware().AddModule(module);
                return Hardware().GetModuleCount() - 1;
            }
        }
        throw std::runtime_error("no model " + model.toStdString());
    }

    // Built-in modules are in the hardware data without being added, so they are looked up by type
    // code; the first match wins.
    int FindModule(quint16 typeId)
    {
        const std::vector<tagModule>& modules = *Hardware().GetHDsetProAddr();
        for (int index = 0; index < static_cast<int>(modules.size()); ++index) {
            if (modules[index].TypeID == typeId)
                return index;
        }
        throw std::runtime_error("no built-in module");
    }

    // Needs an open form: the pointer is null until Open has run.
    template <typename Widget = QWidget>
    Widget& Field(const QString& name)
    {
        return Child<Widget>(*form, name);
    }

    void Choose(const QString& list, int index)
    {
        auto& combo = Field<QComboBox>(list);
        combo.setCurrentIndex(index);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand to make this count as a choice.
        emit combo.activated(index);
    }

    /// Takes the focus from the field being edited, as a click elsewhere on the form does.
    void Leave() { form->setFocus(Qt::MouseFocusReason); }

    /// Sets an output channel of a module to `mode`, in use as its first mode, scaled from `zero` to `max`, its output
    /// 0.
    tagMode& UseOutput(int index, int channel, const tagMode& mode, bool check, qint16 zero, qint16 max)
    {
        tagMode& output = Module(index).ChannelList[channel];
        // The copy has to come first, because it brings the mode's own numbers along and would
        // overwrite the values set below.
        output = mode;
        output.Selection = 0;
        output.Check = check;
        output.Zero = zero;
        output.Max = max;
        output.Out = 0;
        return output;
    }

    CHDSetData& Hardware() { return *document.GetHDSetData(); }
    // The reference points into the document's list of modules. Adding a module or loading an
    // image can leave it dangling, so it has to be fetched again after such a step.
    tagModule& Module(int index) { return (*Hardware().GetHDsetProAddr())[index]; }

    // The order of these members matters: the document is built from the services of the fake, and
    // the form, built on the document, is destroyed before it.
    CFakeServices fake;
    CQLHDSetDoc document;
    std::unique_ptr<Form> form;
    CDialogScript dialogs;
};

// Built without arguments it uses the helper's default model; the inherited constructor lets a
// derived fixture pass its own.
template <typename Form>
class AnalogFormTest : public ::testing::Test, public COpenAnalogForm<Form>
{
protected:
    using COpenAnalogForm<Form>::COpenAnalogForm;
};

using AnalogInputForm = AnalogFormTest<CQLHDSetViewAD>;
using AnalogOutputForm = AnalogFormTest<CQLHDSetViewDA>;
using LoopControlForm = AnalogFormTest<CQLHDSetViewLC>;
using WeighingForm = AnalogFormTest<CQLHDSetViewWT>;
using AnalogBoardForm = AnalogFormTest<CQLHDSetView2AD2DA>;

// Runs on a main module whose built-in analog channels form one module of type 0, so its tests
// call FindModule(0) and add nothing.
class SpecialModuleForm : public AnalogFormTest<CQLHDSetViewSpec>
{
protected:
    SpecialModuleForm() : AnalogFormTest(0xA204) {}
};

// Runs on a main module with a built-in six-channel module of type 2, which its tests get from
// FindModule(2).
class LoopControlModule : public LoopControlForm
{
protected:
    LoopControlModule() : LoopControlForm(0xA604) {}
};

} // namespace

TEST_F(AnalogInputForm, ShowsTheModulesChannelsAndMarksTheProjectOnlyWhenOpeningChangedAChannel)
{
    const int index = AddModule("RI2D-4AD");
    Open(index);
    EXPECT_FALSE(fake.projectModified) << "looking at a module changes nothing";
    EXPECT_NE(form->findChild<QComboBox*>("ch4Mode"), nullptr);
    // findChild returns null when there is no such child, so this shows that the field was not
    // even created, rather than hidden.
    EXPECT_EQ(form->findChild<QComboBox*>("ch5Mode"), nullptr) << "the fifth channel of a four-channel module";
    const tagMode& channel = Module(index).ChannelList[0];
    EXPECT_EQ(Field<QLineEdit>("ch1Zero").text(), QString::number(channel.Zero));
    // A newly added channel is not in use, which the list shows as its last entry: with five modes
    // the index would be 4.
    EXPECT_EQ(Field<QComboBox>("ch1Mode").currentIndex(), static_cast<int>(Module(index).modes.size()) - 1);
    EXPECT_FALSE(Field("ch1Zero").isEnabled()) << "a channel not used";
}

TEST_F(AnalogInputForm, OpeningTakesTheRangeTextsOfTheModesFromTheDescriptionAndSaysSo)
{
    const int index = AddModule("RI2D-4AD");
    tagMode& channel = Module(index).ChannelList[1];
    // Selection 0 makes the first mode the channel's own, so the text planted below differs from
    // that mode's and opening has something to bring up to date.
    channel.Selection = 0;
    channel.AMax = "from an older description";
    Open(index);
    EXPECT_EQ(channel.AMax, Module(index).modes[0].AMax);
    EXPECT_TRUE(fake.projectModified) << "the changed channel is saved with the project";
}

TEST_F(AnalogInputForm, RefusesAWideRangeMaximumOnLeavingAndKeepsTheUserOnce)
{
    const int index = AddModule("RI2D-4AD");
    Open(index);
    Choose("ch2Mode", 0);
    tagMode& channel = Module(index).ChannelList[1];
    EXPECT_EQ(channel.Selection, 0);
    EXPECT_EQ(channel.Max, Module(index).modes[0].Max);

    TypeOver(Field("ch2Maximum"), "10000");
    EXPECT_EQ(channel.Max, 10000) << "an accepted number is stored as it is typed";
    // Every keystroke is judged by itself: 1, 10, 100 and 1000 are stored in turn, and only the
    // fifth digit takes the number past 10000.
    TypeOver(Field("ch2Maximum"), "10001");
    EXPECT_EQ(channel.Max, 1000) << "a refused one never reaches the record: it keeps the last accepted digits";
    dialogs.ExpectMessage(QString("Module %1, channel 2: the maximum value must lie from -10000 to 10000").arg(index));
    Leave();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(channel.Max, 0) << "the mode changed since opening, and the wide modules' value is 0";
    EXPECT_EQ(Field<QLineEdit>("ch2Maximum").text(), "0");
    // The input and output forms answer false after a refusal although the value is already
    // replaced. The loop control, weighing, board and built-in module forms answer true in the
    // same situation.
    EXPECT_FALSE(form->IsInputValid());
}

TEST_F(AnalogInputForm, ChecksNarrowModulesAroundTheirModesValue)
{
    const int index = AddModule("RI2D-4TC");
    Open(index);
    Choose("ch3Mode", 0);
    // Channels count from 0 here and from 1 in the field names, so 2 means ch3; true asks for the
    // range of the maximum. A mode with a maximum of 5000 would accept 4000 to 6000.
    const tagRange range = form->AcceptedRange(2, true);
    const int described = Module(index).modes[0].Max;
    EXPECT_EQ(range, (tagRange{described - 1000, described + 1000}));

    TypeOver(Field("ch3Maximum"), "12-3");
    EXPECT_EQ(Field<QLineEdit>("ch3Maximum").text(), "123") << "a minus sign stays only in front";
    // This form stops at six digits. The length rule differs by form: loop control counts five
    // characters with the sign, the built-in module's form five digits besides the sign.
    TypeOver(Field("ch3Maximum"), "1234567");
    EXPECT_EQ(Field<QLineEdit>("ch3Maximum").text(), "123456");
}

TEST_F(AnalogInputForm, DefaultSetsEveryChannelToItsLastModeAndKeepsTheRangeTexts)
{
    const int index = AddModule("RI2D-4AD");
    Open(index);
    Choose("ch1Mode", 0);
    const QString texts = Module(index).ChannelList[0].AZero;
    Click(Field("defaults"));
    // The record has eight channel entries although the form shows four, and the hidden ones must
    // read as unused too.
    for (int channel = 0; channel < 8; ++channel)
        EXPECT_EQ(Module(index).ChannelList[channel].Selection, tagMode::Unused) << channel;
    EXPECT_EQ(Module(index).ChannelList[0].AZero, texts);
}

TEST(AnalogChannel, OutputRanges)
{
    EXPECT_EQ(SymmetricOutputRange(0, 4000), (tagRange{-4000, 4000}));
    // The lower end is the scale's span mirrored below its zero value: 2000 - (8000 - 2000) =
    // -4000. In the next case this would give -6000 - 14000 = -20000, which is cut at -10000.
    EXPECT_EQ(SymmetricOutputRange(2000, 8000), (tagRange{-4000, 8000}));
    EXPECT_EQ(SymmetricOutputRange(-6000, 8000), (tagRange{-10000, 8000}));
    EXPECT_EQ(PlainOutputRange(8000, 2000), (tagRange{2000, 8000})) << "falling scale values";
}

TEST(AnalogChannel, ChoosingAModeKeepsTheChannelsNumbersOnlyWhenItHasThatMode)
{
    // Three entries: two modes, then the one that leaves the channel unused.
    const auto mode = [](qint16 zero, const char* text) {
        // Sample, Out and Check get 3, 7 and 1, which the channel below does not hold, so each
        // number that is copied over shows in the result.
        tagMode described;
        described.Zero = zero;
        described.Max = static_cast<qint16>(zero + 4000);
        described.Sample = 3;
        described.Out = 7;
        described.Check = 1;
        described.AZero = text;
        described.AMax = text;
        return described;
    };
    const std::vector<tagMode> modes = {mode(0, "0V"), mode(2000, "4mA"), mode(-1, "")};
    tagMode channel;
    // The channel is on the second mode, but its 2100 to 5900 differ from that mode's 2000 to
    // 6000. A chosen mode that wrongly replaced the user's numbers would therefore be noticed.
    channel.Selection = 1;
    channel.Zero = 2100;
    channel.Max = 5900;
    channel.Out = 3000;
    channel.AZero = "old";

    struct tagCase
    {
        int position;
        bool output;
        qint16 zero;
        qint16 sample;
        qint16 out;
        qint16 check;
        qint16 selection;
        const char* text;
    };
    // The mode that the channel has keeps its numbers and takes the mode's texts; another takes the mode's numbers,
    // those of an input or of an output alone; the entry that leaves the channel unused takes the check box too.
    const tagCase cases[] = {
        {1, false, 2100, 0, 3000, 0, 1, "4mA"},
        {1, true, 2100, 0, 3000, 0, 1, "4mA"},
        {0, false, 0, 3, 3000, 0, 0, "0V"},
        {0, true, 0, 0, 7, 0, 0, "0V"},
        {2, false, -1, 3, 3000, 0, tagMode::Unused, ""},
        {2, true, -1, 0, 7, 1, tagMode::Unused, ""},
    };
    for (const tagCase& expected : cases) {
        // Each case starts from a fresh copy, since a choice changes the record and the next case
        // expects Selection 1 again.
        tagMode chosen = channel;
        // The output function gets a single entry with its position and the number of entries,
        // which suits a list that is only part of a module's modes. With 3 entries, position 2 is
        // the last, so the channel ends as Unused and not as 2.
        if (expected.output)
            SelectOutputMode(chosen, modes[expected.position], expected.position, 3);
        else
            SelectInputMode(chosen, modes, expected.position);
        const std::string which = std::to_string(expected.position) + (expected.output ? " output" : " input");
        EXPECT_EQ(chosen.Zero, expected.zero) << which;
        EXPECT_EQ(chosen.Sample, expected.sample) << which;
        EXPECT_EQ(chosen.Out, expected.out) << which;
        EXPECT_EQ(chosen.Check, expected.check) << which;
        EXPECT_EQ(chosen.Selection, expected.selection) << which;
        EXPECT_EQ(chosen.AZero, expected.text) << which;
    }
}

TEST_F(AnalogOutputForm, ClampsScaleValuesAsTheyAreTypedAndRefusesAnOutputOutsideItsRange)
{
    const int index = AddModule("RI2D-4DA");
    Open(index);
    Choose("ch1Mode", 0);
    tagMode& channel = Module(index).ChannelList[0];
    // 1, 12, 120 and 1200 pass; the last digit makes 12000, and the field itself is rewritten to
    // 10000. The output value further down is treated differently: it may be typed too large and
    // is refused on leaving.
    TypeOver(Field("ch1Zero"), "12000");
    EXPECT_EQ(Field<QLineEdit>("ch1Zero").text(), "10000");
    Leave();
    EXPECT_EQ(channel.Zero, 10000);
    TypeOver(Field("ch1Zero"), "12-3");
    EXPECT_EQ(Field<QLineEdit>("ch1Zero").text(), "123") << "a minus sign stays only in front";
    TypeOver(Field("ch1Zero"), "0");
    TypeOver(Field("ch1Maximum"), "4000");
    Leave();

    // A click toggles the box, so it is clicked only when clear; otherwise this would switch the
    // output off.
    if (!Field<QCheckBox>("ch1Output").isChecked())
        Click(Field("ch1Output"));
    // With a scale from 0 to 4000 the upper end is 4000 for a plain and for a mirrored range
    // alike. The lower end depends on the mode, so the expected message is built from the form's
    // own answer.
    const tagRange range = form->OutputRange(0);
    TypeOver(Field("ch1OutputValue"), "12000");
    dialogs.ExpectMessage(
        QString("Channel 1: the output value must lie from %1 to %2").arg(range.lowest).arg(range.highest));
    Leave();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(channel.Out, range.highest) << "moved to the nearer end";
    EXPECT_FALSE(form->IsInputValid());
    TypeOver(Field("ch1OutputValue"), "1500");
    Leave();
    dialogs.ExpectMessage("Channel 1: the output value must lie from");
    TypeOver(Field("ch1OutputValue"), "");
    Leave();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(channel.Out, 1500) << "an empty field has no nearer end: it keeps what it held";
    EXPECT_EQ(Field<QLineEdit>("ch1OutputValue").text(), "1500");

    // Clearing the box sets the output in the record to 0, and ticking it again does not bring the
    // 1500 back. As 0 lies inside this scale, it stays; a scale that starts above 0 would raise
    // it.
    Click(Field("ch1Output"));
    EXPECT_EQ(channel.Out, 0);
    EXPECT_FALSE(Field("ch1OutputValue").isEnabled());
    Click(Field("ch1Output"));
    EXPECT_EQ(Field<QLineEdit>("ch1OutputValue").text(), "0") << "the field shows what the record holds";
}

TEST_F(AnalogOutputForm, AnUploadedChannelShowsTheRangeTextsOfItsMode)
{
    const int outputs = AddModule("RI2D-4DA");
    const int inputs = AddModule("RI2D-4AD");
    Open(outputs);
    Choose("ch2Mode", 1);
    // A copy and not a reference, because the image loaded below changes the record that it is
    // compared with.
    const tagMode chosen = Module(outputs).ChannelList[1];
    ASSERT_FALSE(chosen.AZero.isEmpty());
    Module(outputs).ChannelList[0].AMax = "user's own";
    SelectInputMode(Module(inputs).ChannelList[0], Module(inputs).modes, 0);
    const QString inputText = Module(inputs).ChannelList[0].AZero;

    QByteArray image;
    // Saving and loading in the same document acts as an upload: the selection comes back, the
    // range texts do not, and the form has to supply them from the chosen mode.
    ASSERT_TRUE(Hardware().SaveHardwareFile(image));
    ASSERT_TRUE(Hardware().LoadHardwareImage(image)) << Hardware().GetImageError();
    ASSERT_EQ(Module(outputs).ChannelList[1].Selection, 1);
    ASSERT_EQ(Module(outputs).ChannelList[1].AZero, "") << "the image does not carry the texts";
    Open(outputs);
    EXPECT_EQ(Field<QLineEdit>("ch2AnalogZero").text(), chosen.AZero);
    EXPECT_EQ(Field<QLineEdit>("ch2AnalogMaximum").text(), chosen.AMax);

    // Both channels now hold a text of their own. Refresh must show these, and take the mode's
    // text only where the record has none.
    Module(outputs).ChannelList[0].AMax = "user's own";
    Module(outputs).ChannelList[1].AZero = "as written";
    form->Refresh();
    EXPECT_EQ(Field<QLineEdit>("ch1AnalogMaximum").text(), "user's own")
        << "a text of the record's own stays as written";
    EXPECT_EQ(Field<QLineEdit>("ch2AnalogZero").text(), "as written");

    // The helper's pointer can hold output forms only, so the input form is built here by hand in
    // the same order: constructor, then OnInitialUpdate, before its fields are read.
    const std::unique_ptr<CQLHDSetViewAD> analogIn = std::make_unique<CQLHDSetViewAD>(document, inputs);
    analogIn->OnInitialUpdate();
    EXPECT_EQ(Child<QLineEdit>(*analogIn, "ch1AnalogZero").text(), inputText) << "the input forms by the same rule";
}

TEST_F(AnalogOutputForm, PullsTheOutputIntoALoweredMaximum)
{
    const int index = AddModule("RI2D-2DA");
    Open(index);
    EXPECT_EQ(form->findChild<QComboBox*>("ch3Mode"), nullptr);
    Choose("ch2Mode", 0);
    tagMode& channel = Module(index).ChannelList[1];
    if (!Field<QCheckBox>("ch2Output").isChecked())
        Click(Field("ch2Output"));
    TypeOver(Field("ch2Zero"), "0");
    TypeOver(Field("ch2Maximum"), "8000");
    TypeOver(Field("ch2OutputValue"), "6000");
    Leave();
    EXPECT_EQ(channel.Out, 6000);
    // A scale that followed each keystroke would pass through 5, 50 and 500 and pull the output
    // down to 5 on the way. It is therefore stored on leaving, and then the output is brought from
    // 6000 to 5000.
    TypeOver(Field("ch2Maximum"), "5000");
    EXPECT_EQ(channel.Out, 6000) << "the output waits for the whole number";
    Leave();
    EXPECT_EQ(channel.Max, 5000);
    EXPECT_EQ(channel.Out, 5000);
    EXPECT_EQ(Field<QLineEdit>("ch2OutputValue").text(), "5000") << "the field shows what the record now holds";
    // The field is entered and left without typing. Had it still shown 6000, leaving it would have
    // checked that number against the new maximum of 5000.
    Field("ch2OutputValue").setFocus();
    Leave();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << "passing through the untouched output refuses nothing";
}

TEST_F(LoopControlModule, ModeSevenOfTheSixChannelModuleRunsNoLoop)
{
    const int index = FindModule(2);
    Open(index);
    ASSERT_EQ(Module(index).AD, 6);
    EXPECT_NE(form->findChild<QComboBox*>("ch6Mode"), nullptr);
    EXPECT_EQ(form->findChild<QComboBox*>("ch7Mode"), nullptr) << "the seventh channel";
    // More than eight entries make sure that position 7, chosen below, is a real mode and not the
    // last entry, which stands for a channel not in use.
    ASSERT_GT(Module(index).modes.size(), 8u);
    Choose("ch1Mode", 0);
    Click(Field("ch1Loop"));
    EXPECT_EQ(Module(index).ChannelList[0].Check, 1);
    EXPECT_TRUE(Field("ch1LoopSettings").isEnabled());
    // The loop was running, so this choice has to clear the record's Check as well as the box;
    // merely disabling the box would leave the loop switched on in the record.
    Choose("ch1Mode", 7);
    EXPECT_EQ(Module(index).ChannelList[0].Check, 0);
    EXPECT_FALSE(Field<QCheckBox>("ch1Loop").isChecked());
    EXPECT_FALSE(Field("ch1Loop").isEnabled());
    EXPECT_FALSE(Field("ch1LoopSettings").isEnabled());
}

TEST_F(LoopControlModule, RefusesACalibrationFarFromItsModeAndNamesTheChannel)
{
    const int index = FindModule(2);
    Open(index);
    Choose("ch2Mode", 0);
    const int reference = Module(index).modes[0].Zero;
    // 1200 away is 200 more than the 1000 allowed. The record goes back to the mode's own zero,
    // not to the nearer end of the range.
    TypeOver(Field("ch2Zero"), QString::number(reference + 1200));
    dialogs.ExpectMessage(
        QString("channel 2: the zero value must lie from %1 to %2").arg(reference - 1000).arg(reference + 1000));
    Leave();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(Module(index).ChannelList[1].Zero, reference);
}

TEST(LoopControlDialog, OpensWithTheRecordAndWritesOnlyASoundOne)
{
    CMessagePrompts prompts;
    CDialogScript dialogs;
    tagLCControl record;
    record.Flags = 0x0F;
    CDlgLCControl dialog(record, prompts);
    ShowAndActivate(dialog);
    EXPECT_TRUE(Child<QAbstractButton>(dialog, "switch2On").isChecked());
    EXPECT_TRUE(Child<QAbstractButton>(dialog, "switch1Off").isChecked());
    EXPECT_EQ(Child<QLineEdit>(dialog, "setValue").text(), "-300");
    EXPECT_EQ(Child<QLineEdit>(dialog, "inputLowerLimit").text(), "-1000");

    Child<QLineEdit>(dialog, "inputUpperLimit").setText("500");
    // Equal limits are refused as well: the lower one must be strictly less than the upper.
    Child<QLineEdit>(dialog, "inputLowerLimit").setText("500");
    dialogs.ExpectMessage("input lower limit must be less");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Child<QLineEdit>(dialog, "inputLowerLimit").hasFocus());
    // The whole record is compared, so a refused accept may not have written any field, not even
    // the valid upper limit of 500.
    EXPECT_EQ(record, [] {
        tagLCControl expected;
        expected.Flags = 0x0F;
        return expected;
    }());

    // The limits are now in order, but the period of 101 is one too many. InputLow must stay at
    // -1000, which shows that nothing is written until every check has passed.
    Child<QLineEdit>(dialog, "inputLowerLimit").setText("-5");
    Child<QLineEdit>(dialog, "controlPeriod").setText("101");
    dialogs.ExpectMessage("from 1 to 100");
    dialog.accept();
    EXPECT_EQ(record.InputLow, -1000);
    Child<QLineEdit>(dialog, "controlPeriod").setText("100");
    // The click clears bit 0 alone: 0x0F becomes 0x0E, and bit 3 comes through the dialog
    // unchanged.
    Click(Child<QCheckBox>(dialog, "flagBit0"));
    dialog.accept();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(record.InputLow, -5);
    EXPECT_EQ(record.ControlPeriod, 100);
    EXPECT_EQ(record.Flags, 0x0E) << "bits above the third kept";
}

TEST_F(WeighingForm, AModeOrTheFullScaleBoxStartsFromTheDefaults)
{
    const int index = AddModule("RI2D-4WT");
    Open(index);
    tagWTModule& channel = Module(index).WT[1];
    EXPECT_FALSE(Field("ch2Sensitivity").isEnabled());
    Choose("ch2Mode", 0);
    // Choosing a mode resets the channel, so the record equals a newly built one in everything but
    // Mode.
    EXPECT_EQ(channel, [] {
        tagWTModule expected;
        expected.Mode = 0;
        return expected;
    }());
    EXPECT_TRUE(Field("ch2Sensitivity").isEnabled());
    EXPECT_FALSE(Field("ch2FullScaleValue").isEnabled()) << "full scale waits for its box";

    Click(Field("ch2FullScale"));
    EXPECT_TRUE(channel.Check);
    TypeOver(Field("ch2FullScaleValue"), "20000");
    EXPECT_EQ(channel.FullScale, 20000);
    // Leaving ends this typing, so 20000 becomes the value to which a refusal of the next one
    // returns.
    Leave();
    // 7, 70, 700 and 7000 are stored on the way, and 70000 exceeds the 65535 that a 16-bit number
    // can hold. Without the value kept from before the typing, 7000 would remain.
    TypeOver(Field("ch2FullScaleValue"), "70000");
    dialogs.ExpectMessage("Channel 2: the full-scale value must lie from 0 to 65535");
    Leave();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(channel.FullScale, 20000) << "what it held before the typing began, not the last accepted digits";
    EXPECT_EQ(Field<QLineEdit>("ch2FullScaleValue").text(), "20000");
    EXPECT_TRUE(form->IsInputValid()) << "the value is put right at once";

    const quint16 sensitivity = channel.Sensitivity;
    TypeOver(Field("ch2Sensitivity"), "99999");
    EXPECT_EQ(channel.Sensitivity, 9999) << "stored as it is typed";
    dialogs.ExpectMessage("Channel 2: the sensitivity must lie from 0 to 65535");
    // Leaving by Tab must run the same check as leaving by mouse, which the other steps use.
    QTest::keyClick(&Field("ch2Sensitivity"), Qt::Key_Tab);
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(channel.Sensitivity, sensitivity);
    EXPECT_EQ(Field<QLineEdit>("ch2Sensitivity").text(), QString::number(sensitivity));
    TypeOver(Field("ch2Sensitivity"), "123");
    Leave();
    EXPECT_EQ(channel.Sensitivity, 123) << "the next typing starts from what the record holds";
    // Clearing the box puts the full scale back to its default of 10000 instead of keeping the
    // 20000.
    Click(Field("ch2FullScale"));
    EXPECT_EQ(channel.FullScale, 10000);

    // The last entry resets the whole record, Mode included, so the sensitivity of 123 goes too.
    Choose("ch2Mode", 1);
    EXPECT_EQ(channel, tagWTModule{});
}

TEST_F(AnalogBoardForm, RefusesAScaleBeyondTheWideRangeWithoutHoldingTheUser)
{
    const int index = AddModule("RI2D-2AD2DA");
    Open(index);
    EXPECT_FALSE(fake.projectModified) << "opening changes nothing";
    Choose("in2Mode", 0);
    // The board keeps its inputs before its outputs in one list: in2 is entry 1 and out1 is entry
    // 2.
    tagMode& input = Module(index).ChannelList[1];
    EXPECT_EQ(input.Name, Module(index).modes[0].Name) << "the channel takes the whole entry";
    EXPECT_EQ(input.Selection, 0);

    TypeOver(Field("in2Maximum"), "-10000");
    Leave();
    EXPECT_EQ(input.Max, -10000);
    // The digits up to 1000 are acceptable, yet the record returns to -10000, the value from
    // before this typing, and not to the nearer end.
    TypeOver(Field("in2Maximum"), "10001");
    dialogs.ExpectMessage(QString("Module %1, AD channel 2, CH-D1: enter a value from -10000 to 10000").arg(index));
    Leave();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(input.Max, -10000);
    EXPECT_EQ(Field<QLineEdit>("in2Maximum").text(), "-10000");
    EXPECT_TRUE(form->IsInputValid()) << "the board does not keep the user";
}

TEST_F(AnalogBoardForm, OutputRangeFollowsTheScaleAndTheModesSign)
{
    const int index = AddModule("RI2D-2AD2DA");
    Open(index);
    tagMode& output = Module(index).ChannelList[2];
    output.Selection = 0;
    output.Check = 1;
    // The mode's name decides the kind of range. With the minus sign the lower end is mirrored, 0
    // - 4000 = -4000; with 0~10V, set below, the range is the plain scale.
    output.Name = "-10V~10V";
    output.Zero = 0;
    output.Max = 4000;
    // OutputRange reads the record at each call, so the direct changes here need no Refresh in
    // between.
    EXPECT_EQ(form->OutputRange(0), (tagRange{-4000, 4000}));
    output.Zero = 2000;
    output.Max = 8000;
    EXPECT_EQ(form->OutputRange(0), (tagRange{-4000, 8000}));
    output.Zero = -6000;
    EXPECT_EQ(form->OutputRange(0), (tagRange{-10000, 8000}));
    output.Name = "0~10V";
    EXPECT_EQ(form->OutputRange(0), (tagRange{-6000, 8000}));
    output.Check = 0;
    // With its box clear an output can hold nothing but 0, whatever its scale.
    EXPECT_EQ(form->OutputRange(0), (tagRange{0, 0}));

    output.Check = 1;
    output.Out = 7000;
    // The record was changed behind the open form, so its fields and their enabled state have to
    // be loaded again before anything is typed.
    form->Refresh();
    TypeOver(Field("out1Maximum"), "5000");
    Leave();
    EXPECT_EQ(output.Out, 5000) << "a lowered maximum pulls the output down";
    EXPECT_EQ(Field<QLineEdit>("out1OutputValue").text(), "5000");
    Click(Field("out1Output"));
    EXPECT_EQ(output.Check, 0);
    EXPECT_EQ(output.Out, 0);
    EXPECT_FALSE(Field("out1OutputValue").isEnabled());
}

TEST_F(SpecialModuleForm, ShowsTheMainModulesChannelsAndChecksATemperatureAroundItsMode)
{
    const int index = FindModule(0);
    Open(index);
    for (const char* shown : {"ad1Mode", "da1Mode", "pt1Mode"})
        EXPECT_NE(form->findChild<QComboBox*>(shown), nullptr) << shown;
    for (const char* hidden : {"ad2Mode", "da2Mode", "pt2Mode", "wt1Mode"})
        EXPECT_EQ(form->findChild<QComboBox*>(hidden), nullptr) << hidden;
    EXPECT_EQ(Field<QComboBox>("ad1Mode").count(), 4) << "three input modes and the last one";
    EXPECT_EQ(Field<QComboBox>("pt1Mode").count(), 5);
    EXPECT_EQ(Field<QLabel>("pt1Label").text(), "PT3") << "after the analog input";

    Choose("ad1Mode", 0);
    TypeOver(Field("ad1Zero"), "-123456");
    EXPECT_EQ(Field<QLineEdit>("ad1Zero").text(), "-12345") << "five digits, the sign not counted";
    // This number has six characters. If the limit of five counted the sign, the last 0 would be
    // lost and -1000 stored.
    TypeOver(Field("ad1Zero"), "-10000");
    Leave();
    EXPECT_EQ(Module(index).ChannelList[0].Zero, -10000) << "the legal end of the range keeps its last digit";
    // Position 3 follows the three input modes and is the last entry; the record gets the Unused
    // value, not 3.
    Choose("ad1Mode", 3);
    EXPECT_EQ(Module(index).ChannelList[0].Selection, tagMode::Unused);
    EXPECT_FALSE(Field("ad1Zero").isEnabled());

    Choose("pt1Mode", 2);
    tagMode& temperature = Module(index).ChannelList[6];
    EXPECT_EQ(temperature.Selection, 2);
    // The temperature modes start at position 6 of the module's single list, so Selection 2 means
    // modes[6 + 2].
    const tagMode& mode = Module(index).modes[8];
    EXPECT_EQ(temperature.Max, mode.Max);
    // One past the accepted end, which is 1000 above the mode's maximum.
    TypeOver(Field("pt1Maximum"), QString::number(mode.Max + 1001));
    dialogs.ExpectMessage(QString("Module %1, PT channel 3, CH-D1: enter a value from %2 to %3")
                              .arg(index)
                              .arg(mode.Max - 1000)
                              .arg(mode.Max + 1000));
    Leave();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(temperature.Max, mode.Max) << "the mode changed since opening";
    EXPECT_TRUE(form->IsInputValid());
}

TEST_F(SpecialModuleForm, PullsTheOutputIntoALoweredMaximumAndShowsIt)
{
    const int index = FindModule(0);
    Open(index);
    Choose("da1Mode", 1);
    // Outputs follow four input entries in the channel list, so da1 is entry 4; the temperature
    // input pt1 is entry 6.
    tagMode& output = Module(index).ChannelList[4];
    if (!Field<QCheckBox>("da1Output").isChecked())
        Click(Field("da1Output"));
    // Only a minus sign in front is taken: the second one is dropped, and its digit stays.
    TypeOver(Field("da1Zero"), "-1-2");
    EXPECT_EQ(Field<QLineEdit>("da1Zero").text(), "-12");
    TypeOver(Field("da1Zero"), "0");
    TypeOver(Field("da1Maximum"), "8000");
    TypeOver(Field("da1OutputValue"), "6000");
    Leave();
    ASSERT_EQ(output.Out, 6000);
    TypeOver(Field("da1Maximum"), "5000");
    Leave();
    EXPECT_EQ(output.Out, 5000);
    EXPECT_EQ(Field<QLineEdit>("da1OutputValue").text(), "5000");
    Field("da1OutputValue").setFocus();
    Leave();
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(SpecialModuleForm, AChannelWithoutRangeTextsShowsThoseOfItsOwnGroupsMode)
{
    const int index = FindModule(0);
    std::vector<tagMode>& channels = Module(index).ChannelList;
    const std::vector<tagMode>& modes = Module(index).modes;
    // An output's Selection counts in the outputs' part of the modes, a temperature input's in its own.
    for (const int position : {4, 6}) {
        channels[position].Selection = 1;
        channels[position].AZero.clear();
        channels[position].AMax.clear();
    }
    Open(index);
    // Output modes start at position 3 and temperature modes at 6, so Selection 1 means modes[4]
    // for da1 and modes[7] for pt1. Reading both from the start of the list would show an input
    // mode's text.
    EXPECT_EQ(Field<QLineEdit>("da1AnalogZero").text(), modes[4].AZero);
    EXPECT_EQ(Field<QLineEdit>("da1AnalogMaximum").text(), modes[4].AMax);
    EXPECT_EQ(Field<QLineEdit>("pt1AnalogZero").text(), modes[7].AZero);
    EXPECT_EQ(Field<QLineEdit>("pt1AnalogMaximum").text(), modes[7].AMax);
}

TEST_F(SpecialModuleForm, ATemperatureModeThatItsListLacksIsCheckedOnlyByTheRecordsWidth)
{
    const int index = FindModule(0);
    // Past the temperature modes, into those of other groups.
    Module(index).ChannelList[6].Selection = 5;
    Open(index);
    // The list has four temperature modes and the last entry, positions 0 to 4, so 5 selects
    // nothing.
    EXPECT_EQ(Field<QComboBox>("pt1Mode").currentIndex(), -1);
    // Position 6 + 5 = 11 belongs to another group, and a range around that mode's values would
    // refuse sound temperatures. Only the limits of the stored number's type remain.
    EXPECT_EQ(form->AcceptedRange(6, true), Word);
    EXPECT_EQ(form->AcceptedRange(6, false), Word);
}

TEST_F(SpecialModuleForm, AChosenTemperatureModeReachesTheImage)
{
    const int index = FindModule(0);
    Open(index);
    Choose("pt1Mode", 2);

    QByteArray frame;
    ASSERT_TRUE(Hardware().SaveHardwareFile(frame));
    // The saved image is a frame around the body, so the body is taken out first; value throws if
    // there is none.
    CArchive body = CArchive::ForLoading(CFileStruct().ReadBody(frame).value());
    std::vector<quint16> words;
    while (body.Remaining() > 0)
        words.push_back(body.Read<quint16>());
    // The built-in module's record: section 8, its length, its code and its slot, then the word of mode codes.
    const auto record = std::ranges::search(words, std::vector<quint16>{0x0111, 1});
    ASSERT_FALSE(record.empty());
    // The search returns the matched words as a range, and its end is the word right after the
    // code and the slot.
    const quint16 codes = *record.end();
    // The temperature mode sits in bits 8 to 11: a word of 0x0215 gives 0x02 after the shift and 2
    // after the mask.
    EXPECT_EQ((codes >> 8) & 0xF, 2) << Qt::hex << codes;
}

TEST_F(WeighingForm, ChoosingTheStoredModeChangesNothingAndHelpOpensTheModelsPage)
{
    const int index = AddModule("RI2D-4WT");
    Open(index);
    EXPECT_EQ(Child<QLabel>(*form, "formTitle").text(), "RI2D-4WT Settings");
    Choose("ch1Mode", 0);
    // A marker that differs from what a reset would leave: choosing another mode sets the channel
    // to defaults, so 7 survives only if the repeated choice is ignored.
    Module(index).WT[0].Sensitivity = 7;
    // The first choice changed the channel, so the mark is cleared here to watch the second choice
    // alone.
    fake.projectModified = false;
    Choose("ch1Mode", 0);
    EXPECT_FALSE(fake.projectModified);
    EXPECT_EQ(Module(index).WT[0].Sensitivity, 7);

    Click(Field("help"));
    EXPECT_EQ(fake.calls.back(), "ShowHelpKeyword RI2D-4WT");
    // Emptied so that the next check sees the call made by the command and not the one left by the
    // button.
    fake.calls.clear();
    EXPECT_TRUE(form->ExecuteCommand(Command::ContextHelp));
    EXPECT_EQ(fake.calls.back(), "ShowHelpKeyword RI2D-4WT");
}

TEST_F(AnalogInputForm, TitlesNameTheModuleAndItsSettings)
{
    Open(AddModule("RI2D-4AD"));
    EXPECT_EQ(Child<QLabel>(*form, "formTitle").text(), "RI2D-4AD Settings");
}

TEST_F(AnalogOutputForm, TheFirstKeystrokeOfAnOutputIsStoredAndAScaleWhenItsFieldIsLeft)
{
    const int index = AddModule("RI2D-4DA");
    // Prepared before opening, so that the form finds the output in use and its field can be typed
    // into.
    tagMode& channel = UseOutput(index, 0, Module(index).modes[0], true, 0, 10000);
    Open(index);
    Field("ch1OutputValue").setFocus();
    // The field shows 0, so End and one key make it 07, which reads as 7. No earlier typing has
    // gone before, so the very first key must reach the record.
    QTest::keyClick(&Field("ch1OutputValue"), Qt::Key_End);
    QTest::keyClick(&Field("ch1OutputValue"), '7');
    EXPECT_EQ(channel.Out, 7) << "the output follows each keystroke";

    // 9 is still above the output of 7, so storing the new maximum on leaving has no need to pull
    // the output down.
    TypeOver(Field("ch1Maximum"), "9");
    EXPECT_EQ(channel.Max, 10000) << "the scale waits for the whole number";
    Leave();
    EXPECT_EQ(channel.Max, 9);
    EXPECT_EQ(channel.Out, 7);
}

TEST_F(LoopControlModule, ARefusalRestoresAValueInsideTheRangeAndLetsTheUserGo)
{
    const int index = FindModule(2);
    tagMode& channel = Module(index).ChannelList[0];
    const tagMode& mode = Module(index).modes[0];
    channel.Selection = 0;
    // Puts the channel 3000 from its mode before opening, well outside the 1000 allowed.
    channel.Zero = static_cast<qint16>(mode.Zero + 3000);
    Open(index);
    EXPECT_EQ(Child<QLabel>(*form, "formTitle").text(), Module(index).TypeName + " Settings");

    TypeOver(Field("ch1Zero"), "-12345");
    EXPECT_EQ(Field<QLineEdit>("ch1Zero").text(), "-1234") << "five characters, the sign among them";
    // With a mode zero of 0, the typed 1200 is refused and the value at opening, 3000, is outside
    // as well. The record therefore gets the end nearest to that value, 1000.
    TypeOver(Field("ch1Zero"), QString::number(mode.Zero + 1200));
    dialogs.ExpectMessage("channel 1: the zero value");
    Leave();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(channel.Zero, mode.Zero + 1000) << "the value at opening lay outside: its nearer end";
    EXPECT_EQ(Field<QLineEdit>("ch1Zero").text(), QString::number(mode.Zero + 1000));
    EXPECT_TRUE(form->IsInputValid());
}

TEST(LoopControlDialog, RefusesAFieldWithoutANumber)
{
    CMessagePrompts prompts;
    CDialogScript dialogs;
    tagLCControl record;
    CDlgLCControl dialog(record, prompts);
    ShowAndActivate(dialog);
    // An empty field is refused like a number out of range, and with the same message, rather than
    // being read as 0, which would be legal here.
    Child<QLineEdit>(dialog, "derivativeTime").clear();
    dialogs.ExpectMessage("from 0 to 3600");
    dialog.accept();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Child<QLineEdit>(dialog, "derivativeTime").hasFocus());
    EXPECT_EQ(record, tagLCControl{});

    TypeOver(Child<QLineEdit>(dialog, "derivativeTime"), "0");
    TypeOver(Child<QLineEdit>(dialog, "setValue"), "99999");
    // Two fields are wrong now, but a single message is expected: checking stops at the first and
    // puts the focus there.
    TypeOver(Child<QLineEdit>(dialog, "controlPeriod"), "0");
    dialogs.ExpectMessage("from 1 to 100");
    dialog.accept();
    EXPECT_TRUE(dialogs.Finished()) << "the control period comes before the set value";
    EXPECT_TRUE(Child<QLineEdit>(dialog, "controlPeriod").hasFocus());
}

namespace {

/// Opens a form on a channel already in use, and types one character over its first field. The module is the
/// model added, or the main module's built-in one of that type.
template <typename Form>
int FirstKeystrokeStores(quint16 model, std::variant<QString, quint16> module, std::function<void(tagModule&)> use,
                         const char* field, std::function<int(const tagModule&)> stored)
{
    // Created here and not as a fixture, because each call needs its own form type and main
    // module.
    COpenAnalogForm<Form> open(model);
    const int index = std::holds_alternative<QString>(module) ? open.AddModule(std::get<QString>(module))
                                                              : open.FindModule(std::get<quint16>(module));
    // Runs before the form opens, since the field of a channel not in use is disabled and would
    // ignore the key.
    use(open.Module(index));
    open.Open(index);
    QWidget& edit = open.Field(field);
    edit.setFocus();
    // Selects the old number, so that the 7 replaces it and is not added to it.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, '7');
    // Read while the field still has the focus: the key alone must have stored the number, as
    // nothing was left or confirmed.
    return stored(open.Module(index));
}

// Puts the first channel in use on its first mode, which enables the fields that the test types
// into.
void UseFirstMode(tagModule& module)
{
    module.ChannelList[0].Selection = 0;
}

int FirstZero(const tagModule& module)
{
    return module.ChannelList[0].Zero;
}

} // namespace

namespace {

// What the record and the field hold right after the click, copied because the form and its
// document end with the function that fills it.
struct tagTicked
{
    int check;
    int out;
    QString shown;
};

/// Opens a form on an output channel whose box is clear, scaled from 2000 to 8000 on one side of zero, and ticks
/// the box.
template <typename Form>
tagTicked TickOutputBox(quint16 model, std::variant<QString, quint16> module, int channel, const char* check,
                        const char* value)
{
    COpenAnalogForm<Form> open(model);
    const int index = std::holds_alternative<QString>(module) ? open.AddModule(std::get<QString>(module))
                                                              : open.FindModule(std::get<quint16>(module));
    tagMode& output = open.Module(index).ChannelList[channel];
    output.Selection = 1;
    // A name without a minus sign gives the board the plain range of 2000 to 8000. A mirrored one
    // would start at 2000 - 6000 = -4000 and let the output stay at 0.
    output.Name = "0~10V";
    output.Check = 0;
    output.Zero = 2000;
    output.Max = 8000;
    output.Out = 0;
    open.Open(index);
    Click(open.Field(check));
    // The type of open depends on Form, so the keyword template is needed for the compiler to read
    // Field<QLineEdit> as a template call.
    return {output.Check, output.Out, open.template Field<QLineEdit>(value).text()};
}

} // namespace

TEST(AnalogForms, TickingAnOutputBoxBringsTheOutputIntoItsRangeAndShowsIt)
{
    // The channel number is that of the first output in each module's list: 2 on the board, behind
    // two inputs, 0 in the pure output module and 4 in the built-in one.
    const tagTicked board =
        TickOutputBox<CQLHDSetView2AD2DA>(0xC044, QString("RI2D-2AD2DA"), 2, "out1Output", "out1OutputValue");
    const tagTicked output =
        TickOutputBox<CQLHDSetViewDA>(0xC044, QString("RI2D-4DA"), 0, "ch1Output", "ch1OutputValue");
    const tagTicked builtIn = TickOutputBox<CQLHDSetViewSpec>(0xA204, quint16(0), 4, "da1Output", "da1OutputValue");
    for (const auto& [form, ticked] : {std::pair{"2AD2DA", board}, {"4DA", output}, {"built-in", builtIn}}) {
        EXPECT_EQ(ticked.check, 1) << form;
        EXPECT_EQ(ticked.out, 2000) << form << ": 0 lies outside 2000 to 8000";
        EXPECT_EQ(ticked.shown, QString("2000")) << form;
    }
}

TEST(AnalogForms, TheFirstKeystrokeAfterOpeningIsStored)
{
    EXPECT_EQ(FirstKeystrokeStores<CQLHDSetViewAD>(0xC044, QString("RI2D-4AD"), UseFirstMode, "ch1Zero", FirstZero), 7);
    // The quint16 selects a built-in module by type code, where a QString names a model to add.
    EXPECT_EQ(FirstKeystrokeStores<CQLHDSetViewLC>(0xA604, quint16(2), UseFirstMode, "ch1Zero", FirstZero), 7);
    EXPECT_EQ(FirstKeystrokeStores<CQLHDSetViewSpec>(0xA204, quint16(0), UseFirstMode, "ad1Zero", FirstZero), 7);
    // The weighing module keeps its channels in WT instead of ChannelList, so it needs its own
    // functions to put a channel in use and to read back the number.
    EXPECT_EQ(FirstKeystrokeStores<CQLHDSetViewWT>(
                  0xC044, QString("RI2D-4WT"), [](tagModule& module) { module.WT[0].Mode = 0; }, "ch1Sensitivity",
                  [](const tagModule& module) { return int(module.WT[0].Sensitivity); }),
              7);
}
