/*
 * Hands the table of forms one form class for each of three module setups, so that the setup
 * decides which form opens.
 */
#include "app/hardware/boards/BoardForms.h"

#include "app/hardware/boards/SerialBoardForms.h"
#include "app/hardware/boards/TypeNumber5Form.h"
#include "app/hardware/forms/ModuleFormFactory.h"

void RegisterBoardForms(CModuleForms& forms)
{
    forms.Add<CQLHDSetviewRS232>(ModuleSetup::Rs232Board, 255);
    forms.Add<CQLHDSetViewRS485>(ModuleSetup::Rs485Board, 256);
    forms.Add<CQLHDSetViewGM>(ModuleSetup::Motion, 251);
}
