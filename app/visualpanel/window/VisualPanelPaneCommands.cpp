#include "app/services/Services.h"
#include "app/services/commands/CommandTable.h"
#include "app/visualpanel/images/ImageManagerDialog.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/sheets/PanelSheet.h"
#include "app/visualpanel/window/VisualPanelPane.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>

namespace {

struct tagZoom
{
    int command;
    int perMille;
};

constexpr tagZoom Zooms[] = {{10565, 4000}, {10564, 3000}, {10562, 2000}, {10561, 1500},
                             {10559, 1000}, {10570, 750},  {10566, 500},  {10563, 250}};

struct tagTool
{
    int command;
    ObjectType tool;
    const char* text;
    const char* icon;
};

// In the order of the tool bar.
constexpr tagTool Tools[] = {
    {10407, ObjectType::None, QT_TRANSLATE_NOOP("CVisualPanelPane", "Select"), "edit-select"},
    {10419, ObjectType::StaticText, QT_TRANSLATE_NOOP("CVisualPanelPane", "Static Text"), "draw-text"},
    {10412, ObjectType::StaticImage, QT_TRANSLATE_NOOP("CVisualPanelPane", "Static Image"), "insert-image"},
    {10409, ObjectType::BitLamp, QT_TRANSLATE_NOOP("CVisualPanelPane", "Bit Lamp"), "panel-bit-lamp"},
    {10422, ObjectType::WordLamp, QT_TRANSLATE_NOOP("CVisualPanelPane", "Word Lamp"), "panel-word-lamp"},
    {10420, ObjectType::ToggleSwitch, QT_TRANSLATE_NOOP("CVisualPanelPane", "Toggle Switch"), "panel-toggle-switch"},
    {10415, ObjectType::Numeric, QT_TRANSLATE_NOOP("CVisualPanelPane", "Numeric"), "panel-numeric"},
    {10408, ObjectType::BarGraph, QT_TRANSLATE_NOOP("CVisualPanelPane", "Bar Graph"), "panel-bar-graph"},
    {10413, ObjectType::Line, QT_TRANSLATE_NOOP("CVisualPanelPane", "Line"), "draw-line"},
    {10411, ObjectType::FreeLine, QT_TRANSLATE_NOOP("CVisualPanelPane", "Freehand Line"), "draw-freehand"},
    {10414, ObjectType::LinkedLine, QT_TRANSLATE_NOOP("CVisualPanelPane", "Polyline"), "panel-linked-line"},
    {10406, ObjectType::Arc, QT_TRANSLATE_NOOP("CVisualPanelPane", "Arc"), "panel-arc"},
    {10410, ObjectType::Ellipse, QT_TRANSLATE_NOOP("CVisualPanelPane", "Ellipse"), "draw-ellipse"},
    {10416, ObjectType::Pie, QT_TRANSLATE_NOOP("CVisualPanelPane", "Pie"), "panel-pie"},
    {10418, ObjectType::Rectangle, QT_TRANSLATE_NOOP("CVisualPanelPane", "Rectangle"), "draw-rectangle"},
    {10417, ObjectType::Polygon, QT_TRANSLATE_NOOP("CVisualPanelPane", "Polygon"), "draw-polygon"},
    {10421, ObjectType::Translate, QT_TRANSLATE_NOOP("CVisualPanelPane", "Translate"), "panel-translate"},
};

struct tagAlign
{
    int command;
    CVisualPanel::Align align;
    const char* text;
    const char* icon;
};

constexpr tagAlign Aligns[] = {
    {10252, CVisualPanel::Align::Left, QT_TRANSLATE_NOOP("CVisualPanelPane", "Align Left Edges"),
     "align-horizontal-left"},
    {10251, CVisualPanel::Align::HorizontalCentre, QT_TRANSLATE_NOOP("CVisualPanelPane", "Align Horizontal Centres"),
     "align-horizontal-center"},
    {10254, CVisualPanel::Align::Right, QT_TRANSLATE_NOOP("CVisualPanelPane", "Align Right Edges"),
     "align-horizontal-right"},
    {10255, CVisualPanel::Align::Top, QT_TRANSLATE_NOOP("CVisualPanelPane", "Align Top Edges"), "align-vertical-top"},
    {10253, CVisualPanel::Align::VerticalCentre, QT_TRANSLATE_NOOP("CVisualPanelPane", "Align Vertical Centres"),
     "align-vertical-center"},
    {10250, CVisualPanel::Align::Bottom, QT_TRANSLATE_NOOP("CVisualPanelPane", "Align Bottom Edges"),
     "align-vertical-bottom"},
    {10270, CVisualPanel::Align::SameWidth, QT_TRANSLATE_NOOP("CVisualPanelPane", "Same Width"),
     "distribute-horizontal-equal"},
    {10269, CVisualPanel::Align::SameHeight, QT_TRANSLATE_NOOP("CVisualPanelPane", "Same Height"),
     "distribute-vertical-equal"},
    {10268, CVisualPanel::Align::SameSize, QT_TRANSLATE_NOOP("CVisualPanelPane", "Same Size"), "zoom-fit-best"},
};

} // namespace

