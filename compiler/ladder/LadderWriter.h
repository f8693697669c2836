#pragma once

#include "compiler/code/Rung.h"

class CLDFileData;

/// Draws the rungs into an empty ladder. One that does not fit is reported.
void WriteLadder(const Rungs& rungs, CLDFileData& ladder, CDiagnostics& log);
