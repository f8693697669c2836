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

struct tagLoopRow
{
    const char* mode;
    const char* filter;
    const char* zero;
    const char* maximum;
    const char* lowerText;
    const char* upperText;
    const char* check;
    const char* settings;
    const char* label;
};

constexpr tagLoopRow Rows[CQLHDSetViewLC::Channels] = {
    {"5214", "5287", "5408", "5399", "5077", "5078", "5140", "5012", "5736"},
    {"5223", "5288", "5424", "5415", "5089", "5090", "5141", "5013", "5737"},
    {"5232", "5289", "5429", "5427", "5101", "5102", "5142", "5014", "5738"},
    {"5233", "5290", "5432", "5430", "5113", "5114", "5143", "5015", "5739"},
    {"5234", "5291", "5434", "5433", "5125", "5126", "5144", "5016", "5740"},
    {"5235", "5292", "5436", "5435", "5132", "5133", "5145", "5017", "5741"},
    {"5236", "5293", "5438", "5437", "5134", "5135", "5146", "5018", "5742"},
    {"5237", "5294", "5440", "5439", "5136", "5137", "5147", "5019", "5743"},
    {"5238", "5295", "5442", "5441", "5138", "5139", "5148", "5020", "5744"},
};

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

tagLCControl* CQLHDSetViewLC::Loop(int channel) const
{
    std::vector<tagLCControl>& loops = *Hardware().GetLCControlList();
    return Module() && channel < static_cast<int>(loops.size()) ? &loops[channel] : nullptr;
}

bool CQLHDSetViewLC::MayRunLoop(const tagMode& channel) const
{
    if (channel.Selection == tagMode::Unused)
        return false;
    return !(Module()->AD == SixChannels && channel.Selection == ModeWithoutLoop);
}

void CQLHDSetViewLC::OnInitialUpdate()
{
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
    const tagLoopRow& ids = Rows[channel];
    const int row = channel + 1;
    AddChannelLabel(table, row, ids.label, tr("CH%1").arg(channel + 1));
    const auto setting = [this, channel] { return Channel(channel); };
    const auto used = [setting] { return setting() && setting()->Selection != tagMode::Unused; };

    AddModeList(table, row, ModeColumn, ids.mode, channel, ModeNames(Modes()), [this, setting](int position) {
        if (tagMode* stored = setting()) {
            SelectInputMode(*stored, Modes(), position);
            if (!MayRunLoop(*stored))
                stored->Check = 0;
        }
        Fill();
    });
    QComboBox& filter = AddList(
        table, row, FilterColumn, ids.filter, AveragingEntries(),
        [setting] { return setting() ? setting()->Sample : -1; },
        [setting](int position) {
            if (tagMode* stored = setting())
                stored->Sample = static_cast<qint16>(position);
        });
    EnableWhen(filter, used);
    AddCalibration(table, channel, false);
    AddCalibration(table, channel, true);
    AddRangeTexts(table, row, {LowerColumn, UpperColumn}, {ids.lowerText, ids.upperText}, channel,
                  [this](const tagMode& stored) { return ModeOf(stored, Modes()); });

    QCheckBox& loop = AddCheck(
        table, row, CheckColumn, ids.check, tr("On"), [setting] { return setting() ? setting()->Check : 0; },
        [setting](int on) {
            if (tagMode* stored = setting())
                stored->Check = static_cast<qint16>(on);
        });
    EnableWhen(loop, [this, setting] { return setting() && MayRunLoop(*setting()); });
    auto* cell = new QWidget;
    auto* cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    QPushButton& settings = AddButton(*cellLayout, ids.settings, tr("Loop Settings..."), [this, channel] {
        if (tagLCControl* record = Loop(channel)) {
            CDlgLCControl dialog(*record, Services().prompts, this);
            RunSettingsDialog(dialog);
        }
    });
    table.addWidget(cell, row, SettingsColumn);
    EnableWhen(settings, [this, setting, channel] {
        return setting() && MayRunLoop(*setting()) && setting()->Check != 0 && Loop(channel);
    });
}

void CQLHDSetViewLC::AddCalibration(QGridLayout& table, int channel, bool maximum)
{
    const tagLoopRow& ids = Rows[channel];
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
    calibration.signCounts = true;
    AddCalibration(table, channel + 1, maximum ? MaxColumn : ZeroColumn, maximum ? ids.maximum : ids.zero,
                   std::move(calibration));
}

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
    ResetChannels(Channels, [](int, tagMode& setting, const tagMode& unused) {
        setting.Zero = unused.Zero;
        setting.Max = unused.Max;
        setting.Sample = unused.Sample;
        setting.Check = unused.Check;
    });
}
