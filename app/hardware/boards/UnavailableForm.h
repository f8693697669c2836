#pragma once

#include "app/hardware/forms/ModuleForm.h"

/// Stands in for a form that this build does not have yet, so that the form below the list always belongs to the
/// selected module. The features that bring the form replace it.
class CUnavailableModuleForm : public CModuleForm
{
    Q_OBJECT

public:
    CUnavailableModuleForm(CMDIDocument& hardware, ModuleFormKind kind, int moduleIndex)
        : CModuleForm(hardware, kind, moduleIndex)
    {}

private:
    void Build() override;
};
