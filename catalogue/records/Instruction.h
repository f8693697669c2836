#pragma once

#include "catalogue/records/CompileResult.h"
#include "catalogue/records/Element.h"

#include <optional>

struct tagProgLimit;

/// What may stand as an operand. "Kn" is a group of 4n bits; PX and PY are read and written past the process image.
enum class OperandKind : quint32 {
    Constant = 1 << 0,
    KnX = 1 << 1,
    KnY = 1 << 2,
    KnM = 1 << 3,
    KnS = 1 << 4,
    KnLM = 1 << 5,
    KnSM = 1 << 6,
    D = 1 << 7,
    SD = 1 << 8,
    C = 1 << 9,
    T = 1 << 10,
    V = 1 << 11,
    Z = 1 << 12,
    X = 1 << 13,
    Y = 1 << 14,
    M = 1 << 15,
    S = 1 << 16,
    LM = 1 << 17,
    SM = 1 << 18,
    PX = 1 << 19,
    ModuleWord = 1 << 20,  ///< Un.b
    RegisterBit = 1 << 21, ///< Dn.b
    PY = 1 << 22,
    Text = 1 << 23,
};
Q_DECLARE_FLAGS(OperandKinds, OperandKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(OperandKinds)

inline constexpr int OperandKindCount = 24;
inline constexpr int MaxOperands = 7;

/// "Constant", "KnX", "D", "Un.b", "Dn.b", "Str" and so on.
QString OperandKindName(OperandKind kind);
std::optional<OperandKind> OperandKindFromName(QStringView name);

/// Both ends belong to the range.
struct tagValueRange
{
    int Low = 0;
    int High = 0;

    constexpr bool Contains(qint64 value) const { return value >= Low && value <= High; }
    bool operator==(const tagValueRange&) const = default;
};

/// The only elements of a class that an operand takes.
struct tagElementLimit
{
    ElemClass Class = ElemClass::Other;
    /// Without one, the model's high-speed inputs (X) or outputs (Y).
    std::optional<tagValueRange> Range;
};

struct tagOperand
{
    OperandKinds Kinds;
    /// The kinds that may carry an index register.
    OperandKinds IndexedKinds;
    DataTypes Types;
    /// Narrow the digit count of a bit group; 0 when not given.
    int nValueMax = 0;
    int nValueMin = 0;
    /// Narrows the constants that the types allow.
    std::optional<tagValueRange> ConstantRange;
    /// How many consecutive values the instruction uses from the operand on; 1 when another operand decides.
    int Span = 1;
    bool Written = false;
    std::optional<tagElementLimit> ElementLimit;
    QString Description;

    /// The true numbers that an element of the class may have here; nothing when all of the class will do.
    std::optional<tagValueRange> ElementRange(ElemClass elemClass, const tagProgLimit& limits) const;
};

/// Which of its 16-bit, 32-bit and floating-point forms an instruction without a prefix to choose stands for.
enum class FixedForm { NoChoice = -1, Only32Bit = 1, OnlyReal = 2 };

/// One form of one instruction.
struct tagInstruction
{
    /// As a program spells it: "LD>=".
    QString Name;
    /// The name that a verified line carries: "LD" for the dialogs' spelling "LDCI", else Name.
    QString BaseName;
    ElemKind Kind = ElemKind::Box;
    PlacementClass Placement = PlacementClass::Ordinary;
    std::optional<FixedForm> Form;
    std::vector<tagOperand> Operands;
};

/// What the editors tell the user about an instruction.
struct LDAccInsDetail
{
    QString Keyword;
    /// The mnemonic and one word for each operand.
    QString Syntax;
    QString Description;
    QStringList OperandTexts;
};

/// A name as the descriptions spell it, with the digits 0, 1 and 2 for "=", "<" and ">".
QString SignsToDigits(QString name);

/// The reverse. Names whose digits are their own, such as "CRC16", stay as they are.
QString DigitsToSigns(QString name);
