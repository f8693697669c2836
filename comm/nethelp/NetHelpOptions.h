#pragma once

#include "platform/network/Adapters.h"

#include <chrono>
#include <functional>
#include <optional>

/// Where discovery and lookup search. The defaults are the real network; tests point them at the loopback.
struct tagNetHelpOptions
{
    /// Gives nothing when the list cannot be read. Empty stands for the system's list.
    std::function<std::optional<std::vector<tagNetworkAdapter>>()> listAdapters;
    quint16 discoveryPort = 8995;

    /// A dotted address. Empty stands for the setting `LookupServer`, which has no default.
    QString lookupServer;
    quint16 lookupPort = 5033;
    /// The lookup asks from the first free one of 200 ports.
    quint16 firstLocalPort = 22000;
    std::chrono::milliseconds lookupTime{15000};

    /// A further way to cancel besides Escape, asked every 16 ms of a wait.
    std::function<bool()> cancelHook;
};

void SetNetHelpOptions(tagNetHelpOptions options);
