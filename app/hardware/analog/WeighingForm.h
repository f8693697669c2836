#pragma once

#include "app/hardware/analog/AnalogForm.h"

/// The weighing module: up to four load-cell channels, each in use or not, with its sensitivity, its full scale when
/// that is set, its calibration weight and its averaging.
class CQLHDSetViewWT : public CAnalogForm
{
    Q_OBJECT

public:
    static constexpr int Channels = 4;

    CQLHDSetViewWT(CMDIDocument& hardware, int moduleIndex) : CAnalogForm(hardware, moduleIndex)
    {
        // A refused number only goes back to what the record holds.
        SetRefusalsKeepTheUser(false);
    }

private:
    QString Title() const override { return SettingsTitle(); }
    void Build() override;
    void RestoreDefaults() override;

    void AddChannel(QGridLayout& table, int channel);
    /// A number of the channel's record in `column` of its row, stored as it is typed.
    CNumberField& AddValue(QGridLayout& table, int channel, const char* field, int column, quint16 tagWTModule::*member,
                           const QString& refused);
    QComboBox& AddAveraging(QGridLayout& table, int channel);
    tagWTModule* Record(int channel) const;
};
