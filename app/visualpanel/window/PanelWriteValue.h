#pragma once

#include "catalogue/records/DataType.h"

#include <QString>

#include <optional>

/// A value typed for an element of that type, as the PLC link sends it: "ON" or "OFF" for a bit, a decimal text
/// otherwise. "2#", "8#" and "16#" give the value's bits, also a REAL's. Nothing for a text that is no number of the
/// type or does not fit it, so that nothing wrong reaches the PLC.
std::optional<QString> g_fPanelWriteValue(const QString& text, DataType type);
