/*
 * Drives a project session in a temporary folder through saving, auto-saving, crashes and
 * recovery, and checks both the results and the files left behind. An edit typed into a document
 * reaches "^P.qlpj" through AutoSave or "P.qlpj" through a save. After CrashAndRestart,
 * OpenProject finds the copies and takes its answers from the rig's fields. A dialog has to be
 * announced through `dialogs`, and an answer field set, before the call that needs it. File
 * contents are compared with bytes read earlier in the same test, so the moment at which such a
 * snapshot is taken matters.
 */
#include "app/shell/project/RecentFiles.h"
#include "app/shell/project/file/ProjectPaths.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/Events.h"
#include "platform/Files.h"
#include "platform/Program.h"
#include "tests/app/shell/project/ProjectRig.h"

#include <QDir>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

class Session : public CProjectTest
{
protected:
    // Leaves two files that can be told apart by the text they give: "^P.qlpj" holds "LD X7",
    // while "P.qlpj" still lacks the edit and gives "" in a fresh project. ASSERT_TRUE returns
    // without a value, so this helper has to stay void, and a failure in it ends the helper but
    // not the test that called it.
    void CrashWithBackup()
    {
        app->Document(Main).Type("LD X7");
        ASSERT_TRUE(app->session.AutoSave());
        CrashAndRestart();
    }

    /// Everything in the folder, hidden files too.
    QStringList AllFiles() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // Moves a file's modification time back, so that which copy is newest does not depend on how
    // quickly the test wrote them. Age("P.qlpj", 120) and Age("^P.qlpj", 60) make the backup one
    // minute newer than the project file, and both older than anything written just now.
    void Age(const QString& name, int seconds) const
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                                                        QFileDevice::FileModificationTime));
    }

    /// No file can be written or renamed to a name that a folder has, whatever the user's rights.
    void Block(const QString& name) const
    {
        // The file has to go first, because mkdir fails on a name that is taken. Its result is
        // ignored, since there may be no such file. The folder stays empty, so a plain rmdir lifts
        // the block again.
        QFile::remove(PathOf(name));
        ASSERT_TRUE(QDir(folder.path()).mkdir(name));
    }
};

TEST_F(Session, AutoSaveWritesOnlyTheBackupAndClosingStillAsks)
{
    // Nothing has been edited yet, so the auto-save succeeds without writing a backup.
    ASSERT_TRUE(app->session.AutoSave());
    EXPECT_EQ(Files(), QStringList("P.qlpj"));

    const QByteArray saved = BytesOf(path);
    app->Document(Main).Type("LD X7");
    ASSERT_TRUE(app->session.AutoSave());
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "^P.qlpj"}));
    EXPECT_EQ(BytesOf(path), saved);

    // Cancel keeps the project open, and the link with it: the single link closing counted at the
    // end belongs to the second attempt, answered No.
    dialogs.ExpectMessage("Save the changes to the project P.qlpj", QMessageBox::Cancel);
    app->commands.Execute(Command::CloseProject);
    ASSERT_TRUE(app->session.HasOpenProject());
    dialogs.ExpectMessage("Save the changes", QMessageBox::No);
    app->commands.Execute(Command::CloseProject);
    // This list includes hidden files, so it also shows that closing removed the lock along with
    // the backup.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList("P.qlpj"));
    EXPECT_EQ(BytesOf(path), saved);
    EXPECT_EQ(app->linkClosings, 1);
}

TEST_F(Session, TheTimerFollowsTheSettingsAndWaitsForWorkInProgress)
{
    EXPECT_EQ(CProjectSession::AutoSaveInterval().count(), 5);
    // Each row is mode, minutes and the expected interval. Mode 0 gives 0 whatever the minutes,
    // mode 2 takes the minutes as they are, even 0, and mode 1 falls back to 5 when they are 0.
    // The order matters: the last row stays in the settings and decides the interval checked
    // below.
    for (const auto [mode, minutes, expected] : {std::array{0, 3, 0}, {2, 0, 0}, {2, 3, 3}, {1, 0, 5}, {1, 2, 2}}) {
        CConfigPersist::WriteValue("bAutoSave", mode);
        CConfigPersist::WriteValue("nAutoSaveTime", minutes);
        EXPECT_EQ(CProjectSession::AutoSaveInterval().count(), expected) << mode << ' ' << minutes;
    }
    app->session.RestartAutoSaveTimer();
    // Without a name, findChild returns the first timer it meets, which has to be the regular one.
    // The retry timer is looked up by its name in the next test.
    auto* timer = app->session.findChild<QTimer*>();
    EXPECT_TRUE(timer->isActive());
    // The last row left mode 1 with 2 minutes: 2 * 60 * 1000 = 120000 milliseconds.
    EXPECT_EQ(timer->interval(), 120000);

    // Emits the timer's signal directly instead of waiting for minutes to pass. It reports true
    // once a backup exists, whoever wrote it, so the ticks that must not save have to come before
    // the one that does.
    const auto tickSaves = [&] { return QMetaObject::invokeMethod(timer, "timeout") && QFile::exists(backup); };
    app->Document(Main).Type("LD X7");
    app->state.SetPendingOp(PendingOp::Download);
    EXPECT_FALSE(tickSaves());
    app->state.SetPendingOp(PendingOp::None);
    // The callback runs while the session's own question is on the screen. A tick must not write
    // then, and another project must not be opened under the question. Closing the box counts as
    // no answer, so QuerySaveProject returns false.
    dialogs.Expect([&](QDialog& question) {
        EXPECT_FALSE(tickSaves());
        EXPECT_FALSE(app->session.OpenProject(PathOf("Dropped.qlpj")));
        question.close();
    });
    EXPECT_FALSE(app->session.QuerySaveProject());
    EXPECT_TRUE(tickSaves());
}

