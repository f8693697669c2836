#pragma once

#include "app/shell/plc/PlcWindows.h"
#include "app/shell/project/ProjectHost.h"

class CMainFrame;
class CPlcServices;

/// Passes what the project and the roads to the PLC ask for on to the frame's windows and to the link.
class CShellHost : public IProjectHost, public IPlcWindows
{
public:
    /// Uses neither yet, so they may still be under construction.
    CShellHost(CMainFrame& frame, CPlcServices& plc) : m_frame(frame), m_plc(plc) {}

    std::vector<CMDIDocument*> GetOpenDocuments() const override;
    void CommitGridEdit() override;
    CMDIDocument* OpenFileById(int id) override;
    void CloseProjectItem(int id) override;
    void RebindUnitDocument(int id) override;
    void RenameProjectItem(int id, const QString& caption) override;
    void RenumberProjectItems(const std::map<int, int>& newIds) override;
    void CloseAllWindows() override;
    void RefreshWorkspace() override;
    void ClearWorkspace() override;
    void CloseLink() override;
    void ForgetPLCPassword() override;

    CMDIDocument* GetActiveDocument() const override;
    ViewKind GetActiveFileKind() const override;
    ViewKind GetFocusedFileKind() const override;
    QWidget* GetDialogParent() override;
    void ShowOutputPane() override;
    void BroadcastMonitorMode(bool monitoring) override;
    void ApplyInOutStateToActiveDoc() override;

private:
    CMainFrame& m_frame;
    CPlcServices& m_plc;
};
