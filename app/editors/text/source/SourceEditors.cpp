#include "app/editors/text/source/SourceEditors.h"

#include "app/editors/text/source/DBView.h"
#include "app/editors/text/source/ILDoc.h"
#include "app/editors/text/source/ILView.h"
#include "app/editors/text/source/TextCommands.h"
#include "app/framework/documents/EditorRegistry.h"

void RegisterSourceEditors(CEditorRegistry& registry, const tagServices& services)
{
    AddTextCommands(registry.commands);
    registry.editors[FileType::IL] = [&services] { return MakeEditor<CILDoc, CILView>(services); };
    registry.editors[FileType::DataBlock] = [&services] { return MakeEditor<CDBDoc, CDBView>(services); };
}
