#pragma once

#include "catalogue/records/ElemPosition.h"

#include <QString>

/// The pages of the output pane.
enum class MessagePage { Communication = 1, Compile = 2, Conversion = 3, Search = 4 };

inline constexpr int MessagePageCount = 4;

enum class MessageLevel { Filed = 1, MessageBox = 2 };

/// Which of a message's positions lead to its cause.
enum class PositionKind {
    Ladder = 0,    ///< Cell
    SfcCell = 1,   ///< ChartCell
    SfcLadder = 2, ///< Cell of the ladder inside ChartCell
    Text = 3,      ///< Line
    None = 5,
};

/// A message of the error centre.
struct tagErrMsg
{
    /// Such as "EV112". A message without a code is filed with its Text as it is.
    QString Code;
    QString Text;
    MessagePage Page = MessagePage::Communication;
    MessageLevel Level = MessageLevel::Filed;
    /// The message's line in its page, once it is filed.
    int Key = 0;
    /// How many detail texts accompany the result of a PLC operation.
    int DetailCount = 0;

    /// The caption of the unit that the message is about.
    QString UnitName;
    PositionKind Kind = PositionKind::None;
    tagElemPosition ChartCell{0, 0};
    tagElemPosition Cell{0, 0};
    int Line = 0;

    bool operator==(const tagErrMsg&) const = default;
};
