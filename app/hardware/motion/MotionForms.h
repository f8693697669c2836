#pragma once

class CModuleForms;

/// Files the forms of the counter, pulse output and pulse generator modules under the setups that they edit.
void RegisterMotionForms(CModuleForms& forms);