TEST_F(Session, AnAutoSaveThatHadToWaitComesSoonAfter)
{
    app->session.RestartAutoSaveTimer();
    auto* tick = app->session.findChild<QTimer*>();
    auto* retry = app->session.findChild<QTimer*>("autoSaveRetry");
    const auto fire = [this](QTimer* timer) {
        return QMetaObject::invokeMethod(timer, "timeout") && QFile::exists(backup);
    };
    app->Document(Main).Type("LD X7");

    // An editor's own question, which may come in the middle of an edit.
    dialogs.Expect([&](QDialog& question) {
        // A tick that finds a modal dialog open writes nothing, but starts the retry timer, which
        // is seen running once the dialog is gone.
        EXPECT_FALSE(fire(tick));
        question.reject();
    });
    // A plain dialog that the session knows nothing about, so the wait cannot depend on the
    // session's own questions alone.
    QDialog question;
    question.exec();
    EXPECT_TRUE(retry->isActive());

    app->state.SetPendingOp(PendingOp::Compile);
    // A retry that is held up as well must leave the retry timer running, or the save would wait
    // for the next regular tick. It stops once the backup has been written.
    EXPECT_FALSE(fire(retry));
    EXPECT_TRUE(retry->isActive());
    app->state.SetPendingOp(PendingOp::None);
    EXPECT_TRUE(fire(retry));
    EXPECT_FALSE(retry->isActive());

    CConfigPersist::WriteValue("bAutoSave", 0);
    app->session.RestartAutoSaveTimer();
    EXPECT_FALSE(tick->isActive() || retry->isActive());
}

TEST_F(Session, ChoosingTheBackupAfterACrashRestoresTheEditAndKeepsEarlierCopies)
{
    const QByteArray saved = BytesOf(path);
    // What earlier recoveries set aside, one of them a link to a file that is gone.
    ASSERT_TRUE(WriteFileSafely(PathOf("old_P.qlpj"), "from an earlier crash"));
    // QFile::exists returns false for a link whose target is gone, yet its name is taken. The
    // search for a free "old_" name has to notice that and go on to (3), or the link would be
    // lost.
    ASSERT_TRUE(QFile::link(PathOf("gone.qlpj"), PathOf("old_P (2).qlpj")));
    CrashWithBackup();

    // No recovery answer has been set, which stands for dismissing the question. The open is given
    // up, both files keep their names, and the recent files entry stays because the project is
    // still there.
    EXPECT_FALSE(app->session.OnRecentFile(path));
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "^P.qlpj", "old_P.qlpj"}));
    EXPECT_EQ(CRecentFiles::List(), QStringList(path));

    app->recovery = RecoveryChoice::Backup;
    // Opening the backup by its own name leads to the same recovery, and the session ends up with
    // the project's path, not the backup's.
    ASSERT_TRUE(app->session.OpenProject(backup));
    EXPECT_EQ(app->session.GetProjectFilePath(), path);
    EXPECT_EQ(app->TextOf(Main), "LD X7");
    // The backup has become "P.qlpj", and the former project file went to the first free name:
    // "old_P.qlpj" and "old_P (2).qlpj" were taken, so it is number 3.
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "old_P (3).qlpj", "old_P.qlpj"}));
    EXPECT_EQ(BytesOf(PathOf("old_P (3).qlpj")), saved);
    EXPECT_EQ(BytesOf(PathOf("old_P.qlpj")), "from an earlier crash");
    EXPECT_EQ(QFile::symLinkTarget(PathOf("old_P (2).qlpj")), PathOf("gone.qlpj"));
}

TEST_F(Session, TheUsersOwnCopiesBesideTheProjectSurviveAndTheAutoSavedEditIsOffered)
{
    const QByteArray saved = BytesOf(path);
    CrashWithBackup();
    const QByteArray autoSaved = BytesOf(backup);
    // Two of them are whole projects, and one is a short text newer than the auto-saved copy.
    const std::map<QString, QByteArray> own = {{"P.qlpj.backup", "my notes of 20 bytes"},
                                               {"P.qlpj.before", saved},
                                               {"P.qlpj.v2copy", "v2"},
                                               {"P.qlpj.200101", autoSaved},
                                               {"^P.qlpj.a1B2c3", "an older program's"}};
    // These are written after the auto-save and are not aged, so they are the newest files in the
    // folder. If one of them counted as a recovery copy, it would be offered in place of the
    // backup.
    for (const auto& [name, bytes] : own)
        ASSERT_TRUE(WriteFileSafely(PathOf(name), bytes));
    Age("P.qlpj", 120);
    Age("^P.qlpj", 60);

    app->recovery = RecoveryChoice::Backup;
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->recoveryQuestions, 1);
    EXPECT_EQ(app->offeredCopy, backup);
    EXPECT_EQ(app->TextOf(Main), "LD X7");
    for (const auto& [name, bytes] : own)
        EXPECT_EQ(BytesOf(PathOf(name)), bytes) << name.toStdString();
    // The three besides the user's five are "P.qlpj", its hidden lock and "old_P.qlpj", so 8 in
    // all. The backup is not among them, as it was renamed to the project file.
    EXPECT_EQ(AllFiles().size(), own.size() + 3) << AllFiles().join(' ').toStdString();
    EXPECT_EQ(BytesOf(PathOf("old_P.qlpj")), saved);
}

