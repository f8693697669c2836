#pragma once

#include "compiler/code/Statement.h"

#include <QSet>

struct tagProgLimit;

/// Each label stands once, and each jump has its label.
void CheckLabels(const Statements& statements, CDiagnostics& log);

void CheckLoops(const Statements& statements, const tagProgLimit& limits, CDiagnostics& log);

/// A step has its rungs in one place; a convergence only names it again. `defined` gathers the steps of all units.
void CheckSteps(const Statements& statements, QSet<QString>& defined, CDiagnostics& log);

/// Reports the first jump, label, loop or END that an output has changed sides of in `reordered`.
void CheckFlowIsKept(const Statements& statements, const Statements& reordered, CDiagnostics& log);
