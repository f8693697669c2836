#pragma once

#include "app/hardware/analog/AnalogForm.h"

#include <array>

/// The analog output modules: up to four channels, each with its mode, its two scale values and the output value
/// that its check box enables. The output value must lie in the range that the scale values give; a refused one
/// keeps the user on this module once.
class CQLHDSetViewDA : public CAnalogForm
{
    Q_OBJECT

public:
    CQLHDSetViewDA(CMDIDocument& hardware, int moduleIndex);

    void OnInitialUpdate() override;
    AnalogChannel::tagRange OutputRange(int channel) const { return m_outputs[channel].range; }

private:
    static constexpr int Channels = 4;

    void Build() override;
    QString Title() const override;
    void RestoreDefaults() override;
    std::optional<HelpContext> HelpTopic() const override { return HelpContext::AnalogOutputForm; }

    void AddChannel(QGridLayout& table, int channel);
    /// After a scale value changed: the range by the mode's sign, and the output moved into it.
    void ScaleChanged(int channel);

    std::array<tagOutput, Channels> m_outputs{};
};
