/*
 * Passes the requests of the project and PLC services on to the main frame's windows, workspace,
 * output pane and tools, or to the PLC services. It holds only references to the frame and to
 * those services, and CRERadovevuzaApp constructs both after this object. No method may therefore
 * be called before they exist, nor may the constructor do more than bind them.
 */
#include "app/shell/ShellHost.h"

#include "app/shell/frame/MainFrame.h"
#include "app/shell/plc/PlcServices.h"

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
    m_plc.CloseLinkOfProject();
}

void CShellHost::ForgetPLCPassword()
{
    m_plc.ForgetPLCPassword();
}

CMDIDocument* CShellHost::GetActiveDocument() const
{
    return m_frame.Windows().GetActiveDocument();
}

ViewKind CShellHost::GetActiveFileKind() const
{
    return m_frame.Windows().GetActiveFileKind();
}

ViewKind CShellHost::GetFocusedFileKind() const
{
    return m_frame.Windows().GetFocusedFileKind();
}

QWidget* CShellHost::GetDialogParent()
{
    // A dialog may ask for a password in its turn.
    QWidget* dialog = QApplication::activeModalWidget();
    // The topmost modal dialog has to be the parent, since a new dialog under the frame could end
    // up behind it. The frame serves when no modal dialog is up.
    return dialog ? dialog : &m_frame;
}

void CShellHost::ShowOutputPane()
{
    m_frame.Output().ShowOutputPane(true);
}

void CShellHost::BroadcastMonitorMode(bool monitoring)
{
    for (CMDIDocument* document : GetOpenDocuments())
        document->SetMonitorMode(monitoring);
    // Panes are not in the list of open documents, so they need a pass of their own to follow the
    // mode.
    for (CQLDockablePane* pane : m_frame.Windows().Panes().All())
        pane->SetMonitorMode(monitoring);
}

void CShellHost::ApplyInOutStateToActiveDoc()
{
    m_frame.Tools().ApplyInOutStateToActiveDoc();
}
