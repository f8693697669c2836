#include "app/editors/ladder/LadderEditor.h"

#include "app/editors/ladder/LadderCommands.h"
#include "app/editors/ladder/sfc/SFCView.h"
#include "app/editors/ladder/view/LDView.h"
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

tagEditor CreateLadderEditor(const tagServices& services)
{
    return CreateEditor<CLDDoc, CLDView>(services);
}

void RegisterLadderEditor(CEditorRegistry& registry, const tagServices& services)
{
    AddLadderCommands(registry.commands);
    registry.editors[FileType::LD] = [&services] { return CreateLadderEditor(services); };
    registry.editors[FileType::SFC] = [&services] { return CreateEditor<CSFCDoc, CSFCView>(services); };
}
