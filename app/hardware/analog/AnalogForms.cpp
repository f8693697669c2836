/*
 * Pairs six analog setups with the form classes that edit them, by adding an entry for each to the
 * factory it is handed. A further analog form would need its own line here, with its setup and its
 * number.
 */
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
    forms.Add<CQLHDSetViewSpec>(ModuleSetup::BuiltInAnalog, 241);
    forms.Add<CQLHDSetViewAD>(ModuleSetup::AnalogInput, 246);
    forms.Add<CQLHDSetViewDA>(ModuleSetup::AnalogOutput, 249);
    forms.Add<CQLHDSetView2AD2DA>(ModuleSetup::AnalogInOut, 243);
    forms.Add<CQLHDSetViewLC>(ModuleSetup::LoopControl, 253);
    forms.Add<CQLHDSetViewWT>(ModuleSetup::Weighing, 257);
}
