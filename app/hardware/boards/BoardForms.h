#pragma once

class CModuleForms;

/// Files the forms of the serial boards and of the modules of type number 5 under the setups that they edit.
void RegisterBoardForms(CModuleForms& forms);
