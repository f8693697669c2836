#pragma once

// How a monitor table shows and reads values.

#include "datamodel/core/monitor/ElemMonitData.h"

#include <optional>

/// The first is the one that a row falls back to.
std::vector<DisplayMode> AllowedDisplayModes(DataType type);

/// Takes a decimal text: INT -1 is "16#FFFF" or "2#11111111 11111111". BOOL and REAL stay as they are.
QString FormatByDisplayMode(const QString& value, DataType type, DisplayMode mode);

/// A typed value as the table stores and sends it. Reading stops at the first character that does not fit, so a text
/// without digits is 0. Nothing for a number that is too wide for the type, signed or unsigned, and for a BOOL other
/// than ON and OFF.
std::optional<QString> NormalizeNewValue(const QString& text, DataType type);
