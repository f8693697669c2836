#pragma once

class CModuleForms;

/// Files the main module's form under the setup that it edits.
void RegisterMainForms(CModuleForms& forms);
