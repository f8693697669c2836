/*
 * Files elements under type and name, and refiles them when their names change to decimal.
 */
#include "datamodel/core/monitor/SoftAddrMap.h"

#include "datamodel/core/elements/ElemFunctions.h"

bool CSoftAddrMap::Add(const tagSoftAddr& element)
{
    return m_entries.try_emplace(MakeKey(element.Type, element.Name), element).second;
}

const tagSoftAddr* CSoftAddrMap::Lookup(const QString& key) const
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

tagSoftAddr* CSoftAddrMap::Lookup(const QString& key)
{
    return const_cast<tagSoftAddr*>(std::as_const(*this).Lookup(key));
}

void CSoftAddrMap::OctToDec()
{
    // The map is emptied first, so Add refills it while the loop walks the old entries. If two
    // names become equal, the first stays.
    for (auto& [key, element] : std::exchange(m_entries, {})) {
        element.Name = g_fDecimalAddress(element.Name);
        Add(element);
    }
}
