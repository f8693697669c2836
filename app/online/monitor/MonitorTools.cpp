/*
 * Plugs the monitoring tools into the editor registry as functions that build a pane or run a
 * modal dialog when called. Nothing is opened during registration.
 */
#include "app/online/monitor/MonitorTools.h"

#include "app/framework/documents/EditorRegistry.h"
#include "app/online/monitor/MonitorCommands.h"
#include "app/online/monitor/force/DlgDebugMon.h"
#include "app/online/monitor/plc/DlgPLCInfo.h"
#include "app/online/monitor/plc/DlgRealTimeSet.h"
#include "app/online/monitor/registers/ReadWriteDElementsDlg.h"
#include "app/online/monitor/table/MonitTablePane.h"

#include <bit>

void AddMonitorToolHelpPages(CFeatureHelp& help)
{
    help.AddPages({{HelpContext::MonitorTable, "monitor-table.md"}});
    help.AddViewPage(ViewKind::ElementMonitor, HelpContext::MonitorTable);
}

void RegisterMonitorTools(CEditorRegistry& registry, const tagServices& services)
{
    AddMonitorTableCommands(registry.commands);
    AddMonitorToolHelpPages(registry.help);
    // This function and others below keep a reference to the services, not a copy, so the services
    // must live as long as the registry may call them.
    registry.panes[FileType::ElementMonitor] = [&services](const tagFileProp& item) {
        return std::make_unique<CMonitTablePane>(item.id, item.Data, services);
    };
    registry.debugMonitor = [&services](DebugMonitorMode mode, const std::vector<tagSoftAddr>& elements,
                                        QWidget* parent) { CDlgDebugMon(mode, elements, services, parent).exec(); };

    registry.online.plcInformation = [](const __PLC_ReadInfo_Out_struct& information, QWidget* parent) {
        // Reads the answer's bytes as another struct. std::bit_cast compiles only while both types
        // have the same size and are trivially copyable, so a change to one must be matched in the
        // other.
        CDlgPLCInfo(std::bit_cast<tagPLCInfo>(information), parent).exec();
    };
    registry.online.plcClock = [&services](const __PLC_ReadClock_Out_struct& clock, QWidget* parent) {
        CDlgRealTimeSet(clock, services.link, parent).exec();
    };
    registry.online.readWriteRegisters = [&services](QWidget* parent) {
        CReadWriteDElementsDlg(services.module.GetDataCenter(), parent).exec();
    };
}
