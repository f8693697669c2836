#include "app/hardware/network/NetworkForms.h"

#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/network/CanBoardForms.h"
#include "app/hardware/network/EthernetForm.h"

void RegisterNetworkForms(CModuleForms& forms)
{
    forms.Add<CQLHDSetViewCard>(ModuleFormKind::ExpansionCard);
    forms.Add<CQLHDSetViewCANRS232>(ModuleFormKind::CanRs232);
    forms.Add<CQLHDSetViewETH>(ModuleFormKind::Ethernet);
}
