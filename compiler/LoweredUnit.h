#pragma once

#include "catalogue/records/FileProp.h"
#include "compiler/code/Statement.h"

class CGVTFileData;
class CStatementReader;

/// A program unit as instructions, whatever its language.
struct tagLoweredUnit
{
    tagFileProp File;
    Statements Code;
};

/// Makes the unit the one that the next errors are about.
void ReportOn(const tagFileProp& unit, CDiagnostics& log);

/// False, and reported, unless the entry holds a program under a name that can be a file's.
bool CheckIsProgram(const tagFileProp& unit, CDiagnostics& log);

/// For a unit that has passed CheckIsProgram.
Statements LowerUnit(const tagFileProp& unit, const CGVTFileData* globals, const CStatementReader& reader);
