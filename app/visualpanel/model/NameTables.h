#pragma once

#include <QString>

#include <span>

class CXmlLoader;
class CXmlStorer;

/// One word of an enumeration as panel documents store it.
struct tagNameValue
{
    const char* name;
    int value;
};

using NameTable = std::span<const tagNameValue>;

// Reading takes the first row of exactly that word, letter case counting; writing the first row of the value. Some
// tables hold old words after the current ones, so that both are read and the current one is written.

/// "?" 0, "StaticText" 1 … "Polygon" 15, "Translation" and the older "Translate" 16.
NameTable ObjectTypeNames();
/// "NONE" 0, "BOOL" 1, "WORD" 2, "INT" 4, "DWORD" 8, "DINT" 16, "REAL" 32.
NameTable DataTypeNames();
NameTable BlinkingModeNames();
NameTable DashStyleNames();
NameTable FillDirectionNames();
/// Both Align and Valign: "Center" 0, "Left" 1, "Right" 2, "Top" 4, "Bottom" 8.
NameTable AlignmentNames();
NameTable PositionModeNames();
NameTable RepeatModeNames();
NameTable DataFormatNames();
NameTable SwitchModeNames();
NameTable WordLampModeNames();

/// False, with `value` untouched, for a word that the table does not hold.
bool LookupName(NameTable table, QStringView name, int& value);
/// Empty when no row has the value.
QString NameOfValue(NameTable table, int value);

/// Reads the key's word into an enumeration; a missing key or an unknown word leaves it alone.
template <typename Enum>
bool LoadNamedValue(const CXmlLoader& loader, const QString& key, NameTable table, Enum& value);

/// Writes the value's word under the key, and nothing when the table has none for it.
template <typename Enum>
void SaveNamedValue(CXmlStorer& storer, const QString& key, NameTable table, Enum value);

bool LoadNamedInt(const CXmlLoader& loader, const QString& key, NameTable table, int& value);
void SaveNamedInt(CXmlStorer& storer, const QString& key, NameTable table, int value);

template <typename Enum>
bool LoadNamedValue(const CXmlLoader& loader, const QString& key, NameTable table, Enum& value)
{
    int number = static_cast<int>(value);
    if (!LoadNamedInt(loader, key, table, number))
        return false;
    value = static_cast<Enum>(number);
    return true;
}

template <typename Enum>
void SaveNamedValue(CXmlStorer& storer, const QString& key, NameTable table, Enum value)
{
    SaveNamedInt(storer, key, table, static_cast<int>(value));
}
