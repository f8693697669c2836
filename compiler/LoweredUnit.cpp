#include "compiler/LoweredUnit.h"

#include "compiler/MessageCodes.h"
#include "compiler/chart/ChartReader.h"
#include "compiler/code/RungEmitter.h"
#include "compiler/code/StatementReader.h"
#include "compiler/ladder/LadderReader.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "datamodel/program/sfc/SFCFileData.h"
#include "platform/Files.h"

void ReportOn(const tagFileProp& unit, CDiagnostics& log)
{
    log.SetUnit(unit.Caption, unit.Data && unit.Data->IsDataCrypted());
}

bool CheckIsProgram(const tagFileProp& unit, CDiagnostics& log)
{
    const bool isProgram = unit.Data && unit.Data->GetLVTData() && unit.ProgType != ProgType::None;
    if (!isProgram)
        log.Report({MessageCode::NotLoaded});
    else if (!IsPlainFileName(unit.Caption))
        log.Report({MessageCode::BadCaption, unit.Caption});
    return isProgram && IsPlainFileName(unit.Caption);
}

Statements LowerUnit(const tagFileProp& unit, const CGVTFileData* globals, const CStatementReader& reader)
{
    if (const auto* const ladder = dynamic_cast<const CLDFileData*>(unit.Data.get()))
        return EmitRungs(ReadLadder(*ladder, reader), reader);
    if (const auto* const chart = dynamic_cast<const CSFCFileData*>(unit.Data.get()))
        return EmitRungs(ReadChart(chart->GetSFCElemMap(), globals, reader), reader);
    return reader.ReadText(dynamic_cast<const CILFileData&>(*unit.Data).GetText());
}
