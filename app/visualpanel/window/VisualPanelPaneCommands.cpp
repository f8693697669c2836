#include "app/services/Services.h"
#include "app/services/commands/CommandRouter.h"
#include "app/services/commands/PaneBar.h"
#include "app/visualpanel/images/ImageManagerDialog.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/PanelArranger.h"
#include "app/visualpanel/sheets/PanelSheet.h"
#include "app/visualpanel/window/PanelCommands.h"
#include "app/visualpanel/window/VisualPanelPane.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>

namespace {

using namespace PanelCommand;

constexpr int NaturalSize = 1000;

/// How far a nudge moves, or an edge goes, in panel points.
constexpr int NudgeStep = 2;
/// The context menu lists no more of the objects under the pointer.
constexpr size_t MostObjectsListed = 32;

} // namespace

void CVisualPanelPane::AddToolCommands()
{
    CVisualPanel& panel = *m_panel;
    for (const tagToolCommand& tool : PanelToolCommands()) {
        const ObjectType type = tool.tool;
        AddCommand(
            tool.command,
            [this, &panel, type] {
                panel.SetTool(type);
                m_services.tools.ShowObjectStyleBar(false);
            },
            [&panel] { return panel.IsEditMode(); }, [&panel, type] { return panel.GetTool() == type; });
    }
    AddCommand(
        RemoveLastPoint, [&panel] { panel.RemoveLastPenPoint(); },
        [&panel] { return panel.IsEditMode() && panel.CanRemovePenPoint(); });
}

void CVisualPanelPane::AddLayoutCommands()
{
    CVisualPanel& panel = *m_panel;
    const auto arrange = [&panel] { return CPanelArranger(panel.Editor()); };
    const auto selected = [&panel](size_t n) {
        return [&panel, n] { return panel.IsEditMode() && panel.Editor().Selection().size() >= n; };
    };
    for (const tagAlignCommand& align : PanelAlignCommands()) {
        const CPanelArranger::Align how = align.align;
        AddCommand(
            align.command, [arrange, how] { arrange().AlignSelection(how); }, selected(2));
    }
    AddCommand(
        DistributeHorizontally, [arrange] { arrange().DistributeSelection(true); }, selected(3));
    AddCommand(
        DistributeVertically, [arrange] { arrange().DistributeSelection(false); }, selected(3));

    const auto reorderable = [&panel] {
        const size_t n = panel.Editor().Selection().size();
        return panel.IsEditMode() && n > 0 && n != panel.Panel().GetObjects().size();
    };
    const auto steppable = [&panel] {
        return panel.IsEditMode() && panel.Editor().Selection().size() == 1 && panel.Panel().GetObjects().size() > 1;
    };
    AddCommand(
        BringToFront, [arrange] { arrange().BringToFront(); }, reorderable);
    AddCommand(
        SendToBack, [arrange] { arrange().SendToBack(); }, reorderable);
    AddCommand(
        BringForward, [arrange] { arrange().StepInOrder(true); }, steppable);
    AddCommand(
        SendBackward, [arrange] { arrange().StepInOrder(false); }, steppable);
}

void CVisualPanelPane::AddNudgeCommands()
{
    CVisualPanel& panel = *m_panel;
    const auto arrange = [&panel] { return CPanelArranger(panel.Editor()); };
    const Rule some = [&panel] { return panel.IsEditMode() && !panel.Editor().Selection().empty(); };
    // The edges move only for one object.
    const Rule one = [&panel] { return panel.IsEditMode() && panel.Editor().Selection().size() == 1; };
    AddCommand(
        NudgeDown, [arrange] { arrange().NudgeSelection(0, NudgeStep); }, some);
    AddCommand(
        NudgeLeft, [arrange] { arrange().NudgeSelection(-NudgeStep, 0); }, some);
    AddCommand(
        NudgeRight, [arrange] { arrange().NudgeSelection(NudgeStep, 0); }, some);
    AddCommand(
        NudgeUp, [arrange] { arrange().NudgeSelection(0, -NudgeStep); }, some);
    AddCommand(
        BottomEdgeDown, [arrange] { arrange().ResizeSelection(false, NudgeStep); }, one);
    AddCommand(
        RightEdgeLeft, [arrange] { arrange().ResizeSelection(true, -NudgeStep); }, one);
    AddCommand(
        RightEdgeRight, [arrange] { arrange().ResizeSelection(true, NudgeStep); }, one);
    AddCommand(
        BottomEdgeUp, [arrange] { arrange().ResizeSelection(false, -NudgeStep); }, one);
}

