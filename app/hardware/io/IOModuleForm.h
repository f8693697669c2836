#pragma once

#include "app/hardware/forms/ModuleForm.h"

/// The form of a digital I/O expansion module: the filter time of its inputs, and what its outputs do when the PLC
/// stops, with a choice of outputs.
class CQLHDSetIOView : public CModuleForm
{
    Q_OBJECT

public:
    static constexpr int OutputCount = 16;

    CQLHDSetIOView(CMDIDocument& hardware, int moduleIndex)
        : CModuleForm(hardware, ModuleFormKind::InputOutput, moduleIndex)
    {}

private:
    void Build() override;
    void RestoreDefaults() override;
    std::optional<HelpContext> HelpTopic() const override { return HelpContext::IOModuleForm; }
    QString Title() const override;
    int FirstAddress(int column) const;
    QString RangeOfRow(int column) const;
};
