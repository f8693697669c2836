#pragma once

#include "app/services/Online.h"
#include "app/services/Windows.h"
#include "datamodel/core/monitor/SoftAddrMap.h"

/// The two values of a BOOL element, as they are shown and sent.
inline const QString BitOn = QStringLiteral("ON");
inline const QString BitOff = QStringLiteral("OFF");

/// Forces, writes or releases the elements. Their names are the user's, with X and Y in octal.
void SendElements(IMonitor& monitor, DebugMonitorMode mode, CSoftAddrMap elements);
