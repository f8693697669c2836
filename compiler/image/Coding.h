#pragma once

#include "platform/Archive.h"

// The small pieces that the parts of an image are made of. Reading takes any bytes, and fails the archive for those
// that no writer makes.

/// Seven bits in each byte, the low ones first; the top bit says that more follow.
void WriteNumber(CArchive& archive, quint64 number);
/// Fails above `highest`.
qint64 ReadNumber(CArchive& archive, qint64 highest = std::numeric_limits<int>::max());

/// A number of items, each of which takes at least one byte.
qsizetype ReadItemCount(CArchive& archive);

/// An element or a constant that has passed the checks.
void WriteOperand(CArchive& archive, const QString& operand);
/// A floating-point number comes back in the shortest form that gives the same value.
QString ReadOperand(CArchive& archive);
