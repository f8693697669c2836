#pragma once

#include "datamodel/core/Events.h"

/// Counts the events of one kind that are raised while it lives, as a view that listens for them would see them.
template <typename Event>
struct CEventCounter : CRHVEventSlot
{
    CEventCounter() { Connect(); }

    bool OnRHVEvent(const CRHVEvent& event) override
    {
        count += event.Is<Event>() ? 1 : 0;
        return true;
    }

    int count = 0;
};
