#pragma once

#include "compiler/Compiler.h"
#include "compiler/Converter.h"
#include "compiler/MessageCodes.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/program/sfc/SFCFileData.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ladder/ChartPicture.h"
#include "tests/support/ladder/LadderPicture.h"

// Programs are written on one line, with ";" for the line ends. An error is its code and its place, counted from 0:
// "EC021@2" for a line, "EC022@0,3" for a cell, and "EC020@1,0/0,1" for a cell inside a chart's cell.

QString Error(const char* code, const QString& place = {});

/// A project that compiles and converts through the library's public classes.
class CCompilerRig : public CTestProject
{
public:
    tagFileProp AddList(const QString& caption, const QString& program, ProgType type = ProgType::Main);
    tagFileProp AddLadder(const QString& caption, const QStringList& rows);
    tagFileProp AddChart(const QString& caption, const QStringList& rows);

    /// Each gives the errors of the run.
    QStringList Compile(EnumCompilerType type, std::vector<tagFileProp> units);
    QStringList CompileUnit(const tagFileProp& unit) { return Compile(EnumCompilerType::ProgramUnit, {unit}); }
    QStringList CompileProject() { return Compile(EnumCompilerType::Project, files); }
    QStringList ConvertErrors(const tagFileProp& unit, FileType language, bool symbols = false);

    /// The conversion must succeed.
    tagFileProp Convert(const tagFileProp& unit, FileType language, bool symbols = false);
    /// The unit as an instruction list on one line.
    QString ListOf(const tagFileProp& unit);

    static CLDFileData& Ladder(const tagFileProp& unit) { return dynamic_cast<CLDFileData&>(*unit.Data); }
    static CSFCFileData& Chart(const tagFileProp& unit) { return dynamic_cast<CSFCFileData&>(*unit.Data); }
    static QString OnOneLine(const QString& text);
};
