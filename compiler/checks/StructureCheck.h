#pragma once

#include "compiler/code/Statement.h"

struct tagProgLimit;

/// Every rung must start with a contact, join its blocks, use up its branch points and end in outputs, and every
/// sequence of steps must end in RET.
void CheckStructure(const Statements& statements, const tagProgLimit& limits, CDiagnostics& log);
