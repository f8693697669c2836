#include "app/online/monitor/force/PlcRequests.h"

#include "app/framework/elements/SoftAddrConversion.h"

void SendElements(IMonitor& monitor, DebugMonitorMode mode, CSoftAddrMap elements)
{
    elements.OctToDec();
    __PLC_WriteElements_In_struct request;
    g_fSoftAddrMapToWriteVectors(elements, request.elements, request.values);
    if (mode == DebugMonitorMode::Force)
        monitor.ForceElements(request);
    else if (mode == DebugMonitorMode::Write)
        monitor.WriteElements(request);
    else if (mode == DebugMonitorMode::Free)
        monitor.FreeForcedElements({.elements = request.elements});
}