TEST_F(Session, WhatAStoppedSaveLeftIsOfferedOnlyWhenItUnsealsAsThisProject)
{
    CrashWithBackup();
    const QByteArray autoSaved = BytesOf(backup);
    const QByteArray older = BytesOf(path);
    // The writer's temporary copies: one of the auto-save that was stopped before its rename, one cut short.
    const QString stopped = PathOf(".^P.qlpj.unsaved-Ab12Cd34");
    const QString cutShort = PathOf(".P.qlpj.unsaved-Zz9Zz9Zz");
    // A leftover is named '.' + the file being written + ".unsaved-" + eight characters. This one
    // was to become "^P.qlpj", so it is a leftover of the backup and not of "P.qlpj", which is why
    // LeftoversOf(backup) does not list the half copy.
    ASSERT_EQ(RenameWithoutReplacing(backup, stopped), RenameResult::Renamed);
    ASSERT_TRUE(WriteFileSafely(cutShort, autoSaved.first(autoSaved.size() / 2)));
    ASSERT_EQ(LeftoversOf(backup), QStringList(stopped));

    app->recovery = RecoveryChoice::Backup;
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->offeredCopy, stopped);
    EXPECT_EQ(app->TextOf(Main), "LD X7");
    // The chosen leftover has taken the project's name. The one cut short does not unseal, so it
    // was not offered, and opening the project does not delete it.
    EXPECT_EQ(AllFiles(), QStringList({".P.qlpj.lock", ".P.qlpj.unsaved-Zz9Zz9Zz", "P.qlpj", "old_P.qlpj"}));
    EXPECT_EQ(BytesOf(PathOf("old_P.qlpj")), older);

    // Beside an older auto-saved copy the newer leftover is offered, and the auto-saved copy is kept, not replaced.
    app->session.CloseProject();
    // By now "P.qlpj" holds the recovered edit, so the older bytes are put into the backup and the
    // edit into the leftover. Their texts then show which of the two was read.
    ASSERT_TRUE(WriteFileSafely(backup, older) && WriteFileSafely(stopped, autoSaved));
    Age("^P.qlpj", 60);
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->offeredCopy, stopped);
    EXPECT_EQ(app->TextOf(Main), "LD X7");
    EXPECT_EQ(BytesOf(PathOf("old_^P.qlpj")), older);
    EXPECT_EQ(BytesOf(PathOf("old_P.qlpj")), older) << "the first recovery's";
    // "old_P.qlpj" still holds what the first recovery set aside, so this time the project file
    // moves on to number 2.
    EXPECT_TRUE(QFile::exists(PathOf("old_P (2).qlpj")));

    // One that is not chosen is kept under its "old_" name, and is not offered again.
    app->session.CloseProject();
    ASSERT_TRUE(WriteFileSafely(stopped, autoSaved));
    app->recovery = RecoveryChoice::ProjectFile;
    ASSERT_TRUE(app->session.OpenProject(path));
    // The name is built from the file that the stopped save was writing, here "^P.qlpj", with the
    // note put before the extension.
    EXPECT_EQ(BytesOf(PathOf("old_^P (interrupted save).qlpj")), autoSaved);
    app->session.CloseProject();
    ASSERT_TRUE(app->session.OpenProject(path));
    // The first three opens found a copy and asked. The fourth found none left under a name that
    // counts, so the number stays at 3.
    EXPECT_EQ(app->recoveryQuestions, 3);
}

TEST_F(Session, AnOlderAutoSavedCopyOutlivesARefusedLeftoverAndTheProjectsClosing)
{
    CrashWithBackup();
    const QByteArray autoSaved = BytesOf(backup);
    const QString stopped = PathOf(".P.qlpj.unsaved-Ab12Cd34");
    ASSERT_TRUE(WriteFileSafely(stopped, autoSaved));
    Age("^P.qlpj", 60);

    // Both copies are refused, the newer leftover that was offered first and the older backup
    // behind it.
    app->recovery = RecoveryChoice::ProjectFile;
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->offeredCopy, stopped);
    EXPECT_EQ(app->TextOf(Main), "");
    // Closing deletes "^P.qlpj", as the first test shows. The refused backup outlives it because
    // opening had already moved it to its "old_" name.
    app->session.CloseProject();
    EXPECT_EQ(BytesOf(PathOf("old_^P.qlpj")), autoSaved) << AllFiles().join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(stopped));
}

TEST_F(Session, ABackupThatIsNotChosenIsKeptAndOneAloneIsTaken)
{
    CrashWithBackup();
    app->recovery = RecoveryChoice::ProjectFile;
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->TextOf(Main), "");
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "old_^P.qlpj"}));

    CrashWithBackup();
    // With the project file gone there is nothing to choose between, so the backup is taken
    // without a question.
    QFile::remove(path);
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->TextOf(Main), "LD X7");
    EXPECT_EQ(app->recoveryQuestions, 0);
}

TEST_F(Session, ARecoveryWhereNothingCanBeRenamedReadsTheChosenFileAndKeepsBoth)
{
    CrashWithBackup();
    const QStringList before = AllFiles();
    const CReadOnlyFolder readOnly(folder.path());
    // Makes sure that the folder really turns writes away. Without this the test could pass while
    // the session renamed files as usual.
    ASSERT_TRUE(readOnly.Refuses());
    // Nothing can be renamed, so the folder is the same at the start of both rounds. Reading the
    // backup leaves the project modified, because "P.qlpj" on disk still lacks the edit. Reading
    // the project file leaves it unmodified.
    for (const auto& [choice, text] : {std::pair{RecoveryChoice::Backup, "LD X7"}, {RecoveryChoice::ProjectFile, ""}}) {
        app->recovery = choice;
        dialogs.ExpectMessage("not saved where it is");
        ASSERT_TRUE(app->session.OpenProject(path));
        EXPECT_EQ(app->TextOf(Main), text);
        EXPECT_EQ(app->session.IsModified(), choice == RecoveryChoice::Backup) << "the project file lacks the copy";
        app->session.CloseProject();
        EXPECT_EQ(AllFiles(), before);
    }
}

