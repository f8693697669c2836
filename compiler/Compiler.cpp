#include "compiler/Compiler.h"

#include "compiler/Build.h"
#include "compiler/BuildFiles.h"
#include "compiler/MessageCodes.h"
#include "compiler/Rebuild.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/SystemFunctions.h"

namespace {

/// The shell reloads every compiled ladder that it finds, and an old one would take the place of newer work.
void DeleteOldBuildFiles(const CDataCenter& dataCenter, CDiagnostics& log)
{
    if (const QString kept = DeleteBuildFiles(dataCenter.GetUserCodePath()); !kept.isEmpty())
        log.Report({MessageCode::CannotDelete, kept});
}

void DeleteOldUserCode(const CDataCenter& dataCenter, CDiagnostics& log)
{
    log.SetUnit({});
    if (const QString path = dataCenter.GetUserCodePath(); !path.isEmpty() && !g_fSafeDelFile(path))
        log.Report({MessageCode::CannotDelete, path});
}

} // namespace

std::unique_ptr<QEvent> CCompiler::Run(CDataCenter& dataCenter)
{
    CDiagnostics log;
    const QString success = CheckProjectIsOpen(dataCenter, log) ? Work(dataCenter, log) : QString();
    if (m_type == EnumCompilerType::Project && log.HasErrors())
        DeleteOldUserCode(dataCenter, log);
    log.FileMessages(success, m_type == EnumCompilerType::Rebuild ? tr("The upload cannot be made into a project.")
                                                                  : tr("The compile failed."));

    const bool isOneUnit = m_type == EnumCompilerType::DataBlock || m_type == EnumCompilerType::ProgramUnit;
    return std::make_unique<CCompileFinishedEvent>(isOneUnit ? CompileScope::OneUnit : CompileScope::Project,
                                                   !log.HasErrors());
}

QString CCompiler::Work(CDataCenter& dataCenter, CDiagnostics& log) const
{
    if (m_type == EnumCompilerType::Rebuild) {
        RebuildFromUpload(dataCenter, log);
        return tr("The project has been rebuilt from the PLC.");
    }

    DeleteOldBuildFiles(dataCenter, log);
    CBuild build(m_files, dataCenter, log);
    if (m_type == EnumCompilerType::Project) {
        const qsizetype size = build.CompileProject();
        return tr("Compiled without errors. The program takes %1 of %2 bytes.").arg(size).arg(CFileStruct::MaxLength);
    }
    if (m_type == EnumCompilerType::DataBlock)
        build.CompileDataBlock();
    else
        build.CompileUnit();
    return tr("Compiled without errors.");
}
