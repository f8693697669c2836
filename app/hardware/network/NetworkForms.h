#pragma once

class CModuleForms;

/// Files the forms of the CAN and Ethernet boards under the setups that they edit.
void RegisterNetworkForms(CModuleForms& forms);