TEST_F(Session, AChosenFileThatCannotBeOpenedLeavesBothWhereTheyWere)
{
    const QByteArray saved = BytesOf(path);
    CrashWithBackup();
    const QByteArray edited = BytesOf(backup);
    // One missing byte at the end is enough to make the copy unreadable. The recovery must then
    // leave both files under their own names, so that the user can still choose the other one.
    ASSERT_TRUE(WriteFileSafely(backup, edited.chopped(1)));

    app->recovery = RecoveryChoice::Backup;
    dialogs.ExpectMessage("The auto-saved copy " + backup + " of the project " + path + " cannot be read");
    EXPECT_FALSE(app->session.OpenProject(path));
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "^P.qlpj"}));
    EXPECT_EQ(BytesOf(path), saved);
    EXPECT_EQ(app->recoveryQuestions, 1);

    // The reverse case: the backup is whole again, and now the project file lacks its last byte.
    ASSERT_TRUE(WriteFileSafely(backup, edited) && WriteFileSafely(path, saved.chopped(1)));
    app->recovery = RecoveryChoice::ProjectFile;
    dialogs.ExpectMessage("The project file " + path + " cannot be read");
    EXPECT_FALSE(app->session.OpenProject(path));
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "^P.qlpj"}));

    // Nor when the password is not given, or the backup stood alone.
    app->recovery = RecoveryChoice::Backup;
    // This recovery succeeds and sets the damaged project file aside as "old_P.qlpj", which is the
    // file checked further down.
    ASSERT_TRUE(app->session.OpenProject(path));
    app->session.SetProjectPassword("Secret");
    // AutoSave writes nothing for an unmodified project, so the flag makes certain that a backup
    // with the password is written.
    app->session.SetModifiedFlag(true);
    ASSERT_TRUE(app->session.AutoSave());
    CrashAndRestart();
    app->recovery = RecoveryChoice::Backup;
    // There is no "Q.qlpj", so this backup stands alone and is taken without a question, while the
    // one of "P.qlpj" is chosen through the rig's answer. Both ways have to be undone when the
    // password is refused.
    ASSERT_TRUE(QFile::copy(backup, PathOf("^Q.qlpj")));
    for (const QString& project : {path, PathOf("Q.qlpj")}) {
        dialogs.ExpectMessage("password was not entered");
        EXPECT_FALSE(app->session.OpenProject(project));
    }
    // The project file that the first recovery set aside is kept through the second, which was undone.
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "^P.qlpj", "^Q.qlpj", "old_P.qlpj"}));
    EXPECT_EQ(BytesOf(PathOf("old_P.qlpj")), saved.chopped(1));
    app->typedPassword = "Secret";
    ASSERT_TRUE(app->session.OpenProject(PathOf("Q.qlpj")));
    EXPECT_EQ(app->TextOf(Main), "LD X7");
}

TEST_F(Session, AFailedWriteKeepsTheChangesTheBackupAndTheLock)
{
    const QByteArray saved = BytesOf(path);
    app->Document(Main).Type("LD X7");
    // The folder in the backup's place makes the auto-save fail while the project file itself
    // stays writable.
    Block("^P.qlpj");
    dialogs.ExpectMessage("could not be saved to " + backup);
    EXPECT_FALSE(app->session.AutoSave());
    EXPECT_TRUE(app->session.IsModified());
    EXPECT_EQ(BytesOf(path), saved);
    ASSERT_TRUE(QDir().rmdir(backup));
    ASSERT_TRUE(app->session.AutoSave());
    // This also removes the project file, so from here on the backup is the one copy of the edit
    // in the folder.
    Block("P.qlpj");
    dialogs.ExpectMessage("Save the changes", QMessageBox::Yes);
    dialogs.ExpectMessage("could not be saved");
    // The answer was Yes but the save failed, so the result has to be false. Otherwise the caller
    // would go on to close the project and lose the changes.
    EXPECT_FALSE(app->session.QuerySaveProject());
    EXPECT_TRUE(app->session.IsModified());
    EXPECT_TRUE(QFile::exists(backup));
    // The session still holds the lock after the failed save, so nobody else can take the project.
    EXPECT_FALSE(CProjectLock::Take(path));

    // The save must replace whatever has come to stand at the path. Once it succeeds, the backup
    // is no longer needed and is removed.
    ASSERT_TRUE(QDir().rmdir(path) && WriteFileSafely(path, "stale"));
    ASSERT_TRUE(app->session.SaveAll());
    EXPECT_EQ(Files(), QStringList("P.qlpj"));
    Reopen();
    EXPECT_EQ(app->TextOf(Main), "LD X7");
}

TEST_F(Session, ASecondInstanceCannotOpenOrOverwriteTheProjectButCanOpenACopy)
{
    app->Document(Main).Type("LD X7");
    ASSERT_TRUE(app->session.AutoSave());
    const QByteArray saved = BytesOf(path);

    // A second rig in the same process stands for a second running program. It is set to choose
    // the backup, but the lock turns it away first, so the first one's backup stays where it is.
    CProjectRig second;
    second.recovery = RecoveryChoice::Backup;
    dialogs.ExpectMessage("open in another window");
    EXPECT_FALSE(second.session.OnRecentFile(path));
    // A project that is in use is not gone, so its recent files entry is kept.
    EXPECT_EQ(CRecentFiles::List(), QStringList(path));

    ASSERT_TRUE(WriteFileSafely(PathOf("^^P.qlpj"), BytesOf(backup)));
    dialogs.ExpectMessage("backup of a backup");
    EXPECT_FALSE(second.session.OpenProject(PathOf("^^P.qlpj")));
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "^P.qlpj", "^^P.qlpj"}));
    ASSERT_TRUE(QFile::remove(PathOf("^^P.qlpj")));

    const QTemporaryDir copy;
    // The lock file is copied too. A lock counts for the project it was made for, so the copy must
    // not keep the project in the other folder from opening.
    for (const QString name : {"P.qlpj", ".P.qlpj.lock"})
        ASSERT_TRUE(QFile::copy(PathOf(name), copy.filePath(name)));
    ASSERT_TRUE(second.session.OpenProject(copy.filePath("P.qlpj")));
    // Saving under the path of a project that another instance has open is refused before anything
    // is written there.
    second.saveAsPath = path;
    dialogs.ExpectMessage("open in another window");
    EXPECT_FALSE(second.session.SaveProjectAs());
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "^P.qlpj"}));
    EXPECT_EQ(BytesOf(path), saved);
}

TEST_F(Session, AProjectWhoseLockCannotBeWrittenIsNotOpened)
{
    app->session.CloseProject();
    {
        // The inner scope ends the full disk before the project is opened again below.
        const CFullDisk full(1);
        dialogs.ExpectMessage("its lock file " + PathOf(".P.qlpj.lock") + " cannot be written");
        EXPECT_FALSE(app->session.OpenProject(path));
    }
    EXPECT_FALSE(app->session.HasOpenProject());

    ASSERT_TRUE(app->session.OpenProject(path));
    // Shows that the second open did take the lock: the refused one left nothing behind that
    // stands in its way.
    EXPECT_FALSE(CProjectLock::Take(path));
}

