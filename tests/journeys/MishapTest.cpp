#include "app/online/transfer/DlgProgress.h"
#include "app/shell/project/dialogs/DlgChooseBackupFile.h"
#include "tests/journeys/Journey.h"

#include <QDir>

#include <csignal>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Mishap : public CJourney
{
protected:
    /// Saves one rung, types another, lets the auto-save come early, types a third and is killed.
    void WorkUntilKilled(const QString& project)
    {
        OpenProjectFile(project);
        Type("LD X0\nOUT Y0\n");
        Press("Ctrl+S");
        ClickLadderCell({1, 0});
        Type("LD X1\nOUT Y1\n");

        QTimer& autoSave = *app.Session().findChild<QTimer*>();
        ASSERT_TRUE(autoSave.isActive());
        autoSave.setSingleShot(true);
        autoSave.start(0);
        Await("the auto-save", [&autoSave] { return !autoSave.isActive(); });
        ClickLadderCell({2, 0});
        Type("LD X2\nOUT Y2\n");
        std::raise(SIGKILL);
    }
};

TEST_F(Mishap, AutoSavedWorkSurvivesAKill)
{
    // The second process runs this test too. It gets the project from the first, and its litter goes with the folder.
    constexpr char ProjectVariable[] = "RER_KILLED_PROJECT";
    const QByteArray temporaryFolder = QFile::encodeName(QDir::tempPath());
    if (!qEnvironmentVariableIsSet(ProjectVariable)) {
        CreateProject("Press", "Ladder");
        Choose(CloseProject);
        qputenv(ProjectVariable, QFile::encodeName(folder.filePath("Press.qlpj")));
        qputenv("TMPDIR", QFile::encodeName(folder.path()));
    }
    const QString project = qEnvironmentVariable(ProjectVariable);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(WorkUntilKilled(project), testing::KilledBySignal(SIGKILL), "");
    qunsetenv(ProjectVariable);
    qputenv("TMPDIR", temporaryFolder);

    QCoreApplication::processEvents();
    ShowAndActivate(app.Frame());
    Answer<CDlgChooseBackupFile>([](CDlgChooseBackupFile& dialog) { Click(Child<QWidget>(dialog, "backupFile")); });
    Choose("recentMenu", "Press.qlpj");
    EXPECT_THAT(Rungs(), ElementsAre("LD X0, OUT Y0", "LD X1, OUT Y1"));

    Choose(CloseProject);
    OpenProjectFile(folder.filePath("old_Press.qlpj"));
    EXPECT_THAT(Rungs(), ElementsAre("LD X0, OUT Y0"));
}

TEST_F(Mishap, ThePlcVanishesDuringADownload)
{
    OpenProjectFile(CopyOfSample("MotorStarter"));
    // The program arrives, but the PLC would not finish without the last part: the download cannot outrun the test.
    constexpr int DownloadDataBlock = static_cast<int>(PlcCommand::DownloadDataBlock);
    plc.AddFault({.type = DownloadDataBlock, .times = sim::Always});
    Answer<CDlgProgress>([this](CDlgProgress& dialog) {
        Await("the first part", [this] { return !plc.State()->parts[sim::Part::UserCode].isEmpty(); });
        plc.GoSilent();
        QTest::keyPress(dialog.windowHandle(), Qt::Key_B, Qt::ControlModifier);
    });
    // The user gave up on the silent PLC: the whole download ends, and nothing was stored.
    AnswerMessage("The download was cancelled, and the PLC was not told to store what it received.");
    ClickTool(DownloadAndRun);
    QTest::keyRelease(app.Frame().windowHandle(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(plc.State()->running);
    EXPECT_TRUE(app.State().IsIdle());

    plc.ClearFaults();
    DownloadRunAndMonitor();
    EXPECT_TRUE(plc.State()->running);
}

TEST_F(Mishap, ThePlcVanishesDuringMonitoring)
{
    OpenProjectFile(CopyOfSample("MotorStarter"));
    DownloadRunAndMonitor();
    plc.GoSilent();
    Await("the end of monitoring", [this] { return StatusBarSays("Not monitoring"); });
    EXPECT_THAT(Output(MessagePage::Communication).toStdString(), HasSubstr("the PLC does not reply"));

    ClickLadderCell({1, 0});
    Choose(LadderMakeClosedContact);
    EXPECT_THAT(Rungs().at(1).toStdString(), HasSubstr("LDI X0"));

    plc.ClearFaults();
    DownloadRunAndMonitor();
}

} // namespace
