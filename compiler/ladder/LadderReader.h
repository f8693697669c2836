#pragma once

#include "compiler/Placement.h"
#include "compiler/code/Rung.h"

class CLDFileData;
class CStatementReader;

/// Takes the logic from the ladder's geometry. `owner` is the chart's cell for a ladder inside a chart.
/// A rung that is wired wrongly is reported; its steps and outputs are still given, for the checks that follow.
Rungs ReadLadder(const CLDFileData& ladder, const CStatementReader& reader,
                 EditContext context = EditContext::ProgramUnit, const tagSourcePosition& owner = {});

/// The first row of each run of rows that vertical lines tie together, comment lines aside.
std::vector<quint16> NetworkRows(const CLDFileData& ladder);
