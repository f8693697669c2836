#include "app/shell/ShellHost.h"

#include "app/shell/frame/MainFrame.h"
#include "comm/link/CommInterface.h"

std::vector<CMDIDocument*> CShellHost::GetOpenDocuments() const
{
    return m_frame.Windows().GetOpenDocuments();
}

void CShellHost::CommitGridEdit()
{
    m_frame.Windows().CommitGridEdit();
}

CMDIDocument* CShellHost::OpenFileById(int id)
{
    return m_frame.Windows().OpenFileById(id);
}

void CShellHost::CloseProjectItem(int id)
{
    m_frame.Windows().CloseProjectItem(id);
}

void CShellHost::RebindUnitDocument(int id)
{
    m_frame.Windows().RebindUnitDocument(id);
}

void CShellHost::RenameProjectItem(int id, const QString& caption)
{
    m_frame.Windows().RenameProjectItem(id, caption);
}

void CShellHost::RenumberProjectItems(const std::map<int, int>& newIds)
{
    m_frame.Windows().RenumberProjectItems(newIds);
}

void CShellHost::CloseAllWindows()
{
    m_frame.Windows().DiscardAllWindows();
}

void CShellHost::RefreshWorkspace()
{
    m_frame.Workspace().RefreshProjectTree();
}

void CShellHost::ClearWorkspace()
{
    m_frame.Workspace().ClearTree();
}

void CShellHost::CloseLink()
{
    CCommInterface::OpenCommumicator(false);
}

void CShellHost::ForgetPLCPassword() {}
