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
    {
        // A refused number has already gone back to what the record holds: the user may go on to another module.
        SetRefusalsKeepTheUser(false);
    }

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::PulseOutputBoardForm; }

private:
    QString Title() const override;
    void Build() override;
    void RestoreDefaults() override;

    void AddChannel(QBoxLayout& column, int channel);
    /// Null once detached.
    tagPGModule* Channel(int channel) const;
};
