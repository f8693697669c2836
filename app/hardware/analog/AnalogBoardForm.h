#pragma once

#include "app/hardware/analog/AnalogForm.h"

#include <array>

/// The analog board with two inputs and two outputs. Its four channel records are, in order, input 1, input 2,
/// output 1 and output 2; the inputs choose from the module's input modes, the outputs from its output modes. A
/// refused number goes back to what the channel holds, and does not keep the user on the board.
class CQLHDSetView2AD2DA : public CAnalogForm
{
    Q_OBJECT

public:
    static constexpr int Inputs = 2;
    static constexpr int Outputs = 2;

    CQLHDSetView2AD2DA(CMDIDocument& hardware, int moduleIndex);

    /// The range of output `output`'s value: 0 alone while its box is clear.
    AnalogChannel::tagRange OutputRange(int output) const;

private:
    void Build() override;
    void RestoreDefaults() override;

    void AddInput(QGridLayout& table, int input);
    void AddOutput(QGridLayout& table, int output);
    /// A channel's zero or maximum value, stored once its field is left.
    void AddScale(QGridLayout& table, int row, int column, const QString& name, int channel, bool maximum);
    /// Chooses a mode for a channel: the channel takes the whole entry.
    void SelectMode(int channel, const std::vector<tagMode>& modes, int position);
    /// The output value pulled into the range that the scale values give.
    void FitOutput(int output);
    QString Refused(int channel, const QString& label, const AnalogChannel::tagRange& range) const;
    const std::vector<tagMode>& OutputModes() const;

    std::array<CNumberField*, Outputs> m_output{};
};
