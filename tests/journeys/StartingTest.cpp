#include "app/shell/plc/PlcConnection.h"
#include "app/shell/project/RecentFiles.h"
#include "platform/Program.h"
#include "tests/journeys/Journey.h"

#include <QDir>
#include <QProcess>
#include <QSettings>

#include <csignal>

namespace {

/// The ways in which the programs are started as processes of their own.
class Starting : public CJourney
{
protected:
    /// From now on this process reads the settings of another.
    static void ReadProfile(const QString& path)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    }

    static void AwaitOpened(const QString& project)
    {
        Await("the project to open", [&project] { return CRecentFiles::List().contains(project); });
    }

    static std::vector<pid_t> ChildrenOf(const QProcess& process)
    {
        QFile list(QString("/proc/%1/task/%1/children").arg(process.processId()));
        EXPECT_TRUE(list.open(QIODevice::ReadOnly));
        std::vector<pid_t> children;
        for (const QByteArray& child : list.readAll().simplified().split(' '))
            children.push_back(child.toInt());
        return children;
    }
};

TEST_F(Starting, TheDemoLeadsToItsSimulatorAndLeavesNothingBehind)
{
    QProcess demo;
    demo.start("env", {"TMPDIR=" + folder.path(), SourcePath("scripts/demo"), ProgramFolder()});
    Await("the demo's greeting", [&demo] { return demo.canReadLine(); });
    const QDir profile(QDir(folder.path()).entryInfoList({"*-demo.*"}, QDir::Dirs).value(0).filePath());
    ReadProfile(profile.path());
    AwaitOpened(profile.filePath("MotorStarter.qlpj"));

    const __CommConfigInfo_struct config = CPlcConnection::ReadCommConfig();
    app.Services().link.SetCommConfig(config);
    ASSERT_TRUE(app.Services().link.ConnectPLC());
    EXPECT_EQ(app.Services().link.GetCommConfig().kind, CommKind::Udp);

    const std::vector<pid_t> children = ChildrenOf(demo);
    ASSERT_EQ(children.size(), 2U);
    const auto isProgram = [](pid_t id) {
        return QFile::symLinkTarget(QString("/proc/%1/exe").arg(id)).endsWith(ProductName);
    };
    const auto program = std::ranges::find_if(children, isProgram);
    ASSERT_NE(program, children.end());
    ::kill(*program, SIGTERM);
    ASSERT_TRUE(demo.waitForFinished());
    EXPECT_FALSE(profile.exists());
    for (const pid_t child : children)
        EXPECT_NE(::kill(child, 0), 0);
}

TEST_F(Starting, TheInstalledProgramOpensAnInstalledSampleAfterItsFolderHasMoved)
{
    QProcess install;
    install.start("cmake", {"--install", ProgramFolder() + "/..", "--prefix", folder.filePath("first")});
    ASSERT_TRUE(install.waitForFinished(-1) && install.exitCode() == 0) << install.readAllStandardError().data();
    ASSERT_TRUE(QDir(folder.path()).rename("first", "moved"));
    const QDir prefix(folder.filePath("moved"));
    for (const char* file :
         {"bin/FieldProbe", "include/QLMC.h", "lib/libQLMC.so", "share/applications/reradovevuza.desktop"})
        EXPECT_TRUE(prefix.exists(file)) << file;

    const QString sample = prefix.filePath("lib/reradovevuza/Samples/TankLevel.qlpj");
    QProcess program;
    program.start("env", {"XDG_CONFIG_HOME=" + folder.path(), prefix.filePath("bin/RERadovevuza"), sample});
    ReadProfile(folder.path());
    AwaitOpened(sample);
    program.kill();
    program.waitForFinished();
}

TEST_F(Starting, TheToolsMenuBringsUpTheAddressCalculator)
{
    // Its window takes the keyboard, and it ends with the test's display.
    bool left = false;
    const QObject listener;
    QObject::connect(qApp, &QApplication::applicationStateChanged, &listener, [&left] { left = true; });
    ActionOf(FieldProbe).trigger();
    Await("the other program's window", [&left] { return left; });
}

} // namespace
