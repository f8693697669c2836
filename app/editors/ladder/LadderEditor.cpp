/*
 * Enters the ladder and SFC editors in the registry: their commands, their help pages, and for
 * each file type a function that makes the editor from its document and view classes.
 */
#include "app/editors/ladder/LadderEditor.h"

#include "app/editors/ladder/LadderCommands.h"
#include "app/editors/ladder/sfc/SFCView.h"
#include "app/editors/ladder/view/LDView.h"
#include "app/framework/documents/EditorRegistry.h"

void AddLadderHelpPages(CFeatureHelp& help)
{
    using enum HelpContext;
    help.AddPages({
        {LadderEditor, "ladder.md"},
        {LadderComment, "ladder-comments.md"},
        {LadderLines, "ladder-lines.md"},
        {InstructionEntry, "entering-instructions.md"},
        {SFCEditor, "sfc.md"},
    });
}

tagEditor CreateLadderEditor(const tagServices& services)
{
    return MakeEditor<CLDDoc, CLDView>(services);
}

void RegisterLadderEditor(CEditorRegistry& registry, const tagServices& services)
{
    AddLadderCommands(registry.commands);
    AddLadderHelpPages(registry.help);
    // The functions run later and hold services by reference, so services must outlive the
    // registry's use of them.
    registry.editors[FileType::LD] = [&services] { return CreateLadderEditor(services); };
    registry.editors[FileType::SFC] = [&services] { return MakeEditor<CSFCDoc, CSFCView>(services); };
}
