#include "app/framework/documents/FeatureCommands.h"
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
    const char* text;
};

constexpr tagZoom Zooms[] = {
    {10565, 4000, QT_TRANSLATE_NOOP("Command", "400 %")}, {10564, 3000, QT_TRANSLATE_NOOP("Command", "300 %")},
    {10562, 2000, QT_TRANSLATE_NOOP("Command", "200 %")}, {10561, 1500, QT_TRANSLATE_NOOP("Command", "150 %")},
    {10559, 1000, QT_TRANSLATE_NOOP("Command", "100 %")}, {10570, 750, QT_TRANSLATE_NOOP("Command", "75 %")},
    {10566, 500, QT_TRANSLATE_NOOP("Command", "50 %")},   {10563, 250, QT_TRANSLATE_NOOP("Command", "25 %")},
};

struct tagTool
{
    int command;
    ObjectType tool;
    const char* text;
    const char* icon;
};

// In the order of the tool bar.
constexpr tagTool Tools[] = {
    {10407, ObjectType::None, QT_TRANSLATE_NOOP("Command", "Select"), "edit-select"},
    {10419, ObjectType::StaticText, QT_TRANSLATE_NOOP("Command", "Static Text"), "draw-text"},
    {10412, ObjectType::StaticImage, QT_TRANSLATE_NOOP("Command", "Static Image"), "insert-image"},
    {10409, ObjectType::BitLamp, QT_TRANSLATE_NOOP("Command", "Bit Lamp"), "panel-bit-lamp"},
    {10422, ObjectType::WordLamp, QT_TRANSLATE_NOOP("Command", "Word Lamp"), "panel-word-lamp"},
    {10420, ObjectType::ToggleSwitch, QT_TRANSLATE_NOOP("Command", "Toggle Switch"), "panel-toggle-switch"},
    {10415, ObjectType::Numeric, QT_TRANSLATE_NOOP("Command", "Numeric"), "panel-numeric"},
    {10408, ObjectType::BarGraph, QT_TRANSLATE_NOOP("Command", "Bar Graph"), "panel-bar-graph"},
    {10413, ObjectType::Line, QT_TRANSLATE_NOOP("Command", "Line"), "draw-line"},
    {10411, ObjectType::FreeLine, QT_TRANSLATE_NOOP("Command", "Freehand Line"), "draw-freehand"},
    {10414, ObjectType::LinkedLine, QT_TRANSLATE_NOOP("Command", "Polyline"), "panel-linked-line"},
    {10406, ObjectType::Arc, QT_TRANSLATE_NOOP("Command", "Arc"), "panel-arc"},
    {10410, ObjectType::Ellipse, QT_TRANSLATE_NOOP("Command", "Ellipse"), "draw-ellipse"},
    {10416, ObjectType::Pie, QT_TRANSLATE_NOOP("Command", "Pie"), "panel-pie"},
    {10418, ObjectType::Rectangle, QT_TRANSLATE_NOOP("Command", "Rectangle"), "draw-rectangle"},
    {10417, ObjectType::Polygon, QT_TRANSLATE_NOOP("Command", "Polygon"), "draw-polygon"},
    {10421, ObjectType::Translate, QT_TRANSLATE_NOOP("Command", "Translate"), "panel-translate"},
};

struct tagAlign
{
    int command;
    CVisualPanel::Align align;
    const char* text;
    const char* icon;
};

constexpr tagAlign Aligns[] = {
    {10252, CVisualPanel::Align::Left, QT_TRANSLATE_NOOP("Command", "Align Left Edges"), "align-horizontal-left"},
    {10251, CVisualPanel::Align::HorizontalCentre, QT_TRANSLATE_NOOP("Command", "Align Horizontal Centres"),
     "align-horizontal-center"},
    {10254, CVisualPanel::Align::Right, QT_TRANSLATE_NOOP("Command", "Align Right Edges"), "align-horizontal-right"},
    {10255, CVisualPanel::Align::Top, QT_TRANSLATE_NOOP("Command", "Align Top Edges"), "align-vertical-top"},
    {10253, CVisualPanel::Align::VerticalCentre, QT_TRANSLATE_NOOP("Command", "Align Vertical Centres"),
     "align-vertical-center"},
    {10250, CVisualPanel::Align::Bottom, QT_TRANSLATE_NOOP("Command", "Align Bottom Edges"), "align-vertical-bottom"},
    {10270, CVisualPanel::Align::SameWidth, QT_TRANSLATE_NOOP("Command", "Same Width"), "distribute-horizontal-equal"},
    {10269, CVisualPanel::Align::SameHeight, QT_TRANSLATE_NOOP("Command", "Same Height"), "distribute-vertical-equal"},
    {10268, CVisualPanel::Align::SameSize, QT_TRANSLATE_NOOP("Command", "Same Size"), "zoom-fit-best"},
};