QAction* CVisualPanelPane::Action(int id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second.action;
}

QAction* CVisualPanelPane::AddAction(int id, const QString& text, const QString& icon, std::function<void()> run,
                                     std::function<bool()> enabled, std::function<bool()> checked,
                                     const QKeySequence& shortcut)
{
    auto* action = new QAction(NamedIcon(icon), text, m_content);
    action->setObjectName(QStringLiteral("panelAction%1").arg(id));
    action->setToolTip(QString(text).remove(u'&'));
    action->setCheckable(static_cast<bool>(checked));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_content->addAction(action);
    }
    connect(action, &QAction::triggered, this, [this, run] {
        run();
        UpdateActions();
    });
    m_actions[id] = {action, std::move(enabled), std::move(checked)};
    return action;
}

void CVisualPanelPane::CreateActions()
{
    CVisualPanel& panel = *m_panel;
    const auto edit = [&panel] { return panel.IsEditMode(); };
    const auto selected = [&panel](size_t n) {
        return [&panel, n] { return panel.IsEditMode() && panel.Selection().size() >= n; };
    };
    for (const tagTool& tool : Tools) {
        const ObjectType type = tool.tool;
        AddAction(
            tool.command, tr(tool.text), tool.icon,
            [this, &panel, type] {
                panel.SetTool(type);
                m_services.tools.ShowObjectStyleBar(false);
            },
            edit, [&panel, type] { return panel.GetTool() == type; });
    }
    for (const tagAlign& align : Aligns) {
        const CVisualPanel::Align how = align.align;
        AddAction(
            align.command, tr(align.text), align.icon, [&panel, how] { panel.AlignSelection(how); }, selected(2));
    }
    AddAction(
        10277, tr("Distribute Horizontally"), "distribute-horizontal-center",
        [&panel] { panel.DistributeSelection(true); }, selected(3));
    AddAction(
        10278, tr("Distribute Vertically"), "distribute-vertical-center",
        [&panel] { panel.DistributeSelection(false); }, selected(3));

    const auto reorderable = [&panel] {
        const size_t n = panel.Selection().size();
        return panel.IsEditMode() && n > 0 && n != panel.Panel().GetObjects().size();
    };
    const auto steppable = [&panel] {
        return panel.IsEditMode() && panel.Selection().size() == 1 && panel.Panel().GetObjects().size() > 1;
    };
    AddAction(
        10267, tr("Bring to Front"), "object-order-front", [&panel] { panel.BringToFront(); }, reorderable);
    AddAction(
        10264, tr("Send to Back"), "object-order-back", [&panel] { panel.SendToBack(); }, reorderable);
    AddAction(
        10265, tr("Bring Forward"), "object-order-raise", [&panel] { panel.StepInOrder(true); }, steppable);
    AddAction(
        10266, tr("Send Backward"), "object-order-lower", [&panel] { panel.StepInOrder(false); }, steppable);

    struct tagKey
    {
        int command;
        const char* text;
        QKeySequence key;
        std::function<void()> run;
    };
    const tagKey keys[] = {
        {10271, QT_TR_NOOP("Nudge Down"), Qt::Key_Down, [&panel] { panel.NudgeSelection(0, 2); }},
        {10272, QT_TR_NOOP("Nudge Left"), Qt::Key_Left, [&panel] { panel.NudgeSelection(-2, 0); }},
        {10273, QT_TR_NOOP("Nudge Right"), Qt::Key_Right, [&panel] { panel.NudgeSelection(2, 0); }},
        {10274, QT_TR_NOOP("Nudge Up"), Qt::Key_Up, [&panel] { panel.NudgeSelection(0, -2); }},
        {10257, QT_TR_NOOP("Bottom Edge Down"), Qt::SHIFT | Qt::Key_Down,
         [&panel] { panel.ResizeSelection(false, 2); }},
        {10258, QT_TR_NOOP("Right Edge Left"), Qt::SHIFT | Qt::Key_Left, [&panel] { panel.ResizeSelection(true, -2); }},
        {10259, QT_TR_NOOP("Right Edge Right"), Qt::SHIFT | Qt::Key_Right,
         [&panel] { panel.ResizeSelection(true, 2); }},
        {10261, QT_TR_NOOP("Bottom Edge Up"), Qt::SHIFT | Qt::Key_Up, [&panel] { panel.ResizeSelection(false, -2); }},
    };
    for (const tagKey& key : keys)
        AddAction(key.command, tr(key.text), {}, key.run, selected(1), {}, key.key);

    AddAction(
        10555, tr("Panel &Properties..."), "document-properties", [this] { EditPanelProperties(); }, edit);
    AddAction(10518, tr("Image &Libraries..."), "folder-pictures", [this] { ManageImages(); });
    AddAction(
        10279, tr("Show &Grid"), "view-grid",
        [this, &panel] {
            panel.Panel().ShowGrid = !panel.Panel().ShowGrid;
            panel.NotifyDataChanged(true);
            panel.RequestRepaint();
        },
        edit, [&panel] { return panel.Panel().ShowGrid; });
    AddAction(
        10280, tr("S&nap to Grid"), "snap-nodes-cusp",
        [&panel] {
            panel.Panel().SnapToGrid = !panel.Panel().SnapToGrid;
            panel.NotifyDataChanged(true);
        },
        edit, [&panel] { return panel.Panel().SnapToGrid; });
    AddAction(
        10541, tr("Show Object &Frames"), "select-rectangular",
        [&panel] {
            CVisualPanelCtx& settings = panel.Panel();
            const bool show = !settings.ShowVirtualBorder;
            settings.ShowVirtualBorder = settings.ShowObjectName = settings.ShowLayerID = show;
            panel.NotifyDataChanged(true);
            panel.RequestRepaint();
        },
        edit, [&panel] { return panel.Panel().ShowVirtualBorder; });
    AddAction(
        10540, tr("&Run Panel"), "panel-run-mode",
        [this, &panel] {
            panel.SetEditMode(!panel.IsEditMode());
            panel.NotifyDataChanged(false);
        },
        [] { return true; }, [&panel] { return !panel.IsEditMode(); });
    for (const tagZoom& zoom : Zooms) {
        const int perMille = zoom.perMille;
        AddAction(
            zoom.command, tr("%1 %").arg(perMille / 10), {}, [this, perMille] { ApplyZoom(perMille); },
            [] { return true; }, [&panel, perMille] { return panel.GetZoom() == perMille; });
    }
    AddAction(
        10061, tr("Remove Last &Point"), "edit-undo", [&panel] { panel.RemoveLastPenPoint(); },
        [&panel] { return panel.IsEditMode() && panel.CanRemovePenPoint(); }, {}, Qt::Key_Backspace);
}

