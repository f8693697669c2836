#pragma once

#include "app/framework/documents/EditorRegistry.h"
#include "app/hardware/forms/ModuleFormKind.h"

#include <map>
#include <optional>
#include <span>

struct tagModule;

/// The form that edits a module's setup, as the catalogue classifies it. Nothing for a module that has no form.
std::optional<ModuleFormKind> ModuleFormKindOf(const tagModule& module);

/// Every kind of form, one for each setup of module that has settings.
std::span<const ModuleFormKind> ModuleFormKinds();

/// The forms of the hardware document's modules, each class filed under its kind.
class CModuleForms
{
public:
    /// The class takes (CMDIDocument& hardware, int moduleIndex).
    template <typename Form>
    void Add(ModuleFormKind kind)
    {
        m_factories[kind] = [](CMDIDocument& hardware, int moduleIndex) -> std::unique_ptr<CEditorView> {
            return std::make_unique<Form>(hardware, moduleIndex);
        };
    }

    /// The maker of the form of the module at that index, or none. The index 0 is the main module's place, and has
    /// its form even while the list holds no module.
    ModuleFormMaker MakerFor(CMDIDocument& hardware, int moduleIndex) const;

private:
    std::map<ModuleFormKind, std::function<std::unique_ptr<CEditorView>(CMDIDocument& hardware, int moduleIndex)>>
        m_factories;
};
