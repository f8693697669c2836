#include "compiler/Build.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "compiler/BuildFiles.h"
#include "compiler/MessageCodes.h"
#include "compiler/checks/CallCheck.h"
#include "compiler/checks/DataBlockCheck.h"
#include "compiler/checks/FlowCheck.h"
#include "compiler/checks/StructureCheck.h"
#include "compiler/checks/VariableCheck.h"
#include "compiler/code/StatementReader.h"
#include "compiler/image/PartNames.h"
#include "compiler/image/ProgramParts.h"
#include "compiler/image/TableParts.h"
#include "compiler/ladder/LadderReader.h"
#include "compiler/verify/LineChecker.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/files/Crypter.h"
#include "datamodel/core/files/VerifyFile.h"
#include "datamodel/core/units/DBFileData.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/hardware/HDSetData.h"
#include "datamodel/hardware/ModuleLimits.h"
#include "datamodel/program/ladder/LDFileData.h"

void CBuild::CompileDataBlock()
{
    const tagFileProp file = m_files.empty() ? tagFileProp() : m_files.front();
    m_log.SetUnit(file.Caption);
    ReadDataBlock(file.Data.get());
}

void CBuild::CompileUnit()
{
    ListUnits();
    const bool hasFileList = m_files.size() > 1;
    AddUnit(m_files.empty() ? tagFileProp() : m_files.front(), hasFileList ? m_callees : *m_dataCenter.GetPouData(),
            hasFileList);
}

qsizetype CBuild::CompileProject()
{
    ListUnits();
    for (const tagFileProp& file : m_files) {
        if (IsProgramFile(file.FileType))
            AddUnit(file, m_callees, true);
    }
    CheckUnitsAreDistinct();
    CheckCallNesting(m_units, CLineChecker(m_dataCenter, nullptr).Limits().MaxCallDepth, m_log);
    // The PLC is asked to match the checksum of the first part.
    const qsizetype programSize = m_log.HasErrors() ? 0 : AddProgramParts();

    // A table with nothing in it still gets its part, or the PLC would keep the one of an earlier download.
    if (const CGVTFileData* const globals = m_dataCenter.GetGVTData()) {
        ReportOnTable(FileType::GlobalVariables);
        CheckGlobals(*globals, m_log);
        AddPart(EnumHardFileType::GlobalVariables, EncodeGlobals(*globals));
    }
    ReportOnTable(FileType::Hardware);
    AddHardwarePart();
    if (const CDBFileData* const dataBlock = m_dataCenter.GetDBData()) {
        ReportOnTable(FileType::DataBlock);
        AddPart(EnumHardFileType::DataBlock, EncodeDataBlock(ReadDataBlock(dataBlock)));
    }

    if (!m_log.HasErrors())
        WriteUserCode();
    return programSize;
}

void CBuild::ListUnits()
{
    for (const tagFileProp& file : m_files) {
        if (file.Data)
            m_callees.AddPOU(UnitNumber(file), file.ProgType, file.Caption, file.Data->GetLVTData(), {});
    }
}

void CBuild::CheckUnitsAreDistinct()
{
    CUnitRoll roll;
    for (const tagLoweredUnit& unit : m_units) {
        m_log.SetUnit(unit.File.Caption);
        if (!roll.Admit(unit.File.ProgType, UnitNumber(unit.File), unit.File.Caption))
            m_log.Report({MessageCode::DuplicateUnit, unit.File.Caption});
    }
}

void CBuild::AddUnit(const tagFileProp& file, const CPOUFileData& callees, bool knowsAllCallees)
{
    ReportOn(file, m_log);
    if (!CheckIsProgram(file, m_log))
        return;

    const CLVTData& locals = *file.Data->GetLVTData();
    const CLineChecker checker(m_dataCenter, &locals);
    Statements code = LowerUnit(file, m_dataCenter.GetGVTData(), CStatementReader(checker, file.ProgType, m_log));
    CheckLocals(locals, checker.Limits(), m_log);
    CheckStructure(code, checker.Limits(), m_log);
    CheckLabels(code, m_log);
    CheckLoops(code, checker.Limits(), m_log);
    CheckSteps(code, m_steps, m_log);
    CheckCalls(code, callees, knowsAllCallees, checker, m_log);
    SaveNetworks(file);
    m_units.push_back({file, std::move(code)});
}

