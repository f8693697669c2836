/*
 * Ties the I/O module form to the setup it edits.
 */
#include "app/hardware/io/IOForms.h"

#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/io/IOModuleForm.h"

void RegisterIOForms(CModuleForms& forms)
{
    forms.Add<CQLHDSetIOView>(ModuleSetup::IO, 252);
}
