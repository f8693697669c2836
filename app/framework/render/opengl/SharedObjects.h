#pragma once

#include <map>
#include <optional>
#include <utility>

namespace CarioOGLLib {

/// Objects that callers share by id. Asking for one equal to an object held gives that object's id and counts one
/// user more; each delete counts one less, and the last user's delete removes it. The ids come from the caller.
template <typename Key, typename Object = Key>
class CSharedObjects
{
public:
    /// The id of an object made from an equal key, with one user more.
    std::optional<int> Share(const Key& key)
    {
        for (auto& [id, entry] : m_entries) {
            if (entry.key == key) {
                ++entry.users;
                return id;
            }
        }
        return std::nullopt;
    }

    void Add(int id, Key key, Object object) { m_entries.emplace(id, tagEntry{std::move(key), std::move(object)}); }

    /// True when that was the last user, and the object is gone.
    bool Release(int id)
    {
        const auto found = m_entries.find(id);
        if (found == m_entries.end() || --found->second.users > 0)
            return false;
        m_entries.erase(found);
        return true;
    }

    bool Contains(int id) const { return m_entries.contains(id); }
    /// Null for an id that names nothing here.
    Object* Find(int id)
    {
        const auto found = m_entries.find(id);
        return found == m_entries.end() ? nullptr : &found->second.object;
    }
    const Object* Find(int id) const { return const_cast<CSharedObjects*>(this)->Find(id); }
    void Clear() { m_entries.clear(); }

private:
    struct tagEntry
    {
        Key key;
        Object object;
        int users = 1;
    };

    std::map<int, tagEntry> m_entries;
};

} // namespace CarioOGLLib
