#pragma once

#include "comm/nethelp/NetHelp.h"
#include "comm/nethelp/NetHelpOptions.h"

namespace nethelp {

struct tagLanDevice
{
    QString identifier;
    QString ipAddress;
    QString subnetMask;
    QString gateway;
    quint16 port = 0;
    quint16 mainModule = 0;
    tagNetworkAdapter adapter;
    quint16 localPort = 0;
};

/// Asks on each adapter in turn. `devices` is left alone unless the search ran to its end.
NetHelpResult DiscoverDevices(const std::vector<tagNetworkAdapter>& adapters, std::chrono::milliseconds wait,
                              const tagNetHelpOptions& options, std::vector<tagLanDevice>& devices);

} // namespace nethelp