TEST_F(Session, OnAFullDiskOrInAReadOnlyFolderSavesRefuseAndTouchNothing)
{
    app->Document(Main).Type("LD X7");
    ASSERT_TRUE(app->session.AutoSave());
    // A second edit after the auto-save makes the project file, the backup and the open document
    // all differ. A save that wrote part of its work would show in the bytes.
    app->Document(Main).Type("LD X8");
    const QStringList files = AllFiles();
    const QByteArray saved = BytesOf(path);
    const QByteArray autoSaved = BytesOf(backup);
    // Runs under both conditions, and each must refuse in the same way: a message for each save,
    // the project still modified, and no temporary file in a list that includes hidden ones.
    const auto refuseEverySave = [&] {
        dialogs.ExpectMessage("could not be saved to " + backup);
        EXPECT_FALSE(app->session.AutoSave());
        dialogs.ExpectMessage("could not be saved");
        EXPECT_FALSE(app->session.SaveAll());
        EXPECT_TRUE(app->session.IsModified());
        EXPECT_EQ(AllFiles(), files);
        EXPECT_EQ(BytesOf(path), saved);
        EXPECT_EQ(BytesOf(backup), autoSaved);
    };
    {
        const CFullDisk full(1);
        refuseEverySave();
    }
    {
        const CReadOnlyFolder readOnly(folder.path());
        ASSERT_TRUE(readOnly.Refuses());
        refuseEverySave();
    }

    // A project in such a folder can still be read.
    ASSERT_TRUE(app->session.SaveAll());
    app->session.CloseProject();
    const QStringList closed = AllFiles();
    const CReadOnlyFolder readOnly(folder.path());
    dialogs.ExpectMessage("can be changed here, but not saved where it is:\n\nYou may not create files in the folder");
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->TextOf(Main), "LD X8");
    app->Document(Main).Type("LD X9");
    dialogs.ExpectMessage("could not be saved to " + path + ".\n\nYou may not create files in the folder");
    EXPECT_FALSE(app->session.SaveAll());
    // CloseProject asks nothing, unlike the command of that name, so the unsaved "LD X9" needs no
    // answer here and leaves no trace in this folder.
    app->session.CloseProject();
    EXPECT_EQ(AllFiles(), closed);
}

TEST_F(Session, APipeOrADeviceInThePlaceOfAProjectIsRefusedAtOnce)
{
    // Opening a pipe for reading waits until somebody writes to it, and /dev/zero has no end. The
    // kind of file therefore has to be checked before it is opened and read, and for the link it
    // is the target that counts.
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("Pipe.qlpj")), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", PathOf("Zero.qlpj")));
    for (const char* name : {"Pipe.qlpj", "Zero.qlpj"}) {
        dialogs.ExpectMessage(PathOf(name) + " is not a file but a folder, a device or a pipe");
        EXPECT_FALSE(app->session.OpenProject(PathOf(name))) << name;
    }
}

TEST_F(Session, SaveAsMovesTheProjectOnlyOnceTheNewFileIsWritten)
{
    const QByteArray saved = BytesOf(path);
    app->Document(Main).Type("LD X7");
    ASSERT_TRUE(app->session.AutoSave());
    Block("Q.qlpj");
    // Another project's backup, and a copy that an earlier recovery set aside.
    for (const char* name : {"^Q.qlpj", "old_^Q.qlpj", "^R.qlpj", "old_^R.qlpj"})
        ASSERT_TRUE(WriteFileSafely(PathOf(name), name));
    // The new name is blocked, so the write fails. The project must then stay at its old path,
    // still modified, with its backup, and the other project's "^Q.qlpj" must not have been moved
    // out of the way.
    app->saveAsPath = PathOf("Q.qlpj");
    dialogs.ExpectMessage("could not be saved");
    EXPECT_FALSE(app->session.SaveProjectAs());
    EXPECT_EQ(app->session.GetProjectFilePath(), path);
    EXPECT_TRUE(app->session.IsModified());
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "^P.qlpj", "^Q.qlpj", "^R.qlpj", "old_^Q.qlpj", "old_^R.qlpj"}));
    for (const char* name : {"^Q.qlpj", "old_^Q.qlpj"})
        EXPECT_EQ(BytesOf(PathOf(name)), name);

    app->saveAsPath = PathOf("R.qlpj");
    ASSERT_TRUE(app->session.SaveProjectAs());
    // Each of the small files contains its own name, which shows where it went. "^R.qlpj" was set
    // aside as number 2, because "old_^R.qlpj" was taken. The backup of "P.qlpj" is gone, but
    // "P.qlpj" itself stays as last saved.
    EXPECT_EQ(Files(), QStringList({"P.qlpj", "R.qlpj", "^Q.qlpj", "old_^Q.qlpj", "old_^R (2).qlpj", "old_^R.qlpj"}));
    EXPECT_EQ(BytesOf(PathOf("old_^R (2).qlpj")), "^R.qlpj");
    EXPECT_EQ(BytesOf(PathOf("old_^R.qlpj")), "old_^R.qlpj");
    EXPECT_EQ(BytesOf(path), saved);
    EXPECT_EQ(app->module.GetDataCenter().GetProjectName(), "R");
    // The lock moves with the project: the old path is free again, and the new one is held.
    EXPECT_TRUE(CProjectLock::Take(path));
    EXPECT_FALSE(CProjectLock::Take(PathOf("R.qlpj")));

    app->Document(Subroutine).Type("LD X1");
    // The path asked for is now the project's own, so this is a plain save. Reopening shows that
    // both units were written.
    ASSERT_TRUE(app->session.SaveProjectAs());
    Reopen();
    EXPECT_EQ(app->TextOf(Main) + app->TextOf(Subroutine), "LD X7LD X1");
}

