#include "app/editors/ladder/LadderEditor.h"

#include "app/editors/ladder/view/LDView.h"
#include "app/framework/documents/EditorRegistry.h"

tagEditor CreateLadderEditor(const tagServices& services)
{
    auto document = std::make_unique<CLDDoc>(services);
    auto view = std::make_unique<CLDView>(*document);
    return {std::move(document), std::move(view)};
}

void RegisterLadderEditor(CEditorRegistry& registry, const tagServices& services)
{
    registry.editors[FileType::LD] = [&services] { return CreateLadderEditor(services); };
}
