#pragma once

#include "comm/link/CommConfig.h"

#include <chrono>
#include <vector>

/// A PLC that answered a broadcast.
struct tagLanPlc
{
    /// Empty for a model that the catalogue does not know.
    QString model;
    QString serialNumber;
    __PLC_NetworkInfo_struct network;
    /// On which it answered.
    QString localAddress;
    quint16 localPort = 0;

    /// How to reach it.
    __CommConfigInfo_struct Config(quint32 timeoutMs) const;
};

/// Listens until the networks have been quiet for that long.
std::vector<tagLanPlc> DiscoverPlcs(std::chrono::milliseconds wait);

/// A short search, for the lists; it leaves out unknown models.
std::vector<tagLanPlc> DiscoverKnownPlcs();
