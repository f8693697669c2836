#pragma once

class CModuleForms;

/// Files the forms of the counter, pulse output and pulse generator modules under their kinds.
void RegisterMotionForms(CModuleForms& forms);
