#pragma once

#include "catalogue/records/Module.h"

#include <QCoreApplication>

class CXMLHDSetQueryer;

int CountIOModules(const std::vector<tagModule>& modules);
/// The built-in analog function counts once for its inputs and once for its outputs.
int CountSpecialModules(const std::vector<tagModule>& modules);
int CountBoards(const std::vector<tagModule>& modules);

/// How many expansion modules and boards a main module takes, as its description says. The editor asks before each
/// module that it adds, and the compile asks of the whole configuration, which may come from a file of anyone's
/// making: both refuse with the same words.
class CModuleLimits
{
    Q_DECLARE_TR_FUNCTIONS(CModuleLimits)

public:
    CModuleLimits(const CXMLHDSetQueryer& catalogue, quint16 mainTypeNo);

    /// Empty when the modules take one more of the module's kind.
    QString RefusalToAdd(const std::vector<tagModule>& modules, const tagModule& module) const;
    /// What the editor would have refused first, had the modules been added one by one in their order. Empty when
    /// it would have taken them all.
    QString RefusalOf(const std::vector<tagModule>& modules) const;

private:
    int m_ioModules;
    tagProgLimit m_limits;
};
