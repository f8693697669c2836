/*
 * Builds the settings form of an analog board as two tables, inputs and outputs, whose cells read
 * and write the module's channel records. Choosing a mode copies a whole mode entry into the
 * record, while a scale value is stored on its own. For an output, either change ends with the
 * output value being pulled into the range that OutputRange works out from the record, so the
 * record has to be written before the range is asked. Channel numbers run through both tables: 0
 * and 1 are inputs, 2 and 3 outputs.
 */
#include "app/hardware/analog/AnalogBoardForm.h"

#include "app/hardware/forms/NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace AnalogChannel;

namespace {

// The order matches the header texts in Build, so the two must change together. ExtraColumn holds
// the averaging list for inputs and the check box for outputs.
enum Column { LabelColumn, ModeColumn, ZeroColumn, LowerColumn, MaxColumn, UpperColumn, ExtraColumn, OutputColumn };

/// The labels by which the messages name a channel's numbers.
const QString ZeroLabel = QStringLiteral("CH-D0");
const QString MaxLabel = QStringLiteral("CH-D1");
const QString OutputLabel = QStringLiteral("CH-OUT");

} // namespace

CQLHDSetView2AD2DA::CQLHDSetView2AD2DA(CMDIDocument& hardware, int moduleIndex) : CAnalogForm(hardware, moduleIndex)
{
    SetRefusalsKeepTheUser(false);
}

const std::vector<tagMode>& CQLHDSetView2AD2DA::OutputModes() const
{
    static const std::vector<tagMode> none;
    const tagModule* module = Module();
    return module ? module->modes2 : none;
}

tagRange CQLHDSetView2AD2DA::OutputRange(int output) const
{
    const tagMode* setting = Channel(Inputs + output);
    if (!setting || setting->Check == 0)
        return {0, 0};
    // Zero 0 and Max 4000 give 0 to 4000, and a mode on both sides of zero turns that into -4000
    // to 4000. With -5000 and 5000 the lower end comes to -15000, which the last step cuts to
    // -10000.
    tagRange range = PlainOutputRange(setting->Zero, setting->Max);
    // A mode on both sides of zero reaches as far below the zero value as the maximum lies above it.
    if (IsBipolar(setting->Name))
        range.lowest = 2 * range.lowest - range.highest;
    return {std::max(range.lowest, Wide.lowest), std::min(range.highest, Wide.highest)};
}

QString CQLHDSetView2AD2DA::Refused(int channel, const QString& label, const tagRange& range) const
{
    // The message numbers each kind of channel from 1, so channel 3 is reported as DA channel 2.
    const bool input = channel < Inputs;
    return tr("Module %1, %2 channel %3, %4: enter a value from %5 to %6.")
        .arg(GetModuleIndex())
        .arg(input ? "AD" : "DA")
        .arg(input ? channel + 1 : channel - Inputs + 1)
        .arg(label)
        .arg(range.lowest)
        .arg(range.highest);
}

void CQLHDSetView2AD2DA::Build()
{
    QGridLayout& inputs = AddTable(AddGroup(tr("Input channels"), "inputs"),
                                   {tr("Channel"), tr("Mode"), tr("Zero value"), tr("Analog zero"), tr("Maximum value"),
                                    tr("Analog maximum"), tr("Averaging\n(samples)")});
    for (int input = 0; input < ChannelsShown(Inputs, Inputs); ++input)
        AddInput(inputs, input);
    QGridLayout& outputs = AddTable(AddGroup(tr("Output channels"), "outputs"),
                                    {tr("Channel"), tr("Mode"), tr("Zero value"), tr("Analog zero"),
                                     tr("Maximum value"), tr("Analog maximum"), tr("Output"), tr("Output value")});
    // Asks for all four records and takes off the inputs: three records leave one output row, and
    // a single record gives -1, for which the loop does not run.
    for (int output = 0; output < ChannelsShown(Inputs + Outputs, Inputs + Outputs) - Inputs; ++output)
        AddOutput(outputs, output);

    AddDefaultAndModelHelp(tr("Leaves every channel of the board unused"));
}

void CQLHDSetView2AD2DA::SelectMode(int channel, const std::vector<tagMode>& modes, int position)
{
    tagMode* setting = Channel(channel);
    const int count = static_cast<int>(modes.size());
    if (!setting || position < 0 || position >= count)
        return;
    *setting = modes[position];
    // The copied entry brought its own Selection, so the position is written only after the copy.
    setting->Selection = SelectionAt(position, count);
    // The copy also replaced the scale values, the box and the output, so the output is fitted to
    // its new range before Fill shows the record.
    if (channel >= Inputs)
        FitOutput(channel - Inputs);
    Fill();
}

void CQLHDSetView2AD2DA::FitOutput(int output)
{
    if (tagMode* setting = Channel(Inputs + output))
        PullOutputInto(*setting, OutputRange(output), m_output[output]);
}

