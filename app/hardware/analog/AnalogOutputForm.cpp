/*
 * Edits the channels of an output module, where mode, scale values and output value depend on one
 * another. The range that an output value must keep to is held in m_outputs, beside the record and
 * not in it, so it has to be worked out on opening and again after each change of mode or scale.
 * ScaleChanged is the common path for that: mode picks, scale edits and the restoring of defaults
 * all go through it.
 */
#include "app/hardware/analog/AnalogOutputForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

using namespace AnalogChannel;

namespace {

/// The output's cells follow the zero value.
enum Column { LabelColumn, ModeColumn, ZeroColumn };

} // namespace

CQLHDSetViewDA::CQLHDSetViewDA(CMDIDocument& hardware, int moduleIndex) : CAnalogForm(hardware, moduleIndex) {}

QString CQLHDSetViewDA::Title() const
{
    const tagModule* module = Module();
    return module ? QString("RI2D-%1DA  ").arg(module->DA) + tr("Settings") : QString();
}

void CQLHDSetViewDA::OnInitialUpdate()
{
    // A channel opens with the range of its first mode or that of the others, by its mode alone.
    for (int channel = 0; channel < Channels; ++channel) {
        // m_outputs starts zeroed, so the ranges are set before the base class opens the form.
        // Here position 0 alone decides the sign, whereas ScaleChanged later goes by the mode's
        // name.
        if (const tagMode* setting = Channel(channel))
            m_outputs[channel].range = ScaledOutputRange(*setting, setting->Selection == 0);
    }
    CAnalogForm::OnInitialUpdate();
}

void CQLHDSetViewDA::Build()
{
    const tagModule* module = Module();
    // A module gets a count of at least two: a DA of 1 gives 2, and 4 stays 4. Without a module
    // the count is 0.
    const int count = module ? std::max<int>(module->DA, 2) : 0;
    QGridLayout& table = AddTable(AddGroup(tr("Output channels"), "channels"),
                                  {tr("Channel"), tr("Mode"), tr("Zero value"), tr("Analog zero"), tr("Maximum value"),
                                   tr("Analog maximum"), tr("Output"), tr("Output value")});
    for (int channel = 0; channel < ChannelsShown(count, Channels); ++channel)
        AddChannel(table, channel);
    AddDefaultAndHelp(HelpButton::Shown);
}

void CQLHDSetViewDA::AddChannel(QGridLayout& table, int channel)
{
    const auto name = [channel](const char* field) { return RepeatedName("ch", channel, field); };
    const int row = channel + 1;
    AddChannelLabel(table, row, name("Label"), tr("CH%1").arg(channel + 1));
    const auto setting = [this, channel] { return Channel(channel); };
    AddModeList(table, row, ModeColumn, name("Mode"), channel, ModeNames(Modes()),
                [this, setting, channel](int position) {
                    tagMode* stored = setting();
                    const int count = static_cast<int>(Modes().size());
                    if (!stored || position >= count)
                        return;
                    // The new mode must be in the record before ScaleChanged runs, since that
                    // reads the mode's position back from the record. Fill comes last, to show the
                    // values that both steps leave behind.
                    SelectOutputMode(*stored, Modes()[position], position, count);
                    ScaleChanged(channel);
                    Fill();
                });

    AddOutputCells(
        table, row, ZeroColumn, channel,
        {name("Zero"), name("Maximum"), name("AnalogZero"), name("AnalogMaximum"), name("Output"), name("OutputValue")},
        m_outputs[channel],
        [channel](const tagRange& range) {
            return tr("Channel %1: the output value must lie from %2 to %3.")
                .arg(channel + 1)
                .arg(range.lowest)
                .arg(range.highest);
        },
        [this, channel] { ScaleChanged(channel); },
        [this](const tagMode& setting) { return ModeOf(setting, Modes()); });
}

void CQLHDSetViewDA::ScaleChanged(int channel)
{
    tagMode* setting = Channel(channel);
    if (!setting)
        return;
    const int position = ListPosition(*setting, static_cast<int>(Modes().size()));
    // The test for a position of 0 or more comes first, so that Modes() is never indexed with a
    // negative one; a channel without a listed mode counts as not bipolar.
    FollowScale(*setting, position >= 0 && IsBipolar(Modes()[position].Name), m_outputs[channel]);
}

void CQLHDSetViewDA::RestoreDefaults()
{
    ResetChannels(Channels, [this](int channel, tagMode& setting, const tagMode& unused) {
        setting.Check = unused.Check;
        setting.Zero = unused.Zero;
        setting.Max = unused.Max;
        setting.Out = unused.Out;
        // Comes after the copies because it works from the stored record: run earlier, it would
        // derive the range from the old scale values and fit the old output value to it.
        ScaleChanged(channel);
    });
}
