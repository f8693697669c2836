#include "app/hardware/analog/AnalogOutputForm.h"

#include "app/hardware/forms/NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

using namespace AnalogChannel;

namespace {

struct tagOutputRow
{
    const char* mode;
    const char* check;
    const char* zero;
    const char* maximum;
    const char* output;
    const char* lowerText;
    const char* upperText;
    const char* label;
};

constexpr tagOutputRow Rows[] = {
    {"5214", "5140", "5408", "5399", "5402", "5077", "5078", "channel1"},
    {"5223", "5141", "5424", "5415", "5418", "5089", "5090", "channel2"},
    {"5232", "5142", "5429", "5427", "5428", "5101", "5102", "5772"},
    {"5233", "5143", "5432", "5430", "5431", "5113", "5114", "5773"},
};

enum Column { LabelColumn, ModeColumn, ZeroColumn, LowerColumn, MaxColumn, UpperColumn, CheckColumn, OutputColumn };

/// The mode names that hold a minus sign stand for outputs on both sides of zero.
bool IsBipolar(const QString& modeName)
{
    return modeName.contains(u'-');
}

} // namespace

CQLHDSetViewDA::CQLHDSetViewDA(CMDIDocument& hardware, int moduleIndex)
    : CAnalogForm(hardware, ModuleFormKind::AnalogOutput, moduleIndex)
{}

QString CQLHDSetViewDA::Title() const
{
    const tagModule* module = Module();
    return module ? QString("RI2D-%1DA  ").arg(module->DA) + tr("Settings") : QString();
}

void CQLHDSetViewDA::OnInitialUpdate()
{
    // A channel opens with the range of its first mode or that of the others, by its mode alone.
    for (int channel = 0; channel < Channels; ++channel) {
        if (const tagMode* setting = Channel(channel)) {
            m_outputRange[channel] = setting->Selection == 0 ? SymmetricOutputRange(setting->Zero, setting->Max)
                                                             : PlainOutputRange(setting->Zero, setting->Max);
        }
    }
    CAnalogForm::OnInitialUpdate();
}

void CQLHDSetViewDA::Build()
{
    const tagModule* module = Module();
    const int count = module ? std::max<int>(module->DA, 2) : 0;
    QGridLayout& table = AddTable(AddGroup(tr("Output channels"), "channels"),
                                  {tr("Channel"), tr("Mode"), tr("Zero value"), tr("Analog zero"), tr("Maximum value"),
                                   tr("Analog maximum"), tr("Output"), tr("Output value")});
    for (int channel = 0; channel < ChannelsShown(count, Channels); ++channel)
        AddChannel(table, channel);
    AddDefaultAndHelp("5036", "5048");
}

void CQLHDSetViewDA::AddChannel(QGridLayout& table, int channel)
{
    const tagOutputRow& ids = Rows[channel];
    const int row = channel + 1;
    AddChannelLabel(table, row, ids.label, tr("CH%1").arg(channel + 1));
    const auto setting = [this, channel] { return Channel(channel); };
    const auto used = [setting] { return setting() && setting()->Selection != tagMode::Unused; };

    AddModeList(table, row, ModeColumn, ids.mode, channel, ModeNames(Modes()), [this, setting, channel](int position) {
        tagMode* stored = setting();
        const int count = static_cast<int>(Modes().size());
        if (!stored || position >= count)
            return;
        SelectOutputMode(*stored, Modes()[position], position, count);
        ScaleChanged(channel);
        Fill();
    });

    for (const bool maximum : {false, true}) {
        const auto store = [setting, channel, maximum, this](int value) {
            if (tagMode* stored = setting()) {
                (maximum ? stored->Max : stored->Zero) = static_cast<qint16>(value);
                ScaleChanged(channel);
            }
        };
        CNumberField& scale = AddNumber(
            table, row, maximum ? MaxColumn : ZeroColumn, maximum ? ids.maximum : ids.zero, Wide.lowest, Wide.highest,
            [setting, maximum] { return setting() ? (maximum ? setting()->Max : setting()->Zero) : 0; }, store);
        // A scale value beyond the wide range is pulled back to its end as it is typed. It goes to the record when the
        // field is left, so that the output follows the whole number and not each of its digits.
        connect(&scale, &QLineEdit::textEdited, this, [this, &scale] {
            const int value = scale.Value();
            if (!IsFilling() && !Wide.Contains(value)) {
                const CFilling filling(*this);
                scale.SetValue(Wide.Nearest(value));
            }
        });
        EnableWhen(scale, used);
    }
    AddText(table, row, LowerColumn, ids.lowerText, [setting] { return setting() ? setting()->AZero : QString(); });
    AddText(table, row, UpperColumn, ids.upperText, [setting] { return setting() ? setting()->AMax : QString(); });

    QCheckBox& check = AddCheck(
        table, row, CheckColumn, ids.check, tr("Set"), [setting] { return setting() ? setting()->Check : 0; },
        [this, setting](int on) {
            tagMode* stored = setting();
            if (!stored)
                return;
            stored->Check = static_cast<qint16>(on);
            if (!on)
                stored->Out = 0;
            // The field shows what the record holds, so that ticking the box again shows 0.
            Fill();
        });
    EnableWhen(check, used);

    const auto storeOutput = [setting](int value) {
        if (tagMode* stored = setting())
            stored->Out = static_cast<qint16>(value);
    };
    CNumberField& output = AddNumber(
        table, row, OutputColumn, ids.output, Wide.lowest, Wide.highest,
        [setting] { return setting() ? setting()->Out : 0; }, storeOutput,
        [this, channel] {
            const tagRange range = m_outputRange[channel];
            return tr("Channel %1: the output value must lie from %2 to %3.")
                .arg(channel + 1)
                .arg(range.lowest)
                .arg(range.highest);
        });
    m_output[channel] = &output;
    // A refused output goes to the nearer end of the range.
    RestoreRefusedTo(output, [this, &output, channel] { return m_outputRange[channel].Nearest(output.Value()); });
    StoreWhileTyping(output, 6, true, storeOutput);
    AddRefresher(
        [this, &output, channel] { output.SetRange(m_outputRange[channel].lowest, m_outputRange[channel].highest); });
    EnableWhen(output, [used, setting] { return used() && setting()->Check != 0; });
}

void CQLHDSetViewDA::ScaleChanged(int channel)
{
    tagMode* setting = Channel(channel);
    if (!setting)
        return;
    const int position = ListPosition(*setting, static_cast<int>(Modes().size()));
    const bool bipolar = position >= 0 && IsBipolar(Modes()[position].Name);
    const tagRange range =
        bipolar ? SymmetricOutputRange(setting->Zero, setting->Max) : PlainOutputRange(setting->Zero, setting->Max);
    m_outputRange[channel] = range;
    PullOutputInto(*setting, range, m_output[channel]);
}

void CQLHDSetViewDA::RestoreDefaults()
{
    ResetChannels(Channels, [this](int channel, tagMode& setting, const tagMode& unused) {
        setting.Check = unused.Check;
        setting.Zero = unused.Zero;
        setting.Max = unused.Max;
        setting.Out = unused.Out;
        ScaleChanged(channel);
    });
}
