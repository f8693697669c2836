/*
 * Types an edit into a real editor of the running program, ends the program in one of many ways,
 * starts it again and looks whether the edit is still there. StartAndType makes the project and
 * types; QuitAnswering closes the window and answers the question about saving, while
 * RunUntilEnded runs the main loop until a signal ends it; IsTheWorkIn restarts on a file and
 * searches the unit. Answers to dialogs must be scripted before the call that opens them, since
 * that call does not return while the dialog is up.
 */
#include "app/Features.h"
#include "app/editors/text/source/TextBaseView.h"
#include "app/editors/text/tables/globals/GVTViewX.h"
#include "app/editors/text/tables/globals/GVTViewXPageInfo.h"
#include "app/editors/text/tables/locals/LVTView.h"
#include "app/shell/RERadovevuzaApp.h"
#include "app/shell/frame/SplashWnd.h"
#include "app/shell/project/ProjectLoader.h"
#include "app/shell/project/dialogs/DlgChooseBackupFile.h"
#include "datamodel/core/units/ILFileData.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/program/ladder/LDFileData.h"
#include "platform/Files.h"
#include "platform/Termination.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <csignal>

namespace {

constexpr int MainId = UnitId::FirstMainProgram;
constexpr int NameColumn = 1;

/// Each key goes to the widget that has the focus by then; "\n" is Enter.
void Type(const QByteArray& keys)
{
    for (const char key : keys) {
        if (key == '\n')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::keyClick(QApplication::focusWidget(), key);
    }
}

bool IsTab(const QWidget* widget)
{
    return widget->inherits("QMdiSubWindow");
}

bool HasInstruction(const CProFileData& unit, const QString& instruction)
{
    // simplified() turns each run of white space into one space, so the padding of an instruction
    // does not matter. The cast throws for a unit that is no ladder, which fails the test.
    return std::ranges::any_of(dynamic_cast<const CLDFileData&>(unit).GetElements(), [&](const LDElementPtr& element) {
        return element->GetWholeInstruction().simplified() == instruction;
    });
}

/// Something that the user types into one of the editors, and how to find it in the unit afterwards.
struct tagWork
{
    const char* name;
    DefaultEditor language;
    int unitId;
    void (*type)(CMDIDocument&);
    bool (*isIn)(CProFileData&);
};

// GoogleTest finds this by the argument's type, and PrintToStringParamName makes the test name
// from it, so a name may hold letters, digits and underscores but no spaces, and must be unique.
void PrintTo(const tagWork& work, std::ostream* out)
{
    *out << work.name;
}

const tagWork Ladder{"Ladder", DefaultEditor::LD, MainId, [](CMDIDocument&) { Type("LD X7\n"); },
                     [](CProFileData& unit) { return HasInstruction(unit, "LD X7"); }};

const tagWork Text{"Text", DefaultEditor::IL, MainId, [](CMDIDocument&) { Type("LD X7"); },
                   [](CProFileData& unit) { return dynamic_cast<CTextFileBase&>(unit).GetText().contains("X7"); }};

const tagWork DataBlock{"DataBlock", DefaultEditor::LD, UnitId::DataBlock,
                        [](CMDIDocument&) { Type("D7 = half typed"); },
                        [](CProFileData& unit) { return dynamic_cast<CTextFileBase&>(unit).GetText().contains("D7"); }};

// The two tables are left with their cell editor open.
const tagWork GlobalVariable{"GlobalVariable", DefaultEditor::LD, UnitId::GlobalVariables,
                             [](CMDIDocument& document) {
                                 auto& view = dynamic_cast<CGVTViewX&>(*document.GetMainView());
                                 view.CurrentPage().Grid().BeginEdit(NameColumn, 0, true);
                                 Type("Start");
                             },
                             [](CProFileData& unit) {
                                 // Row 0 of the page that opens first stands for X0, so the name
                                 // must end up at that address.
                                 QString address;
                                 dynamic_cast<CGVTFileData&>(unit).FindAddressByName("Start", address);
                                 return address == "X0";
                             }};

const tagWork LocalVariable{"LocalVariable", DefaultEditor::LD, MainId,
                            [](CMDIDocument& document) {
                                CVSFlexGrid& grid = dynamic_cast<CLVTView&>(*document.GetLVTView()).Grid();
                                grid.setFocus();
                                // No editor is opened here: the first key typed on the selected
                                // cell does that.
                                grid.Select(1, NameColumn);
                                Type("Level");
                            },
                            [](CProFileData& unit) {
                                // Exactly one, so a row that is added twice fails as well as one
                                // that is lost.
                                return std::ranges::count(unit.GetLVTData()->GetItems(), "Level",
                                                          &CLVTItem::GetValueName) == 1;
                            }};

/// The whole program with its real editors, on a new project.
class Program : public testing::Test
{
public:
    void StartAndType(const tagWork& typed)
    {
        // Comes first, because CreateProject takes the language from it and HasTheWork later the
        // unit.
        work = typed;
        app.emplace();
        CreateProject(path);
        Restart(path);
        CMDIDocument* document = app->Windows().OpenFileById(work.unitId);
        ASSERT_TRUE(document);
        // Events that the opening has queued run now, so a change that they make is caught by the
        // next check and not taken for the typing.
        QCoreApplication::processEvents();
        ASSERT_FALSE(app->Session().IsModified()) << "looking is no change";
        work.type(*document);
    }

