#pragma once

#include <QStringList>

#include <vector>

/// What an instruction becomes in a ladder. The numbers are stored in ladder files.
enum class ElemKind : quint16 {
    LD = 0,
    LDI = 1,
    EU = 2,
    ED = 3,
    STL = 4,
    Box = 5,
    Out = 6,
    HorizontalLine = 7,
    VerticalLine = 8,
    INV = 9,
    Compare = 10,
    Comment = 11,
    LDP = 12,
    LDF = 13,
    /// Only asks for the dialog of a parallel contact; no instruction or element has it.
    OrContact = 14,
    /// An empty line, or an instruction that a ladder shows by its lines alone.
    None = 0xFFFF,
};

/// Where an instruction may stand.
enum class PlacementClass {
    Anywhere = -1,
    MainOnly = 0,
    SubroutineOnly = 1,
    InterruptOnly = 2,
    /// Anywhere, but a transition takes no boxes and coils of this class.
    Ordinary = 3,
    TransitionOnly = 4,
    NotInInterrupt = 5,
    Never = 0xFFFF,
};

/// Why a line was refused: a code of the message catalogue and its arguments.
struct tagVerifyError
{
    static constexpr int NoNumber = -1;

    QString Code;
    QString Text;
    int Number = NoNumber;

    bool operator==(const tagVerifyError&) const = default;
};

/// One verified line of a program or of the data block.
struct tagCompileResult
{
    ElemKind Kind = ElemKind::None;
    PlacementClass Placement = PlacementClass::Anywhere;
    /// The mnemonic; the text of a comment line; empty for an empty line.
    QString Name;
    /// In address form.
    QStringList Operands;
    /// The same operands in symbol form. For a data-block line, its tokens with the address first.
    QStringList SymbolOperands;
    /// With its "//".
    QString Comment;
    /// Never empty when the line was refused.
    std::vector<tagVerifyError> Errors;

    bool operator==(const tagCompileResult&) const = default;
};
