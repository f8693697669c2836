#pragma once

#include "datamodel/core/monitor/SoftAddrMap.h"

#include <mutex>

/// Watched elements with their values, for any thread.
class CMonitElemBuff
{
public:
    /// Adds copies to the map.
    void GetElements(CSoftAddrMap& map) const;
    /// Replaces the content; or, with `valuesOnly`, takes the values of the elements that it holds already.
    void SetElements(const CSoftAddrMap& map, bool valuesOnly);
    void RemoveAll() { SetElements({}, false); }

private:
    mutable std::mutex m_lock;
    CSoftAddrMap m_elements;
};