    void CreateProject(const QString& projectFile) const
    {
        const tagProjectProperties properties{
            .library = g_FindModuleLib("RI2D").value(),
            .mainModule = g_CreateModuleQueryer("RI2D").Hardware->GetMainModuleProByNO(0x8C44).value(),
            .defaultEditor = work.language,
            .path = projectFile};
        // A loader with a context and prompts of its own makes the file, so the program under test
        // first meets the project when it opens it.
        CModuleContext module;
        CProjectDialogs questions;
        CMessagePrompts prompts;
        ASSERT_TRUE(CProjectLoader(module, questions, prompts).Create(properties, true));
    }

    /// Ends the running program as a crash would, without closing its project.
    /// Without a project when the path is empty.
    void Restart(const QString& projectFile)
    {
        // emplace destroys the old program before it builds the new one. The features must be
        // registered before InitInstance, which may open a project and its windows, and the frame
        // must be active in the end, because Type sends its keys to the widget with the focus.
        app.emplace();
        RegisterFeatures(app->Registry(), app->Services());
        app->InitInstance(projectFile.isEmpty() ? QStringList() : QStringList(projectFile));
        CSplashWnd::HideSplash();
        ShowAndActivate(app->Frame());
    }

    bool Run(Command command) { return app->Services().commands.Execute(command); }
    bool HasTheWork() { return work.isIn(*app->Session().GetFileProp(work.unitId).value().Data); }

    // The restart makes sure that the work is read from disk and not from memory. Afterwards app
    // is the new program, with this project open.
    bool IsTheWorkIn(const QString& projectFile)
    {
        Restart(projectFile);
        return HasTheWork();
    }

    /// The main loop, as the program runs it after its start; -1 when it has not ended within seconds.
    int RunUntilEnded()
    {
        QTimer giveUp;
        giveUp.callOnTimeout([] { QCoreApplication::exit(-1); });
        giveUp.start(std::chrono::seconds(10));
        const int exitCode = app->Exec();
        // A loop that begins and ends clears what an exit left for the next test, as a new process would.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        return exitCode;
    }

    // Raises the signal while the dialog is up and leaves the dialog unanswered, so the program
    // itself must get out of it.
    static void EndTheSession(QDialog&) { std::raise(SIGTERM); }

    void QuitAnswering(QMessageBox::StandardButton answer)
    {
        dialogs.ExpectMessage("Save the changes", answer);
        ASSERT_TRUE(app->Frame().close());
        // Without this a program that closes without asking would pass, though it had forgotten
        // that there was a change.
        ASSERT_TRUE(dialogs.Finished());
    }

