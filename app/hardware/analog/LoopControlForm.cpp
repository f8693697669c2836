/*
 * Edits the input channels of a loop-control module and opens the loop dialog for a channel. Two
 * stores are involved: the channel's mode record, which holds mode, filter, calibration and the
 * loop's on/off state in Check, and the hardware's list of loop records, which the dialog edits.
 * MayRunLoop is the rule that ties them: it clears Check on opening and on a mode change, and it
 * governs whether the check box and the settings button can be used.
 */
#include "app/hardware/analog/LoopControlForm.h"

#include "app/hardware/analog/LoopControlDialog.h"
#include "app/hardware/forms/NumberField.h"
#include "datamodel/hardware/HDSetData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace AnalogChannel;

namespace {

/// A typed number keeps at most this many characters, its sign among them.
constexpr int TypedLength = 5;
constexpr int SixChannels = 6;
constexpr int ModeWithoutLoop = 7;

enum Column {
    LabelColumn,
    ModeColumn,
    FilterColumn,
    ZeroColumn,
    LowerColumn,
    MaxColumn,
    UpperColumn,
    CheckColumn,
    SettingsColumn
};

} // namespace

// Gives null when there is no module or the list is too short: with three records, channel 3 has
// none. The result points into the vector, so it must not be kept past a change of the list's
// size; callers here fetch it at each use. The channel must not be negative.
tagLCControl* CQLHDSetViewLC::Loop(int channel) const
{
    std::vector<tagLCControl>& loops = *Hardware().GetLCControlList();
    return Module() && channel < static_cast<int>(loops.size()) ? &loops[channel] : nullptr;
}

// An unused channel never runs a loop. Mode 7 rules one out only on a module whose AD is 6; with
// an AD of 4 the same mode would be allowed. Module() is used without a test, so call this only
// with a channel of an existing module.
bool CQLHDSetViewLC::MayRunLoop(const tagMode& channel) const
{
    if (channel.Selection == tagMode::Unused)
        return false;
    return !(Module()->AD == SixChannels && channel.Selection == ModeWithoutLoop);
}

void CQLHDSetViewLC::OnInitialUpdate()
{
    // Brings stored settings into line before the base class opens the form. Only modules with six
    // channels are corrected here; on others an unused channel keeps its Check, but its loop
    // controls stay disabled through MayRunLoop.
    for (int channel = 0; channel < Channels; ++channel) {
        tagMode* setting = Channel(channel);
        if (setting && Module()->AD == SixChannels && !MayRunLoop(*setting))
            setting->Check = 0;
    }
    CAnalogForm::OnInitialUpdate();
}

void CQLHDSetViewLC::Build()
{
    const tagModule* module = Module();
    QGridLayout& table =
        AddTable(AddGroup(tr("Input channels"), "channels"),
                 {tr("Channel"), tr("Mode"), tr("Filter\n(samples)"), tr("Zero value"), tr("Analog zero"),
                  tr("Full-scale value"), tr("Analog full scale"), tr("Loop"), QString()});
    for (int channel = 0; channel < ChannelsShown(module ? module->AD : 0, Channels); ++channel)
        AddChannel(table, channel);
    AddDefaultAndHelp();
}

