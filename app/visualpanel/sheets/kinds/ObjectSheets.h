#pragma once

#include "app/visualpanel/sheets/TabSheet.h"

/// Runs the property sheet of the object's kind on it, modally over `parent`. The object should be a working copy:
/// the sheet writes into it as it applies its pages. True only when the sheet was closed with OK; false also for a
/// kind that has no sheet.
bool g_fRunObjectSheet(CControl& object, const tagSheetServices& services, QWidget* parent);