struct tagText
{
    int command;
    const char* text;
    const char* icon;
    bool checkable = false;
};

// The panel's other commands.
constexpr tagText Texts[] = {
    {10277, QT_TRANSLATE_NOOP("Command", "Distribute Horizontally"), "distribute-horizontal-center"},
    {10278, QT_TRANSLATE_NOOP("Command", "Distribute Vertically"), "distribute-vertical-center"},
    {10267, QT_TRANSLATE_NOOP("Command", "Bring to Front"), "object-order-front"},
    {10264, QT_TRANSLATE_NOOP("Command", "Send to Back"), "object-order-back"},
    {10265, QT_TRANSLATE_NOOP("Command", "Bring Forward"), "object-order-raise"},
    {10266, QT_TRANSLATE_NOOP("Command", "Send Backward"), "object-order-lower"},
    {10271, QT_TRANSLATE_NOOP("Command", "Nudge Down"), ""},
    {10272, QT_TRANSLATE_NOOP("Command", "Nudge Left"), ""},
    {10273, QT_TRANSLATE_NOOP("Command", "Nudge Right"), ""},
    {10274, QT_TRANSLATE_NOOP("Command", "Nudge Up"), ""},
    {10257, QT_TRANSLATE_NOOP("Command", "Bottom Edge Down"), ""},
    {10258, QT_TRANSLATE_NOOP("Command", "Right Edge Left"), ""},
    {10259, QT_TRANSLATE_NOOP("Command", "Right Edge Right"), ""},
    {10261, QT_TRANSLATE_NOOP("Command", "Bottom Edge Up"), ""},
    {10555, QT_TRANSLATE_NOOP("Command", "Panel &Properties..."), "document-properties"},
    {10518, QT_TRANSLATE_NOOP("Command", "Image &Libraries..."), "folder-pictures"},
    {10279, QT_TRANSLATE_NOOP("Command", "Show &Grid"), "view-grid", true},
    {10280, QT_TRANSLATE_NOOP("Command", "S&nap to Grid"), "snap-nodes-cusp", true},
    {10541, QT_TRANSLATE_NOOP("Command", "Show Object &Frames"), "select-rectangular", true},
    {10540, QT_TRANSLATE_NOOP("Command", "&Edit Panel"), "panel-edit-mode", true},
    {10061, QT_TRANSLATE_NOOP("Command", "Remove Last &Point"), "edit-undo"},
};

/// Every command of the panel with its text and icon, in the form of the frame's command table.
const std::vector<tagCommandInfo>& Rows()
{
    static const std::vector<tagCommandInfo> rows = [] {
        std::vector<tagCommandInfo> all;
        const auto add = [&all](int id, const char* text, const char* icon, bool checkable) {
            all.push_back({static_cast<Command>(id), text, icon, "", checkable ? tagCommandInfo::Checkable : 0});
        };
        for (const tagTool& tool : Tools)
            add(tool.command, tool.text, tool.icon, true);
        for (const tagAlign& align : Aligns)
            add(align.command, align.text, align.icon, false);
        for (const tagZoom& zoom : Zooms)
            add(zoom.command, zoom.text, "", true);
        for (const tagText& text : Texts)
            add(text.command, text.text, text.icon, text.checkable);
        return all;
    }();
    return rows;
}

const tagCommandInfo& RowOf(int id)
{
    return *std::ranges::find(Rows(), static_cast<Command>(id), &tagCommandInfo::command);
}

constexpr Command Id(int id)
{
    return static_cast<Command>(id);
}

