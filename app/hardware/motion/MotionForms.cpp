/*
 * Ties three module setups to the forms that edit them, each with a numeric id, in the
 * CModuleForms registry that the caller passes in.
 */
#include "app/hardware/motion/MotionForms.h"

#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/motion/HighSpeedCounterForm.h"
#include "app/hardware/motion/PulseGeneratorForm.h"
#include "app/hardware/motion/PulseOutputBoardForm.h"

void RegisterMotionForms(CModuleForms& forms)
{
    forms.Add<CQLHDSetView2HC>(ModuleSetup::HighSpeedCounter, 244);
    forms.Add<CQLHDSetView2PG>(ModuleSetup::PulseOutput, 245);
    forms.Add<CQLHDSetViewPG>(ModuleSetup::PulseBoard, 242);
}
