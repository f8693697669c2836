#pragma once

#include "app/framework/documents/EditorRegistry.h"
#include "catalogue/records/ModuleTraits.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

/// The forms of the hardware document's modules, each class filed under the setup that it edits, as the catalogue
/// classifies a module (`tagModule::Traits()`). A module whose setup has no form shows none.
class CModuleForms
{
public:
    /// The class takes (CMDIDocument& hardware, int moduleIndex). The number of its layout names each form that it
    /// makes, `moduleForm254`; no two forms share a setup or a layout.
    template <typename Form>
    void Add(ModuleSetup setup, int layout)
    {
        File(setup, layout, [layout](CMDIDocument& hardware, int moduleIndex) -> std::unique_ptr<CEditorView> {
            auto form = std::make_unique<Form>(hardware, moduleIndex);
            form->setObjectName(FormName(layout));
            return form;
        });
    }

    /// The objectName of the form whose layout has that number.
    static QString FormName(int layout) { return QString("moduleForm%1").arg(layout); }

    /// The number of the layout of the form that edits modules of that setup, or nothing when they have none.
    std::optional<int> LayoutOf(ModuleSetup setup) const;
    /// Every setup that has a form, in the order of the setups.
    std::vector<ModuleSetup> Setups() const;

    /// The maker of the form of the module at that index, or none. The index 0 is the main module's place, and has
    /// its form even while the list holds no module.
    ModuleFormMaker MakerFor(CMDIDocument& hardware, int moduleIndex) const;

private:
    using Maker = std::function<std::unique_ptr<CEditorView>(CMDIDocument& hardware, int moduleIndex)>;
    struct tagForm
    {
        int layout;
        Maker make;
    };

    void File(ModuleSetup setup, int layout, Maker make);

    std::map<ModuleSetup, tagForm> m_forms;
};