// Edit commands of the frame reach the pane while it has the focus, so their keys stay the frame's.
void CVisualPanelPane::AddFrameCommands()
{
    CVisualPanel& panel = *m_panel;
    const auto anySelected = [&panel] { return panel.IsEditMode() && !panel.Selection().empty(); };
    AddCommand(
        Command::Clear, [this, &panel] { panel.DeleteSelection(), UpdateActions(); }, anySelected);
    AddCommand(
        Command::Copy, [&panel] { panel.CopySelection(); }, anySelected);
    AddCommand(
        Command::Cut,
        [this, &panel] {
            if (panel.CopySelection())
                panel.DeleteSelection();
            UpdateActions();
        },
        anySelected);
    AddCommand(
        Command::Paste,
        [this, &panel] {
            if (!panel.PasteText(QApplication::clipboard()->text()))
                m_services.prompts.ShowError(tr("The clipboard holds no objects of a visual panel that could be "
                                                "pasted. Copy objects of a panel first."));
            UpdateActions();
        },
        [&panel] {
            const QMimeData* mime = QApplication::clipboard()->mimeData();
            return panel.IsEditMode() && mime && mime->hasText();
        });
    AddCommand(
        Command::SelectAll, [this, &panel] { panel.SelectAll(), UpdateActions(); },
        [&panel] { return panel.IsEditMode() && !panel.Panel().GetObjects().empty(); });
    AddCommand(
        Command::Undo, [this, &panel] { panel.Undo(), UpdateActions(); },
        [&panel] { return panel.IsEditMode() && panel.History().CanUndo(); });
    AddCommand(
        Command::Redo, [this, &panel] { panel.Redo(), UpdateActions(); },
        [&panel] { return panel.IsEditMode() && panel.History().CanRedo(); });
}

