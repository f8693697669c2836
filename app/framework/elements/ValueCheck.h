#pragma once

#include "catalogue/records/Instruction.h"

#include <optional>

/// The two values of a BOOL element, as they are shown and sent.
inline const QString BitOn = QStringLiteral("ON");
inline const QString BitOff = QStringLiteral("OFF");

/// The text to send, or else what is wrong with the value.
struct tagCheckedValue
{
    QString value;
    QString problem;
};

/// The one check of a value that is written or forced to an element of the type, wherever it is typed. `specialRange`
/// is that of a special register, where it has one.
/// The digits after "2#", "8#" or "16#" are the value's bits, so 16#FFFF is -1 as an INT. A REAL is sent as the text of
/// its single-precision value.
tagCheckedValue CheckValueToSend(const QString& text, DataType type, std::optional<tagValueRange> specialRange = {});
