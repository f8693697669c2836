/*
 * Runs the whole program around its main frame: the start, the command line, menus and tool bars,
 * closing, dropped files and the look kept over a restart. The tests start the program through the
 * Shell fixture, act on it by commands, keys or window events, and read back the widgets, the
 * session and the log. Answers to message boxes are scripted ahead of the step that opens them,
 * since an open box waits for its answer.
 */
#include "tests/app/shell/frame/ShellFixture.h"

#include "app/services/commands/CommandTable.h"
#include "app/shell/frame/Looks.h"
#include "app/shell/frame/SplashWnd.h"
#include "platform/Files.h"
#include "platform/Language.h"

#include <QMenuBar>
#include <QMimeData>
#include <QProxyStyle>
#include <QToolBar>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Opens the menu of the bar once, which fills its submenus.
QMenu& FilledMenu(QWidget& frame, const char* barMenu, const char* name)
{
    // Emitting the signal directly runs what is connected to it without putting a menu on the
    // screen.
    emit Child<QMenu>(frame, barMenu).aboutToShow();
    return Child<QMenu>(frame, name);
}

} // namespace

TEST_F(Shell, StartsWithASplashThatSwallowsTheFirstKeyAndNoProject)
{
    app->InitInstance();
    // A QPointer turns null if the splash is deleted, so the check below holds whether the splash
    // was hidden or destroyed.
    const QPointer splash = &Child<CSplashWnd>(Frame(), "splash");
    int runs = 0;
    app->Services().commands.FrameCommands().AddCommand(Command::CompileProject, [&] { ++runs; });
    app->Services().commands.UpdateActions();
    QApplication::setActiveWindow(&Frame());
    // The first F4 takes the splash away and must not compile, so the count stays 0; the second
    // one reaches the command and makes it 1.
    QTest::keyClick(&Frame(), Qt::Key_F4);
    EXPECT_FALSE(splash && splash->isVisible());
    EXPECT_EQ(runs, 0);
    QTest::keyClick(&Frame(), Qt::Key_F4);
    EXPECT_EQ(runs, 1);
    // The second of the four numbers is not shown: 3, 1, 20, 5 reads V3.20.5.
    EXPECT_EQ(CSplashWnd::VersionText({3, 1, 20, 5}), "V3.20.5");

    EXPECT_THAT(TabTitles(), IsEmpty());
    EXPECT_EQ(StoredLanguage(), Language::English) << "the language that could be loaded is written back";
    EXPECT_TRUE(State(Command::NewProject).enabled);
    for (const Command command : {Command::SaveProject, Command::CloseProject, Command::Find, Command::FindInProject,
                                  Command::ShowSymbols, Command::ToggleOverwrite})
        EXPECT_FALSE(State(command).enabled) << static_cast<int>(command);
}

TEST_F(Shell, OnlyAFileToOpenCountsOnTheCommandLine)
{
    // The option is passed over and the first of the two files is taken. A leading slash does not
    // by itself make a path an option, but after "/p" the named file is not opened.
    EXPECT_EQ(tagCommandLine::Parse({"-x", "/plant/a.qlpj", "b.qlpj"}).project, "/plant/a.qlpj");
    EXPECT_EQ(tagCommandLine::Parse({"/p", "a.qlpj"}).project, "");
    EXPECT_FALSE(tagCommandLine::Parse({"-Embedding"}).showSplash);
    dialogs.ExpectMessage("missing.qlpj");
    app->InitInstance({folder.filePath("missing.qlpj")});
    EXPECT_TRUE(Frame().isVisible()) << "the program goes on without a project";
    EXPECT_FALSE(app->Session().HasOpenProject());
    EXPECT_TRUE(State(Command::OpenProject).enabled);
}