void CVisualPanelPane::CreateToolBar()
{
    m_toolBar = new QToolBar;
    m_toolBar->setObjectName("visualPanelToolBar");
    m_toolBar->setIconSize({20, 20});
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->addAction(Action(10540));
    m_toolBar->addSeparator();
    for (const tagTool& tool : Tools)
        m_toolBar->addAction(Action(tool.command));
    m_toolBar->addSeparator();
    for (const tagAlign& align : Aligns)
        m_toolBar->addAction(Action(align.command));
    for (const int id : {10277, 10278, 10267, 10264, 10265, 10266, 10279, 10280, 10541})
        m_toolBar->addAction(Action(id));
    m_toolBar->addSeparator();
    m_zoomList = new QComboBox;
    m_zoomList->setObjectName("zoomList");
    m_zoomList->setToolTip(tr("Zoom"));
    for (const tagZoom& zoom : Zooms)
        m_zoomList->addItem(tr("%1 %").arg(zoom.perMille / 10), zoom.perMille);
    m_zoomList->setCurrentIndex(m_zoomList->findData(1000));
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
    UpdateActions();
}

void CVisualPanelPane::StepZoom(bool larger)
{
    const auto at = std::ranges::find(Zooms, m_panel->GetZoom(), &tagZoom::perMille);
    if (at == std::end(Zooms))
        return ApplyZoom(1000);
    if (larger && at != std::begin(Zooms))
        ApplyZoom((at - 1)->perMille);
    else if (!larger && at + 1 != std::end(Zooms))
        ApplyZoom((at + 1)->perMille);
}

void CVisualPanelPane::UpdateActions()
{
    for (const auto& [id, entry] : m_actions) {
        entry.action->setEnabled(!entry.enabled || entry.enabled());
        if (entry.checked)
            entry.action->setChecked(entry.checked());
    }
}

