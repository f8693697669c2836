#include "app/editors/text/source/SourceEditors.h"

#include "app/editors/text/source/DBView.h"
#include "app/editors/text/source/ILDoc.h"
#include "app/editors/text/source/ILView.h"
#include "app/editors/text/source/TextCommands.h"
#include "app/framework/documents/EditorRegistry.h"

namespace {

template <typename Document, typename View>
tagEditor CreateEditor(const tagServices& services)
{
    auto document = std::make_unique<Document>(services);
    auto view = std::make_unique<View>(*document);
    return {std::move(document), std::move(view)};
}

} // namespace

void RegisterSourceEditors(CEditorRegistry& registry, const tagServices& services)
{
    AddTextCommands(registry.commands);
    registry.editors[FileType::IL] = [&services] { return CreateEditor<CILDoc, CILView>(services); };
    registry.editors[FileType::DataBlock] = [&services] { return CreateEditor<CDBDoc, CDBView>(services); };
}
