#pragma once

#include "compiler/code/Rung.h"

class CStatementReader;

/// Spells the rungs out as instructions, and reports what instructions cannot say.
Statements EmitRungs(const Rungs& rungs, const CStatementReader& reader);
