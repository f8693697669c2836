#pragma once

// Points the product's link, discovery and lookup at a simulated PLC.

#include "comm/link/CommConfig.h"
#include "comm/nethelp/NetHelpOptions.h"
#include "tests/simulator/SimulatedPlc.h"

__CommConfigInfo_struct UdpConfigFor(const CSimulatedPlc& plc);

/// Makes the PLC's pseudo-terminal that COM port of this process, and gives the line settings that the PLC has now.
__CommConfigInfo_struct SerialConfigFor(CSimulatedPlc& plc, quint32 comPort = 9);

/// For SetNetHelpOptions: one adapter on the loopback, on which only this PLC is found and looked up.
tagNetHelpOptions NetHelpOptionsFor(const CSimulatedPlc& plc);

/// Starts the library and opens the link; shuts it down again at the end. Throws when the link does not open.
class COpenLink
{
public:
    explicit COpenLink(const __CommConfigInfo_struct& config);
    ~COpenLink();
    COpenLink(const COpenLink&) = delete;
    COpenLink& operator=(const COpenLink&) = delete;
};