// clang-format off
tagMenuEntry PanelMenu()
{
    std::vector<tagMenuEntry> tools;
    for (const tagTool& tool : Tools)
        tools.emplace_back(Id(tool.command));
    std::vector<tagMenuEntry> aligns;
    for (const tagAlign& align : Aligns)
        aligns.emplace_back(Id(align.command));
    aligns.insert(aligns.end(), {Command::Separator, Id(10277), Id(10278)});
    std::vector<tagMenuEntry> zooms;
    for (const tagZoom& zoom : Zooms)
        zooms.emplace_back(Id(zoom.command));
    return {"visualPanelMenu", QT_TRANSLATE_NOOP("Menu", "P&anel"), {
        Id(10540), Command::Separator,
        {"panelToolsMenu", QT_TRANSLATE_NOOP("Menu", "&Draw"), tools},
        Id(10061), Command::Separator,
        {"panelAlignMenu", QT_TRANSLATE_NOOP("Menu", "&Align"), aligns},
        {"panelOrderMenu", QT_TRANSLATE_NOOP("Menu", "&Order"), {Id(10267), Id(10264), Id(10265), Id(10266)}},
        {"panelNudgeMenu", QT_TRANSLATE_NOOP("Menu", "&Nudge and Size"), {
            Id(10274), Id(10271), Id(10272), Id(10273), Command::Separator,
            Id(10261), Id(10257), Id(10258), Id(10259)}},
        Command::Separator,
        Id(10279), Id(10280), Id(10541),
        {"panelZoomMenu", QT_TRANSLATE_NOOP("Menu", "&Zoom"), zooms},
        Command::Separator,
        Id(10555), Id(10518),
    }};
}
// clang-format on

tagToolBarLayout PanelLayoutBar()
{
    std::vector<Command> commands;
    for (const tagAlign& align : Aligns)
        commands.push_back(Id(align.command));
    commands.insert(commands.end(), {Command::Separator, Id(10277), Id(10278), Command::Separator, Id(10267), Id(10264),
                                     Id(10265), Id(10266)});
    return {444, QT_TRANSLATE_NOOP("Menu", "Panel Layout"), false, std::move(commands)};
}

} // namespace

void AddVisualPanelCommands(CFeatureCommands& commands)
{
    commands.AddCommands(Rows());
    commands.AddMenu(PanelMenu(), {ViewKind::VisualPanel});
    commands.AddToolBar(PanelLayoutBar(), {ViewKind::VisualPanel});
}

QAction* CVisualPanelPane::Action(int id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second.action;
}

