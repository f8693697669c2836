#pragma once

#include "catalogue/records/FileProp.h"
#include "compiler/CompileBase.h"
#include "compiler/CompileEvents.h"

#include <vector>

/// Compiles a unit or the project, or rebuilds a project from uploaded parts. It ends with a CCompileFinishedEvent.
///
/// - DataBlock, ProgramUnit: checks the first of the files. Further files only serve to look up called subroutines;
///   without them, calls are held against the data centre's table of program units as far as that knows them.
/// - Project: writes the user-code file, or removes the old one when it fails.
/// - Both leave each ladder with its networks at CompiledLadderPath.
/// - Rebuild: takes no files and reads the parts at UploadedPartPath. It loads the variables, the data block and the
///   hardware into the data centre's objects, and leaves for each unit a record in the table of program units and a
///   file at UnitFilePath.
class CCompiler final : public CCompileBase
{
    Q_DECLARE_TR_FUNCTIONS(CCompiler)

public:
    CCompiler(std::vector<tagFileProp> files, QObject* window, EnumCompilerType type, CDataCenter& dataCenter)
        : CCompileBase(window, dataCenter), m_files(std::move(files)), m_type(type)
    {}

private:
    std::unique_ptr<QEvent> Run(CDataCenter& dataCenter) override;
    /// Gives the closing line for a run without errors.
    QString Work(CDataCenter& dataCenter, CDiagnostics& log) const;

    std::vector<tagFileProp> m_files;
    EnumCompilerType m_type;
};
