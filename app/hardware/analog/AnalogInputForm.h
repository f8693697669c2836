#pragma once

#include "app/hardware/analog/AnalogForm.h"

/// The analog input modules, thermocouple and resistance modules among them: up to eight channels, each with its
/// mode, its two calibration numbers, its averaging and the range of its mode.
class CQLHDSetViewAD : public CAnalogForm
{
    Q_OBJECT

public:
    CQLHDSetViewAD(CMDIDocument& hardware, int moduleIndex) : CAnalogForm(hardware, moduleIndex)
    {
        SetAcceptingMakesInputValid(true);
    }

    /// Showing the form gives every channel the range texts of its mode, so it marks the project modified.
    void OnInitialUpdate() override;

    /// Where a calibration number of `channel` must lie; the maximum's when `maximum`.
    AnalogChannel::tagRange AcceptedRange(int channel, bool maximum) const;

private:
    QString Title() const override { return SettingsTitle(); }
    void Build() override;
    void RestoreDefaults() override;
    std::optional<HelpContext> HelpTopic() const override { return HelpContext::AnalogInputForm; }

    void AddChannel(QGridLayout& table, int channel);
    void AddCalibration(QGridLayout& table, int channel, bool maximum);
    using CAnalogForm::AddCalibration;
};
