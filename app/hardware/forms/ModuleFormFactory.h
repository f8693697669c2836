#pragma once

#include "app/framework/documents/EditorRegistry.h"

#include <optional>

struct tagModule;

/// The form that edits a module, by its number first and then by its catalogue id. Nothing for a module that has no
/// form.
std::optional<ModuleFormKind> ModuleFormKindOf(const tagModule& module);

/// Files the form class under its kind. The class takes (CMDIDocument& hardware, int moduleIndex).
template <typename Form>
void RegisterModuleForm(CEditorRegistry& registry, ModuleFormKind kind)
{
    registry.moduleForms[kind] = [](CMDIDocument& hardware, int moduleIndex) -> std::unique_ptr<CEditorView> {
        return std::make_unique<Form>(hardware, moduleIndex);
    };
}
