#pragma once

#include "catalogue/records/Instruction.h"

#include <optional>

/// The text to send, or else what is wrong with the value.
struct tagCheckedValue
{
    QString value;
    QString problem;
};

/// Checks a value of the write and force dialog. `specialRange` is that of a special register, where it has one.
/// The digits after "2#", "8#" or "16#" are the value's bits, so 16#FFFF is -1 as an INT.
tagCheckedValue CheckValueToSend(const QString& text, DataType type, std::optional<tagValueRange> specialRange = {});