void CVisualPanelPane::ShowContextMenu(QPoint globalPosition)
{
    if (!m_panel->IsEditMode())
        return;
    const QPoint point = m_panel->ClientToPanel(m_panel->mapFromGlobal(globalPosition));
    if (m_panel->GetTool() == ObjectType::None) {
        CControl* object = m_panel->ObjectAt(point.x(), point.y());
        if (!object)
            m_panel->Select({});
        else if (!m_panel->IsSelected(object))
            m_panel->Select({object});
    }
    UpdateActions();
    QMenu menu(this);
    menu.setObjectName("visualPanelMenu");
    const auto frameCommand = [this, &menu](Command command, const QString& text, const char* icon) {
        QAction* action = menu.addAction(NamedIcon(icon), text);
        action->setEnabled(QueryCommand(command).enabled);
        connect(action, &QAction::triggered, this, [this, command] { ExecuteCommand(command); });
    };
    frameCommand(Command::Undo, tr("&Undo"), "edit-undo");
    frameCommand(Command::Redo, tr("&Redo"), "edit-redo");
    menu.addSeparator();
    frameCommand(Command::Cut, tr("Cu&t"), "edit-cut");
    frameCommand(Command::Copy, tr("&Copy"), "edit-copy");
    frameCommand(Command::Paste, tr("&Paste"), "edit-paste");
    frameCommand(Command::Clear, tr("&Delete"), "edit-delete");
    frameCommand(Command::SelectAll, tr("Select &All"), "edit-select-all");
    menu.addSeparator();
    QMenu* align = menu.addMenu(tr("&Align"));
    for (const tagAlign& entry : Aligns)
        align->addAction(Action(entry.command));
    align->addSeparator();
    align->addAction(Action(10277));
    align->addAction(Action(10278));
    QMenu* order = menu.addMenu(tr("&Order"));
    for (const int id : {10267, 10264, 10265, 10266})
        order->addAction(Action(id));
    QMenu* nudge = menu.addMenu(tr("&Nudge and Size"));
    for (const int id : {10274, 10271, 10272, 10273, 10261, 10257, 10258, 10259})
        nudge->addAction(Action(id));
    menu.addSeparator();
    for (const int id : {10279, 10280, 10541, 10555, 10518})
        menu.addAction(Action(id));

    // The objects under the pointer, from the top, so that one hidden by another can be chosen.
    const auto& objects = m_panel->Panel().GetObjects();
    int count = 0;
    for (auto object = objects.rbegin(); object != objects.rend() && count < 32; ++object) {
        CControl* candidate = object->get();
        if (!candidate->GetRect(true).Contains(point))
            continue;
        if (count++ == 0)
            menu.addSeparator();
        QString name = candidate->GetDefaultName();
        QString text = (name.isEmpty() ? QStringLiteral("???") : name) + u':' +
                       QString::number(m_panel->Panel().GetLayer(candidate));
        if (!candidate->GetDescription().isEmpty())
            text += " {" + candidate->GetDescription() + u'}';
        const int id = candidate->GetObjectID();
        connect(menu.addAction(text), &QAction::triggered, this, [this, id] {
            if (CControl* chosen = m_panel->Panel().FindObject(id))
                m_panel->Select({chosen});
            UpdateActions();
        });
    }
    menu.exec(globalPosition);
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
    UpdateActions();
}

void CVisualPanelPane::ManageImages()
{
    CVisualPanelResourceManager* libraries = g_fGetVisualPanelResourceManager(m_services.module.GetDataCenter());
    if (!libraries)
        return;
    CDlgImageManagerNT manager(*libraries, {}, this);
    manager.exec();
    // The libraries belong to the project, and edits stay after Cancel.
    if (manager.WereLibrariesChanged())
        m_services.project.SetModifiedFlag(true);
    m_panel->NotifyDataChanged(true);
    m_panel->ReleaseObjectResources();
    m_panel->RequestRepaint();
}
