#pragma once

class CModuleForms;

/// Files the main module's form under its kind.
void RegisterMainForms(CModuleForms& forms);