TEST_F(Shell, EveryCommandHasAPlaceAndEveryButtonAnIcon)
{
    using enum Command;
    // These belong to the context menus of the tree, the output pane and the ladder.
    const std::set elsewhere = {OpenItem,     ItemProperties, RenameItem,        DeleteItem,  MoveItemUp,
                                MoveItemDown, RemoveModule,   FindItemInProject, ClearOutput, LadderToggleOverwrite};
    Start();
    QList<QAction*> offered;
    // findChildren searches all levels, so the entries of submenus count as offered too.
    for (const QMenu* menu : Frame().menuBar()->findChildren<QMenu*>())
        offered << menu->actions();
    for (const tagCommandInfo& info : CommandTable()) {
        QAction* action = app->Services().commands.Action(info.command);
        EXPECT_TRUE(offered.contains(action) || elsewhere.contains(info.command)) << info.text;
        // An icon made from a missing file is not null by itself, so a pixmap is asked for. An
        // empty icon name means that the command has none.
        EXPECT_TRUE(!*info.icon || !action->icon().pixmap(22).isNull()) << info.icon;
    }
    const QList<QToolBar*> bars = Frame().findChildren<QToolBar*>();
    EXPECT_EQ(bars.size(), 8);
    for (const QToolBar* bar : bars) {
        for (QAction* action : bar->actions()) {
            EXPECT_TRUE(action->isSeparator() || !action->icon().isNull()) << action->text();
            // A tool bar hides the buttons it has no room for behind its extension arrow, which is
            // how a bar that is too narrow shows up here.
            EXPECT_TRUE(bar->widgetForAction(action)->isVisible()) << action->text() << " does not fit";
        }
    }
}

TEST_F(Shell, MenusAndStatusFollowTheActiveEditor)
{
    StartWithProject();
    const auto status = [&](const char* name) {
        // The labels are refreshed before they are read, so each call sees the editor that is
        // active at that moment.
        app->Services().commands.UpdateActions();
        return Child<QLabel>(Frame(), name).text();
    };
    EXPECT_TRUE(Child<QMenu>(Frame(), "ladderMenu").menuAction()->isVisible());
    EXPECT_EQ(status("cursorPosition"), "Row 3, Column 7");
    EXPECT_EQ(status("overwriteMode"), "OVR");
    Run(Command::ToggleOverwrite);
    EXPECT_EQ(status("overwriteMode"), "INS");

    Windows().OpenFileById(UnitId::GlobalVariables);
    EXPECT_FALSE(Child<QMenu>(Frame(), "ladderMenu").menuAction()->isVisible());
    EXPECT_EQ(status("overwriteMode"), "");
    // The command is given while the variables are in front, yet the log must name the main
    // program.
    Run(Command::ShowSymbols);
    EXPECT_TRUE(State(Command::ShowSymbols).checked);
    EXPECT_THAT(log, Contains(Caption(MainId) + " symbols"));
}

TEST_F(Shell, ClosingIsRefusedWhileBusyMonitoringOrCancelled)
{
    StartWithProject();
    int closings = 0;
    const QObject listener;
    // Adds 1 only if the project is still open when the signal comes. The final count of 1
    // therefore shows both that a refused close sent no such signal and that the successful one
    // sent it before the project was closed.
    QObject::connect(&Frame(), &CMainFrame::closing, &listener, [&] { closings += app->Session().HasOpenProject(); });

    app->State().SetPendingOp(PendingOp::Compile);
    // No message is scripted here, unlike for the refusals that follow.
    EXPECT_FALSE(Frame().close());
    app->State().SetPendingOp(PendingOp::None);

    app->State().SetMonitoring(true);
    dialogs.ExpectMessage("Stop monitoring");
    EXPECT_FALSE(Frame().close());
    app->State().SetMonitoring(false);

    Windows().GetActiveDocument()->SetModifiedFlag(true);
    // Cancel leaves the document modified, so the next close has to ask the same question again.
    dialogs.ExpectMessage("Save the changes", QMessageBox::Cancel);
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(closings, 0);

    dialogs.ExpectMessage("Save the changes", QMessageBox::Yes);
    EXPECT_TRUE(Frame().close());
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(log, Contains(testing::Truly([](const QString& line) { return line.endsWith("stored"); })));
    EXPECT_FALSE(app->Session().HasOpenProject());
}

