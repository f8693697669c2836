#pragma once

#include "app/editors/ladder/document/LDCellBlock.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "platform/Rect.h"

#include <span>

// What shows where. Areas are in document coordinates: the label column, `margin` wide, lies left of column 0.

/// Sets the measures of a cell, for all ladders, from the ladder font and the display settings. False when the font
/// has no size.
bool MeasureGrid();

/// Nothing for an empty area, or before the grid is measured.
std::optional<tagLDCellBlock> CellsInArea(const tagRect& area, int margin);

/// The elements that start in the block, and the wide ones that reach into it from the left.
std::vector<LDElementPtr> ElementsShowingIn(const CLDFileData& ladder, const tagLDCellBlock& block);

/// The numbers of the first and the last network that start in these rows; -1 and -1 when none does.
std::pair<int, int> NetworksStartingIn(std::span<const quint16> starts, int firstRow, int lastRow);

void DrawNetworkNumbers(QPainter& painter, const CLDFileData& ladder, int firstRow, int lastRow, QPoint scroll);
