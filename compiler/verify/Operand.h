#pragma once

#include "catalogue/records/Instruction.h"

#include <variant>

/// An element in any of its forms: D10, K4M0Z1, D10.3, U1.20, PX3, C248OP.
struct tagElementOperand
{
    ElemClass Class = ElemClass::Other;
    /// The true number: 8 for X10. For U, the block.
    int Number = 0;
    std::optional<int> GroupDigits;
    /// The number after the point: a bit of D, a word of U.
    std::optional<int> Part;
    std::optional<int> Index;
    bool IsPeripheral = false;
    bool HasOP = false;

    OperandKind Kind() const;
    QString Text() const;
};

struct tagIntegerOperand
{
    qint64 Value = 0;
    /// Only decimal constants have a sign.
    int Base = 10;

    QString Text() const;
};

using ParsedOperand = std::variant<tagElementOperand, tagIntegerOperand, double>;

/// Reads an element or a number. It knows the syntax only, and no symbols.
std::optional<ParsedOperand> ParseOperand(QStringView text, bool moreOPCounters = true);

/// The constants that one of the integer types can hold.
struct tagIntegerRange
{
    qint64 Low = 0;
    qint64 High = 0;

    static tagIntegerRange Of(DataTypes types);
    bool Contains(qint64 value) const { return value >= Low && value <= High; }
};

bool FitsReal(double value);
