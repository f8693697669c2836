#pragma once

class CModuleForms;

/// Files the forms of the CAN and Ethernet boards under their kinds.
void RegisterNetworkForms(CModuleForms& forms);