void CQLHDSetView2AD2DA::AddScale(QGridLayout& table, int row, int column, const QString& name, int channel,
                                  bool maximum)
{
    // Looks the record up on each use instead of holding a pointer, since the module or the record
    // may be gone by then.
    const auto setting = [this, channel] { return Channel(channel); };
    CNumberField& scale = AddNumber(
        table, row, column, name, Wide.lowest, Wide.highest,
        [setting, maximum] { return setting() ? (maximum ? setting()->Max : setting()->Zero) : 0; },
        [this, setting, channel, maximum](int value) {
            if (tagMode* stored = setting()) {
                (maximum ? stored->Max : stored->Zero) = static_cast<qint16>(value);
                // OutputRange reads the scale value just stored: with the box ticked, a zero of 0
                // and an output of 4000, lowering Max from 4000 to 3000 brings the output to 3000.
                if (channel >= Inputs)
                    FitOutput(channel - Inputs);
            }
        },
        [this, channel, maximum] { return Refused(channel, maximum ? MaxLabel : ZeroLabel, Wide); });
    EnableWhen(scale, [setting] { return setting() && setting()->Selection != tagMode::Unused; });
}

void CQLHDSetView2AD2DA::AddInput(QGridLayout& table, int input)
{
    const auto name = [input](const char* field) { return RepeatedName("in", input, field); };
    const int row = input + 1;
    AddChannelLabel(table, row, name("Label"), tr("AD%1").arg(input + 1));
    const auto setting = [this, input] { return Channel(input); };
    AddModeList(table, row, ModeColumn, name("Mode"), input, ModeNames(Modes()),
                [this, input](int position) { SelectMode(input, Modes(), position); });
    AddScale(table, row, ZeroColumn, name("Zero"), input, false);
    AddScale(table, row, MaxColumn, name("Maximum"), input, true);
    AddRangeTexts(table, row, {LowerColumn, UpperColumn}, {name("AnalogZero"), name("AnalogMaximum")}, input,
                  [this](const tagMode& stored) { return ModeOf(stored, Modes()); });
    // Sample holds the list position and not the number of samples: 3 stands for 16.
    QComboBox& averaging = AddList(
        table, row, ExtraColumn, name("Averaging"), AveragingEntries(),
        [setting] { return setting() ? setting()->Sample : -1; },
        [setting](int position) {
            if (tagMode* stored = setting())
                stored->Sample = static_cast<qint16>(position);
        });
    EnableWhen(averaging, [setting] { return setting() && setting()->Selection != tagMode::Unused; });
}

void CQLHDSetView2AD2DA::AddOutput(QGridLayout& table, int output)
{
    const auto name = [output](const char* field) { return RepeatedName("out", output, field); };
    const int channel = Inputs + output;
    const int row = output + 1;
    AddChannelLabel(table, row, name("Label"), tr("DA%1").arg(output + 1));
    const auto setting = [this, channel] { return Channel(channel); };
    const auto used = [setting] { return setting() && setting()->Selection != tagMode::Unused; };
    AddModeList(table, row, ModeColumn, name("Mode"), channel, ModeNames(OutputModes()),
                [this, channel](int position) { SelectMode(channel, OutputModes(), position); });
    AddScale(table, row, ZeroColumn, name("Zero"), channel, false);
    AddScale(table, row, MaxColumn, name("Maximum"), channel, true);
    AddRangeTexts(table, row, {LowerColumn, UpperColumn}, {name("AnalogZero"), name("AnalogMaximum")}, channel,
                  [this](const tagMode& stored) { return ModeOf(stored, OutputModes()); });

    QCheckBox& check = AddCheck(
        table, row, ExtraColumn, name("Output"), tr("Set"),
        // An unused channel shows its box clear.
        [used, setting] { return used() ? setting()->Check : 0; },
        [this, setting, output](int on) {
            // The range goes in as a function because OutputRange gives 0 to 0 while Check is
            // clear; it has to be asked after the box's new state is in the record.
            SetOutputChecked(setting(), on != 0, [this, output] { return OutputRange(output); });
        });
    EnableWhen(check, used);

    // The refresher below replaces the 0 to 0 given here, as the range moves with the mode, the
    // scale values and the box.
    CNumberField& value = AddNumber(
        table, row, OutputColumn, name("OutputValue"), 0, 0, [setting] { return setting() ? setting()->Out : 0; },
        [setting](int out) {
            if (tagMode* stored = setting())
                stored->Out = static_cast<qint16>(out);
        },
        [this, channel, output] { return Refused(channel, OutputLabel, OutputRange(output)); });
    m_output[output] = &value;
    AddRefresher([this, &value, output] {
        const tagRange range = OutputRange(output);
        value.SetRange(range.lowest, range.highest);
    });
    EnableWhen(value, [used, setting] { return used() && setting()->Check != 0; });
}

void CQLHDSetView2AD2DA::RestoreDefaults()
{
    for (int channel = 0; channel < Inputs + Outputs; ++channel) {
        // Inputs and outputs have separate mode lists, each ending in its unused entry. An empty
        // list has no last entry to copy, so its channels stay as they are.
        const std::vector<tagMode>& modes = channel < Inputs ? Modes() : OutputModes();
        tagMode* setting = Channel(channel);
        if (setting && !modes.empty())
            *setting = modes.back();
    }
}
