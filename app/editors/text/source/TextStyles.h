#pragma once

#include "platform/Color.h"

#include <QString>

#include <optional>

class CTextBaseCtrl;

enum class TextStyle {
    Plain = 0,
    Comment = 1,
    Binary = 3,
    Octal = 4,
    Decimal = 5,
    Hexadecimal = 6,
    Address = 7,
    LocalSymbol = 8,
    GlobalSymbol = 9,
    Instruction = 10,
    Error = 11,
    UnitName = 12,
};

/// A piece of a line, pointing into it, and its style.
struct tagStyledWord
{
    QStringView text;
    TextStyle style;
};

/// A fixed-width face; characters that it lacks, such as Chinese ones, come from the system's fallback.
QFont SourceFont();

/// The languages differ only in the colour of an address.
void SetupStyles(CTextBaseCtrl& text, tagColor addressColor);

/// Nothing unless the word is written like a number.
std::optional<TextStyle> LiteralStyle(QStringView word);

// Only by the look of the word: its range is the verifier's business.
bool LooksLikeAddress(QStringView word);
bool LooksLikeBitGroup(QStringView word);
bool LooksLikeDoubleRegister(QStringView word);
