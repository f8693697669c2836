/*
 * Runs the tabs of the main area: opens project items as documents or panes, tracks which tab and
 * which pane the user works in, and closes them. An id goes through FindItem either to m_panes or
 * to a child frame, which is created hidden, bound to its item and then shown. m_active is the
 * manager's own record of the active tab, as the area's reports alone are not enough;
 * OnMDIActivate sets it, publishes the local variables and emits activeChanged. After a tab is
 * removed, ActivateRemainingTab must run to drop a stale record and choose the next tab.
 */
#include "app/shell/windows/WindowManager.h"

#include "app/framework/documents/EditorRegistry.h"
#include "app/framework/panes/DockableChildFrm.h"
#include "app/services/commands/CommandTable.h"
#include "app/shell/project/ProjectSession.h"
#include "app/shell/project/UnitService.h"
#include "app/shell/windows/ChildFrame.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/files/ProFileData.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

#include <ranges>

namespace {

/// A tab brings its own Ctrl+W, and Qt runs neither of two actions that share a key.
void RemoveOwnShortcuts(QMdiSubWindow& tab)
{
    for (QAction* action : tab.actions())
        action->setShortcuts(QList<QKeySequence>());
}

bool IsElementLadder(const CChildFrame& child)
{
    // The child must still have its document, as those from ChildFrames do.
    return child.GetDocument()->GetEditContext() != EditContext::ProgramUnit;
}

bool IsGraphical(const CChildFrame& child)
{
    return child.GetFileType() == FileType::LD || child.GetFileType() == FileType::SFC;
}

} // namespace

CWindowManager::CWindowManager(QMainWindow& frame, const tagServices& services, const CEditorRegistry& registry,
                               CProjectSession& session, const CUnitService& units)
    : m_frame(frame), m_services(services), m_registry(registry), m_session(session), m_units(units),
      m_area(new QMdiArea(&frame)), m_panes(frame, registry)
{
    m_area->setObjectName("documents");
    m_area->setViewMode(QMdiArea::TabbedView);
    m_area->setDocumentMode(true);
    m_area->setTabsClosable(true);
    m_area->setTabsMovable(true);
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    connect(m_area, &QMdiArea::subWindowActivated, this, &CWindowManager::OnMDIActivate);
    // The application's signal covers all its windows, so the focus is also seen in floating panes
    // and dialogs.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    connect(&m_panes, &CPaneItems::paneCreated, this, [this](CQLDockablePane& pane) {
        AllowAsTab(pane);
        pane.SetMonitorMode(m_services.state.IsMonitoring());
    });
}

// Null does not mean failure: a pane has no document, so the result is null even when it was
// opened.
CMDIDocument* CWindowManager::OpenFileById(int id)
{
    const std::optional<tagFileProp> item = FindItem(id);
    if (!item)
        return nullptr;

    // Loading an editor may touch the data. The documents' changes count too, since an auto-save under a message box
    // would move them into the flag.
    const auto restoreFlag =
        qScopeGuard([this, modified = m_session.IsModified()] { m_session.SetModifiedFlag(modified); });
    if (!CPaneItems::IsPaneType(item->FileType))
        return OpenProjectItem(*item);
    if (!m_panes.OpenPaneItem(*item))
        ReportCannotOpen(item->Caption);
    return nullptr;
}

// The table of used elements has no data of its own: it is another view of the cross references.
std::optional<tagFileProp> CWindowManager::FindItem(int id) const
{
    // Both ids are looked up as the cross reference, and the local copy of its record is then
    // relabelled. Either id therefore yields an item with the id ElementUse.
    const bool elementUse = id == UnitId::ElementUse || id == UnitId::ElementUseOfCrossReference;
    const int lookedUp = elementUse ? UnitId::ElementUseOfCrossReference : id;
    std::optional<tagFileProp> item = m_session.GetFileProp(lookedUp);
    if (!item)
        return {};
    item->Caption = m_units.GetFileDisplayName(lookedUp);
    if (elementUse) {
        item->id = UnitId::ElementUse;
        item->FileType = FileType::ElementUse;
    }
    return item;
}

