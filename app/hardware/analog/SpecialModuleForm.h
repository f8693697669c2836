#pragma once

#include "app/hardware/analog/AnalogForm.h"

#include <array>

/// The main module's built-in channels: up to four analog inputs, two analog outputs, two temperature inputs and one
/// weighing input, shown as far as the main module has them. Each channel position offers its own part of the
/// module's modes, followed by the last mode, which leaves the channel unused. A refused number goes back to what the
/// channel had at opening, or to its mode's value, and does not keep the user on the module.
class CQLHDSetViewSpec : public CAnalogForm
{
    Q_OBJECT

public:
    enum class Group { AD, DA, PT, WT };
    static constexpr int Positions = 9;
    static constexpr int FirstOutput = 4;
    static constexpr int Outputs = 2;

    CQLHDSetViewSpec(CMDIDocument& hardware, int moduleIndex);

    void OnInitialUpdate() override;
    /// Where a scale value of an input position must lie.
    AnalogChannel::tagRange AcceptedRange(int position, bool maximum) const;
    AnalogChannel::tagRange OutputRange(int output) const { return m_outputs[output].range; }

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::BuiltInChannelsForm; }

private:
    void Build() override;
    void RestoreDefaults() override;

    void AddGroupOf(Group group, int count);
    void AddInput(QGridLayout& table, int row, int position);
    void AddCalibrations(QGridLayout& table, int row, int position, const QString& groupText, int number);
    /// The averaging list, and a weighing input's calibration weight.
    void AddAveragingAndWeight(QGridLayout& table, int row, int position);
    void AddOutput(QGridLayout& table, int row, int position);
    void AddModeList(QGridLayout& table, int row, int position);
    using CAnalogForm::AddModeList;
    /// The mode list's entries of a position: its part of the modes and the last mode.
    std::vector<int> Offered(int position) const;
    /// The mode that position `entry` of the position's list stands for; the group's first for the last entry.
    const tagMode* ModeAt(int position, int entry) const;
    /// The entry that the channel's Selection names in the position's list, or null.
    const tagMode* ModeOf(int position, const tagMode& setting) const;
    void SelectMode(int position, int entry);
    void ScaleChanged(int output);
    const tagModule& Main() const;

    std::array<tagOutput, Outputs> m_outputs{};
};
