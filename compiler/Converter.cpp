#include "compiler/Converter.h"

#include "compiler/BuildFiles.h"
#include "compiler/LoweredUnit.h"
#include "compiler/MessageCodes.h"
#include "compiler/chart/ChartPlan.h"
#include "compiler/chart/ChartReader.h"
#include "compiler/chart/ChartWriter.h"
#include "compiler/checks/FlowCheck.h"
#include "compiler/checks/StructureCheck.h"
#include "compiler/code/RungBuilder.h"
#include "compiler/code/RungEmitter.h"
#include "compiler/code/StatementReader.h"
#include "compiler/ladder/LadderWriter.h"
#include "compiler/verify/LineChecker.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "datamodel/program/sfc/SFCFileData.h"

namespace {

struct tagLanguages
{
    FileType From;
    FileType To;
};

/// By ConversionKind.
constexpr std::array<tagLanguages, 6> Conversions = {{{FileType::LD, FileType::IL},
                                                      {FileType::LD, FileType::SFC},
                                                      {FileType::SFC, FileType::IL},
                                                      {FileType::SFC, FileType::LD},
                                                      {FileType::IL, FileType::LD},
                                                      {FileType::IL, FileType::SFC}}};

bool CheckIsConvertible(const tagFileProp& unit, tagLanguages languages, CDiagnostics& log)
{
    if (!CheckIsProgram(unit, log))
        return false;
    if (unit.FileType != languages.From)
        log.Report({MessageCode::NotLoaded});
    else if (unit.Data->IsDataCrypted())
        log.Report({MessageCode::Locked});
    else if (languages.To == FileType::SFC && unit.ProgType != ProgType::Main)
        log.Report({MessageCode::ChartNotMain});
    return !log.HasErrors();
}

/// Every conversion goes by way of the instruction list.
class CConversion
{
public:
    CConversion(const tagFileProp& unit, const CLVTData& locals, const CDataCenter& dataCenter, AddressWay way,
                CDiagnostics& log)
        : m_unit(unit), m_locals(locals), m_dataCenter(dataCenter), m_way(way), m_log(log),
          m_checker(dataCenter, &locals), m_reader(m_checker, unit.ProgType, log)
    {}

    void ConvertTo(FileType language)
    {
        const Statements code = LowerUnit(m_unit, m_dataCenter.GetGVTData(), m_reader);
        QSet<QString> steps;
        CheckStructure(code, m_checker.Limits(), m_log);
        CheckSteps(code, steps, m_log);
        if (m_log.HasErrors())
            return;
        if (language == FileType::IL) {
            WriteList(code);
            return;
        }

        Rungs rungs = BuildRungs(code, m_log);
        if (m_log.HasErrors())
            return;
        if (language == FileType::LD)
            WriteLadderUnit(rungs);
        else
            WriteChartUnit(PlanChart(std::move(rungs), m_reader), code);
    }

private:
    void WriteList(const Statements& code)
    {
        QStringList lines;
        for (const tagStatement& statement : code) {
            const QStringList operands = statement.Instruction && m_way == AddressWay::Symbols
                                             ? m_checker.ToSymbols(*statement.Instruction, statement.Operands)
                                             : statement.Operands;
            lines << tagStatement{statement.Instruction, operands}.Text() + u' ' + statement.Comment;
        }
        CILFileData list;
        list.SetAddressWay(m_way, m_dataCenter.GetGVTData());
        list.SetText(ILText(lines));
        *list.GetLVTData() = m_locals;
        Save(list, FileType::IL);
    }

    void WriteLadderUnit(const Rungs& rungs)
    {
        CLDFileData ladder;
        *ladder.GetLVTData() = m_locals;
        WriteLadder(rungs, ladder, m_log);
        ladder.SetAddressingWay(m_way, m_dataCenter.GetGVTData());
        Save(ladder, FileType::LD);
    }

    void WriteChartUnit(const tagChartPlan& plan, const Statements& code)
    {
        CSFCFileData chart;
        *chart.GetLVTData() = m_locals;
        if (!m_log.HasErrors())
            WriteChart(plan, chart.GetSFCElemMap(), m_log);
        if (!m_log.HasErrors())
            CheckFlowIsKept(code, EmitRungs(ReadChart(chart.GetSFCElemMap(), nullptr, m_reader), m_reader), m_log);
        chart.SetAddressingWay(m_way, m_dataCenter.GetGVTData());
        Save(chart, FileType::SFC);
    }

    void Save(CProFileData& converted, FileType language)
    {
        if (m_log.HasErrors())
            return;
        converted.SetPassword(m_unit.Data->GetPassword());
        const QString path = UnitFilePath(m_unit.Caption, language);
        if (QString error; !converted.SaveFile(path, &error))
            m_log.Report({MessageCode::CannotWrite, error});
    }

    const tagFileProp& m_unit;
    const CLVTData& m_locals;
    const CDataCenter& m_dataCenter;
    const AddressWay m_way;
    CDiagnostics& m_log;
    const CLineChecker m_checker;
    const CStatementReader m_reader;
};

} // namespace

std::unique_ptr<QEvent> CConverter::Run(CDataCenter& dataCenter)
{
    CDiagnostics log;
    ReportOn(m_unit, log);
    const tagLanguages languages = Conversions.at(size_t(m_kind));
    if (CheckProjectIsOpen(dataCenter, log) && CheckIsConvertible(m_unit, languages, log)) {
        const CLVTData* const given = dataCenter.GetLVTDataForCompile();
        const AddressWay way = m_showSymbols ? AddressWay::Symbols : AddressWay::Addresses;
        CConversion(m_unit, given ? *given : *m_unit.Data->GetLVTData(), dataCenter, way, log).ConvertTo(languages.To);
    }
    log.FileMessages(tr("%1 has been converted.").arg(m_unit.Caption),
                     tr("%1 cannot be converted, and stays as it is.").arg(m_unit.Caption));
    return std::make_unique<CConvertFinishedEvent>(!log.HasErrors());
}
