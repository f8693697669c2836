#pragma once

class CDiagnostics;
class CGVTFileData;
class CLVTData;
struct tagProgLimit;

/// Each local variable needs a name of its own and an element, and a subroutine may have only so many parameters.
void CheckLocals(const CLVTData& locals, const tagProgLimit& limits, CDiagnostics& log);

/// No name may stand for two elements.
void CheckGlobals(const CGVTFileData& globals, CDiagnostics& log);