void CQLHDSetViewLC::AddChannel(QGridLayout& table, int channel)
{
    const auto name = [channel](const char* field) { return RepeatedName("ch", channel, field); };
    const int row = channel + 1;
    AddChannelLabel(table, row, name("Label"), tr("CH%1").arg(channel + 1));
    const auto setting = [this, channel] { return Channel(channel); };
    const auto used = [setting] { return setting() && setting()->Selection != tagMode::Unused; };

    AddModeList(table, row, ModeColumn, name("Mode"), channel, ModeNames(Modes()), [this, setting](int position) {
        if (tagMode* stored = setting()) {
            // The mode is stored before MayRunLoop is asked, because that judges by the record's
            // Selection. Check is cleared rather than merely disabled, so a loop does not come
            // back on by itself when a suitable mode is picked later.
            SelectInputMode(*stored, Modes(), position);
            if (!MayRunLoop(*stored))
                stored->Check = 0;
        }
        Fill();
    });
    QComboBox& filter = AddList(
        table, row, FilterColumn, name("Averaging"), AveragingEntries(),
        [setting] { return setting() ? setting()->Sample : -1; },
        [setting](int position) {
            if (tagMode* stored = setting())
                stored->Sample = static_cast<qint16>(position);
        });
    EnableWhen(filter, used);
    AddCalibration(table, channel, false);
    AddCalibration(table, channel, true);
    AddRangeTexts(table, row, {LowerColumn, UpperColumn}, {name("AnalogZero"), name("AnalogMaximum")}, channel,
                  [this](const tagMode& stored) { return ModeOf(stored, Modes()); });

    QCheckBox& loop = AddCheck(
        table, row, CheckColumn, name("Loop"), tr("On"), [setting] { return setting() ? setting()->Check : 0; },
        [setting](int on) {
            if (tagMode* stored = setting())
                stored->Check = static_cast<qint16>(on);
        });
    EnableWhen(loop, [this, setting] { return setting() && MayRunLoop(*setting()); });
    auto* cell = new QWidget;
    auto* cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    QPushButton& settings = AddButton(*cellLayout, name("LoopSettings"), tr("Loop Settings..."), [this, channel] {
        // The dialog holds a reference to this record and writes to it on OK, so the list of loops
        // must not be resized while the dialog is open.
        if (tagLCControl* record = Loop(channel)) {
            CDlgLCControl dialog(*record, Services().prompts, this);
            RunSettingsDialog(dialog);
        }
    });
    table.addWidget(cell, row, SettingsColumn);
    // The button needs more than the check box does: the loop must also be switched on and a loop
    // record must exist. Testing setting() first keeps the later terms from using a null record.
    EnableWhen(settings, [this, setting, channel] {
        return setting() && MayRunLoop(*setting()) && setting()->Check != 0 && Loop(channel);
    });
}

void CQLHDSetViewLC::AddCalibration(QGridLayout& table, int channel, bool maximum)
{
    tagCalibration calibration;
    calibration.channel = channel;
    calibration.maximum = maximum;
    calibration.range = [this, channel, maximum] { return AcceptedRange(channel, maximum); };
    calibration.refused = [this, channel, maximum](const tagRange& range) {
        const QString text = maximum ? tr("Module %1, channel %2: the full-scale value must lie from %3 to %4.")
                                     : tr("Module %1, channel %2: the zero value must lie from %3 to %4.");
        return text.arg(GetModuleIndex()).arg(channel + 1).arg(range.lowest).arg(range.highest);
    };
    calibration.described = [maximum](const tagMode& mode) { return static_cast<int>(maximum ? mode.Max : mode.Zero); };
    // Five characters, the sign among them: the modes' values lie from 0 to 16000, and a number within 1000 of
    // one never needs a sixth.
    calibration.length = TypedLength;
    // With the sign counted, -1000 takes exactly the five characters allowed, as 17000 does
    // without one.
    calibration.signCounts = true;
    AddCalibration(table, channel + 1, maximum ? MaxColumn : ZeroColumn,
                   RepeatedName("ch", channel, maximum ? "Maximum" : "Zero"), std::move(calibration));
}

// Word is the fallback both for a missing record and for a setting that matches no mode, such as
// an unused channel might have; otherwise the mode's own zero or full-scale value sets the range.
tagRange CQLHDSetViewLC::AcceptedRange(int channel, bool maximum) const
{
    const tagMode* setting = Channel(channel);
    const tagMode* mode = setting ? ModeOf(*setting, Modes()) : nullptr;
    if (!mode)
        return Word;
    return AroundMode(*mode, maximum);
}

void CQLHDSetViewLC::RestoreDefaults()
{
    // Check is restored along with the numbers, so the loop's on/off state returns to that of the
    // unused mode. The loop records that the dialog edits are not touched by this callback.
    ResetChannels(Channels, [](int, tagMode& setting, const tagMode& unused) {
        setting.Zero = unused.Zero;
        setting.Max = unused.Max;
        setting.Sample = unused.Sample;
        setting.Check = unused.Check;
    });
}
