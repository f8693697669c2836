/*
 * Keeps the selection and carries out the panel's edits, which pass through the same methods
 * twice. While a history group is open, an edit only records an action; when the history plays
 * that action, it calls the method again with no group open, and the panel changes. BeginStep and
 * EndStep bracket a run of edits and may nest. The maps and flags between them gather removals,
 * additions and what is left of the selection, which the outermost EndStep settles and announces.
 */
#include "app/visualpanel/model/PanelEditor.h"

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/VisualPanelCtx.h"

#include <QScopeGuard>

#include <algorithm>

CPanelEditor::CPanelEditor(CVisualPanelCtx& panel) : m_panel(panel)
{
    m_history.SetStepBracket([this] { BeginStep(); }, [this] { EndStep(); });
}

bool CPanelEditor::IsSelected(const CControl* object) const
{
    return std::ranges::find(m_selection, object) != m_selection.end();
}

void CPanelEditor::Select(std::vector<CControl*> objects)
{
    // By address alone: an object that is not on the panel may be gone.
    std::unordered_set<const CControl*> unchosen;
    for (const auto& object : m_panel.GetObjects())
        unchosen.insert(object.get());
    std::vector<CControl*> selection;
    for (CControl* object : objects) {
        // A second mention of the same object finds nothing left to erase, so duplicates drop out
        // as well.
        if (unchosen.erase(object) > 0)
            selection.push_back(object);
    }
    // Order counts: the same objects chosen in another order are a new selection, as
    // AlignSelection takes its reference from the last.
    if (selection == m_selection)
        return;
    m_selection = std::move(selection);
    emit selectionChanged();
}

void CPanelEditor::SelectAll()
{
    std::vector<CControl*> all;
    for (const auto& object : m_panel.GetObjects())
        all.push_back(object.get());
    Select(std::move(all));
}

tagRect CPanelEditor::GetSelectionBounds() const
{
    tagRect bounds;
    for (const CControl* object : m_selection)
        bounds = bounds.United(object->GetRect(true));
    return bounds;
}

bool CPanelEditor::MaybeRecord(std::unique_ptr<CActionBase> action)
{
    // Callers build the action before this test, so with no group open it is simply dropped.
    if (!m_history.IsGroupOpen())
        return false;
    m_history.AddAction(std::move(action));
    return true;
}

int CPanelEditor::ReserveObjectID()
{
    // While ObjectIDs are kept, the search goes on where the last one ended, so that a paste walks them once.
    int id = m_reservedIds.empty() ? 1 : m_unreservedFrom;
    // With 1, 2 and 4 on the panel and a group open, the first call gives 3 and keeps it, and the
    // next skips 4 and gives 5. Without a group nothing is kept, and 3 comes again until an object
    // takes it.
    while (id <= CVisualPanelCtx::LargestObjectID && (m_panel.HasObjectID(id) || m_reservedIds.contains(id)))
        ++id;
    if (id > CVisualPanelCtx::LargestObjectID)
        return -1;
    m_unreservedFrom = id;
    if (m_history.IsGroupOpen()) {
        m_reservedIds.insert(id);
        ++m_unreservedFrom;
    }
    return id;
}

bool CPanelEditor::AddObject(std::unique_ptr<CControl>& object)
{
    // MaybeRecord does not fit here: building the action would take the object from the caller
    // even with no group open.
    if (m_history.IsGroupOpen()) {
        m_reservedIds.insert(object->GetObjectID());
        m_history.AddAction(std::make_unique<CActionCreate>(*this, std::move(object)));
        return true;
    }
    m_reservedIds.erase(object->GetObjectID());
    // The topmost object that the selection became is no longer topmost once another comes.
    if (m_topmostSelected) {
        CControl* topmost = m_panel.GetTopmost();
        m_selection = {topmost};
        m_selectedLeft = {topmost};
        m_topmostSelected = false;
    }
    CControl* added = object.get();
    if (!m_panel.AddObject(object)) {
        // The refused ObjectID is now neither taken nor kept, so the next search must start no
        // higher than it.
        m_unreservedFrom = std::min(m_unreservedFrom, object->GetObjectID());
        return false;
    }
    if (m_stepDepth > 0)
        m_addedAt[added] = ++m_stepEdits;
    emit objectsChanged();
    return true;
}

std::unique_ptr<CControl> CPanelEditor::RemoveObject(CControl* object)
{
    if (MaybeRecord(std::make_unique<CActionDestroy>(*this, object)))
        return nullptr;
    BeginStep();
    const auto endStep = qScopeGuard([this] { EndStep(); });
    const ControlFlags flags = object->GetFlags();
    object->ReleaseResources();
    if (m_panel.focusObject == object) {
        object->LoseFocus();
        m_panel.focusObject = nullptr;
    }
    if (m_panel.hoverObject == object) {
        object->LeaveHover();
        m_panel.hoverObject = nullptr;
    }
    std::unique_ptr<CControl> removed = m_panel.RemoveObject(object);
    if (!removed)
        return nullptr;
    // The object will be off the panel when EndStep tells the rest, so it hears of earlier
    // removals now, before its own is noted.
    TellRemovals(*object);
    m_unreservedFrom = std::min(m_unreservedFrom, object->GetObjectID());
    const std::size_t removedAt = ++m_stepEdits;
    if (flags & (ControlFlag::TranslateTarget | ControlFlag::TranslatePath))
        m_removedAt[object->GetObjectID()] = removedAt;
    m_addedAt.erase(object);
    if (!m_selectionFollowed) {
        m_selectionFollowed = true;
        m_selectedLeft = {m_selection.begin(), m_selection.end()};
    }
    m_selectedLeft.erase(object);
    // Tested again at each further removal, so the flag stays set only while the panel has an
    // object for EndStep to pick.
    if (m_topmostSelected || m_selectedLeft.empty())
        m_topmostSelected = m_panel.GetObjectCount() > 0;
    NoteObjectsChanged();
    return removed;
}

