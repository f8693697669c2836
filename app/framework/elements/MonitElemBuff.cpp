#include "app/framework/elements/MonitElemBuff.h"

void CMonitElemBuff::GetElements(CSoftAddrMap& map) const
{
    const std::lock_guard guard(m_lock);
    for (const auto& [key, element] : m_elements)
        map.SetAt(key, element);
}

void CMonitElemBuff::SetElements(const CSoftAddrMap& map, bool valuesOnly)
{
    const std::lock_guard guard(m_lock);
    if (!valuesOnly) {
        m_elements = map;
        return;
    }
    for (auto& [key, element] : m_elements) {
        if (const tagSoftAddr* fresh = map.Lookup(key))
            element.Value = fresh->Value;
    }
}