QAction* CVisualPanelPane::AddAction(int id, std::function<void()> run, std::function<bool()> enabled,
                                     std::function<bool()> checked, const QKeySequence& shortcut)
{
    // The frame's menu and bar reach the same handlers through the command of the same number.
    AddCommand(Id(id), run, enabled, checked);
    const tagCommandInfo& row = RowOf(id);
    auto* action = new QAction(NamedIcon(row.icon), QCoreApplication::translate("Command", row.text), m_content);
    action->setObjectName(QStringLiteral("panelAction%1").arg(id));
    action->setToolTip(StripMnemonic(action->text()));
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
            tool.command,
            [this, &panel, type] {
                panel.SetTool(type);
                m_services.tools.ShowObjectStyleBar(false);
            },
            edit, [&panel, type] { return panel.GetTool() == type; });
    }
    for (const tagAlign& align : Aligns) {
        const CVisualPanel::Align how = align.align;
        AddAction(
            align.command, [&panel, how] { panel.AlignSelection(how); }, selected(2));
    }
    AddAction(
        10277, [&panel] { panel.DistributeSelection(true); }, selected(3));
    AddAction(
        10278, [&panel] { panel.DistributeSelection(false); }, selected(3));

    const auto reorderable = [&panel] {
        const size_t n = panel.Selection().size();
        return panel.IsEditMode() && n > 0 && n != panel.Panel().GetObjects().size();
    };
    const auto steppable = [&panel] {
        return panel.IsEditMode() && panel.Selection().size() == 1 && panel.Panel().GetObjects().size() > 1;
    };
    AddAction(
        10267, [&panel] { panel.BringToFront(); }, reorderable);
    AddAction(
        10264, [&panel] { panel.SendToBack(); }, reorderable);
    AddAction(
        10265, [&panel] { panel.StepInOrder(true); }, steppable);
    AddAction(
        10266, [&panel] { panel.StepInOrder(false); }, steppable);

    struct tagKey
    {
        int command;
        QKeySequence key;
        std::function<void()> run;
        std::function<bool()> enabled;
    };
    // The edges move only for one object.
    const std::function<bool()> one = [&panel] { return panel.IsEditMode() && panel.Selection().size() == 1; };
    const std::function<bool()> some = selected(1);
    const tagKey keys[] = {
        {10271, Qt::Key_Down, [&panel] { panel.NudgeSelection(0, 2); }, some},
        {10272, Qt::Key_Left, [&panel] { panel.NudgeSelection(-2, 0); }, some},
        {10273, Qt::Key_Right, [&panel] { panel.NudgeSelection(2, 0); }, some},
        {10274, Qt::Key_Up, [&panel] { panel.NudgeSelection(0, -2); }, some},
        {10257, Qt::SHIFT | Qt::Key_Down, [&panel] { panel.ResizeSelection(false, 2); }, one},
        {10258, Qt::SHIFT | Qt::Key_Left, [&panel] { panel.ResizeSelection(true, -2); }, one},
        {10259, Qt::SHIFT | Qt::Key_Right, [&panel] { panel.ResizeSelection(true, 2); }, one},
        {10261, Qt::SHIFT | Qt::Key_Up, [&panel] { panel.ResizeSelection(false, -2); }, one},
    };
    for (const tagKey& key : keys)
        AddAction(key.command, key.run, key.enabled, {}, key.key);

    AddAction(10555, [this] { EditPanelProperties(); });
    AddAction(10518, [this] { ManageImages(); });
    AddAction(
        10279,
        [this, &panel] {
            panel.Panel().ShowGrid = !panel.Panel().ShowGrid;
            panel.NotifyDataChanged(true);
            panel.RequestRepaint();
        },
        edit, [&panel] { return panel.Panel().ShowGrid; });
    AddAction(
        10280,
        [&panel] {
            panel.Panel().SnapToGrid = !panel.Panel().SnapToGrid;
            panel.NotifyDataChanged(true);
        },
        edit, [&panel] { return panel.Panel().SnapToGrid; });
    AddAction(
        10541,
        [&panel] {
            CVisualPanelCtx& settings = panel.Panel();
            const bool show = !settings.ShowVirtualBorder;
            settings.ShowVirtualBorder = settings.ShowObjectName = settings.ShowLayerID = show;
            panel.NotifyDataChanged(true);
            panel.RequestRepaint();
        },
        edit, [&panel] { return panel.Panel().ShowVirtualBorder; });
    AddAction(
        10540,
        [this, &panel] {
            panel.SetEditMode(!panel.IsEditMode());
            panel.NotifyDataChanged(false);
        },
        [] { return true; }, [&panel] { return panel.IsEditMode(); });
    for (const tagZoom& zoom : Zooms) {
        const int perMille = zoom.perMille;
        AddAction(
            zoom.command, [this, perMille] { ApplyZoom(perMille); }, [] { return true; },
            [&panel, perMille] { return panel.GetZoom() == perMille; });
    }
    AddAction(
        10061, [&panel] { panel.RemoveLastPenPoint(); },
        [&panel] { return panel.IsEditMode() && panel.CanRemovePenPoint(); }, {}, Qt::Key_Backspace);
}

// Edit commands of the frame reach the pane while it has the focus, so their keys stay the frame's.
void CVisualPanelPane::AddFrameCommands()
{
    CVisualPanel& panel = *m_panel;
    const auto anySelected = [&panel] { return panel.IsEditMode() && !panel.Selection().empty(); };
    AddCommand(Command::ContextHelp, [this] { m_services.help.WinHelp(HelpContext::VisualPanel); });
    AddCommand(
        Command::Clear, [this, &panel] { panel.DeleteSelection(), UpdateActions(); }, anySelected);
    const auto copy = [this, &panel] {
        const CVisualPanel::CopyResult result = panel.CopySelection();
        if (result == CVisualPanel::CopyResult::Failed)
            m_services.prompts.ShowError(
                tr("The selection could not be copied: one of its objects could not be written. The clipboard is "
                   "unchanged."));
        return result == CVisualPanel::CopyResult::Copied;
    };
    AddCommand(Command::Copy, copy, anySelected);
    AddCommand(
        Command::Cut,
        [this, &panel, copy] {
            if (copy())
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
        m_zoomList->addItem(QCoreApplication::translate("Command", zoom.text), zoom.perMille);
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
    ShowPaneMenu(globalPosition);
}

void CVisualPanelPane::ShowPaneMenu(QPoint globalPosition)
{
    if (!m_panel->IsEditMode())
        return;
    const QPoint local = m_panel->mapFromGlobal(globalPosition);
    const QPoint point = m_panel->ClientToPanel(local);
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
    const int listed = m_panel->rect().contains(local) ? 32 : 0;
    for (auto object = objects.rbegin(); object != objects.rend() && count < listed; ++object) {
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