CMDIDocument* CWindowManager::OpenProjectItem(const tagFileProp& item)
{
    // An item has one tab of its own; asking for it again brings that tab to the front.
    if (CChildFrame* open = FindChildFrameByFileId(item.id)) {
        ActivateTab(*open);
        return open->GetDocument();
    }
    const auto factory = m_registry.editors.find(item.FileType);
    if (factory == m_registry.editors.end()) {
        ReportCannotOpen(item.Caption);
        return nullptr;
    }
    CChildFrame& child = CreateChildFrame(factory->second(), item.FileType);
    // Bound before ShowNewChildFrame, so that the views are initialised on a document that already
    // has its item.
    child.Bind(item);
    ShowNewChildFrame(child);
    return child.GetDocument();
}

void CWindowManager::ReportCannotOpen(const QString& caption)
{
    m_services.prompts.Inform(tr("\"%1\" cannot be opened: its editor is not available yet.").arg(caption));
}

// For an editor the caller has already made. No project item is bound, so the type and the icon
// are set here.
CMDIDocument& CWindowManager::OpenWindow(tagEditor editor)
{
    CChildFrame& child = CreateChildFrame(std::move(editor), FileType::LD);
    child.setWindowIcon(NamedIcon("language-ld"));
    ShowNewChildFrame(child);
    return *child.GetDocument();
}

CChildFrame& CWindowManager::CreateChildFrame(tagEditor editor, FileType type)
{
    auto* child = new CChildFrame(std::move(editor), type, m_registry);
    RemoveOwnShortcuts(*child);
    // Queued, since the tab bar is still handling the click.
    connect(
        child, &CChildFrame::closeRequested, child, [this, child] { CloseTab(*child); }, Qt::QueuedConnection);
    // Keeps the tab out of sight until ShowNewChildFrame has initialised its views.
    child->hide();
    m_area->addSubWindow(child);
    return *child;
}

void CWindowManager::ShowNewChildFrame(CChildFrame& child)
{
    child.InitializeViews();
    // The area may report the activation already here; OnMDIActivate, called again by ActivateTab,
    // then finds the tab active and returns.
    child.showMaximized();
    ActivateTab(child);
}

bool CWindowManager::GotoPosition(const QString& caption, const tagUnitPosition& position)
{
    const std::optional<int> id = m_units.FindProgramFileId(caption);
    // False for an unknown caption, for an item that opens as a pane and for a document without a
    // main view.
    const CMDIDocument* document = id ? OpenFileById(*id) : nullptr;
    if (!document || !document->GetMainView())
        return false;
    document->GetMainView()->GotoPosition(position);
    return true;
}

bool CWindowManager::ShowModuleView(int moduleIndex)
{
    // The hardware window is not opened for this; while it is closed the answer is false.
    CChildFrame* hardware = FindChildFrameByFileId(UnitId::Hardware);
    return hardware && hardware->ShowModuleView(moduleIndex);
}

void CWindowManager::AllowAsTab(CQLDockablePane& pane)
{
    pane.SetTabbedDocumentAllowed(true);
    // The captured pane is also the sender, so the connection ends with it and the reference
    // cannot outlive it.
    connect(&pane, &CQLDockablePane::tabbedDocumentRequested, this, [this, &pane] { CreateTabbedPaneFrame(pane); });
}

CDockableChildFrm& CWindowManager::CreateTabbedPaneFrame(CQLDockablePane& pane)
{
    auto* tab = new CDockableChildFrm(pane, *m_area);
    RemoveOwnShortcuts(*tab);
    // Covers every way in which the tab can end, such as its pane going back to a dock. Queued,
    // because the signal comes while the tab is still being destroyed.
    connect(tab, &QObject::destroyed, this, &CWindowManager::ActivateRemainingTab, Qt::QueuedConnection);
    tab->showMaximized();
    ActivateTab(*tab);
    return *tab;
}

void CWindowManager::ShowModifiedMarks() const
{
    for (CChildFrame* child : ChildFrames())
        child->ShowTitle();
}

std::vector<CChildFrame*> CWindowManager::ChildFrames() const
{
    std::vector<CChildFrame*> children;
    // Leaves out the tabs of panes and frames without a document, so callers may use GetDocument
    // without a check.
    for (QMdiSubWindow* tab : m_area->subWindowList()) {
        if (auto* child = qobject_cast<CChildFrame*>(tab); child && child->GetDocument())
            children.push_back(child);
    }
    return children;
}

std::vector<CMDIDocument*> CWindowManager::GetOpenDocuments() const
{
    std::vector<CMDIDocument*> documents;
    for (const CChildFrame* child : ChildFrames())
        documents.push_back(child->GetDocument());
    return documents;
}

