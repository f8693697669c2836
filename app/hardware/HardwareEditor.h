#pragma once

class CFeatureHelp;
class CModuleForms;
struct CEditorRegistry;
struct tagServices;

/// The pages of the module list, of the modules' forms and of their dialogs.
void AddHardwareHelpPages(CFeatureHelp& help);

/// The hardware configuration: the module list, the forms of the main module, the I/O modules, the serial boards and
/// the modules of type number 5, with their commands and menu.
void RegisterHardwareEditor(CEditorRegistry& registry, const tagServices& services);

/// Files the form of every setup of module that has settings; each folder of forms files its own.
void RegisterModuleForms(CModuleForms& forms);