void CVisualPanelPane::AddViewCommands()
{
    CVisualPanel& panel = *m_panel;
    const auto edit = [&panel] { return panel.IsEditMode(); };
    const auto always = [] { return true; };
    AddCommand(PanelProperties, [this] { EditPanelProperties(); });
    AddCommand(ImageLibraries, [this] { ManageImages(); });
    AddCommand(
        ShowGrid,
        [&panel] {
            panel.Panel().ShowGrid = !panel.Panel().ShowGrid;
            panel.NotifyDataChanged(true);
            panel.RequestRepaint();
        },
        edit, [&panel] { return panel.Panel().ShowGrid; });
    AddCommand(
        SnapToGrid,
        [&panel] {
            panel.Panel().SnapToGrid = !panel.Panel().SnapToGrid;
            panel.NotifyDataChanged(true);
        },
        edit, [&panel] { return panel.Panel().SnapToGrid; });
    AddCommand(
        ShowObjectFrames,
        [&panel] {
            CVisualPanelCtx& settings = panel.Panel();
            const bool show = !settings.ShowVirtualBorder;
            settings.ShowVirtualBorder = settings.ShowObjectName = settings.ShowLayerID = show;
            panel.NotifyDataChanged(true);
            panel.RequestRepaint();
        },
        edit, [&panel] { return panel.Panel().ShowVirtualBorder; });
    AddCommand(
        EditPanel,
        [&panel] {
            panel.SetEditMode(!panel.IsEditMode());
            panel.NotifyDataChanged(false);
        },
        always, [&panel] { return panel.IsEditMode(); });
    for (const tagZoomCommand& zoom : PanelZoomCommands()) {
        const int perMille = zoom.perMille;
        AddCommand(
            zoom.command, [this, perMille] { ApplyZoom(perMille); }, always,
            [&panel, perMille] { return panel.GetZoom() == perMille; });
    }
}

// Edit commands of the frame reach the pane while it has the focus, so their keys stay the frame's.
void CVisualPanelPane::AddEditCommands()
{
    CVisualPanel& panel = *m_panel;
    AddCommand(Command::ContextHelp, [this] { m_services.help.WinHelp(HelpContext::VisualPanel); });
    AddCommand(
        Command::Clear, [this, &panel] { panel.Editor().DeleteSelection(), ShowState(); },
        [&panel] { return panel.IsEditMode() && !panel.Editor().Selection().empty(); });
    AddCommand(
        Command::SelectAll, [&panel] { panel.Editor().SelectAll(); },
        [&panel] { return panel.IsEditMode() && !panel.Panel().GetObjects().empty(); });
    AddCommand(
        Command::Undo, [this, &panel] { panel.Editor().Undo(), ShowState(); },
        [&panel] { return panel.IsEditMode() && panel.Editor().History().CanUndo(); });
    AddCommand(
        Command::Redo, [this, &panel] { panel.Editor().Redo(), ShowState(); },
        [&panel] { return panel.IsEditMode() && panel.Editor().History().CanRedo(); });
}

void CVisualPanelPane::AddClipboardCommands()
{
    CVisualPanel& panel = *m_panel;
    const auto anySelected = [&panel] { return panel.IsEditMode() && !panel.Editor().Selection().empty(); };
    const auto copy = [this, &panel] {
        const std::optional<QString> text = panel.Clipboard().Copy();
        if (!text)
            m_services.prompts.ShowError(
                tr("The selection could not be copied: one of its objects could not be written. The clipboard is "
                   "unchanged."));
        if (!text || text->isEmpty())
            return false;
        QApplication::clipboard()->setText(*text);
        return true;
    };
    AddCommand(Command::Copy, copy, anySelected);
    AddCommand(
        Command::Cut,
        [this, &panel, copy] {
            if (copy())
                panel.Editor().DeleteSelection();
            ShowState();
        },
        anySelected);
    AddCommand(
        Command::Paste,
        [this, &panel] {
            if (!panel.Clipboard().Paste(QApplication::clipboard()->text()))
                m_services.prompts.ShowError(tr("The clipboard holds no objects of a visual panel that could be "
                                                "pasted. Copy objects of a panel first."));
            ShowState();
        },
        [&panel] {
            const QMimeData* mime = QApplication::clipboard()->mimeData();
            return panel.IsEditMode() && mime && mime->hasText();
        });
}

void CVisualPanelPane::CreateToolBar()
{
    m_toolBar = new CPaneBar(m_services.commands, *this);
    m_toolBar->setObjectName("visualPanelToolBar");
    m_toolBar->setIconSize({20, 20});
    m_toolBar->AddButtons(PanelPaneBar());
    m_zoomList = new QComboBox;
    m_zoomList->setObjectName("zoomList");
    m_zoomList->setToolTip(tr("Zoom"));
    for (const tagZoomCommand& zoom : PanelZoomCommands())
        m_zoomList->addItem(PlainCommandName(m_services.commands.Action(zoom.command)->text()), zoom.perMille);
    m_zoomList->setCurrentIndex(m_zoomList->findData(NaturalSize));
    connect(m_zoomList, &QComboBox::activated, this,
            [this](int index) { ApplyZoom(m_zoomList->itemData(index).toInt()); });
    m_toolBar->addWidget(m_zoomList);
}

void CVisualPanelPane::ApplyZoom(int perMille)
{
    m_panel->SetZoom(perMille);
    const QSignalBlocker block(m_zoomList);
    m_zoomList->setCurrentIndex(m_zoomList->findData(perMille));
    RequestWatchListRebuild();
    ShowState();
}