TEST_F(Session, ASecondInstanceCannotTakeAProjectInAReadOnlyFolderWhoseChangesTheFirstKeepsElsewhere)
{
    app->session.CloseProject();
    // The ordinary user that root becomes in a read-only folder must reach the data folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString kept = QFileInfo(KeptCopyPathOf(path)).absolutePath();
    ASSERT_TRUE(QDir().mkpath(kept));
    constexpr mode_t everyone = 0777;
    // Opens each folder from the one for kept copies up to the data folder, and stops once the
    // path no longer begins with it. chmod sets the rights exactly, whereas those from mkpath
    // depend on the process's umask. It has to come before the folder becomes read-only.
    for (QString at = kept; at.startsWith(data); at = QFileInfo(at).absolutePath())
        ASSERT_EQ(::chmod(QFile::encodeName(at), everyone), 0) << at.toStdString();
    const CReadOnlyFolder readOnly(folder.path());
    ASSERT_TRUE(readOnly.Refuses());
    dialogs.ExpectMessage("not saved where it is");
    ASSERT_TRUE(app->session.OpenProject(path));
    // No lock can be written beside this project, yet the second attempt still has to fail.
    EXPECT_FALSE(CProjectLock::Take(path)) << "it would write over the first one's copy";
    app->session.CloseProject();
    EXPECT_TRUE(CProjectLock::Take(path));
    // In a folder that can be written to, a lock that cannot be written stops the project from
    // opening. Here no changes could be kept that a second instance might overwrite, so the
    // project may be taken.
    const CFullDisk full(0);
    EXPECT_TRUE(CProjectLock::Take(path)) << "where no copy can be kept either, the project is still opened";
}

TEST_F(Session, SaveAsOntoItselfIsAPlainSave)
{
    app->Document(Main).Type("LD X7");
    ASSERT_TRUE(app->session.AutoSave());
    // The second spelling names the same file with different text, so comparing the strings is not
    // enough. If it were taken for another project, its own lock or backup would get in the way.
    for (const QString& spelling : {path, folder.path() + "/./P.qlpj"}) {
        app->saveAsPath = spelling;
        ASSERT_TRUE(app->session.SaveProjectAs()) << spelling;
        EXPECT_EQ(Files(), QStringList("P.qlpj"));
        EXPECT_EQ(app->session.GetProjectFilePath(), path);
        EXPECT_FALSE(app->session.IsModified());
        EXPECT_FALSE(CProjectLock::Take(path));
    }
    Reopen();
    EXPECT_EQ(app->TextOf(Main), "LD X7");
}

TEST_F(Session, PanesStoreThemselvesBeforeEveryWrite)
{
    // Stands for a pane that holds unsaved input and hands it over when it is told to. The
    // password serves as the content because it is stored in the project file and can be read back
    // after reopening.
    struct CPane : CRHVEventSlot
    {
        bool OnRHVEvent(const CRHVEvent& event) override
        {
            if (event.Is<CRHVEventFloatPaneSaveData>())
                project->SetProjectPassword(content);
            return true;
        }
        CProjectCenter* project = nullptr;
        QString content;
    };
    app->saveAsPath = PathOf("Q.qlpj");
    for (const auto save : {&CProjectSession::SaveAll, &CProjectSession::Save, &CProjectSession::SaveProjectAs}) {
        CPane pane;
        pane.project = &app->Project();
        // The content grows by one 'x' each round, "x", "xx", "xxx", so a value stored in an
        // earlier round cannot pass for this one. The same statement updates typedPassword, with
        // which AskPassword compares.
        pane.content = app->typedPassword += 'x';
        pane.Connect();
        app->session.SetModifiedFlag(true);
        ASSERT_TRUE((app->session.*save)());
        // The pane lives on the stack, so it is disconnected before it goes out of scope, and
        // before Reopen, so that what is read back comes from the file.
        pane.DisConnect();
        Reopen();
        EXPECT_EQ(app->session.GetProjectPassword(), pane.content);
    }
}

TEST_F(Session, AProtectedProjectOpensOnlyWithItsPassword)
{
    app->session.SetProjectPassword("Secret");
    app->session.SetModifiedFlag(true);
    ASSERT_TRUE(app->session.SaveAll());
    EXPECT_EQ(BytesOf(path).at(124), 1);
    // The file must not contain the password as plain text.
    EXPECT_FALSE(BytesOf(path).contains("Secret"));
    app->session.CloseProject();

    dialogs.ExpectMessage("password was not entered");
    EXPECT_FALSE(app->session.OpenProject(path));
    app->typedPassword = "Secret";
    EXPECT_TRUE(app->session.OpenProject(path));
}

TEST_F(Session, NothingReplacesTheProjectUnaskedOrWhileItIsInUse)
{
    const QString other = PathOf("Q.qlpj");
    app->Document(Main).Type("LD X7");
    // The project is already open, so the call returns false without a question and the unsaved
    // edit stays.
    EXPECT_FALSE(app->session.OpenProject(path));
    dialogs.ExpectMessage("Save the changes", QMessageBox::Cancel);
    EXPECT_FALSE(app->Create(other));

    // Work under way or monitoring turns the open away before any question about saving. The
    // commands are disabled as well, but the session has to refuse by itself when it is called
    // directly.
    app->state.SetPendingOp(PendingOp::Compile);
    dialogs.ExpectMessage("under way");
    EXPECT_FALSE(app->session.OpenProject(other));
    EXPECT_FALSE(app->commands.Query(Command::SaveProjectAs).enabled);
    app->state.SetPendingOp(PendingOp::None);
    app->state.SetMonitoring(true);
    dialogs.ExpectMessage("Stop monitoring");
    EXPECT_FALSE(app->session.OpenProject(other));
    EXPECT_FALSE(app->commands.Query(Command::NewProject).enabled);
    app->state.SetMonitoring(false);
    EXPECT_EQ(app->Document(Main).text, "LD X7");

    dialogs.ExpectMessage("Save the changes", QMessageBox::Yes);
    ASSERT_TRUE(app->session.NewProject(ProjectMode::ForPlc));
    EXPECT_EQ(app->Programs(), QStringList());
    // Replacing one project with another leaves the link alone; closing one through the command
    // does not.
    EXPECT_EQ(app->linkClosings, 0);
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->TextOf(Main), "LD X7");
}

