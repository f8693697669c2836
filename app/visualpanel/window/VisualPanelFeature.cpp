#include "app/visualpanel/window/VisualPanelFeature.h"

#include "app/framework/documents/EditorRegistry.h"
#include "app/visualpanel/sheets/DlgObjectStyleBar.h"
#include "app/visualpanel/window/PanelCommands.h"
#include "app/visualpanel/window/VisualPanelPane.h"

void RegisterVisualPanels(CEditorRegistry& registry, const tagServices& services)
{
    registry.panes[FileType::VisualPanel] = [&services](const tagFileProp& item) {
        auto pane = std::make_unique<CVisualPanelPane>(item.id, item.Data, services);
        pane->setWindowTitle(item.Caption);
        return pane;
    };
    AddVisualPanelCommands(registry.commands);
    registry.objectStyleBar = [](QWidget* parent) -> QWidget* { return new CDlgObjectStyleBar(parent); };
}
