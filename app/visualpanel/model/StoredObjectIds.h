#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>

class CControl;

/// Objects read from a document or from the clipboard refer to each other by the ObjectIDs that they were stored
/// with, each meaning the first object stored under it. Where that object takes another ObjectID as it joins the
/// panel, the references to it follow it once every object is read.
class CStoredObjectIds
{
public:
    /// The object stored under `storedId` (-1 when it had none) now has `objectId`.
    void Note(int storedId, int objectId);
    /// Turns the references of the objects to the ObjectIDs that their objects took.
    void Follow(std::span<const std::unique_ptr<CControl>> objects) const;

private:
    std::set<int> m_stored;
    /// Stored ObjectIDs to those taken.
    std::map<int, int> m_renumbered;
};
