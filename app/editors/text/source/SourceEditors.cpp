/*
 * Enters the text commands, the help pages and the makers of both source editors in the registry;
 * an editor is built only when its maker is called.
 */
#include "app/editors/text/source/SourceEditors.h"

#include "app/editors/text/source/DBView.h"
#include "app/editors/text/source/ILDoc.h"
#include "app/editors/text/source/ILView.h"
#include "app/editors/text/source/TextCommands.h"
#include "app/framework/documents/EditorRegistry.h"

void AddSourceEditorHelpPages(CFeatureHelp& help)
{
    help.AddPages({
        {HelpContext::ILEditor, "instruction-list.md"},
        {HelpContext::DataBlock, "data-block.md"},
    });
}

void RegisterSourceEditors(CEditorRegistry& registry, const tagServices& services)
{
    AddTextCommands(registry.commands);
    AddSourceEditorHelpPages(registry.help);
    // The makers keep a reference to the services, which must therefore outlive the registry's
    // entries.
    registry.editors[FileType::IL] = [&services] { return MakeEditor<CILDoc, CILView>(services); };
    registry.editors[FileType::DataBlock] = [&services] { return MakeEditor<CDBDoc, CDBView>(services); };
}