void CBuild::SaveNetworks(const tagFileProp& file)
{
    const auto* const ladder = dynamic_cast<const CLDFileData*>(file.Data.get());
    if (!ladder)
        return;

    CLDFileData compiled;
    compiled.CopyGridFrom(*ladder);
    *compiled.GetLVTData() = *ladder->GetLVTData();
    compiled.SetPassword(ladder->GetPassword());
    compiled.SetNetworks(NetworkRows(*ladder));
    if (QString error; !compiled.SaveFile(CompiledLadderPath(file.Caption), &error))
        m_log.Report({MessageCode::CannotWrite, error});
}

std::vector<tagDataLine> CBuild::ReadDataBlock(const CProFileData* data)
{
    const auto* const dataBlock = dynamic_cast<const CDBFileData*>(data);
    if (!dataBlock) {
        m_log.Report({MessageCode::NotLoaded});
        return {};
    }
    return CheckDataBlock(dataBlock->GetText(), m_dataCenter.GetHDQueryer()->GetAddressLimitByName(u"D").Last, m_log);
}

void CBuild::ReportOnTable(FileType table)
{
    const auto file = std::ranges::find(m_files, table, &tagFileProp::FileType);
    m_log.SetUnit(file == m_files.end() ? QString() : file->Caption);
}

void CBuild::AddPart(EnumHardFileType type, const QByteArray& body)
{
    if (const std::optional<QByteArray> frame = CFileStruct().MakeFrame(type, body)) {
        m_image += *frame;
        return;
    }
    const qsizetype size = CFileStruct::HeadLength + body.size() + CFileStruct::TailLength;
    m_log.Report({MessageCode::PartTooLarge, PartName(type), int(size)});
}

qsizetype CBuild::AddProgramParts()
{
    m_log.SetUnit({});
    const QByteArray program = EncodeProgram(m_units);
    AddPart(EnumHardFileType::Program, program);
    const qsizetype size = m_image.size();
    if (const std::optional<QByteArray> unitInfo = EncodeUnitInfo(m_units, program))
        AddPart(EnumHardFileType::UnitInfo, *unitInfo);
    else
        m_log.Report({MessageCode::CannotWrite, PartName(EnumHardFileType::UnitInfo)});
    return size;
}

QString CBuild::ModuleRefusalOf(const CHDSetData* hardware) const
{
    const CXMLHDSetQueryer* const catalogue = m_dataCenter.GetHDQueryer();
    if (!hardware || !catalogue || !hardware->GetMainModule())
        return {};
    return CModuleLimits(*catalogue, hardware->GetMainModule()->TypeNo).RefusalOf(*hardware->GetHDsetProAddr());
}

void CBuild::AddHardwarePart()
{
    CHDSetData* const hardware = m_dataCenter.GetHDSetDataPtr();
    // A project file may hold any modules; the PLC gets none that the editor would have refused.
    if (const QString refusal = ModuleRefusalOf(hardware); !refusal.isEmpty())
        m_log.Report({MessageCode::HardwareNotStored, refusal});
    else if (!hardware || !hardware->SaveHardwareFile(m_image))
        m_log.Report({MessageCode::HardwareNotStored, hardware ? hardware->GetImageError() : QString()});
}

void CBuild::WriteUserCode()
{
    m_log.SetUnit({});
    const tagUserCode code{m_image, CVerifyFile::Fingerprint(m_files)};
    if (QString error; !CUCodeCrypt::UCodeEncrypt(code, m_dataCenter.GetUserCodePath(), &error))
        m_log.Report({MessageCode::CannotWrite, error});
}
