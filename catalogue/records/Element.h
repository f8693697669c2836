#pragma once

#include "catalogue/records/DataType.h"

#include <QString>

/// The PLC's kinds of memory. The numbers index the variable tables' lists and are part of an address key.
enum class ElemClass { X, Y, M, LM, S, SM, T, C, D, V, Z, SD, U, Other };

/// Without Other.
inline constexpr int ElemClassCount = 13;

/// Counters from this number on count in 32 bits.
inline constexpr int First32BitCounter = 200;

/// The words Un.0 to Un.199 of one block of a special module.
inline constexpr int WordsPerUBlock = 200;

/// "X" to "U", and "OTHER".
QString ElemClassName(ElemClass elemClass);

/// The class of that name in either case, else Other.
ElemClass ElemClassFromName(QStringView name);

/// X and Y are numbered in octal, everything else in decimal.
constexpr int NumberSystemOf(ElemClass elemClass)
{
    return elemClass == ElemClass::X || elemClass == ElemClass::Y ? 8 : 10;
}

enum class EnumForceQueryResult {
    NotForced = 0,
    Forced = 1,
    LowWordForced = 2, ///< only that half of a 32-bit value
    HighWordForced = 3,
    ForcedWithoutEntry = 4, ///< the word is forced as a part of another element
};

/// An element that is watched, written or forced.
struct tagSoftAddr
{
    QString Name;
    QString Value;
    DataType Type = DataType::None;
    /// Keeps the element out of the write and force dialogs.
    bool Skip = false;
    EnumForceQueryResult ForceResult = EnumForceQueryResult::NotForced;

    bool operator==(const tagSoftAddr&) const = default;
};
