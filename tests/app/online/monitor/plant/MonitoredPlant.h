#pragma once

#include "app/online/monitor/table/MonitTablePane.h"
#include "app/shell/RERadovevuzaApp.h"
#include "tests/simulator/link/SimulatedLink.h"

#include <QTemporaryDir>

/// The whole program, set to reach a simulated PLC over UDP.
class CMonitoredPlant
{
public:
    /// As it starts, without a project.
    CMonitoredPlant();
    /// With a project open that has this main program, as for FillLadder. Throws when the project cannot be made.
    explicit CMonitoredPlant(const QStringList& ladder);

    CMDIDocument& OpenLadder();
    CMonitTablePane& OpenTable();
    bool Execute(Command command) { return app.Services().commands.Execute(command); }

    CSimulatedPlc plc;
    QTemporaryDir folder;
    CRERadovevuzaApp app;
};
