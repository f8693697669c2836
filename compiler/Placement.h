#pragma once

#include "catalogue/records/CompileResult.h"
#include "catalogue/records/FileProp.h"

/// Where an instruction stands: in one of the three ladders that a chart holds, or in a unit's own program.
enum class EditContext { LadderBlock = 0, StepAction = 1, Transition = 2, ProgramUnit = 3 };

/// The code of the message that says why the instruction may not stand there; empty when it may.
QString PlacementError(const tagCompileResult& instruction, ProgType unit, EditContext context);
