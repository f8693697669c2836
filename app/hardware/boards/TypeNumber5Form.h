#pragma once

#include "app/hardware/forms/ModuleForm.h"

/// The form of the modules with type number 5, which have no settings: it names the module and says so.
class CQLHDSetViewGM : public CModuleForm
{
    Q_OBJECT

public:
    CQLHDSetViewGM(CMDIDocument& hardware, int moduleIndex) : CModuleForm(hardware, moduleIndex) {}

    std::optional<HelpContext> HelpTopic() const override { return HelpContext::HardwareConfiguration; }

private:
    void Build() override;
};
