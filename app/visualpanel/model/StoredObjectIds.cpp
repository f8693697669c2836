/*
 * Notes which stored ObjectIDs changed while objects are read, then passes the changes to the
 * objects.
 */
#include "app/visualpanel/model/StoredObjectIds.h"

#include "app/visualpanel/model/Control.h"

void CStoredObjectIds::Note(int storedId, int objectId)
{
    // The insert comes before the comparison, so a first object that kept its ObjectID still
    // claims it.
    if (storedId != -1 && m_stored.insert(storedId).second && storedId != objectId)
        m_renumbered.emplace(storedId, objectId);
}

void CStoredObjectIds::Follow(std::span<const std::unique_ptr<CControl>> objects) const
{
    if (m_renumbered.empty())
        return;
    for (const std::unique_ptr<CControl>& object : objects)
        object->OnObjectsRenumbered(m_renumbered);
}
