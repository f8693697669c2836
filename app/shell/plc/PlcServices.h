#pragma once

#include "app/services/commands/CommandTarget.h"
#include "app/shell/monitor/MonitorService.h"
#include "app/shell/plc/BuildController.h"
#include "app/shell/plc/PlcAccess.h"
#include "app/shell/plc/PlcConnection.h"
#include "app/shell/plc/PlcControl.h"
#include "app/shell/plc/PlcStatus.h"
#include "app/shell/plc/TransferController.h"

/// Owns everything that talks to a PLC or to the compiler, and gives it its commands.
class CPlcServices : public QObject, public IPlcLink
{
    Q_OBJECT

public:
    /// The state and the module context must exist, and the settings have their defaults. The rest of the context is
    /// not used before the event loop runs. Starting and ending the link library is the application's.
    explicit CPlcServices(const tagPlcContext& context);

    IMonitor& Monitor() { return m_monitor; }

    /// The PLC menu, the conversions, and those of the Debug menu that need no editor.
    void RegisterCommands(CCommandTarget& commands);

    const tagPlcStatus& GetStatus() const { return m_status; }

    /// For the close sequence: stops monitoring and takes the PLC out of online edit.
    void PrepareToClose();
    /// For a project that closes; says first which elements stay forced in the PLC.
    void CloseLinkOfProject();
    void ForgetPLCPassword() { m_access.SetPLCPassword({}); }

    bool ConnectPLC() override { return m_connection.ConnectPLC(); }
    __CommConfigInfo_struct GetCommConfig() const override { return m_connection.GetCommConfig(); }
    void SetCommConfig(const __CommConfigInfo_struct& config) override { m_connection.SetCommConfig(config); }
    void SaveCommConfig() override { m_connection.SaveCommConfig(); }
    bool VerifyPLCPassword() override { return m_access.VerifyPLCPassword(); }
    std::optional<QString> GetUploadPassword() const override;
    void RememberUploadPassword(const QString& password) override;
    __EnumCommResult WriteElementEdge(const __PLC_WriteElementEdge_In_struct& request) override;
    __EnumCommResult ReadWatchElements(const std::vector<__PLC_Element_struct>& elements,
                                       __PLC_ReadWatchElements_Out_struct& reply) override;
    void ReportCommResult(__EnumCommResult result, const QString& operation, const QStringList& details = {}) override;

signals:
    void statusChanged();

private:
    using Rule = CCommandTarget::Rule;

    void Add(CCommandTarget& commands, Command command, std::function<void()> run, Rule enabled = {},
             Rule checked = {});
    void AddBuildCommands(CCommandTarget& commands);
    void AddTransferCommands(CCommandTarget& commands);
    void AddControlCommands(CCommandTarget& commands);
    void AddDialogCommands(CCommandTarget& commands);
    void AddDebugCommands(CCommandTarget& commands);
    bool CanBuild() const;

    void UpdateStatusPanes();
    void OnCompileProject();
    void OnDownloadFile();
    void OnMonitor();
    void OnPLCInfo();
    void OnPLCClock();
    void OnReadWriteRegisters();

    const tagPlcContext m_context;
    CPlcConnection m_connection;
    CPlcAccess m_access;
    CMonitorService m_monitor;
    CPlcControl m_control;
    CBuildController m_build;
    CTransferController m_transfer;
    tagPlcStatus m_status;
    QTimer m_statusTimer;
};
