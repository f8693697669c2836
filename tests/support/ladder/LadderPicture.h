#pragma once

// Ladders as text, one string per row:
//
//     {"LD X0, |-, MOV D0 D1",
//      "LD X1"}
//
// Commas part the elements, and a wide one takes as many cells as it needs. "-" is a wire, "." an empty cell, a leading
// "|" the vertical line to the next row, and "//" starts a comment line.

#include "datamodel/program/ladder/LDFileData.h"

/// Adds the elements to the ladder.
void FillLadder(CLDFileData& ladder, const QStringList& rows);

QStringList PictureOf(const CLDFileData& ladder);