void CVisualPanelPane::StepZoom(bool larger)
{
    const std::span<const tagZoomCommand> zooms = PanelZoomCommands();
    const auto at = std::ranges::find(zooms, m_panel->GetZoom(), &tagZoomCommand::perMille);
    if (at == zooms.end())
        return ApplyZoom(NaturalSize);
    if (larger && at != zooms.begin())
        ApplyZoom((at - 1)->perMille);
    else if (!larger && at + 1 != zooms.end())
        ApplyZoom((at + 1)->perMille);
}

void CVisualPanelPane::ShowState()
{
    m_toolBar->UpdateButtons();
    m_services.commands.RequestUpdate();
}

void CVisualPanelPane::ShowContextMenu(QPoint globalPosition)
{
    if (!m_panel->IsEditMode())
        return;
    const QPoint point = m_panel->ClientToPanel(m_panel->mapFromGlobal(globalPosition));
    if (m_panel->GetTool() == ObjectType::None) {
        CControl* object = m_panel->ObjectAt(point.x(), point.y());
        if (!object)
            m_panel->Editor().Select({});
        else if (!m_panel->Editor().IsSelected(object))
            m_panel->Editor().Select({object});
    }
    ShowPaneMenu(globalPosition);
}

void CVisualPanelPane::ShowPaneMenu(QPoint globalPosition)
{
    if (!m_panel->IsEditMode())
        return;
    // The menu's commands go where the focus is, so the pane takes it, as a click in the panel would.
    m_panel->setFocus(Qt::PopupFocusReason);
    const QPoint local = m_panel->mapFromGlobal(globalPosition);
    const std::vector<tagMenuChoice> objects =
        m_panel->rect().contains(local) ? ObjectsAt(m_panel->ClientToPanel(local)) : std::vector<tagMenuChoice>();
    m_services.commands.ShowMenu(*this, globalPosition, PanelContextMenu(), objects);
}

// From the top, so that one hidden by another can be chosen.
std::vector<tagMenuChoice> CVisualPanelPane::ObjectsAt(QPoint panelPoint)
{
    std::vector<tagMenuChoice> choices;
    const auto& objects = m_panel->Panel().GetObjects();
    for (auto object = objects.rbegin(); object != objects.rend() && choices.size() < MostObjectsListed; ++object) {
        CControl* candidate = object->get();
        if (!candidate->GetRect(true).Contains(panelPoint))
            continue;
        const QString name = candidate->GetDefaultName();
        QString text = (name.isEmpty() ? QStringLiteral("???") : name) + u':' +
                       QString::number(m_panel->Panel().GetLayer(candidate));
        if (!candidate->GetDescription().isEmpty())
            text += " {" + candidate->GetDescription() + u'}';
        const int id = candidate->GetObjectID();
        choices.push_back({text, [this, id] {
                               if (CControl* chosen = m_panel->Panel().FindObject(id))
                                   m_panel->Editor().Select({chosen});
                           }});
    }
    return choices;
}

void CVisualPanelPane::EditPanelProperties()
{
    CVisualPanel& panel = *m_panel;
    CDlgVisualPanel sheet(
        panel.Panel(), [&panel](QSize size) { panel.SetPanelSize(size.width(), size.height()); }, this);
    sheet.exec();
    // Pages that were applied before a refusal have written as well, so the panel takes the settings either way.
    for (const auto& object : panel.Panel().GetObjects())
        object->SetBoundingBox(object->GetRect(false), true);
    panel.NotifyDataChanged(true);
    panel.ReleaseObjectResources();
    panel.RequestRepaint();
    ShowState();
}

void CVisualPanelPane::ManageImages()
{
    CVisualPanelResourceManager* libraries = g_fGetVisualPanelResourceManager(m_services.module.GetDataCenter());
    if (!libraries)
        return;
    CDlgImageManagerNT manager(*libraries, {}, this);
    // The libraries belong to the project, and edits stay after Cancel. The project learns of each at once, since the
    // program may have to end, keeping its changes, while the manager is still open.
    connect(&manager, &CDlgImageManagerNT::LibrariesChanged, this,
            [this] { m_services.project.SetModifiedFlag(true); });
    manager.exec();
    m_panel->NotifyDataChanged(true);
    m_panel->ReleaseObjectResources();
    m_panel->RequestRepaint();
}

tagSheetServices CVisualPanelPane::GetSheetServices()
{
    tagSheetServices services;
    CDataCenter& project = m_services.module.GetDataCenter();
    services.dataCenter = &project;
    if (CVisualPanelResourceManager* libraries = g_fGetVisualPanelResourceManager(project)) {
        // Library edits made while choosing an image stay whatever the sheet's end, as the project's.
        services.chooseImage = g_fImageChooser(*libraries, [this] {
            m_services.project.SetModifiedFlag(true);
            m_panel->ReleaseObjectResources();
        });
    }
    return services;
}
