#pragma once

#include "app/editors/ladder/document/LDCellBlock.h"

class CLDEdit;

/// Removes the elements that start in the block. The vertical lines of its last row lead out of it, and stay.
void ClearBlock(CLDEdit& edit, const tagLDCellBlock& block);

/// Takes the rows out, and moves the rows below up in one go. A vertical line that runs through all of them goes on to
/// the row that moves up; one that ends in them goes.
void RemoveRows(CLDEdit& edit, int firstRow, int lastRow);

/// Opens an empty row, through which the vertical lines from above are drawn on.
void OpenRow(CLDEdit& edit, int row);
