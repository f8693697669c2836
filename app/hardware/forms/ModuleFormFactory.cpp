/*
 * Registers form makers by module setup, then turns a module index into a setup through the
 * project's current list and hands back a deferred maker for the matching form.
 */
#include "app/hardware/forms/ModuleFormFactory.h"

#include "catalogue/records/Module.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/HDSetData.h"

#include <algorithm>

void CModuleForms::File(ModuleSetup setup, int layout, Maker make)
{
    Q_ASSERT(setup != ModuleSetup::None && !m_forms.contains(setup));
    // The map is keyed by setup, so finding a repeated layout number takes a scan over the values.
    Q_ASSERT(std::ranges::none_of(m_forms, [layout](const auto& form) { return form.second.layout == layout; }));
    m_forms[setup] = {layout, std::move(make)};
}

std::optional<int> CModuleForms::LayoutOf(ModuleSetup setup) const
{
    const auto form = m_forms.find(setup);
    return form == m_forms.end() ? std::nullopt : std::optional(form->second.layout);
}

std::vector<ModuleSetup> CModuleForms::Setups() const
{
    std::vector<ModuleSetup> setups;
    for (const auto& [setup, form] : m_forms)
        setups.push_back(setup);
    return setups;
}

ModuleFormMaker CModuleForms::MakerFor(CMDIDocument& hardware, int moduleIndex) const
{
    const std::vector<tagModule>& modules =
        *hardware.Services().module.GetDataCenter().GetHDSetDataPtr()->GetHDsetProAddr();
    // File asserts that None is not filed, so None finds no form: with an empty list, index 0
    // becomes Main, while 1 or -1 stays None and yields an empty maker.
    ModuleSetup setup = ModuleSetup::None;
    if (moduleIndex >= 0 && moduleIndex < static_cast<int>(modules.size()))
        setup = modules[static_cast<std::size_t>(moduleIndex)].Traits().setup;
    else if (moduleIndex == 0)
        setup = ModuleSetup::Main;
    const auto form = m_forms.find(setup);
    if (form == m_forms.end())
        return {};
    // The stored maker is copied, but the document is held by reference and must outlive the
    // result.
    return [&hardware, moduleIndex, make = form->second.make] { return make(hardware, moduleIndex); };
}
