/*
 * Plays panel edits forwards and backwards through IPanelEdits. Adding and removing pass ownership
 * of the object between panel and action; changing and moving trade the shown state for the kept
 * one on each call.
 */
#include "app/visualpanel/model/PanelActions.h"

#include "app/visualpanel/model/Control.h"

CActionPresence::CActionPresence(IPanelEdits& panel, CControl* object) : m_panel(panel), m_object(object) {}

// m_object is declared before m_owned, so the address is read before the pointer is moved from.
CActionPresence::CActionPresence(IPanelEdits& panel, std::unique_ptr<CControl> owned)
    : m_panel(panel), m_object(owned.get()), m_owned(std::move(owned))
{}

CActionPresence::~CActionPresence() = default;

bool CActionPresence::Add()
{
    // With nothing held, the object is already on the panel, which counts as done.
    return !m_owned || m_panel.AddObject(m_owned);
}

bool CActionPresence::Remove()
{
    if (!m_owned)
        m_owned = m_panel.RemoveObject(m_object);
    return m_owned != nullptr;
}

CActionCreate::CActionCreate(IPanelEdits& panel, std::unique_ptr<CControl> object)
    : CActionPresence(panel, std::move(object))
{}

CActionChange::CActionChange(IPanelEdits& panel, CControl* object, std::unique_ptr<CControl> other)
    : CActionSwap(panel, object), m_other(std::move(other))
{}

CActionChange::~CActionChange() = default;

bool CActionChange::Swap()
{
    // Cloned before ChangeObject overwrites the object, and stored only on success, so a failed
    // swap keeps m_other.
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
