#pragma once

class CModuleForms;

/// Files the form of the I/O modules under the setup that it edits.
void RegisterIOForms(CModuleForms& forms);
