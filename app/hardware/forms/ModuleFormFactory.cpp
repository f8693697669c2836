#include "app/hardware/forms/ModuleFormFactory.h"

#include "catalogue/records/Module.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/HDSetData.h"

#include <algorithm>

namespace {

struct tagSetupForm
{
    ModuleSetup setup;
    ModuleFormKind form;
};

constexpr tagSetupForm FormOfSetup[] = {
    {ModuleSetup::BuiltInAnalog, ModuleFormKind::Special},
    {ModuleSetup::LoopControl, ModuleFormKind::LoopControl},
    {ModuleSetup::Main, ModuleFormKind::MainModule},
    {ModuleSetup::IO, ModuleFormKind::InputOutput},
    {ModuleSetup::AnalogInput, ModuleFormKind::AnalogInput},
    {ModuleSetup::AnalogOutput, ModuleFormKind::AnalogOutput},
    {ModuleSetup::CanBoard, ModuleFormKind::ExpansionCard},
    {ModuleSetup::CanRs232Board, ModuleFormKind::CanRs232},
    {ModuleSetup::Rs485Board, ModuleFormKind::Rs485Board},
    {ModuleSetup::PulseBoard, ModuleFormKind::PulseGenerator},
    {ModuleSetup::EthernetBoard, ModuleFormKind::Ethernet},
    {ModuleSetup::Rs232Board, ModuleFormKind::Rs232Board},
    {ModuleSetup::HighSpeedCounter, ModuleFormKind::HighSpeedCounter},
    {ModuleSetup::PulseOutput, ModuleFormKind::PulseOutputBoard},
    {ModuleSetup::Weighing, ModuleFormKind::Weighing},
    {ModuleSetup::AnalogInOut, ModuleFormKind::AnalogBoard2AD2DA},
    {ModuleSetup::Motion, ModuleFormKind::TypeNumber5},
};

constexpr auto Kinds = [] {
    std::array<ModuleFormKind, std::size(FormOfSetup)> kinds{};
    std::ranges::transform(FormOfSetup, kinds.begin(), &tagSetupForm::form);
    return kinds;
}();

} // namespace

std::optional<ModuleFormKind> ModuleFormKindOf(const tagModule& module)
{
    const ModuleSetup setup = module.Traits().setup;
    const auto row = std::ranges::find(FormOfSetup, setup, &tagSetupForm::setup);
    return row == std::end(FormOfSetup) ? std::nullopt : std::optional(row->form);
}

std::span<const ModuleFormKind> ModuleFormKinds()
{
    return Kinds;
}

ModuleFormMaker CModuleForms::MakerFor(CMDIDocument& hardware, int moduleIndex) const
{
    const std::vector<tagModule>& modules =
        *hardware.Services().module.GetDataCenter().GetHDSetDataPtr()->GetHDsetProAddr();
    std::optional<ModuleFormKind> kind;
    if (moduleIndex >= 0 && moduleIndex < static_cast<int>(modules.size()))
        kind = ModuleFormKindOf(modules[static_cast<std::size_t>(moduleIndex)]);
    else if (moduleIndex == 0)
        kind = ModuleFormKind::MainModule;
    const auto factory = kind ? m_factories.find(*kind) : m_factories.end();
    if (factory == m_factories.end())
        return {};
    return [&hardware, moduleIndex, make = factory->second] { return make(hardware, moduleIndex); };
}
