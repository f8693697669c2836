#pragma once

#include "app/shell/project/ProjectHost.h"

class CMainFrame;

/// Passes what the project asks for on to the frame's windows and to the link.
class CShellHost : public IProjectHost
{
public:
    /// Does not use the frame yet, so it may still be under construction.
    explicit CShellHost(CMainFrame& frame) : m_frame(frame) {}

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

private:
    CMainFrame& m_frame;
};
