#include "app/hardware/analog/AnalogForms.h"

#include "app/hardware/analog/AnalogBoardForm.h"
#include "app/hardware/analog/AnalogInputForm.h"
#include "app/hardware/analog/AnalogOutputForm.h"
#include "app/hardware/analog/LoopControlForm.h"
#include "app/hardware/analog/SpecialModuleForm.h"
#include "app/hardware/analog/WeighingForm.h"
#include "app/hardware/forms/ModuleFormFactory.h"

void RegisterAnalogForms(CModuleForms& forms)
{
    forms.Add<CQLHDSetViewSpec>(ModuleFormKind::Special);
    forms.Add<CQLHDSetViewAD>(ModuleFormKind::AnalogInput);
    forms.Add<CQLHDSetViewDA>(ModuleFormKind::AnalogOutput);
    forms.Add<CQLHDSetView2AD2DA>(ModuleFormKind::AnalogBoard2AD2DA);
    forms.Add<CQLHDSetViewLC>(ModuleFormKind::LoopControl);
    forms.Add<CQLHDSetViewWT>(ModuleFormKind::Weighing);
}
