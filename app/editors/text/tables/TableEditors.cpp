#include "app/editors/text/tables/TableEditors.h"

#include "app/editors/text/tables/find/FindReplaceDlg.h"
#include "app/editors/text/tables/globals/GVTViewX.h"
#include "app/editors/text/tables/locals/LVTView.h"
#include "app/editors/text/tables/references/CrossRefTblView.h"
#include "app/editors/text/tables/references/ElemUseRefTblView.h"

namespace {

template <typename Document, typename View>
std::function<tagEditor()> EditorFactory(const tagServices& services)
{
    return [&services] {
        auto document = std::make_unique<Document>(services);
        auto view = std::make_unique<View>(*document);
        return tagEditor{std::move(document), std::move(view)};
    };
}

} // namespace

void RegisterTableEditors(CEditorRegistry& registry, const tagServices& services)
{
    registry.editors[FileType::GlobalVariables] = EditorFactory<CGVTDoc, CGVTViewX>(services);
    registry.editors[FileType::CrossReference] = EditorFactory<CCrossRefTblDoc, CCrossRefTblView>(services);
    registry.editors[FileType::ElementUse] = EditorFactory<CElemUseRefTblDoc, CElemUseRefTblView>(services);
    registry.localVariableView = [](CMDIDocument& document) { return std::make_unique<CLVTView>(document); };
    registry.findSheet = [&services](QWidget* parent) {
        auto* sheet = new CFindReplaceDlg(services.commands, parent);
        sheet->LoadSettings();
        return sheet;
    };
}
