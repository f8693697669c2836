#include "catalogue/XMLHardwareCommon.h"

#include "catalogue/Almanac.h"
#include "catalogue/reading/FindModel.h"

const CXMLHardwareCommon& CXMLHardwareCommon::Instance()
{
    static const CXMLHardwareCommon instance(g_ModulesFolder());
    return instance;
}

CXMLHardwareCommon::CXMLHardwareCommon(const QString& folder)
{
    for (const tagModuleLib& series : g_SupportedModuleQuery(folder)) {
        if (const tagModuleQueryers queryers = g_CreateModuleQueryer(series.Path))
            std::ranges::move(queryers.Hardware->GetMainModule(), std::back_inserter(m_models));
    }
}

std::optional<QString> CXMLHardwareCommon::GetMainModuleName(quint16 typeNo) const
{
    const tagModule* model = FindModel(m_models, typeNo);
    return model ? std::optional(model->TypeName) : std::nullopt;
}
