/*
 * Connects three commands of the frame to programs outside this one, each looked up anew when its
 * command runs. The calculator and FieldProbe are started detached and outlive the application,
 * while the on-screen keyboard is a child process that ends with this object.
 */
#include "app/shell/frame/ExternalTools.h"

#include "app/services/Prompts.h"
#include "app/services/commands/CommandTarget.h"
#include "platform/Program.h"

#include <QStandardPaths>

namespace {

// Searches the program's own folder and not the PATH; empty when nothing is found.
QString BesideProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name, {ProgramFolder()});
}

QString FirstInstalled(const QStringList& names)
{
    // The order is the order of preference, and the first name found on the PATH wins.
    for (const QString& name : names) {
        if (QString path = QStandardPaths::findExecutable(name); !path.isEmpty())
            return path;
    }
    return {};
}

QString FindCalculator()
{
    const QString own = BesideProgram("calculator");
    return !own.isEmpty() ? own : FirstInstalled({"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"});
}

} // namespace

CExternalTools::~CExternalTools()
{
    // A QProcess must not be destroyed while its program runs, so the keyboard is ended and waited
    // for.
    m_keyboard.kill();
    m_keyboard.waitForFinished();
}

void CExternalTools::RegisterCommands(CCommandTarget& frame)
{
    frame.AddCommand(Command::Calculator,
                     [this] { Start(FindCalculator(), tr("No calculator is installed on this computer.")); });
    frame.AddCommand(Command::FieldProbe, [this] {
        Start(BesideProgram("FieldProbe"), tr("The program FieldProbe is missing from %1.").arg(ProgramFolder()));
    });
    frame.AddCommand(Command::OnScreenKeyboard, [this] { ShowOnScreenKeyboard(); });
}

void CExternalTools::Start(const QString& program, const QString& whenMissing)
{
    if (program.isEmpty())
        m_prompts.Warn(whenMissing);
    else if (!QProcess::startDetached(program, {}))
        m_prompts.Warn(tr("%1 could not be started.").arg(program));
}

void CExternalTools::ShowOnScreenKeyboard()
{
    // Also true while the keyboard is still starting, so repeated commands never start a second
    // one.
    if (m_keyboard.state() != QProcess::NotRunning)
        return;
    const QString program = FirstInstalled({"onboard", "florence", "matchbox-keyboard", "xvkbd"});
    if (program.isEmpty())
        m_prompts.Warn(tr("No on-screen keyboard is installed on this computer."));
    else
        m_keyboard.start(program, {});
}
