/*
 * Checks variable tables for names that clash and, for locals, also for entries without an element
 * and for too many parameters. A faulty local gets one report, for the first fault that applies.
 */
#include "compiler/checks/VariableCheck.h"

#include "catalogue/records/Module.h"
#include "compiler/Diagnostics.h"
#include "compiler/MessageCodes.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/core/variables/LVTData.h"

void CheckLocals(const CLVTData& locals, const tagProgLimit& limits, CDiagnostics& log)
{
    std::set<QString> names;
    for (const CLVTItem& item : locals.GetItems()) {
        const QString& name = item.GetValueName();
        if (name.isEmpty())
            continue;
        // The insert stands first so that the name is recorded whatever else is wrong with it.
        // Names are compared in upper case: `abc` and `ABC` clash.
        if (!names.insert(name.toUpper()).second || item.GetCheckResult() == LVTCheck::DuplicateName)
            log.Report({MessageCode::DuplicateSymbol, name});
        else if (!item.IsDeclared())
            log.Report({MessageCode::ReservedSymbol, name});
        else if (item.GetAddress().isEmpty())
            log.Report({MessageCode::NoRoomForLocal, name});
    }
    if (std::ranges::count_if(locals.GetItems(), &CLVTItem::IsParameter) > limits.MaxParam)
        log.Report({MessageCode::TooManyActuals, {}, limits.MaxParam});
}

void CheckGlobals(const CGVTFileData& globals, CDiagnostics& log)
{
    for (int list = 0; list < CGVTFileData::ListCount; ++list) {
        for (const auto& item : globals.GetItems(ElemClass(list))) {
            const std::vector<CGVTItem*> namesakes = globals.GetAllGVTItemByName(item->GetName());
            // Each namesake comes past here but only the first reports, so three variables of one
            // name give one message.
            if (namesakes.size() > 1 && namesakes.front() == item.get())
                log.Report({MessageCode::DuplicateSymbol, item->GetName()});
        }
    }
}