TEST_F(Session, RecentFilesKeepTheLastFourAndDropOneThatIsGone)
{
    // A is added twice and moves to the front: D, A, C, B, newest first. The fixture's own project
    // would be the fifth and drops out. None of these files exists, so opening C fails and takes
    // it off the list, leaving D, A, B.
    for (const char* name : {"A.qlpj", "B.qlpj", "C.qlpj", "A.qlpj", "D.qlpj"})
        CRecentFiles::Add(PathOf(name));
    dialogs.ExpectMessage("cannot be read");
    EXPECT_FALSE(app->session.OnRecentFile(PathOf("C.qlpj")));
    EXPECT_EQ(CRecentFiles::List(), QStringList({PathOf("D.qlpj"), PathOf("A.qlpj"), PathOf("B.qlpj")}));
}

TEST_F(Session, TheOpenCommandTakesOnlyProjects)
{
    app->session.CloseProject();
    EXPECT_FALSE(app->commands.Query(Command::SaveProject).enabled);
    ASSERT_TRUE(WriteFileSafely(PathOf("notes.txt"), "x"));
    dialogs.ExpectFileDialog(PathOf("notes.txt"));
    dialogs.ExpectMessage("is not a project");
    app->commands.Execute(Command::OpenProject);
    dialogs.ExpectFileDialog(path);
    app->commands.Execute(Command::OpenProject);
    // Opening a project also opens the document of its main program.
    EXPECT_EQ(app->GetOpenDocuments().at(0)->GetTitle(), "MAIN0");
}

TEST_F(Session, AChangeOfSeriesRepointsTheDataCentreAndAFailedOneChangesNothing)
{
    CModuleContext& module = app->module;
    const CILParser* parser = module.GetILParser();
    // A series that is not known must leave the current parser in place, which the unchanged
    // pointer shows.
    EXPECT_FALSE(module.CreateQueryers("No such series"));
    EXPECT_EQ(module.GetILParser(), parser);
    ASSERT_TRUE(module.CreateQueryers("VA1R"));
    // The data centre holds pointers of its own to the queryers. They have to follow the change of
    // series, or it would go on using the previous ones.
    EXPECT_EQ(module.GetDataCenter().GetHDQueryer(), module.GetHDSetQueryer());
    EXPECT_EQ(module.GetDataCenter().GetInsQueryer(), module.GetInsQueryer());
    EXPECT_TRUE(module.GetILCommandList().contains("MOV"));
}

} // namespace

TEST_F(Session, ChangesThatCannotBeWrittenBesideTheProjectAreKeptInTheDataFolderAndOffered)
{
    using Kind = tagRecoveryCopy::Kind;
    const QByteArray saved = BytesOf(path);
    app->Document(Main).Type("LD X7");
    Block("^P.qlpj");
    dialogs.ExpectMessage("A copy of your changes was kept in " + KeptCopyPathOf(path));
    // Keeping a copy elsewhere does not count as a successful auto-save, so the result is still
    // false.
    EXPECT_FALSE(app->session.AutoSave()) << "the failure beside the project is still told";
    ASSERT_TRUE(QFile::exists(KeptCopyPathOf(path)));
    EXPECT_EQ(ProjectsWithKeptCopies(), QStringList(path));
    CrashAndRestart();
    // Lifts the block, so that the project can be saved normally after the recovery.
    ASSERT_TRUE(QDir().rmdir(backup));

    app->recovery = RecoveryChoice::Backup;
    ASSERT_TRUE(app->session.OpenProject(path));
    ASSERT_EQ(app->offeredCopies.size(), 1);
    EXPECT_EQ(app->offeredCopies.front().kind, Kind::KeptElsewhere);
    EXPECT_EQ(app->TextOf(Main), "LD X7");
    // The kept copy is read but does not replace the project file, so the project counts as
    // modified until it is saved. The copy in the data folder is removed by that save, not by the
    // opening.
    EXPECT_TRUE(app->session.IsModified());
    EXPECT_EQ(BytesOf(path), saved) << "until the user saves";
    ASSERT_TRUE(app->session.SaveAll());
    EXPECT_FALSE(QFile::exists(KeptCopyPathOf(path)));
    EXPECT_EQ(ProjectsWithKeptCopies(), QStringList());
    Reopen();
    EXPECT_EQ(app->TextOf(Main), "LD X7");

    // One that the user does not take is set aside where it is, and outlives the project's closing.
    app->Document(Main).Type("LD X8");
    Block("^P.qlpj");
    dialogs.ExpectMessage("was kept in");
    EXPECT_FALSE(app->session.AutoSave());
    CrashAndRestart();
    ASSERT_TRUE(QDir().rmdir(backup));
    app->recovery = RecoveryChoice::ProjectFile;
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->TextOf(Main), "LD X7");
    app->session.CloseProject();
    const QFileInfo kept(KeptCopyPathOf(path));
    // The refused copy stays in the data folder under an "old_" name, where it no longer counts as
    // a kept copy and is not offered again.
    EXPECT_TRUE(QFile::exists(kept.dir().filePath("old_" + kept.fileName())));
    EXPECT_EQ(ProjectsWithKeptCopies(), QStringList());
}

TEST_F(Session, AProjectOfAnyNameKeepsItsChangesInTheDataFolder)
{
    // In UTF-8 the 70 characters take 3 bytes each and the last one 4, so with ".qlpj" the name
    // has 219 bytes, not far from the 255 that Linux file systems commonly allow. The last
    // character is also a surrogate pair, which must not be split.
    const QString name = QString(70, QChar(0x5DE5)) + QString::fromUtf8("\U0001F600");
    app->saveAsPath = PathOf(name + ".qlpj");
    ASSERT_TRUE(app->session.SaveProjectAs());
    const QString saved = app->session.GetProjectFilePath();
    // Names that differ only at their end still need separate kept copies, so a long name cannot
    // simply be cut off.
    EXPECT_NE(KeptCopyPathOf(saved), KeptCopyPathOf(PathOf(name + "2.qlpj")));
    app->Document(Main).Type("LD X7");
    Block('^' + name + ".qlpj");
    dialogs.ExpectMessage("was kept in");
    EXPECT_FALSE(app->session.AutoSave());
    EXPECT_EQ(ProjectsWithKeptCopies(), QStringList(saved));
}

