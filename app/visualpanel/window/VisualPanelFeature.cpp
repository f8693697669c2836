/*
 * Makes visual panels known to the application by filling the editor registry with a pane factory
 * for their file type, their commands, their help pages and a factory for the object style bar.
 * The factories are only stored here and run when the registry's user calls them.
 */
#include "app/visualpanel/window/VisualPanelFeature.h"

#include "app/framework/documents/EditorRegistry.h"
#include "app/visualpanel/images/ImageInfoDialog.h"
#include "app/visualpanel/images/ImageManagerDialog.h"
#include "app/visualpanel/images/ImageStateIdDialog.h"
#include "app/visualpanel/images/LibraryNameDialog.h"
#include "app/visualpanel/sheets/DlgObjectStyleBar.h"
#include "app/visualpanel/sheets/TabSheet.h"
#include "app/visualpanel/window/DlgVisualPanelWriteElementValue.h"
#include "app/visualpanel/window/PanelCommands.h"
#include "app/visualpanel/window/VisualPanelPane.h"

void AddVisualPanelHelpPages(CFeatureHelp& help)
{
    help.AddPages({{HelpContext::VisualPanel, "visual-panel.md"}});
    // The view leads to its page through the same HelpContext that the line above ties to the
    // page.
    help.AddViewPage(ViewKind::VisualPanel, HelpContext::VisualPanel);
    help.AddPageOfDialogs<CDlgObjectStyleBar, CDlgVisualPanelWriteElementValue>("visual-panel.md");
    help.AddPageOfDialogs<CDlgTabSheet>("panel-sheets.md");
    help.AddPageOfDialogs<CDlgImageManagerNT, CDlgImageInfoNT, CDlgImageStateID, CDlgChangeLibraryName>(
        "image-manager.md");
}

void RegisterVisualPanels(CEditorRegistry& registry, const tagServices& services)
{
    // The services are captured by reference, so they must outlive the registry's use of this
    // factory.
    registry.panes[FileType::VisualPanel] = [&services](const tagFileProp& item) {
        auto pane = std::make_unique<CVisualPanelPane>(item.id, item.Data, services);
        pane->setWindowTitle(item.Caption);
        return pane;
    };
    AddVisualPanelCommands(registry.commands);
    AddVisualPanelHelpPages(registry.help);
    // The bar is handed out as a plain pointer; a parent, where one is given, owns it and deletes
    // it.
    registry.objectStyleBar = [](QWidget* parent) -> QWidget* { return new CDlgObjectStyleBar(parent); };
}