TEST_F(Shell, DroppedAndRecentProjectsOpen)
{
    const QString first = CreateProject("First");
    // The ampersand in the name is there for the recent menu: it must be doubled in the text, or
    // Qt would show it as the mark of a shortcut letter.
    const QString second = CreateProject("R&D");
    Start({first});
    QMimeData notes;
    notes.setUrls({QUrl::fromLocalFile(folder.filePath("notes.txt"))});
    QDragEnterEvent offered({5, 5}, Qt::CopyAction, &notes, Qt::LeftButton, {});
    QApplication::sendEvent(&Frame(), &offered);
    EXPECT_FALSE(offered.isAccepted()) << "only a project may replace the open one";

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(second)});
    QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&Frame(), &enter);
    QApplication::sendEvent(&Frame(), &drop);
    // The title is waited for, so the project need not be open by the time the drop event returns.
    EXPECT_TRUE(WaitUntil([&] { return Frame().windowTitle() == "RERadovevuza - [" + second + "]"; }));

    const QList<QAction*> recent = FilledMenu(Frame(), "fileMenu", "recentMenu").actions();
    ASSERT_EQ(recent.size(), 2);
    EXPECT_TRUE(recent[0]->text().endsWith("R&&D.qlpj"));
    // The newest project comes first, so the second entry leads back to the one the program
    // started with.
    recent[1]->trigger();
    EXPECT_EQ(app->Session().GetProjectFilePath(), first);
}

TEST_F(Shell, SamplesAreSortedLimitedAndWithoutBackups)
{
    for (const char* name : {"b.QLPJ", "A.qlpj", "^A.qlpj", "notes.txt"})
        ASSERT_TRUE(WriteFileSafely(folder.filePath(name), "x"));
    // Case matters neither for the ending nor for the order: "A" comes before "b", and "b.QLPJ"
    // counts as a project. The name with a leading "^" is left out as a backup.
    EXPECT_THAT(ListSampleProjects(folder.path()), ElementsAre(folder.filePath("A.qlpj"), folder.filePath("b.QLPJ")));
    // With the two from above there are now 102 projects, of which 99 are listed. These files are
    // empty, so listing does not depend on their content.
    for (int number = 0; number < 100; ++number)
        QFile(folder.filePath(QString("c%1.qlpj").arg(number))).open(QIODevice::WriteOnly);
    EXPECT_EQ(ListSampleProjects(folder.path()).size(), 99);
}

TEST_F(Shell, LookAndLayoutSurviveARestart)
{
    StartWithProject();
    Windows().OpenFileById(SubroutineId);
    const CMDIDocument* main = Windows().OpenFileById(MainId);
    std::set<QRgb> colors;
    for (QAction* look : FilledMenu(Frame(), "viewMenu", "looksMenu").actions()) {
        look->trigger();
        // A set keeps equal colors once, so 11 entries mean 11 looks that can be told apart by
        // their window color.
        colors.insert(QApplication::palette().color(QPalette::Window).rgb());
    }
    EXPECT_EQ(colors.size(), 11U);
    // Lets waiting events run first, so that a late change of the active view caused by switching
    // looks would be noticed.
    QTest::qWait(0);
    EXPECT_EQ(Windows().GetActiveView(), &ViewOf(main));
    SaveScreenshot(Frame(), "frame-dark");
    ApplyLook(10512);
    FilledMenu(Frame(), "viewMenu", "panesMenu").actions().at(1)->trigger();
    EXPECT_FALSE(State(Command::ShowOutput).checked);
    app->Workspace().SetAutoHide(true);
    Child<QToolBar>(Frame(), "toolBar10538").toggleViewAction()->trigger();
    ASSERT_TRUE(Frame().close());

    // Another style is set before the restart, so that "windows" below can only come from the
    // stored look.
    QApplication::setStyle("fusion");
    // Destroys the old program and builds a new one in its place. What is still set afterwards was
    // read back from storage.
    app.emplace();
    Start();
    EXPECT_EQ(static_cast<QProxyStyle*>(QApplication::style())->baseStyle()->name(), "windows");
    EXPECT_TRUE(app->Workspace().IsAutoHidden());
    EXPECT_FALSE(Frame().Output().IsPaneShowing());
    EXPECT_FALSE(Child<QToolBar>(Frame(), "toolBar10538").isVisible());
    SaveScreenshot(Frame(), "frame-classic");
}
