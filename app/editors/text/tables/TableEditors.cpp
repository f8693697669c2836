/*
 * Connects the table editors, their help and the find sheet to the registry. RegisterTableEditors
 * files factories, which build an editor when they are called. Those that capture the services
 * keep only a reference, so the services must outlive the use of the registry.
 */
#include "app/editors/text/tables/TableEditors.h"

#include "app/editors/text/tables/find/FindReplaceDlg.h"
#include "app/editors/text/tables/globals/GVTViewX.h"
#include "app/editors/text/tables/locals/LVTView.h"
#include "app/editors/text/tables/references/CrossRefTblView.h"
#include "app/editors/text/tables/references/ElemUseRefTblView.h"
#include "app/framework/documents/EditorRegistry.h"

void AddTableEditorHelpPages(CFeatureHelp& help)
{
    using enum HelpContext;
    help.AddPages({
        {GlobalVariables, "variables.md"},
        {CrossReference, "cross-references.md"},
        {ElementUse, "element-use.md"},
    });
    // A view kind leads to the same help context as its page above.
    help.AddViewPage(ViewKind::GlobalVariables, GlobalVariables);
    help.AddViewPage(ViewKind::CrossReference, CrossReference);
    help.AddViewPage(ViewKind::ElementUse, ElementUse);
}

void RegisterTableEditors(CEditorRegistry& registry, const tagServices& services)
{
    AddTableEditorHelpPages(registry.help);
    registry.editors[FileType::GlobalVariables] = [&services] { return MakeEditor<CGVTDoc, CGVTViewX>(services); };
    registry.editors[FileType::CrossReference] = [&services] {
        return MakeEditor<CCrossRefTblDoc, CCrossRefTblView>(services);
    };
    registry.editors[FileType::ElementUse] = [&services] {
        return MakeEditor<CElemUseRefTblDoc, CElemUseRefTblView>(services);
    };
    // The local variables are a view on the caller's document, so no document type is named here.
    registry.localVariableView = [](CMDIDocument& document) { return std::make_unique<CLVTView>(document); };
    registry.findSheet = [&services](QWidget* parent) {
        auto* sheet = new CFindReplaceDlg(services.commands, parent);
        // Loaded before the sheet is handed out, because its first page is filled from these
        // values.
        sheet->LoadSettings();
        return sheet;
    };
}
