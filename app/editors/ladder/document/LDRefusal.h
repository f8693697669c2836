#pragma once

#include <QString>

/// Why the ladder cannot be changed in the way that was asked for.
enum class LDRefusal {
    NotALadderElement,
    PastLastColumn,
    RightOfOutput,
    OutputNotLast,
    NoRoomToShift,
    SecondTrans,
    LineEndsInsideElement,
    CommentInsideRung,
    RowsInsideRung,
    NoRowLeft,
    OutputAgainstContact,
    CompareAgainstContact,
    CannotReplace,
    NoVerifier,
    InstructionWouldChange,
    ClipDoesNotFit,
    ClipUnreadable,
    ClipboardFailed,
};

QString RefusalText(LDRefusal refusal);