CChildFrame* CWindowManager::FindChildFrameByFileId(int id) const
{
    for (CChildFrame* child : ChildFrames()) {
        // A ladder of a chart's element is passed over even if the id matches, so that the unit's
        // own tab is found.
        if (child->GetFileId() == id && !IsElementLadder(*child))
            return child;
    }
    return nullptr;
}

CChildFrame* CWindowManager::FindChildFrame(const CMDIDocument& document) const
{
    for (CChildFrame* child : ChildFrames()) {
        if (child->GetDocument() == &document)
            return child;
    }
    return nullptr;
}

CDockableChildFrm* CWindowManager::FindPaneWindowAt(QPoint position) const
{
    // Stacking order runs from the bottom up. It is walked backwards, so that of two overlapping
    // tabs the upper one is found.
    const QList<QMdiSubWindow*> tabs = m_area->subWindowList(QMdiArea::StackingOrder);
    for (QMdiSubWindow* tab : tabs | std::views::reverse) {
        auto* host = qobject_cast<CDockableChildFrm*>(tab);
        if (host && host->rect().contains(host->mapFromGlobal(position)))
            return host;
    }
    return nullptr;
}

CChildFrame* CWindowManager::GetActiveChild() const
{
    return qobject_cast<CChildFrame*>(m_active.data());
}

CDockableChildFrm* CWindowManager::GetActivePaneTab() const
{
    auto* tab = qobject_cast<CDockableChildFrm*>(m_active.data());
    // A tab can live on for a while after it has left the area or lost its pane; it no longer
    // counts as active then.
    return tab && tab->mdiArea() && tab->GetPane() ? tab : nullptr;
}

CMDIDocument* CWindowManager::GetActiveDocument() const
{
    return GetActiveChild() ? GetActiveChild()->GetDocument() : nullptr;
}

CEditorView* CWindowManager::GetActiveView() const
{
    return GetActiveChild() ? GetActiveChild()->GetActiveView() : nullptr;
}

int CWindowManager::GetActiveUnitId() const
{
    // A tab with a pane also gives -1, even if the pane belongs to an item.
    return GetActiveChild() ? GetActiveChild()->GetFileId() : -1;
}

ViewKind CWindowManager::GetActiveFileKind() const
{
    if (const CChildFrame* child = GetActiveChild())
        return child->GetViewKind();
    const CDockableChildFrm* tab = GetActivePaneTab();
    const std::optional<tagFileProp> item = tab ? m_session.GetFileProp(tab->GetPane()->GetFileID()) : std::nullopt;
    // The kinds of the panes have the numbers of their file types.
    return item ? static_cast<ViewKind>(item->FileType) : ViewKind::Other;
}

CQLDockablePane* CWindowManager::GetFocusedItemPane() const
{
    // A hidden pane does not count, but m_focusedPane keeps it, so it counts again once it is
    // showing.
    return m_focusedPane && m_focusedPane->IsPaneShowing() ? m_focusedPane.data() : nullptr;
}

ViewKind CWindowManager::GetFocusedFileKind() const
{
    const CQLDockablePane* pane = GetFocusedItemPane();
    const std::optional<tagFileProp> item = pane ? m_session.GetFileProp(pane->GetFileID()) : std::nullopt;
    return item ? static_cast<ViewKind>(item->FileType) : GetActiveFileKind();
}

bool CWindowManager::HasMenusOfItsOwn(const CQLDockablePane& pane) const
{
    const std::optional<tagFileProp> item = m_session.GetFileProp(pane.GetFileID());
    if (!item)
        return false;
    const auto kind = static_cast<ViewKind>(item->FileType);
    const CFeatureCommands& features = m_registry.commands;
    // One menu or tool bar shown for the item's kind is enough.
    return std::ranges::any_of(features.Menus(), [kind](const auto& menu) { return menu.shownFor.contains(kind); }) ||
           std::ranges::any_of(features.ToolBars(), [kind](const auto& bar) { return bar.shownFor.contains(kind); });
}