    // The order matters: path and backup are built from folder, and app, as the last member, is
    // destroyed first, while the folder and the dialog script still exist.
    QTemporaryDir folder;
    const QString path = folder.filePath("Press.qlpj");
    const QString backup = folder.filePath("^Press.qlpj");
    tagWork work{};
    CDialogScript dialogs;
    std::optional<CRERadovevuzaApp> app;
};

class KeepingWork : public Program, public testing::WithParamInterface<tagWork>
{
protected:
    // A fatal failure in here makes GoogleTest skip the test body, so the tests can rely on the
    // edit having been typed.
    void SetUp() override { StartAndType(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, KeepingWork, testing::Values(Ladder, Text, DataBlock, GlobalVariable, LocalVariable),
                         testing::PrintToStringParamName());

} // namespace

TEST_P(KeepingWork, TheSaveKeyWritesItAndNothingIsAskedAfterwards)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(app->Frame().close());
    EXPECT_TRUE(IsTheWorkIn(path));
}

TEST_P(KeepingWork, ItOutlivesItsWindow)
{
    ASSERT_TRUE(Run(Command::CloseWindow));
    // With the window gone, the edit can live on in the unit alone.
    EXPECT_THAT(QApplication::topLevelWidgets(), testing::Each(testing::ResultOf(IsTab, false)));
    QuitAnswering(QMessageBox::Yes);
    EXPECT_TRUE(IsTheWorkIn(path));
}

TEST_P(KeepingWork, ItIsSavedFromBehindAnotherWindow)
{
    app->Windows().OpenFileById(UnitId::CrossReference);
    QuitAnswering(QMessageBox::Yes);
    EXPECT_TRUE(IsTheWorkIn(path));
}

TEST_P(KeepingWork, AnAutoSaveNeitherDisturbsTheTypingNorSilencesTheQuestion)
{
    // Two of the edits have a cell editor open, and the same focus widget afterwards shows that it
    // stayed open.
    const QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(app->Session().AutoSave());
    EXPECT_EQ(QApplication::focusWidget(), focus);
    // The backup does not count as a save: the question must still come. The real save then
    // removes the backup.
    QuitAnswering(QMessageBox::Yes);
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_TRUE(IsTheWorkIn(path));
}

TEST_P(KeepingWork, TheBackupBringsItBackAfterACrash)
{
    // Puts the text of a cell that is still being edited into the unit, so that the backup has to
    // contain it.
    app->Windows().CommitGridEdit();
    ASSERT_TRUE(app->Session().AutoSave());
    dialogs.Expect<CDlgChooseBackupFile>([](QDialog& dialog) { Click(Child<QWidget>(dialog, "backupFile")); });
    EXPECT_TRUE(IsTheWorkIn(path));
    // Taking the backup sets the project file aside under this name, as last saved and so without
    // the edit.
    EXPECT_FALSE(IsTheWorkIn(folder.filePath("old_Press.qlpj")));
}

TEST_P(KeepingWork, TheEndOfTheSessionWritesTheBackupFirst)
{
    const QByteArray saved = ReadWholeFile(path, FileBound::Project).value();
    // Waits for the main loop, so the signal arrives while the program is running as usual.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(RunUntilEnded(), TerminationExitCode);
    ASSERT_TRUE(QFile::exists(backup));
    EXPECT_TRUE(ReadWholeFile(path, FileBound::Project) == saved) << "the project file stays as the user saved it";
    dialogs.Expect<CDlgChooseBackupFile>([](QDialog& dialog) { Click(Child<QWidget>(dialog, "backupFile")); });
    EXPECT_TRUE(IsTheWorkIn(path));
}

TEST_P(KeepingWork, AReadOnlyFolderKeepsTheProgramOpenUntilItIsSavedElsewhere)
{
    {
        const CReadOnlyFolder readOnly(folder.path());
        // Yes leads to a save that fails, so a second message follows and the window must stay:
        // closing would lose the edit.
        dialogs.ExpectMessage("Save the changes", QMessageBox::Yes);
        dialogs.ExpectMessage("could not be saved");
        EXPECT_FALSE(app->Frame().close());
        dialogs.ExpectMessage("could not be saved");
        EXPECT_FALSE(app->Session().AutoSave());
    }
    const QTemporaryDir elsewhere;
    dialogs.ExpectFileDialog(elsewhere.filePath("Copy"));
    ASSERT_TRUE(Run(Command::SaveProjectAs));
    EXPECT_TRUE(app->Frame().close());
    EXPECT_TRUE(IsTheWorkIn(elsewhere.filePath("Copy.qlpj")));
    // Closes the copy, so that the project in the read-only folder can be opened next. Opening it
    // works, with a warning, and it is without the edit because the failed saves left it
    // untouched.
    ASSERT_TRUE(Run(Command::CloseProject));

    const CReadOnlyFolder readOnly(folder.path());
    dialogs.ExpectMessage("not saved where it is");
    ASSERT_TRUE(app->Session().OpenProject(path));
    EXPECT_FALSE(HasTheWork());
}

TEST_F(Program, OneEndOfTheSessionEndsTheProgramWhileADialogOfTheStartIsUp)
{
    StartAndType(Ladder);
    app->Windows().CommitGridEdit();
    ASSERT_TRUE(app->Session().AutoSave());
    dialogs.Expect<CDlgChooseBackupFile>(EndTheSession);
    // The dialog runs inside this call, so the signal comes before the main loop has begun.
    // RunUntilEnded must still end with the signal's exit code.
    Restart(path);
    EXPECT_EQ(RunUntilEnded(), TerminationExitCode) << "with Recover Project up";
    EXPECT_TRUE(QFile::exists(backup)) << "nothing was chosen";

    ASSERT_TRUE(QFile::remove(backup) && WriteFileSafely(path, "no project"));
    dialogs.Expect(EndTheSession);
    Restart(path);
    EXPECT_EQ(RunUntilEnded(), TerminationExitCode) << "with an error box up";
    EXPECT_TRUE(dialogs.Finished());
}

TEST_F(Program, OneEndOfTheSessionInTheMiddleOfADialogWritesTheBackupAndEnds)
{
    StartAndType(Ladder);
    dialogs.Expect(EndTheSession);
    // The box opens a loop inside the main loop, and one signal has to end both.
    QTimer::singleShot(0, [] { QMessageBox(QMessageBox::Question, "Question", "Go on?").exec(); });
    EXPECT_EQ(RunUntilEnded(), TerminationExitCode);
    dialogs.Expect<CDlgChooseBackupFile>([](QDialog& dialog) { Click(Child<QWidget>(dialog, "backupFile")); });
    EXPECT_TRUE(IsTheWorkIn(path));
}

/// A question of the project's own that is up when the session ends, and the command that brought it.
struct tagQuestionAtTheEnd
{
    const char* name;
    std::function<void(Program&)> ask;
};

void PrintTo(const tagQuestionAtTheEnd& question, std::ostream* out)
{
    *out << question.name;
}

class EndingUnderAQuestion : public Program, public testing::WithParamInterface<tagQuestionAtTheEnd>
{};

INSTANTIATE_TEST_SUITE_P(
    , EndingUnderAQuestion,
    testing::Values(tagQuestionAtTheEnd{"Quit", [](Program& program) { program.app->Frame().close(); }},
                    tagQuestionAtTheEnd{"New", [](Program& program) { program.Run(Command::NewProject); }},
                    tagQuestionAtTheEnd{"Open",
                                        [](Program& program) {
                                            program.app->Session().OpenProject(program.folder.filePath("Other.qlpj"));
                                        }},
                    tagQuestionAtTheEnd{"SaveAs", [](Program& program) { program.Run(Command::SaveProjectAs); }}),
    testing::PrintToStringParamName());

TEST_P(EndingUnderAQuestion, WritesTheBackupAndDoesNotDoWhatItAsked)
{
    StartAndType(Ladder);
    const QByteArray saved = ReadWholeFile(path, FileBound::Project).value();
    ASSERT_TRUE(QFile::copy(path, folder.filePath("Other.qlpj")));
    dialogs.Expect(EndTheSession);
    QTimer::singleShot(0, [this] { GetParam().ask(*this); });
    EXPECT_EQ(RunUntilEnded(), TerminationExitCode);
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(app->Session().GetProjectFilePath(), path) << "nothing else was opened or made";
    EXPECT_TRUE(ReadWholeFile(path, FileBound::Project) == saved) << "nor was the project saved";
    EXPECT_FALSE(QFile::exists(folder.filePath("^Other.qlpj")));
    ASSERT_TRUE(QFile::exists(backup));

    dialogs.Expect<CDlgChooseBackupFile>([](QDialog& dialog) { Click(Child<QWidget>(dialog, "backupFile")); });
    EXPECT_TRUE(IsTheWorkIn(path));
}

TEST_F(Program, AHangUpWhileTheNewProjectsPropertiesAreAskedForKeepsTheEditToo)
{
    StartAndType(Ladder);
    // No gives up the edit for the new project. That project is not made, since the signal comes
    // at the next dialog, so the edit still counts and must be in the backup.
    dialogs.ExpectMessage("Save the changes", QMessageBox::No);
    dialogs.Expect([](QDialog&) { std::raise(SIGHUP); });
    QTimer::singleShot(0, [this] { Run(Command::NewProject); });
    EXPECT_EQ(RunUntilEnded(), HangUpExitCode);
    EXPECT_EQ(app->Session().GetProjectFilePath(), path);
    dialogs.Expect<CDlgChooseBackupFile>([](QDialog& dialog) { Click(Child<QWidget>(dialog, "backupFile")); });
    EXPECT_TRUE(IsTheWorkIn(path));
}

TEST_F(Program, WhenTheProjectsFolderIsMovedAwayTheEndOfTheSessionKeepsTheEditForTheNextStart)
{
    StartAndType(Ladder);
    const QTemporaryDir elsewhere;
    const QString moved = elsewhere.filePath("moved");
    // The backup can no longer go beside the project, so it has to be kept in some other place
    // that the next start looks in.
    ASSERT_TRUE(QDir().rename(folder.path(), moved));
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(RunUntilEnded(), TerminationExitCode);

    dialogs.ExpectMessage("Open the project now to recover them?", QMessageBox::Yes);
    dialogs.ExpectMessage("The folder " + folder.path() + " does not exist");
    Restart({});
    ASSERT_TRUE(dialogs.Finished());
    EXPECT_TRUE(HasTheWork());
    dialogs.ExpectFileDialog(elsewhere.filePath("Kept"));
    ASSERT_TRUE(Run(Command::SaveProjectAs));
    EXPECT_TRUE(IsTheWorkIn(elsewhere.filePath("Kept.qlpj")));

    Restart({});
    EXPECT_FALSE(app->Session().HasOpenProject()) << "nothing is offered a second time";
    // Back at its own path, where QTemporaryDir removes it in the end.
    ASSERT_TRUE(QDir().rename(moved, folder.path()));
}

TEST_F(Program, AnUndoAfterAWriteOfTheBareProjectIsAChange)
{
    StartAndType(Ladder);
    ASSERT_TRUE(app->Services().project.Save()); // As the user's format of a ladder does.
    // The file now holds LD X7 and the editor no longer does, so the undo must count as a change
    // although the write came after the typing.
    ASSERT_TRUE(Run(Command::Undo));
    QuitAnswering(QMessageBox::Yes);
    EXPECT_FALSE(IsTheWorkIn(path));
}

TEST_F(Program, AnAutoSaveWhileAWindowOpensIsRemembered)
{
    StartAndType(Ladder);
    // With no editor for the data block, opening it brings a message, and the auto-save runs in
    // the middle of OpenFileById.
    app->Registry().editors.erase(FileType::DataBlock);
    dialogs.Expect([this](QDialog& message) {
        app->Session().AutoSave();
        message.reject();
    });
    app->Windows().OpenFileById(UnitId::DataBlock);
    QuitAnswering(QMessageBox::Yes);
    EXPECT_TRUE(IsTheWorkIn(path));
}

TEST_F(Program, AProtectedProgramKeepsItsTextAndLocksAgain)
{
    for (const tagWork& typed : {Ladder, Text}) {
        // Each round creates the project at the same path, so the file of the round before has to
        // go.
        QFile::remove(path);
        StartAndType(typed);
        ASSERT_TRUE(app->Session().AutoSave());
        app->Units().SetUnitProperties(MainId, {.name = "Secret", .password = "sesame"});
        EXPECT_FALSE(QFile::exists(backup)) << "it is older than the project, and without the password";

        Restart(path);
        Type("LD X1\n");
        dialogs.Expect([](QDialog& dialog) {
            Child<QLineEdit>(dialog, "password").setText("sesame");
            dialog.accept();
        });
        dialogs.ExpectMessage("correct");
        ASSERT_TRUE(app->Units().UnlockUnit(MainId));
        // Unlocking alone is no change, so the flag is set by hand to make the program ask and
        // save.
        app->Windows().GetActiveDocument()->SetModifiedFlag();
        QuitAnswering(QMessageBox::Yes);

        EXPECT_TRUE(IsTheWorkIn(path)) << typed.name;
        EXPECT_TRUE(app->Windows().IsActiveUnitEncrypted());
        app.reset();
    }
}

TEST_F(Program, NoOtherProjectComesInUnderADialogOrDuringOnlineEdit)
{
    StartAndType(Ladder);
    const QString other = folder.filePath("Other.qlpj");
    ASSERT_TRUE(QFile::copy(path, other));
    dialogs.Expect([&](QDialog& options) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(other)});
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        // Run stays in the options dialog until reject, so the drag reaches the frame while that
        // dialog is up.
        QApplication::sendEvent(&app->Frame(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        options.reject();
    });
    Run(Command::Options);

    app->State().SetInOutOnline(true);
    dialogs.ExpectMessage("online edit");
    EXPECT_FALSE(app->Session().OpenProject(other));
    dialogs.ExpectMessage("online edit");
    EXPECT_FALSE(app->Session().NewProject(ProjectMode::ForPlc, "RI2D", DefaultEditor::IL));
    EXPECT_EQ(app->Session().GetProjectFilePath(), path);
}
