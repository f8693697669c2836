#pragma once

// How a monitor table shows and reads values.

#include "datamodel/core/monitor/ElemMonitData.h"

#include <optional>

/// The first is the one that a row falls back to.
std::vector<DisplayMode> AllowedDisplayModes(DataType type);

/// Takes a decimal text: INT -1 is "16#FFFF" or "2#11111111 11111111". BOOL and REAL stay as they are.
QString FormatByDisplayMode(const QString& value, DataType type, DisplayMode mode);

/// A typed value as the table stores and sends it, checked as the write and force dialog checks it: nothing for a text
/// that is no value of the type or that the type cannot hold (INT 40000, DWORD -1), and for a BOOL other than ON and
/// OFF. A REAL is stored at single precision.
std::optional<QString> NormalizeNewValue(const QString& text, DataType type);