void CWindowManager::OnFocusChanged(QWidget* focus)
{
    // Opening a menu, or leaving the program, says nothing of where the user works.
    if (!focus || qobject_cast<QMenuBar*>(focus) || qobject_cast<QMenu*>(focus))
        return;
    // A pane with menus of its own stays the one worked in while the keyboard visits the tree or the messages, even
    // from a window of its own, so that the frame's menus reach it; an editor or another item's pane takes over.
    // The tabs and the empty area are the frame's, as the tree is.
    CQLDockablePane* pane = CQLDockablePane::Of(focus);
    // The tree or the messages are panes without an item; treated as no pane, they leave
    // m_focusedPane as it is.
    if (pane && pane->GetFileID() == CQLDockablePane::NoFileID)
        pane = nullptr;
    // Take a chart pane with its own menus as m_focusedPane: focus in the tree keeps it, while
    // focus in an editor or in an item pane without menus clears it.
    if (pane && HasMenusOfItsOwn(*pane))
        m_focusedPane = pane;
    else if (pane || IsInEditor(focus))
        m_focusedPane = nullptr;
    // Also sent when the pane has stayed the same, so a receiver must not take it as proof of a
    // change.
    emit focusedPaneChanged();
}

bool CWindowManager::IsInEditor(const QWidget* widget) const
{
    // Climbs the parents. Reaching the area, or a window without a parent, means that no editor
    // holds the widget.
    for (; widget && widget != m_area; widget = widget->parentWidget()) {
        if (qobject_cast<const CChildFrame*>(widget))
            return true;
    }
    return false;
}

bool CWindowManager::IsActiveUnitEncrypted() const
{
    const std::optional<tagFileProp> unit = m_session.GetFileProp(GetActiveUnitId());
    // In doubt the unit counts as encrypted: without a record, as when the active id is -1, or
    // without data.
    return !unit || !unit->Data || unit->Data->IsDataCrypted();
}

bool CWindowManager::IsEditorViewActive() const
{
    const ViewKind kind = GetActiveView() ? GetActiveView()->GetViewKind() : ViewKind::Other;
    return kind == ViewKind::LD || kind == ViewKind::IL || kind == ViewKind::DataBlock;
}

std::vector<CCommandTarget*> CWindowManager::GetActiveTargets() const
{
    CCommandTarget* pane = GetFocusedItemPane();
    // Ordered from the narrowest target to the widest. Entries may be null, and the active view
    // may also be the main view, so the same target can appear twice.
    if (CMDIDocument* document = GetActiveDocument())
        return {pane, GetActiveView(), document->GetMainView(), document};
    return {pane, GetActivePaneTab() ? GetActivePaneTab()->GetPane() : nullptr};
}

bool CWindowManager::IsActiveView(const CEditorView& view) const
{
    // Documents are compared, not views, so each view of the active document counts as active.
    return m_frame.isVisible() && !m_frame.isMinimized() && GetActiveDocument() == &view.GetDocument();
}

bool CWindowManager::IsPaneShowing(const CQLDockablePane& pane) const
{
    return !m_frame.isMinimized() && pane.IsPaneShowing();
}

void CWindowManager::ActivateWindow(const CMDIDocument& document)
{
    if (CChildFrame* child = FindChildFrame(document))
        ActivateTab(*child);
}

void CWindowManager::ActivateTab(QMdiSubWindow& tab)
{
    m_area->setActiveSubWindow(&tab);
    // The area says nothing while the frame is hidden.
    OnMDIActivate(&tab);
    // OnMDIActivate returns early for a tab that is already active, so the keyboard is moved here
    // in either case.
    FocusActiveChild();
}

void CWindowManager::FocusActiveChild()
{
    if (CChildFrame* child = GetActiveChild()) {
        // Takes the keyboard from a floating pane, but leaves it with a dialog.
        if (CQLDockablePane::Of(QApplication::activeWindow()))
            m_frame.activateWindow();
        child->ActivateMainView();
    }
}

// The area also reports "none" whenever the frame loses the keyboard.
void CWindowManager::OnMDIActivate(QMdiSubWindow* tab)
{
    const auto* child = qobject_cast<CChildFrame*>(tab);
    // Reports of no tab, repeated reports and frames without a document must not replace the
    // record.
    if (!tab || tab == m_active || (child && !child->GetDocument()))
        return;
    // GetActiveDocument reads m_active, so the old views have to be told before it changes.
    if (const CMDIDocument* previous = GetActiveDocument()) {
        for (CEditorView* view : previous->GetViews())
            view->OnDeactivated();
    }
    m_active = tab;
    // Published before the views and the listeners of activeChanged are told, so that they find
    // the new tab's variables in place.
    PublishLocalVariables();
    if (child) {
        GetActiveChild()->ActivateMainView();
        for (CEditorView* view : child->GetDocument()->GetViews())
            view->OnActivated();
    }
    emit activeChanged();
}

