#include "app/hardware/motion/MotionForms.h"

#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/motion/HighSpeedCounterForm.h"
#include "app/hardware/motion/PulseGeneratorForm.h"
#include "app/hardware/motion/PulseOutputBoardForm.h"

void RegisterMotionForms(CModuleForms& forms)
{
    forms.Add<CQLHDSetView2HC>(ModuleFormKind::HighSpeedCounter);
    forms.Add<CQLHDSetView2PG>(ModuleFormKind::PulseOutputBoard);
    forms.Add<CQLHDSetViewPG>(ModuleFormKind::PulseGenerator);
}
