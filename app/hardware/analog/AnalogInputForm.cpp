/*
 * Shows an input module's channels as a table whose cells read and write the channel records
 * through callbacks. A callback that needs a record fetches it anew and tests it for null, so no
 * cell keeps a pointer between events. Picking a mode changes the record first and then refills
 * the form, because the range texts, the accepted calibration numbers and the state of the
 * averaging list follow from the mode. Opening the form runs the same mode selection once for each
 * channel.
 */
#include "app/hardware/analog/AnalogInputForm.h"

#include "app/hardware/forms/NumberField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

using namespace AnalogChannel;

namespace {

constexpr int Channels = 8;
/// A typed number keeps at most this many characters, its sign among them.
constexpr int TypedLength = 6;

} // namespace

void CQLHDSetViewAD::OnInitialUpdate()
{
    CAnalogForm::OnInitialUpdate();
    // Each channel takes its mode again, which brings the mode's range texts from the description; only a channel
    // that this changed makes the project modified, so that looking at a module changes nothing.
    const int count = static_cast<int>(Modes().size());
    for (int channel = 0; channel < Channels; ++channel) {
        if (tagMode* setting = Channel(channel))
            SelectInputMode(*setting, Modes(), ListPosition(*setting, count));
    }
    // The loop above changed the records after the base class had run, so the cells are filled
    // again; without this they could still show the earlier range texts.
    Fill();
    if (ChannelsChanged())
        MarkModified();
}

void CQLHDSetViewAD::Build()
{
    const tagModule* module = Module();
    // A count of 0, or more than the rows, shows them all.
    const int count = module && module->AD >= 1 && module->AD < Channels ? module->AD : Channels;
    QGridLayout& table = AddTable(AddGroup(tr("Input channels"), "channels"),
                                  {tr("Channel"), tr("Mode"), tr("Zero value"), tr("Analog zero"), tr("Maximum value"),
                                   tr("Analog maximum"), tr("Averaging\n(samples)")});
    for (int channel = 0; channel < ChannelsShown(count, Channels); ++channel)
        AddChannel(table, channel);
    AddDefaultAndHelp(HelpButton::Shown);
}

// Channel 0 lands in row 1 and is labelled CH1. Calibration takes columns 2 and 4 and the range
// texts 3 and 5, so these numbers must keep to the order of the headings in Build.
void CQLHDSetViewAD::AddChannel(QGridLayout& table, int channel)
{
    const auto name = [channel](const char* field) { return RepeatedName("ch", channel, field); };
    const int row = channel + 1;
    AddChannelLabel(table, row, name("Label"), tr("CH%1").arg(channel + 1));
    const auto used = [this, channel] {
        const tagMode* setting = Channel(channel);
        return setting && setting->Selection != tagMode::Unused;
    };
    AddModeList(table, row, 1, name("Mode"), channel, ModeNames(Modes()), [this, channel](int position) {
        if (tagMode* setting = Channel(channel))
            SelectInputMode(*setting, Modes(), position);
        Fill();
    });
    AddCalibration(table, channel, false);
    AddCalibration(table, channel, true);
    AddRangeTexts(table, row, {3, 5}, {name("AnalogZero"), name("AnalogMaximum")}, channel,
                  [this](const tagMode& setting) { return ModeOf(setting, Modes()); });
    QComboBox& averaging = AddList(
        table, row, 6, name("Averaging"), AveragingEntries(),
        [this, channel] {
            const tagMode* setting = Channel(channel);
            // Sample is itself the position in the averaging list, so reordering AveragingEntries
            // would change what stored settings mean. -1 stands for a channel without a record.
            return setting ? setting->Sample : -1;
        },
        [this, channel](int position) {
            if (tagMode* setting = Channel(channel))
                setting->Sample = static_cast<qint16>(position);
        });
    EnableWhen(averaging, used);
}

// Describes one calibration cell and passes it to the base class overload, which the five
// arguments select. The range is a callback, not a value, because another mode can be picked while
// the form is open.
void CQLHDSetViewAD::AddCalibration(QGridLayout& table, int channel, bool maximum)
{
    tagCalibration calibration;
    calibration.channel = channel;
    calibration.maximum = maximum;
    calibration.range = [this, channel, maximum] { return AcceptedRange(channel, maximum); };
    calibration.refused = [this, channel, maximum](const tagRange& range) {
        const QString text = maximum ? tr("Module %1, channel %2: the maximum value must lie from %3 to %4.")
                                     : tr("Module %1, channel %2: the zero value must lie from %3 to %4.");
        return text.arg(GetModuleIndex()).arg(channel + 1).arg(range.lowest).arg(range.highest);
    };
    // The wide modules take every mode around 0.
    calibration.described = [this, maximum](const tagMode& mode) {
        return Module()->Traits().wideRange ? 0 : static_cast<int>(maximum ? mode.Max : mode.Zero);
    };
    calibration.length = TypedLength;
    AddCalibration(table, channel + 1, maximum ? 4 : 2, RepeatedName("ch", channel, maximum ? "Maximum" : "Zero"),
                   std::move(calibration));
}

// The tests run from the general to the particular: without a module or a record the answer is
// Word, a wide module gives Wide whatever its mode, and a setting that matches no mode falls back
// to Word. Only then does the mode itself set the range.
tagRange CQLHDSetViewAD::AcceptedRange(int channel, bool maximum) const
{
    const tagModule* module = Module();
    const tagMode* setting = Channel(channel);
    if (!module || !setting)
        return Word;
    if (module->Traits().wideRange)
        return Wide;
    const tagMode* mode = ModeOf(*setting, module->modes);
    if (!mode)
        return Word;
    return AroundMode(*mode, maximum);
}

void CQLHDSetViewAD::RestoreDefaults()
{
    ResetChannels(Channels, [](int, tagMode& setting, const tagMode& unused) {
        setting.Zero = unused.Zero;
        setting.Max = unused.Max;
        setting.Sample = unused.Sample;
    });
}