TEST_F(Session, AProjectWhoseFolderWentKeepsItsChangesForTheNextOpen)
{
    app->Document(Main).Type("LD X7");
    // Takes the project file and its lock away with the folder, so the data folder is the one
    // place left for the changes.
    ASSERT_TRUE(folder.remove());
    app->session.SaveForTermination();
    CrashAndRestart();

    dialogs.ExpectMessage("The folder " + folder.path() + " does not exist");
    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->recoveryQuestions, 0) << "the copy stands alone";
    EXPECT_EQ(app->TextOf(Main), "LD X7");
    const QTemporaryDir elsewhere;
    app->saveAsPath = elsewhere.filePath("P.qlpj");
    ASSERT_TRUE(app->session.SaveProjectAs());
    // Saving the project in a new place also clears the copy kept for the old path.
    EXPECT_EQ(ProjectsWithKeptCopies(), QStringList());
}

TEST_F(Session, EveryCompetingCopyIsOfferedAndOnlyThisProjectsLeftoversCount)
{
    using Kind = tagRecoveryCopy::Kind;
    // Another project made in the same second, as a build makes its samples.
    app->saveAsPath = PathOf("Q.qlpj");
    ASSERT_TRUE(app->session.SaveProjectAs());
    CProjectCenter& other = app->Project();
    // Q was saved from P and would otherwise hold the same project. The changed value gives the
    // two something to be told apart by.
    other.SetModule(other.GetMainModuleName(), "Another machine", other.GetModuleConfigFile(),
                    other.GetDefaultEditor());
    ASSERT_TRUE(app->session.SaveAll());
    app->session.CloseProject();
    ASSERT_TRUE(app->session.OpenProject(path));
    CrashWithBackup();
    const QByteArray autoSaved = BytesOf(backup);
    const QString stopped = PathOf(".P.qlpj.unsaved-Ab12Cd34");
    const QString others = PathOf(".P.qlpj.unsaved-Qq1Qq1Qq");
    // Both files are named as leftovers of "P.qlpj", but the second holds the project Q. The
    // content has to decide, not the name.
    ASSERT_TRUE(WriteFileSafely(stopped, autoSaved) && WriteFileSafely(others, BytesOf(PathOf("Q.qlpj"))));
    Age("^P.qlpj", 60);

    app->recovery = RecoveryChoice::ProjectFile;
    ASSERT_TRUE(app->session.OpenProject(path));
    // The newer leftover comes first and the aged backup second; Q's file is not in the list.
    ASSERT_EQ(app->offeredCopies.size(), 2);
    EXPECT_EQ(app->offeredCopies[0].path, stopped);
    EXPECT_EQ(app->offeredCopies[0].kind, Kind::InterruptedSave);
    EXPECT_EQ(app->offeredCopies[1].path, backup);
    EXPECT_EQ(app->offeredCopies[1].kind, Kind::AutoSaved);
    EXPECT_EQ(BytesOf(PathOf("old_^P.qlpj")), autoSaved) << "each copy that was shown is kept";
    // This save was writing "P.qlpj" itself, so the set-aside name has no '^', unlike that of a
    // stopped auto-save.
    EXPECT_EQ(BytesOf(PathOf("old_P (interrupted save).qlpj")), autoSaved);
    EXPECT_TRUE(QFile::exists(others)) << "another project's is neither offered nor touched";
}

TEST_F(Session, TheShippedSamplesSideBySideAreNeverTakenForEachOthersStoppedSaves)
{
    app->session.CloseProject();
    const QStringList samples = {"MotorStarter.qlpj", "TankLevel.qlpj", "TrafficLight.qlpj"};
    const QDir shipped(ProgramFolder() + "/Samples");
    for (const QString& sample : samples)
        ASSERT_TRUE(QFile::copy(shipped.filePath(sample), PathOf(sample))) << sample;
    app->recovery = RecoveryChoice::ProjectFile;
    for (const QString& sample : samples) {
        // The one leftover that belongs to the sample, as it has the sample's own content.
        const QString own = PathOf('.' + sample + ".unsaved-Ab12Cd34");
        ASSERT_TRUE(QFile::copy(PathOf(sample), own));
        for (const QString& other : samples) {
            if (other != sample) {
                // The other samples' content under this sample's leftover name. The first eight
                // letters, such as "TankLeve", give an ending as long as the writer's own, so the
                // name alone gives no reason to reject the file.
                ASSERT_TRUE(QFile::copy(PathOf(other), PathOf('.' + sample + ".unsaved-" + other.first(8))));
            }
        }
        ASSERT_TRUE(app->session.OpenProject(PathOf(sample)));
        ASSERT_EQ(app->offeredCopies.size(), 1) << sample;
        EXPECT_EQ(app->offeredCopies.front().path, own);
        app->session.CloseProject();
    }
}

TEST_F(Session, WhatStoppedSavesLeftThatIsNoProjectGoesOnceTheProjectIsSavedWhole)
{
    CrashWithBackup();
    const QByteArray autoSaved = BytesOf(backup);
    // Without the backup, the half copies are the only candidates, and none of them can be
    // offered.
    ASSERT_TRUE(QFile::remove(backup));
    const QStringList partial = {PathOf(".P.qlpj.unsaved-Zz9Zz9Zz"), PathOf(".^P.qlpj.unsaved-Yy8Yy8Yy")};
    for (const QString& leftover : partial)
        ASSERT_TRUE(WriteFileSafely(leftover, autoSaved.first(autoSaved.size() / 2)));
    // Just as broken as the leftovers, but its name is not one that the writer uses. It has to
    // survive the clean-up.
    ASSERT_TRUE(WriteFileSafely(PathOf("P.qlpj.backup"), autoSaved.first(autoSaved.size() / 2)));

    ASSERT_TRUE(app->session.OpenProject(path));
    EXPECT_EQ(app->recoveryQuestions, 0) << "nothing there unseals";
    EXPECT_TRUE(QFile::exists(partial[0]) && QFile::exists(partial[1])) << "not before the project is saved";
    // Once the project is written whole, the leftovers of both the project file and the backup can
    // go. Until then they might be all that is left of an edit.
    ASSERT_TRUE(app->session.SaveAll());
    EXPECT_EQ(AllFiles(), QStringList({".P.qlpj.lock", "P.qlpj", "P.qlpj.backup"}));
}
