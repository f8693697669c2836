#pragma once

// The commands that put elements into a chart at the view's cursor. Each is one undo step, and moves the cursor to
// where the next element belongs.

#include "datamodel/program/sfc/SFCElementBase.h"

class CSFCView;

enum class SFCBranch { SelectionDivergence, SelectionConvergence, SimultaneousDivergence, SimultaneousConvergence };

/// Any kind but a line. Steps and ladder blocks take the first free number.
void InsertElement(CSFCView& view, SFCKind kind);
void InsertBranch(CSFCView& view, SFCBranch branch);

// These go on from the one selected line or, where nothing is selected, from the neighbour of the cursor.
// Run each only when its rule allows it.
bool CanDrawVerticalLine(const CSFCView& view);
void DrawVerticalLine(CSFCView& view);
bool CanDrawHorizontalLine(const CSFCView& view);
void DrawHorizontalLine(CSFCView& view);
bool CanDrawBranchLine(const CSFCView& view);
void DrawBranchLine(CSFCView& view, bool downward);

/// Opens the dialog of the one selected element, unless that is a line.
void EditElementProperties(CSFCView& view);
