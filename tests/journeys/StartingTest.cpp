/*
 * Runs the demo script, the installed program and the address calculator as separate processes and
 * checks them from outside. Their windows are out of the test's reach, so it looks at what they
 * leave behind: settings, /proc entries, installed files and the change of keyboard focus. For the
 * first two, ReadProfile must come before AwaitOpened, because the started program reports an
 * opened project through the recent files in its own settings.
 */
#include "app/shell/plc/PlcConnection.h"
#include "app/shell/project/RecentFiles.h"
#include "platform/Files.h"
#include "platform/Program.h"
#include "tests/journeys/Journey.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QXmlStreamReader>

#include <csignal>

namespace {

/// The ways in which the programs are started as processes of their own.
class Starting : public CJourney
{
protected:
    /// From now on this process reads the settings of another.
    static void ReadProfile(const QString& path)
    {
        // Only QSettings objects created after this call use the new path.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    }

    static void AwaitOpened(const QString& project)
    {
        Await("the project to open", [&project] { return CRecentFiles::List().contains(project); });
    }

    /// Installs the suite into a scratch prefix of the test's folder.
    QDir Install(const QString& name)
    {
        QProcess install;
        // The parent of the program folder serves as the build folder that cmake installs from.
        install.start("cmake", {"--install", ProgramFolder() + "/..", "--prefix", folder.filePath(name)});
        EXPECT_TRUE(install.waitForFinished(-1) && install.exitCode() == 0) << install.readAllStandardError().data();
        return QDir(folder.filePath(name));
    }

    // Works through Linux's /proc, where the process id also names the main thread, so %1 fills
    // both places. A list of "412 413 " gives {412, 413}; an empty one gives a single 0, not an
    // empty vector.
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
    // The first line of output is the sign that the demo's profile folder can be looked up in
    // TMPDIR.
    Await("the demo's greeting", [&demo] { return demo.canReadLine(); });
    const QDir profile(QDir(folder.path()).entryInfoList({"*-demo.*"}, QDir::Dirs).value(0).filePath());
    ReadProfile(profile.path());
    AwaitOpened(profile.filePath("MotorStarter.qlpj"));

    const __CommConfigInfo_struct config = CPlcConnection::ReadCommConfig();
    app.Services().link.SetCommConfig(config);
    ASSERT_TRUE(app.Services().link.ConnectPLC());
    EXPECT_EQ(app.Services().link.GetCommConfig().kind, CommKind::Udp);

    // The ids are collected while the demo runs, since its /proc entry is gone once it has ended.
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
    // Signal 0 delivers nothing and only asks whether the process can be signalled, so a result
    // other than 0 means that the child is gone.
    for (const pid_t child : children)
        EXPECT_NE(::kill(child, 0), 0);
}

TEST_F(Starting, TheInstalledProgramOpensAnInstalledSampleAfterItsFolderHasMoved)
{
    Install("first");
    // After the rename, a path fixed at install time would point into a folder that no longer
    // exists.
    ASSERT_TRUE(QDir(folder.path()).rename("first", "moved"));
    const QDir prefix(folder.filePath("moved"));
    for (const char* file :
         {"bin/FieldProbe", "include/QLMC.h", "lib/libQLMC.so", "share/applications/reradovevuza.desktop"})
        EXPECT_TRUE(prefix.exists(file)) << file;

    const QString sample = prefix.filePath("lib/reradovevuza/Samples/TankLevel.qlpj");
    QProcess program;
    // The program writes its settings under XDG_CONFIG_HOME, and ReadProfile then points this
    // process at the same folder.
    program.start("env", {"XDG_CONFIG_HOME=" + folder.path(), prefix.filePath("bin/RERadovevuza"), sample});
    ReadProfile(folder.path());
    AwaitOpened(sample);
    program.kill();
    program.waitForFinished();
}

/// Each file type with its pattern and its English and Chinese names, as a file dialog shows them.
std::map<QString, QStringList> FileTypesIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::map<QString, QStringList> types;
    QXmlStreamReader xml(&file);
    QString type;
    // readNextStartElement also returns false at each closing tag, so atEnd decides when to stop.
    // Without it the loop would end after the first element's children.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"mime-type")
            type = xml.attributes().value("type").toString();
        else if (xml.name() == u"glob")
            types[type] << xml.attributes().value("pattern").toString();
        else if (xml.name() == u"comment")
            types[type] << xml.readElementText();
    }
    return types;
}

TEST_F(Starting, TheInstallNamesTheFileTypesAndOpensAProjectFromTheDesktop)
{
    const QDir prefix = Install("scratch");
    // The lists follow the order in the file: both comments first, then the pattern, which the
    // check of globs2 takes with back().
    const std::map<QString, QStringList> expected = {
        {"application/x-reradovevuza-project", {"PLC project", "PLC 工程", "*.qlpj"}},
        {"application/x-reradovevuza-chart", {"PLC monitor chart", "PLC 监控图", "*.qmc"}},
        {"application/x-reradovevuza-image-library", {"Visual panel image library", "可视化面板图库", "*.flb"}},
    };
    EXPECT_EQ(FileTypesIn(prefix.filePath("share/mime/packages/reradovevuza.xml")), expected);

    // The desktop reads the types from the database that the install renews.
    const auto text = [&prefix](const char* file) {
        return QString::fromUtf8(ReadWholeFile(prefix.filePath(file), FileBound::Project).value_or(""));
    };
    const QString globs = text("share/mime/globs2");
    for (const auto& [type, names] : expected)
        EXPECT_TRUE(globs.contains(type + ":" + names.back())) << type.toStdString();

    // Splitting into lines makes each check match a whole line, so an Exec line with anything more
    // after %f would fail.
    const QStringList entry = text("share/applications/reradovevuza.desktop").split('\n');
    EXPECT_TRUE(entry.contains("Exec=RERadovevuza %f"));
    EXPECT_TRUE(entry.contains("MimeType=application/x-reradovevuza-project;"));
}

TEST_F(Starting, TheToolsMenuBringsUpTheAddressCalculator)
{
    // Its window takes the keyboard, and it ends with the test's display.
    bool left = false;
    const QObject listener;
    // The listener is declared after the flag and so destroyed first, which ends the connection
    // before the reference to the flag becomes invalid.
    QObject::connect(qApp, &QApplication::applicationStateChanged, &listener, [&left] { left = true; });
    ActionOf(FieldProbe).trigger();
    Await("the other program's window", [&left] { return left; });
}

} // namespace
