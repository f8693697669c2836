#pragma once

#include <QString>

class CXmlLoader;

// The value forms of panel documents beyond those of the XML storer.

/// A bit's value as the PLC link reads it: "ON", in any case.
bool IsOnText(const QString& value);

/// Object flags are written "true" and "false", the panel's settings 1 and 0; either reads as either.
bool IsTrueText(const QString& text);

/// Reads a flag in either form; a missing key leaves it alone.
bool LoadFlag(const CXmlLoader& loader, const QString& key, bool& value);
