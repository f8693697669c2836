#pragma once

#include "compiler/code/Rung.h"

/// The rungs of statements that have passed CheckStructure. Logic that no ladder can show is reported, and the rungs
/// are then of no use. Every output is a branch of its own, without a condition.
Rungs BuildRungs(const Statements& statements, CDiagnostics& log);
