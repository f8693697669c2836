/*
 * Ties each network board's setup to the form class that edits it, so that the module forms can be
 * found by setup.
 */
#include "app/hardware/network/NetworkForms.h"

#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/network/CanBoardForms.h"
#include "app/hardware/network/EthernetForm.h"

void RegisterNetworkForms(CModuleForms& forms)
{
    forms.Add<CQLHDSetViewCard>(ModuleSetup::CanBoard, 248);
    forms.Add<CQLHDSetViewCANRS232>(ModuleSetup::CanRs232Board, 247);
    forms.Add<CQLHDSetViewETH>(ModuleSetup::EthernetBoard, 250);
}
