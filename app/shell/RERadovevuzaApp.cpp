#include "app/shell/RERadovevuzaApp.h"

#include "app/framework/link/PlcCalls.h"
#include "app/shell/exchange/ExchangeCommands.h"
#include "app/shell/frame/SettingCommands.h"
#include "app/shell/frame/SplashWnd.h"
#include "app/shell/help/AboutDlg.h"
#include "app/shell/units/DLGProFind.h"
#include "comm/link/CommInterface.h"
#include "platform/Termination.h"

#include <QApplication>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

CRERadovevuzaApp::CRERadovevuzaApp()
    : m_services{.state = m_state,
                 .module = m_module,
                 .project = m_session,
                 .windows = m_frame.Windows(),
                 .workspace = m_frame.Workspace(),
                 .monitor = m_plc.Monitor(),
                 .link = m_plc,
                 .environment = m_environment,
                 .tools = m_frame.Tools(),
                 .help = m_help,
                 .prompts = m_prompts,
                 .commands = m_commands,
                 .units = m_units}
{
    RegisterCommands();
    QObject::connect(&m_state, &COperationState::changed, &m_commands, &CCommandRouter::RequestUpdate);
    QObject::connect(&m_frame, &CMainFrame::closing, &m_plc, &CPlcServices::PrepareToClose);
    QObject::connect(&m_plc, &CPlcServices::statusChanged, &m_frame, [this] { ShowPlcStatus(); });
    ShowPlcStatus();
    CCommInterface::SetWaitNotice(
        [this](PlcCommand command) { return m_frame.Status().ShowWait(DescribeWaitFor(command)); });
    m_session.RestartAutoSaveTimer();
    OnTerminationRequest(m_frame, [this](int exitCode) { EndAsTheSystemAsks(exitCode); });
#if QT_CONFIG(sessionmanager)
    // The session may still be cancelled; if it is not, the desktop closes the window and then sends SIGTERM.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &m_frame, [this] { m_session.SaveForTermination(); });
#endif
}

// A session that ends waits a few seconds at most, and nobody may be there to answer. Every loop is told to end first,
// so that the dialog that is up, and any that the writing would bring, gives up at once: what it was asked for is not
// done.
void CRERadovevuzaApp::EndAsTheSystemAsks(int exitCode)
{
    m_endedWith = exitCode;
    QCoreApplication::exit(exitCode);
    m_session.SaveForTermination();
}

// Exiting ends only the loops that run at that moment, such as a dialog's during the start, before the main loop has
// begun.
int CRERadovevuzaApp::Exec()
{
    return m_endedWith ? *m_endedWith : QCoreApplication::exec();
}

CRERadovevuzaApp::~CRERadovevuzaApp()
{
    CCommInterface::SetWaitNotice({});
    CSplashWnd::HideSplash();
    // The editors still call on the services while they close.
    m_frame.Tools().DestroyToolWindows();
    Windows().DiscardAllWindows();
    m_commands.SetActiveTargets({});
}

void CRERadovevuzaApp::RegisterCommands()
{
    CCommandTarget& frame = m_commands.FrameCommands();
    m_session.RegisterCommands(frame);
    QObject::connect(&m_session, &CProjectSession::projectChanged, &m_commands, &CCommandRouter::RequestUpdate);
    m_plc.RegisterCommands(frame);
    m_externalTools.RegisterCommands(frame);
    RegisterSettingCommands(m_services, m_frame, m_session, m_environment);
    RegisterExchangeCommands(m_services, m_frame, m_session, m_units);
    m_registry.findInProject = [this](const QString& text, QWidget* parent) {
        CDLGProFind(m_session, text, parent).exec();
    };

    for (const Command help : {Command::HelpContents, Command::ContextHelp})
        frame.AddCommand(help, [this] { m_help.OnHelp(Windows().GetActiveFileKind()); });
    frame.AddCommand(Command::About, [this] { CAboutDlg(&m_frame).exec(); });
}

void CRERadovevuzaApp::ShowPlcStatus()
{
    const tagPlcStatus& status = m_plc.GetStatus();
    m_frame.Status().SetPlcState(status.state, status.lamp);
    m_frame.Status().SetLinkText(status.link);
}

void CRERadovevuzaApp::InitInstance(const QStringList& arguments)
{
    const tagCommandLine commandLine = tagCommandLine::Parse(arguments);
    m_frame.AddFeatureCommands(m_registry.commands);
    m_frame.ShowRestored();
    CSplashWnd::EnableSplash(commandLine.showSplash);
    CSplashWnd::ShowSplash(&m_frame);
    if (!commandLine.project.isEmpty())
        m_session.OpenProject(commandLine.project);
    else
        m_session.OfferKeptChanges();
}
