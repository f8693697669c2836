#pragma once

#include "app/framework/elements/ValueCheck.h"
#include "app/services/Online.h"
#include "app/services/Windows.h"
#include "datamodel/core/monitor/SoftAddrMap.h"

/// Forces, writes or releases the elements. Their names are the user's, with X and Y in octal.
void SendElements(IMonitor& monitor, DebugMonitorMode mode, CSoftAddrMap elements);
