/*
 * Holds the words that panel documents use for enumeration values, and translates both ways by
 * scanning a table from its start. The accessors hand out views of constant arrays that last as
 * long as the program, so callers may keep them. The load and save helpers join a lookup to one
 * document key, and the typed templates in the header go through them.
 */
#include "app/visualpanel/model/NameTables.h"

#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

namespace {

// "Translation" has to stay ahead of "Translate": both read as 16, but the first row with a value
// decides which word is written.
constexpr tagNameValue ObjectTypes[] = {
    {"?", 0},           {"StaticText", 1}, {"StaticImage", 2},
    {"BitLamp", 3},     {"WordLamp", 4},   {"ToggleSwitch", 5},
    {"Numeric", 6},     {"BarGraph", 7},   {"Translation", 16},
    {"Translate", 16},  {"Line", 8},       {"FreeLine", 9},
    {"LinkedLine", 10}, {"Arc", 11},       {"Ellipse", 12},
    {"Pie", 13},        {"Rectangle", 14}, {"Polygon", 15},
};
// Each type but NONE is a bit of its own, so types can be combined into sets. g_fSplitElementTag
// casts these numbers straight to DataType, so they must match that enumeration.
constexpr tagNameValue DataTypes[] = {{"NONE", 0},  {"BOOL", 1},  {"WORD", 2}, {"INT", 4},
                                      {"DWORD", 8}, {"DINT", 16}, {"REAL", 32}};
constexpr tagNameValue BlinkingModes[] = {
    {"Normal", 0}, {"Alternate0", 1}, {"Alternate1", 2}, {"Blink0", 3}, {"Blink1", 4}};
// Counts from Solid at 0, whereas Qt::PenStyle has SolidLine at 1, so a plain cast between the two
// would pick the wrong style.
constexpr tagNameValue DashStyles[] = {{"Solid", 0}, {"Dash", 1}, {"Dot", 2}, {"DashDot", 3}, {"DashDotDot", 4}};
constexpr tagNameValue FillDirections[] = {{"Up", 0}, {"Down", 1}, {"Left", 2}, {"Right", 3}};
// Rows are matched by the whole number, not bit by bit: Left and Top combined, 1 + 4 = 5, have no
// word here.
constexpr tagNameValue Alignments[] = {{"Center", 0}, {"Left", 1}, {"Right", 2}, {"Top", 4}, {"Bottom", 8}};
constexpr tagNameValue PositionModes[] = {{"Auto", 0}, {"Proportion", 1}, {"Percentage", 2}, {"Permillage", 3}};
constexpr tagNameValue RepeatModes[] = {{"Restart", 0}, {"Reverse", 1}};
// Up to 9, even values are 16 bits wide and odd ones 32, but FLOAT32 is 10, so the parity does not
// tell the width.
constexpr tagNameValue DataFormats[] = {{"BCD16", 0},  {"BCD32", 1},  {"HEX16", 2},   {"HEX32", 3},
                                        {"BIN16", 4},  {"BIN32", 5},  {"INT16", 6},   {"INT32", 7},
                                        {"UINT16", 8}, {"UINT32", 9}, {"FLOAT32", 10}};
constexpr tagNameValue SwitchModes[] = {{"SetON", 0}, {"SetOFF", 1}, {"Toggle", 2}, {"Momentary", 3}};
constexpr tagNameValue WordLampModes[] = {{"Value", 0}, {"LSB", 1}, {"Animation", 2}};

} // namespace

NameTable ObjectTypeNames()
{
    return ObjectTypes;
}

NameTable DataTypeNames()
{
    return DataTypes;
}

NameTable BlinkingModeNames()
{
    return BlinkingModes;
}

NameTable DashStyleNames()
{
    return DashStyles;
}

NameTable FillDirectionNames()
{
    return FillDirections;
}

NameTable AlignmentNames()
{
    return Alignments;
}

NameTable PositionModeNames()
{
    return PositionModes;
}

NameTable RepeatModeNames()
{
    return RepeatModes;
}

NameTable DataFormatNames()
{
    return DataFormats;
}

NameTable SwitchModeNames()
{
    return SwitchModes;
}

NameTable WordLampModeNames()
{
    return WordLampModes;
}

// Writes to the value only on a match, so a caller can put its default there first, as
// g_fSplitElementTag does with BOOL.
bool LookupName(NameTable table, QStringView name, int& value)
{
    for (const tagNameValue& row : table) {
        if (name == QLatin1StringView(row.name)) {
            value = row.value;
            return true;
        }
    }
    return false;
}

QString NameOfValue(NameTable table, int value)
{
    for (const tagNameValue& row : table) {
        if (row.value == value)
            return QString::fromLatin1(row.name);
    }
    return {};
}

bool LoadNamedInt(const CXmlLoader& loader, const QString& key, NameTable table, int& value)
{
    QString word;
    // The table is searched only when the key was there; false therefore covers both a missing key
    // and an unknown word.
    return loader.LoadProperty(key, word) && LookupName(table, word, value);
}

void SaveNamedInt(CXmlStorer& storer, const QString& key, NameTable table, int value)
{
    const QString word = NameOfValue(table, value);
    // A value without a word writes no key at all, so a later load leaves that setting at whatever
    // the object already holds.
    if (!word.isEmpty())
        storer.SaveProperty(key, word);
}
