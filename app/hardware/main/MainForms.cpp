/*
 * Ties the main module's setup to CQLHDSetView in the given registry.
 */
#include "app/hardware/main/MainForms.h"

#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/main/MainModuleForm.h"

void RegisterMainForms(CModuleForms& forms)
{
    forms.Add<CQLHDSetView>(ModuleSetup::Main, 254);
}
