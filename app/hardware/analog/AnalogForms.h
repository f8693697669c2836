#pragma once

class CModuleForms;

/// Files the forms of the analog modules, the weighing and loop-control modules and the main module's built-in
/// channels under the setups that they edit.
void RegisterAnalogForms(CModuleForms& forms);
