/*
 * Carries out the undoable panel edits. Create and destroy pass ownership of the object between
 * action and panel, so the raw pointer stays valid while the object is off the panel. Change and
 * move use one swap for both directions, each run storing what it replaced.
 */
#include "app/visualpanel/window/PanelActions.h"

#include "app/visualpanel/model/Control.h"

CActionCreate::CActionCreate(IPanelEdits& panel, std::unique_ptr<CControl> object)
    : m_panel(panel), m_object(object.get()), m_owned(std::move(object))
{}

CActionCreate::~CActionCreate() = default;

bool CActionCreate::Redo()
{
    if (m_owned && !m_panel.AddObject(m_owned))
        return false;
    return true;
}

bool CActionCreate::Undo()
{
    if (!m_owned)
        m_owned = m_panel.RemoveObject(m_object);
    return m_owned != nullptr;
}

CActionDestroy::~CActionDestroy() = default;

bool CActionDestroy::Redo()
{
    if (!m_owned)
        m_owned = m_panel.RemoveObject(m_object);
    return m_owned != nullptr;
}

bool CActionDestroy::Undo()
{
    return !m_owned || m_panel.AddObject(m_owned);
}

CActionChange::CActionChange(IPanelEdits& panel, CControl* object, std::unique_ptr<CControl> other)
    : m_panel(panel), m_object(object), m_other(std::move(other))
{}

CActionChange::~CActionChange() = default;

bool CActionChange::Swap()
{
    // The copy must be taken before ChangeObject overwrites the settings, and it replaces the
    // stored state only on success, so a refused change leaves the action as it was.
    std::unique_ptr<CControl> shown = m_object->Clone(m_object->GetContainer(), m_object->GetObjectID());
    if (!m_panel.ChangeObject(m_object, *m_other))
        return false;
    m_other = std::move(shown);
    return true;
}

bool CActionMove::Swap()
{
    const tagRect shown = m_object->GetRect(false);
    if (!m_panel.MoveObject(m_object, m_other))
        return false;
    m_other = shown;
    return true;
}