bool CPanelEditor::ChangeObject(CControl* object, const CControl& state)
{
    if (MaybeRecord(
            std::make_unique<CActionChange>(*this, object, state.Clone(object->GetContainer(), object->GetObjectID()))))
        return true;
    // What it referred to before is replaced; only later removals concern the new settings.
    TellRemovals(*object);
    if (m_stepDepth > 0)
        m_addedAt[object] = ++m_stepEdits;
    object->Assign(state);
    object->SetBoundingBox(object->GetRect(false), true);
    emit objectsChanged();
    return true;
}

bool CPanelEditor::MoveObject(CControl* object, const tagRect& rect)
{
    if (MaybeRecord(std::make_unique<CActionMove>(*this, object, rect)))
        return true;
    object->SetBoundingBox(rect, true);
    object->ReleaseResources();
    emit objectsChanged();
    return true;
}

void CPanelEditor::BeginStep()
{
    // RemoveObject opens a step inside that of Undo or Redo, so only the outermost call takes the
    // snapshot.
    if (m_stepDepth++ > 0)
        return;
    m_panel.BeginRemovalPass();
    m_selectionBefore = m_selection;
}

void CPanelEditor::EndStep()
{
    if (--m_stepDepth > 0)
        return;
    m_panel.EndRemovalPass();
    if (!m_removedAt.empty()) {
        for (const std::unique_ptr<CControl>& object : m_panel.GetObjects())
            TellRemovals(*object);
    }
    if (m_topmostSelected)
        m_selection = {m_panel.GetObjects().back().get()};
    else if (m_selectionFollowed)
        std::erase_if(m_selection, [this](const CControl* object) { return !m_selectedLeft.contains(object); });
    // The step's state is cleared before the signals go out, so a slot that starts another edit
    // finds a fresh step.
    m_removedAt.clear();
    m_addedAt.clear();
    m_selectedLeft.clear();
    m_selectionFollowed = m_topmostSelected = false;
    m_stepEdits = 0;
    const bool selectionChanged = m_selection != std::exchange(m_selectionBefore, {});
    if (std::exchange(m_objectsChanged, false))
        emit objectsChanged();
    if (selectionChanged)
        emit this->selectionChanged();
}

void CPanelEditor::NoteObjectsChanged()
{
    if (m_stepDepth > 0)
        m_objectsChanged = true;
    else
        emit objectsChanged();
}

void CPanelEditor::TellRemovals(CControl& object) const
{
    if (m_removedAt.empty())
        return;
    const auto added = m_addedAt.find(&object);
    // Edits are numbered: with ObjectID 7 removed at edit 2, an object added at edit 3 does not
    // hear of it, while one on the panel since before the step has 0 and does.
    const std::size_t since = added == m_addedAt.end() ? 0 : added->second;
    object.OnObjectsRemoved([this, since](int objectId) {
        const auto removed = m_removedAt.find(objectId);
        return removed != m_removedAt.end() && removed->second > since;
    });
}

void CPanelEditor::Reorder(const std::vector<CControl*>& order)
{
    // Works on the panel directly, so no action is recorded and the selection stays. Focus and
    // hover are saved and put back because their objects leave the panel for a moment.
    CControl* focus = m_panel.focusObject;
    CControl* hover = m_panel.hoverObject;
    std::vector<std::unique_ptr<CControl>> taken;
    for (CControl* object : order)
        taken.push_back(m_panel.RemoveObject(object));
    for (std::unique_ptr<CControl>& object : taken)
        m_panel.AddObject(object);
    m_panel.focusObject = focus;
    m_panel.hoverObject = hover;
    emit objectsChanged();
}

void CPanelEditor::DeleteSelection()
{
    const std::vector<CControl*> removed = m_selection;
    CActionTransaction transaction = BeginTransaction();
    if (!transaction.IsOpen())
        return;
    // Inside the transaction this only records, so the null results are no failure; the objects go
    // when it commits.
    for (CControl* object : removed)
        RemoveObject(object);
}

bool CPanelEditor::Undo()
{
    BeginStep();
    const auto endStep = qScopeGuard([this] { EndStep(); });
    if (!m_history.Undo())
        return false;
    // Set before the guard runs, so EndStep announces the step whatever its edits noted.
    m_objectsChanged = true;
    return true;
}

bool CPanelEditor::Redo()
{
    BeginStep();
    const auto endStep = qScopeGuard([this] { EndStep(); });
    // When there is nothing to redo, the guard still closes the step, which keeps m_stepDepth
    // balanced.
    if (!m_history.Redo())
        return false;
    m_objectsChanged = true;
    return true;
}