void CWindowManager::ActivateRemainingTab()
{
    // The recorded tab is stale when it was deleted, which makes the pointer null, or when it has
    // left the area. If it is still valid and maximised, the call changes nothing, so an extra
    // call does no harm.
    if (!m_active || !m_active->mdiArea()) {
        m_active = nullptr;
        // The tab used most recently is at the end of the history.
        const QList<QMdiSubWindow*> history = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
        if (history.isEmpty())
            emit activeChanged();
        else
            ActivateTab(*history.last());
    }
    // The area hands the maximised state on from a tab that it still holds, but not from one that was removed.
    if (m_active && !m_active->isMaximized()) {
        m_active->showMaximized();
        // That moves the keyboard to the tab's first field, which is among the local variables.
        FocusActiveChild();
    }
}

void CWindowManager::PublishLocalVariables()
{
    // A pane or a file that is no program leaves the last program's variables published;
    // CloseChildFrame withdraws them when that program's tab closes.
    if (const CChildFrame* child = GetActiveChild(); child && IsProgramFile(child->GetFileType()))
        m_services.module.GetDataCenter().SetLVTData(child->GetLVTData());
}

void CWindowManager::InvalidateAllLDDocs()
{
    for (const CChildFrame* child : ChildFrames()) {
        if (IsGraphical(*child))
            child->GetDocument()->SetUpdateFlag();
    }
}

void CWindowManager::RelayoutAllLDDocs()
{
    for (const CChildFrame* child : ChildFrames()) {
        if (IsGraphical(*child))
            child->GetDocument()->Relayout();
    }
}

void CWindowManager::RefreshILDocuments()
{
    m_session.SyncTextDocuments();
    for (const CChildFrame* child : ChildFrames()) {
        const std::optional<tagFileProp> unit = child->GetDocument()->GetFileProp();
        // A document without a file record keeps the text it has.
        if (unit && child->GetFileType() == FileType::IL)
            child->GetDocument()->SetFileData(unit->Data);
    }
}

void CWindowManager::RebindUnitDocument(int id)
{
    // The element use shows the same data, so its tab is rebound along with that of the cross
    // reference.
    if (id == UnitId::CrossReference)
        RebindUnitDocument(UnitId::ElementUse);
    CChildFrame* child = FindChildFrameByFileId(id);
    const std::optional<tagFileProp> item = FindItem(id);
    if (!child || !item)
        return;
    // Without a name the tab keeps its earlier binding.
    if (item->Caption.isEmpty()) {
        m_services.prompts.Warn(tr("The program cannot be shown because it has no name."));
        return;
    }
    child->GetDocument()->SetModifiedFlag(true);
    child->Bind(*item);
    // The active tab has not changed, so no activation would publish the variables of the new
    // data.
    PublishLocalVariables();
}

void CWindowManager::RenameProjectItem(int id, const QString& caption)
{
    // An item that is not open needs nothing here, as FindItem fetches the current name when it is
    // opened.
    if (CQLDockablePane* pane = m_panes.FindPaneItem(id))
        pane->setWindowTitle(caption);
    else if (const CChildFrame* child = FindChildFrameByFileId(id))
        child->GetDocument()->SetTitle(caption);
}

void CWindowManager::RenumberProjectItems(const std::map<int, int>& newIds)
{
    // Each document is looked up once, by its old id, so exchanged ids come out right. With {3→4,
    // 4→3} the document 3 becomes 4 and is not looked up again; going through the map entry by
    // entry would give both the same id. Ids that are not in the map stay.
    for (CMDIDocument* document : GetOpenDocuments()) {
        if (const auto moved = newIds.find(document->GetPOUID()); moved != newIds.end())
            document->SetPOUID(moved->second);
    }
    for (CQLDockablePane* pane : m_panes.All()) {
        if (const auto moved = newIds.find(pane->GetFileID()); moved != newIds.end())
            pane->SetFileID(moved->second);
    }
}

void CWindowManager::CommitGridEdit()
{
    if (const CMDIDocument* document = GetActiveDocument()) {
        for (CEditorView* view : document->GetViews())
            view->CommitCellEdit();
    }
}

