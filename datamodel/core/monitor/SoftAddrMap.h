#pragma once

#include "catalogue/records/Element.h"

#include <map>

/// Elements by key, in the order of their keys. `for (const auto& [key, element] : map)` walks them.
class CSoftAddrMap
{
public:
    /// The type's bit as one character, then the name.
    static QString MakeKey(DataType type, const QString& name) { return QChar(static_cast<int>(type)) + name; }

    /// Files the element under its own key, unless that key is taken.
    bool Add(const tagSoftAddr& element);
    void SetAt(const QString& key, const tagSoftAddr& element) { m_entries[key] = element; }
    tagSoftAddr& operator[](const QString& key) { return m_entries[key]; }
    bool RemoveKey(const QString& key) { return m_entries.erase(key) != 0; }
    void ClearEmptyMap() { m_entries.clear(); }

    const tagSoftAddr* Lookup(const QString& key) const;
    tagSoftAddr* Lookup(const QString& key);
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }

    /// Gives every element the canonical, decimal name that the PLC link uses, and the key of that name.
    void OctToDec();

    bool operator==(const CSoftAddrMap&) const = default;

private:
    std::map<QString, tagSoftAddr> m_entries;
};
