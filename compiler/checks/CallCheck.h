#pragma once

#include "compiler/LoweredUnit.h"

class CLineChecker;
class CPOUFileData;

/// Holds each CALL against its subroutine's parameters. Unless `units` is known to be complete, a name that is not in
/// it passes.
void CheckCalls(const Statements& statements, const CPOUFileData& units, bool isComplete, const CLineChecker& checker,
                CDiagnostics& log);

/// No subroutine may call itself, by any way, and calls may nest only so deep.
void CheckCallNesting(std::span<const tagLoweredUnit> units, int maxDepth, CDiagnostics& log);
