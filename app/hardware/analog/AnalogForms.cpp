#include "app/hardware/analog/AnalogForms.h"

#include "app/hardware/analog/AnalogBoardForm.h"
#include "app/hardware/analog/AnalogInputForm.h"
#include "app/hardware/analog/AnalogOutputForm.h"
#include "app/hardware/analog/LoopControlForm.h"
#include "app/hardware/analog/SpecialModuleForm.h"
#include "app/hardware/analog/WeighingForm.h"
#include "app/hardware/forms/ModuleFormFactory.h"

void RegisterAnalogForms(CEditorRegistry& registry)
{
    RegisterModuleForm<CQLHDSetViewSpec>(registry, ModuleFormKind::Special);
    RegisterModuleForm<CQLHDSetViewAD>(registry, ModuleFormKind::AnalogInput);
    RegisterModuleForm<CQLHDSetViewDA>(registry, ModuleFormKind::AnalogOutput);
    RegisterModuleForm<CQLHDSetView2AD2DA>(registry, ModuleFormKind::AnalogBoard2AD2DA);
    RegisterModuleForm<CQLHDSetViewLC>(registry, ModuleFormKind::LoopControl);
    RegisterModuleForm<CQLHDSetViewWT>(registry, ModuleFormKind::Weighing);
}
