#include "app/editors/text/tables/TableEditors.h"

#include "app/editors/text/tables/find/FindReplaceDlg.h"
#include "app/editors/text/tables/locals/LVTView.h"

void RegisterTableEditors(CEditorRegistry& registry, const tagServices& services)
{
    registry.localVariableView = [](CMDIDocument& document) { return std::make_unique<CLVTView>(document); };
    registry.findSheet = [&services](QWidget* parent) {
        auto* sheet = new CFindReplaceDlg(services.commands, parent);
        sheet->LoadSettings();
        return sheet;
    };
}
