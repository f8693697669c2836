#pragma once

#include "app/hardware/analog/AnalogForm.h"

struct tagLCControl;

/// The loop-control modules: up to nine input channels, each with its mode, its filter, its two calibration numbers
/// and, when the loop is on, the settings of its control loop.
class CQLHDSetViewLC : public CAnalogForm
{
    Q_OBJECT

public:
    static constexpr int Channels = 9;

    CQLHDSetViewLC(CMDIDocument& hardware, int moduleIndex) : CAnalogForm(hardware, moduleIndex)
    {
        // A refused number is put right at once, so the user may go on.
        SetRefusalsKeepTheUser(false);
    }

    void OnInitialUpdate() override;
    /// Where a calibration number of `channel` must lie: within 1000 of its mode's value.
    AnalogChannel::tagRange AcceptedRange(int channel, bool maximum) const;

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::LoopControlForm; }

private:
    QString Title() const override { return SettingsTitle(); }
    void Build() override;
    void RestoreDefaults() override;

    void AddChannel(QGridLayout& table, int channel);
    void AddCalibration(QGridLayout& table, int channel, bool maximum);
    using CAnalogForm::AddCalibration;
    tagLCControl* Loop(int channel) const;
    /// On the six-channel module a channel of mode 7, like one not used, runs no loop.
    bool MayRunLoop(const tagMode& channel) const;
};
