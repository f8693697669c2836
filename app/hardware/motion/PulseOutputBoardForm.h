#pragma once

#include "app/hardware/forms/ModuleForm.h"

struct tagPGModule;

/// The two channels of the pulse output module: speeds, times and positions typed in, and six choices each.
class CQLHDSetView2PG : public CModuleForm
{
    Q_OBJECT

public:
    CQLHDSetView2PG(CMDIDocument& hardware, int moduleIndex)
        : CModuleForm(hardware, ModuleFormKind::PulseOutputBoard, moduleIndex)
    {}

private:
    QString Title() const override;
    void Build() override;
    void RestoreDefaults() override;

    void AddChannel(QBoxLayout& column, int channel);
    /// Null once detached.
    tagPGModule* Channel(int channel) const;
};
