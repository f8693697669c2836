/*
 * Manages the states of an image, keeping each state's id equal to its key in the map, and builds
 * the full name that panels use.
 */
#include "datamodel/core/panel/VisualPanelImageInfo.h"

#include "datamodel/core/panel/MapKeys.h"
#include "datamodel/core/panel/VisualPanelImageLib.h"

// The id, MIME type and transparency settings stay as they are.
void CVisualPanelImageState::Clear()
{
    SizeImage = {0, 0};
    PixelFormat = 0;
    ImageFlags = 0;
    StreamData.clear();
}

CVisualPanelImageInfo& CVisualPanelImageInfo::operator=(const CVisualPanelImageInfo& other)
{
    Name = other.Name;
    m_index = other.m_index;
    m_states = other.m_states;
    return *this;
}

QString CVisualPanelImageInfo::GetFullName() const
{
    // Without a library the kind is "User" and the middle part is empty.
    const QString kind = m_library && m_library->IsSystem() ? "System" : "User";
    return QStringList{kind, m_library ? m_library->Name : QString(), QString::number(m_index)}.join('\\');
}

CVisualPanelImageState* CVisualPanelImageInfo::GetState(int id)
{
    return FindMapped(m_states, id);
}

const CVisualPanelImageState* CVisualPanelImageInfo::GetState(int id) const
{
    return FindMapped(m_states, id);
}

CVisualPanelImageState* CVisualPanelImageInfo::AddState(int id)
{
    // Assigning to an existing entry resets it in place, so pointers to it then see the empty
    // state.
    return &(m_states[id] = {.id = id});
}

bool CVisualPanelImageInfo::ChangeStateID(int oldId, int newId)
{
    CVisualPanelImageState* const state = ChangeKey(m_states, oldId, newId);
    if (state)
        state->id = newId;
    return state != nullptr;
}
