#pragma once

#include "catalogue/records/Module.h"

#include <optional>
#include <vector>

/// The models of all series, for naming a PLC before any project is open.
class CXMLHardwareCommon
{
public:
    /// Reads the modules folder on first use.
    static const CXMLHardwareCommon& Instance();

    explicit CXMLHardwareCommon(const QString& folder);

    /// The name of the model of exactly that number, else of the first that passes g_IsSameMainModule.
    std::optional<QString> GetMainModuleName(quint16 typeNo) const;

private:
    std::vector<tagModule> m_models;
};