void CWindowManager::InsertInstructionByName(const QString& text)
{
    if (CMDIDocument* document = GetActiveDocument())
        document->InsertTreeInstruction(text);
}

void CWindowManager::CloseTab(QMdiSubWindow& tab)
{
    if (auto* child = qobject_cast<CChildFrame*>(&tab); child && child->GetDocument()) {
        // A cell still being edited is committed first, so that saving includes it. If
        // SaveActiveDocument returns false, the tab stays open.
        for (CEditorView* view : child->GetDocument()->GetViews())
            view->CommitCellEdit();
        if (child->SaveActiveDocument())
            CloseChildFrame(*child);
    } else if (auto* host = qobject_cast<CDockableChildFrm*>(&tab); host && host->GetPane()) {
        // A pane without an item only goes back to where it was. An item's pane is owned by
        // m_panes and has to be closed there.
        if (host->GetPane()->GetFileID() == CQLDockablePane::NoFileID)
            host->ReturnPane(CDockableChildFrm::Place::AsBefore);
        else
            m_panes.ClosePaneItem(host->GetPane());
        // The tab's destroyed signal leads here too, but only later; until then m_active could
        // name a tab that is gone.
        ActivateRemainingTab();
    }
}

void CWindowManager::CloseAllWindows(bool includeActive)
{
    // Collected before anything is closed, since closing changes the area's list and may delete
    // further tabs, whose pointers then read null.
    std::vector<QPointer<QMdiSubWindow>> closing;
    for (QMdiSubWindow* tab : m_area->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        const auto* child = qobject_cast<CChildFrame*>(tab);
        // The ladder of a chart's element goes with its chart.
        if ((includeActive || tab != m_active) && !(child && IsElementLadder(*child)))
            closing.emplace_back(tab);
    }
    for (QMdiSubWindow* tab : closing) {
        // A document that is not saved keeps its tab, and the loop goes on with the rest.
        if (tab)
            CloseTab(*tab);
    }
}

void CWindowManager::CloseWindow(const CMDIDocument& document)
{
    // Unlike CloseTab, this neither commits cell edits nor saves; a caller who wants that must do
    // it before.
    if (CChildFrame* child = FindChildFrame(document))
        CloseChildFrame(*child);
}

void CWindowManager::CloseProjectItem(int id)
{
    if (const CQLDockablePane* pane = m_panes.FindPaneItem(id)) {
        m_panes.ClosePaneItem(pane);
        ActivateRemainingTab();
    } else if (CChildFrame* child = FindChildFrameByFileId(id)) {
        CloseChildFrame(*child);
    }
}

void CWindowManager::DiscardAllWindows()
{
    m_panes.CloseAllPaneItems();
    // The active one goes last, so that no other is activated on the way.
    for (QMdiSubWindow* tab : m_area->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        // Nothing is saved here. Closing one tab may close another that belongs to it, but frames
        // are deleted later, so the pointers in this list stay valid during the loop.
        if (auto* child = qobject_cast<CChildFrame*>(tab); child && child->GetDocument())
            CloseChildFrame(*child);
    }
    // Needed when the loop closed no document but the panes closed above had the active tab.
    ActivateRemainingTab();
}

void CWindowManager::CloseChildFrame(CChildFrame& child)
{
    // The document is told first, while its frame and views are still complete.
    child.GetDocument()->OnCloseDocument();
    // Cleared before another tab is activated, so that OnMDIActivate does not call the views of
    // the closed document.
    if (m_active == &child)
        m_active = nullptr;
    CDataCenter& dataCenter = m_services.module.GetDataCenter();
    // The data centre must not keep the variables of a closed unit. Those of another unit stay,
    // and the comparison has to come before Release.
    if (dataCenter.GetLVTData() == child.GetLVTData())
        dataCenter.SetLVTData(nullptr);

    // The frame keeps the keyboard for now: left to itself it would wander into another tab and activate that.
    if (child.isAncestorOf(m_frame.focusWidget()))
        m_area->setFocus();
    child.Release();
    m_area->removeSubWindow(&child);
    // Without a parent it would be a window of its own until it is deleted, and could outlive the frame.
    child.setParent(&m_frame);
    // The call may come from the frame's own closeRequested handler, which must return before the
    // frame is deleted.
    child.deleteLater();
    ActivateRemainingTab();
    // After a background tab is closed the active one stays, so no activation would publish its
    // variables again.
    PublishLocalVariables();
}
