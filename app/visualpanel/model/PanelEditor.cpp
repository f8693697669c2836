#include "app/visualpanel/model/PanelEditor.h"

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/VisualPanelCtx.h"

#include <algorithm>
#include <unordered_set>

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
        if (unchosen.erase(object) > 0)
            selection.push_back(object);
    }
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
    if (!m_history.IsGroupOpen())
        return false;
    m_history.AddAction(std::move(action));
    return true;
}

int CPanelEditor::ReserveObjectID()
{
    // While ObjectIDs are kept, the search goes on where the last one ended, so that a paste walks them once.
    int id = m_reservedIds.empty() ? 1 : m_unreservedFrom;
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
    if (m_history.IsGroupOpen()) {
        m_reservedIds.insert(object->GetObjectID());
        m_history.AddAction(std::make_unique<CActionCreate>(*this, std::move(object)));
        return true;
    }
    m_reservedIds.erase(object->GetObjectID());
    if (!m_panel.AddObject(object)) {
        m_unreservedFrom = std::min(m_unreservedFrom, object->GetObjectID());
        return false;
    }
    emit objectsChanged();
    return true;
}

std::unique_ptr<CControl> CPanelEditor::RemoveObject(CControl* object)
{
    if (MaybeRecord(std::make_unique<CActionDestroy>(*this, object)))
        return nullptr;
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
    m_unreservedFrom = std::min(m_unreservedFrom, object->GetObjectID());
    const std::vector<CControl*> selected = m_selection;
    std::erase(m_selection, object);
    if (m_selection.empty() && !m_panel.GetObjects().empty())
        m_selection.push_back(m_panel.GetObjects().back().get());
    if (flags & (ControlFlag::TranslateTarget | ControlFlag::TranslatePath)) {
        for (const auto& other : m_panel.GetObjects())
            other->OnObjectRemoved(object->GetObjectID());
    }
    emit objectsChanged();
    if (m_selection != selected)
        emit selectionChanged();
    return removed;
}

bool CPanelEditor::ChangeObject(CControl* object, const CControl& state)
{
    if (MaybeRecord(
            std::make_unique<CActionChange>(*this, object, state.Clone(object->GetContainer(), object->GetObjectID()))))
        return true;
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

void CPanelEditor::Reorder(const std::vector<CControl*>& order)
{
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
    for (CControl* object : removed)
        RemoveObject(object);
}

bool CPanelEditor::Undo()
{
    if (!m_history.Undo())
        return false;
    emit objectsChanged();
    return true;
}

bool CPanelEditor::Redo()
{
    if (!m_history.Redo())
        return false;
    emit objectsChanged();
    return true;
}
