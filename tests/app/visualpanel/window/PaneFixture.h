#pragma once

#include "app/services/commands/PaneBar.h"
#include "app/visualpanel/window/PanelCommands.h"
#include "app/visualpanel/window/VisualPanel.h"
#include "app/visualpanel/window/VisualPanelPane.h"
#include "datamodel/core/panel/VisualPanelData.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "tests/app/support/FakeServices.h"

#include <QPoint>

#include <memory>

/// The shell's fakes with the panels registered, and a panel that the user opens in its pane.
class CPanelPaneFixture
{
protected:
    CPanelPaneFixture();

    /// Gives the project the image libraries `m_images`; before Open.
    void UseImages() { m_shell.dataCenter.SetVisualPanelResourceManager(&m_images); }

    /// Opens "Panel 1" in its pane as the project tree does, 900 × 560, shown and active.
    CVisualPanelPane& Open();
    CVisualPanelPane& Pane() { return dynamic_cast<CVisualPanelPane&>(*m_pane); }
    CVisualPanel& Panel() { return Pane().Panel(); }

    /// Presses the left button at `from`, moves through the middle and lets go at `to`.
    void Drag(QPoint from, QPoint to);
    /// Picks the drawing tool of that command and drags out its object.
    void Draw(Command tool, QPoint from, QPoint to);
    /// The object drawn last.
    template <typename Kind = CControl>
    Kind& Last()
    {
        return dynamic_cast<Kind&>(*Panel().Panel().GetObjects().back());
    }

    CFakeServices m_shell;
    /// The project's image libraries, once a test gives them with UseImages.
    CVisualPanelResourceManager m_images;
    std::shared_ptr<CVisualPanelData> m_data = std::make_shared<CVisualPanelData>();
    std::unique_ptr<CQLDockablePane> m_pane;
};
