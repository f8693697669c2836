#include "datamodel/hardware/ModuleLimits.h"

#include "catalogue/XMLHDSetQueryer.h"

#include <algorithm>
#include <functional>
#include <ranges>

namespace {

bool IsLimited(const tagModule& module)
{
    const ModuleKind kind = module.Kind();
    return kind == ModuleKind::IO || kind == ModuleKind::Special || kind == ModuleKind::Card;
}

} // namespace

int CountIOModules(const std::vector<tagModule>& modules)
{
    return static_cast<int>(std::ranges::count(modules, ModuleKind::IO, &tagModule::Kind));
}

int CountSpecialModules(const std::vector<tagModule>& modules)
{
    int count = 0;
    for (const tagModule& module : modules) {
        // The built-in analog function has a block for its inputs and one for its outputs, and each counts.
        if (module.Traits().blocks == ModuleBlocks::BuiltInPair)
            count += (module.AD != 0) + (module.DA != 0);
        else if (module.Kind() == ModuleKind::BuiltIn || module.Kind() == ModuleKind::Special)
            ++count;
    }
    return count;
}

int CountBoards(const std::vector<tagModule>& modules)
{
    return static_cast<int>(std::ranges::count(modules, ModuleKind::Card, &tagModule::Kind));
}

CModuleLimits::CModuleLimits(const CXMLHDSetQueryer& catalogue, quint16 mainTypeNo)
    : m_ioModules(catalogue.GetModulePro(mainTypeNo).value_or(tagModulePro()).IOModSupport),
      m_limits(catalogue.GetProgLimit(mainTypeNo))
{}

QString CModuleLimits::RefusalToAdd(const std::vector<tagModule>& modules, const tagModule& module) const
{
    if (module.Kind() == ModuleKind::IO && CountIOModules(modules) >= m_ioModules)
        return tr("This PLC model takes at most %1 I/O modules.").arg(m_ioModules);
    if (module.Kind() == ModuleKind::Special && CountSpecialModules(modules) >= m_limits.MaxSpecModule)
        return tr("This PLC model takes at most %1 special modules.")
            .arg(m_limits.MaxSpecModule - m_limits.InterSpecModule);
    if (module.Kind() == ModuleKind::Card) {
        const auto board = std::ranges::find(modules, ModuleKind::Card, &tagModule::Kind);
        if (CountBoards(modules) >= m_limits.CommCardSupport ||
            (board != modules.end() && BoardsShareAPort(board->TypeNo, module.TypeNo)))
            return tr("This PLC model has no free place for the board %1.").arg(module.TypeName);
    }
    return {};
}

QString CModuleLimits::RefusalOf(const std::vector<tagModule>& modules) const
{
    // The main module and its built-in modules come with the model, whatever their place in the list.
    std::vector<tagModule> taken;
    std::ranges::copy_if(modules, std::back_inserter(taken), std::not_fn(IsLimited));
    for (const tagModule& module : modules | std::views::filter(IsLimited)) {
        if (QString refusal = RefusalToAdd(taken, module); !refusal.isEmpty())
            return refusal;
        taken.push_back(module);
    }
    return {};
}
