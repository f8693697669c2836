#pragma once

class CModuleForms;

/// Files the form of the I/O modules under its kind.
void RegisterIOForms(CModuleForms& forms);
