#pragma once

#include <QStringList>

class CSFCFileData;

/// Cells are parted by blanks: "." is empty, "S20" a step, ">S0" a jump, "!S0" a reset, "LAD" a block, "X1" a
/// transition with that contact, and a line lists its strokes ("udr"), after "=" when it is double.
void FillChart(CSFCFileData& chart, const QStringList& rows);
/// A transition without a condition is "T".
QStringList PictureOf(const CSFCFileData& chart);
