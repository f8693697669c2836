#pragma once

#include "catalogue/records/Instruction.h"
#include "compiler/Diagnostics.h"

/// What an instruction does to the logic result.
enum class Role {
    Load,       ///< a contact that starts a rung or a block
    And,        ///< a contact in series
    Or,         ///< a contact in parallel
    Flow,       ///< EU, ED, INV: works on all the logic before it
    AndBlock,   ///< ANB
    OrBlock,    ///< ORB
    Push,       ///< MPS
    Read,       ///< MRD
    Pop,        ///< MPP
    Step,       ///< STL
    Standalone, ///< LBL, NEXT, RET: takes no result and leaves none
    Output,     ///< takes the result and leaves it
};

/// One line of the instruction list that all three languages are lowered to.
struct tagStatement
{
    /// Null for a line that is only a comment.
    const tagInstruction* Instruction = nullptr;
    /// In address form.
    QStringList Operands;
    /// With its "//".
    QString Comment;
    tagSourcePosition Where;
    /// False when the operands were refused; the statement then only keeps the structure whole for further checks.
    bool IsSound = true;

    bool Is(QStringView mnemonic) const { return Instruction && Instruction->Name == mnemonic; }
    Role GetRole() const;
    /// SET, OUT or RST of a step.
    bool ReachesStep() const;
    /// SET or OUT of a step: inside a step, no later rung of that step runs once this has.
    bool HandsOver() const { return ReachesStep() && !Is(u"RST"); }
    /// The mnemonic and the operands.
    QString Text() const;
};

using Statements = std::vector<tagStatement>;

/// The mnemonic of the same contact as Role::Load, And or Or: "DOR>=" for "DLD>=".
QString ContactMnemonic(const tagInstruction& contact, Role connection);

/// The lines, laid out as the editor does it.
QString ILText(const QStringList& lines);

/// A lone carriage return ends a line too, as it does in the editor: a comment must not swallow what follows one.
QStringList LinesOf(const QString& text);
