/*
 * Gives the commands found in the menus and tool bars one after another, in sixteen scenes of use,
 * and fails when an offered command changes nothing a user could notice. The layouts of the frame
 * and of the editors are merged into one sorted list, which four tests for each scene divide among
 * themselves. For each command a test prepares something to work on, checks that the command is
 * offered, gives it, and compares an observation taken before with one taken after. The scene is
 * entered afresh once something has changed, so a command does not start from what an earlier one
 * left behind.
 */
#include "app/editors/ladder/LadderCommands.h"
#include "app/editors/text/source/TextCommands.h"
#include "app/online/monitor/MonitorCommands.h"
#include "app/shell/frame/MenuLayout.h"
#include "tests/journeys/Journey.h"

#include <QClipboard>
#include <QDockWidget>
#include <QMdiArea>
#include <QMenu>

namespace {

class EveryCommand;

/// Where the user is when a command is given.
struct tagScene
{
    const char* name;
    /// Null for no project.
    const char* sample;
    /// What the user does after the project has opened.
    void (EveryCommand::*enter)();
    /// The commands that rightly find nothing to do there.
    std::set<Command> idle;
};

// Walks the menu tree depth first and adds to the set it is given, so several menus can be
// gathered into one set and a command found twice counts once. An entry's own command and those of
// its nested entries are both taken; the recursion ends at an entry whose list is empty.
void CollectCommands(const std::vector<tagMenuEntry>& entries, std::set<Command>& commands)
{
    for (const tagMenuEntry& entry : entries) {
        if (entry.command != Command::Separator)
            commands.insert(entry.command);
        CollectCommands(entry.entries, commands);
    }
}

/// What the editors add to the frame's menus and tool bars.
const CFeatureCommands& EditorCommands()
{
    // Built on the first call and shared by the later ones, so the loops over its tool bars, menus
    // and additions may hold references into it.
    static const CFeatureCommands features = [] {
        CFeatureCommands added;
        AddLadderCommands(added);
        AddTextCommands(added);
        AddMonitorTableCommands(added);
        return added;
    }();
    return features;
}

std::set<Command> ToolBarCommands()
{
    std::vector<tagToolBarLayout> bars = ToolBarLayouts();
    for (const CFeatureCommands::tagToolBar& bar : EditorCommands().ToolBars())
        bars.push_back(bar.layout);
    std::set<Command> commands;
    for (const tagToolBarLayout& bar : bars)
        commands.insert(bar.commands.begin(), bar.commands.end());
    // Bars use the separator between their groups, so it is taken out once, after all bars are
    // merged.
    commands.erase(Command::Separator);
    return commands;
}

// The result comes out of a set, sorted by command value and without duplicates. Every test of a
// scene therefore sees the same order, which the division into shares relies on: if the order
// differed between tests, commands could be tried twice or not at all.
std::vector<Command> MenuAndToolBarCommands()
{
    std::set<Command> commands = ToolBarCommands();
    CollectCommands(MenuBarLayout(), commands);
    for (const CFeatureCommands::tagMenu& menu : EditorCommands().Menus())
        CollectCommands({menu.menu}, commands);
    for (const CFeatureCommands::tagAddition& addition : EditorCommands().Additions())
        CollectCommands(addition.entries, commands);
    return {commands.begin(), commands.end()};
}

/// Escape, until the dialog is ready to hear it.
void Cancel(QDialog& dialog)
{
    // Escape on a wizard asks whether to leave it, and Escape on that question stays. Nothing of a wizard reaches the
    // project before Finish, so it is closed at once.
    if (dialog.inherits("CWizardFrame")) {
        // Runs from the event loop rather than within the call that announced the dialog. With the
        // dialog as context object, nothing runs if it is destroyed first.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(QDialog::Rejected); });
        return;
    }
    // Escape is repeated every 10 ms because a single key could come before the dialog takes keys.
    // The timer belongs to the dialog and goes with it, and it stops as soon as the dialog has
    // finished.
    auto* again = new QTimer(&dialog);
    again->callOnTimeout(&dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QObject::connect(&dialog, &QDialog::finished, again, &QTimer::stop);
    again->start(std::chrono::milliseconds(10));
}

// The parameter is a scene and a share from 0 to 3. GoogleTest builds a new fixture for each test,
// so the dialog count and the remembered download start empty in each.
class EveryCommand : public CJourney, public testing::WithParamInterface<std::tuple<tagScene, int>>
{
public:
    /// The commands are dealt out over so many tests for each scene, to keep each short.
    static constexpr int Shares = 4;

    // For the scene that needs nothing beyond what EnterScene sets up.
    void Stay() {}
    void CloseTheEditor() { Press("Ctrl+W"); }
    void GoToAContact() { ClickLadderCell({1, 1}); }
    void GoToAStep() { ClickChartCell({4, 0}); }
    void GoIntoAStep() { OpenChartElement({4, 0}); }
    void GoToALine() { Press("Down"); }
    void GoToTheDataBlock()
    {
        OpenFromTree(UnitId::DataBlock);
        GoToALine();
    }
    void GoToALocalVariable()
    {
        OpenFromTree(UnitIds::Subroutines.first);
        ClickLocalVariableName(0);
    }
    void GoToAGlobalVariable()
    {
        OpenFromTree(UnitId::GlobalVariables);
        ClickVariableName(ActiveView(), 0);
    }
    void GoToTheCrossReferences() { OpenFromTree(UnitId::CrossReference); }
    void GoToTheElementUse() { OpenFromTree(UnitId::ElementUse); }
    void GoToTheTree()
    {
        GoToAContact();
        ClickInTree(UnitId::FirstMainProgram);
    }
    // Passes through the ladder first, so a contact has been clicked there before the table opens
    // on top.
    void GoToAMonitorRow()
    {
        GoToAContact();
        OpenFromTree(UnitIds::MonitorTables.first);
        ClickVariableName(OpenTable(), 4);
    }
    void MonitorAContact()
    {
        StartMonitoring();
        GoToAContact();
    }
    void MonitorARow()
    {
        StartMonitoring();
        GoToAMonitorRow();
    }
    // Online editing starts out of a monitored ladder, so monitoring has to be running before the
    // command is chosen.
    void EditOnline()
    {
        MonitorAContact();
        Choose(OnlineEdit);
    }

protected:
    /// What a user could notice, by name.
    using Observation = std::map<std::string, QVariant>;

    // Members with initialisers are set before this body runs, so m_path already holds the real
    // PATH when it is replaced here.
    EveryCommand()
    {
        // No calculator and no on-screen keyboard of this computer is to be started.
        qputenv("PATH", QFile::encodeName(folder.path()));
        // A blinking caret would change the grabbed pictures by itself, and a command that does
        // nothing would seem to have done something.
        QApplication::setCursorFlashTime(0);
        // Takes the dialogs that no test has arranged an answer for. Counting them lets Try notice
        // a command whose whole effect is a dialog that is then cancelled.
        dialogs.Otherwise([this](QDialog& dialog) {
            ++m_dialogCount;
            Cancel(dialog);
        });
    }

    ~EveryCommand() override { qputenv("PATH", m_path); }

    static const tagScene& Scene() { return std::get<tagScene>(GetParam()); }

    /// Only the first time takes a download.
    void StartMonitoring()
    {
        if (m_downloaded.empty()) {
            DownloadRunAndMonitor();
            m_downloaded = plc.State()->parts;
            return;
        }
        // Later rounds put back the PLC's parts as they were right after the first download, which
        // also undoes what a command has changed in the PLC.
        plc.State()->parts = m_downloaded;
        plc.State()->running = true;
        // The tool is a switch, so monitoring must be off at this point; EnterScene sees to that
        // before it calls the scene's own step.
        ClickTool(Monitor);
        Await("the running PLC", [this] { return StatusBarSays("PLC running"); });
    }

    /// Undoes whatever the last command did.
    void EnterScene()
    {
        // Windows that a command left open go first. The frame is spared, since the whole scene is
        // played in it.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &app.Frame() && window->isVisible())
                window->close();
        }
        // Monitor switches between on and off, so it is given only while monitoring runs.
        if (app.State().IsMonitoring())
            Execute(Monitor);
        app.Session().CloseProject();
        // These commands flip their state too, so one is given only when its check mark differs
        // from the wanted value. ShowSymbols, for example, is executed if it is found checked,
        // because false is wanted.
        for (const auto& [command, checked] : m_switches) {
            if (app.Services().commands.Query(command).checked != checked)
                Execute(command);
        }
        // The frame is made the active window again before the scene's own keys and clicks are
        // sent.
        ShowAndActivate(app.Frame());
        if (Scene().sample)
            app.Session().OpenProject(CopyOfSample(Scene().sample));
        Settle();
        (this->*Scene().enter)();
    }

    // Takes a snapshot that can be compared with != as a whole. Whatever changes by itself has to
    // stay out of it, or every command would seem to have an effect.
    Observation Observe(Command command)
    {
        const CMDIDocument* document = app.Windows().GetActiveDocument();
        Observation seen{{"dialogs", m_dialogCount},
                         {"check mark", app.Services().commands.Query(command).checked},
                         {"editors", app.Windows().Area().grab().toImage()},
                         {"clipboard", QApplication::clipboard()->text()},
                         {"modified", app.Session().IsModified()},
                         {"stored", document && !document->IsModified()},
                         {"link", StatusBarSays("Not connected")},
                         {"requests", CountRequests()}};
        QVariantList windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Tool tips come and go with the pointer and not with the command, so they are left
            // out.
            if (window->isVisible() && window->windowType() != Qt::ToolTip)
                windows << window->windowTitle();
        }
        for (QDockWidget* pane : app.Frame().findChildren<QDockWidget*>()) {
            // The picture of a pane shows changes inside it that no window title tells of.
            if (pane->isVisible())
                windows << pane->grab().toImage();
        }
        seen["windows"] = windows;
        return seen;
    }

    /// Those that are not the reads of monitoring.
    int CountRequests() const
    {
        // Monitoring sends these codes over and over. If they were counted, the number of requests
        // would grow without any command.
        static const std::set<int> reads{16, 17, 22, 23, 31, 44, 47, 83};
        return static_cast<int>(
            std::ranges::count_if(plc.CommandCodes(), [](int code) { return !reads.contains(code); }));
    }

    /// Gives the command something to work on. False when it needs nothing, or that cannot be had here.
    bool Prepare(Command command)
    {
        // Commands to give beforehand, in this order. Redo, for instance, needs an inserted row
        // and then its undoing, or there is nothing to redo. A command that is not listed gets no
        // precursor and Prepare returns false for it.
        static const std::map<Command, std::vector<Command>> precursors = {
            {Undo, {InsertRow}},
            {Redo, {InsertRow, Undo}},
            {Paste, {Copy, Clear}},
            {PasteInsertingRows, {Copy}},
            {SaveProject, {AddSubroutine}},
            {SaveDocument, {InsertRow, ToggleBookmark}},
            {NextBookmark, {ToggleBookmark}},
            {PreviousBookmark, {ToggleBookmark}},
            {ClearBookmarks, {ToggleBookmark}},
            {CloseOtherWindows, {AddSubroutine, AddSubroutine}},
            {LadderMakeOpenContact, {LadderMakeClosedContact}},
            {LadderHideComment, {LadderShowComment}},
            {LadderHideComments, {LadderShowComments}},
            {DockPane, {FloatPane}},
            {FloatPane, {DockPane}},
        };
        // A known text goes in before each command, so that a copy shows up as a change of the
        // clipboard.
        QApplication::clipboard()->setText("LD");
        bool prepared = false;
        if (const auto found = precursors.find(command); found != precursors.end()) {
            // The |= does not short-circuit, so every precursor is given even after one has
            // succeeded, and one success is enough to count as prepared.
            for (const Command precursor : found->second)
                prepared |= Execute(precursor);
        }
        // The caret still stands on the line just marked. One step up puts the bookmark ahead for
        // NextBookmark, one step down puts it behind for PreviousBookmark.
        if (prepared && (command == NextBookmark || command == PreviousBookmark))
            Press(command == NextBookmark ? "Up" : "Down");
        // The precursors' effects must be over before Try takes its first observation, or they
        // would pass for those of the command.
        Settle();
        return prepared;
    }

    /// Whether it changed more than that a dialog came and went.
    bool Try(Command command)
    {
        // This and the check mark below are read before the command is given, because the command
        // may change both.
        const Observation before = Observe(command);
        // Of several choices, the one in force may be chosen again.
        const bool mayRest = Scene().idle.contains(command) || ActionOf(command).isChecked();
        if (ToolBarCommands().contains(command))
            ClickTool(command);
        else
            Choose(command);
        // A command that may rest is not waited for, as the wait would run until its time is up.
        if (!mayRest) {
            EXPECT_TRUE(WaitUntil([&] { return Observe(command) != before; })) << "The command did nothing.";
        }
        Observation after = Observe(command);
        // With the count put back, a dialog that was opened and cancelled does not count as a
        // change: 3 before and 4 after satisfies the expectation above, yet Try returns false and
        // the scene need not be set up again.
        after["dialogs"] = before.at("dialogs");
        return after != before;
    }

    // A button in a tool bar needs only an enabled action. A menu entry must also be reachable, so
    // the menus above it are climbed and one hidden menu on the way is enough to refuse.
    bool IsOffered(Command command)
    {
        const QAction& action = ActionOf(command);
        if (ToolBarCommands().contains(command))
            return action.isEnabled();
        for (const QObject* holder : action.associatedObjects()) {
            for (auto* menu = qobject_cast<const QMenu*>(holder); menu; menu = qobject_cast<QMenu*>(menu->parent())) {
                if (!menu->menuAction()->isVisible())
                    return false;
            }
        }
        return action.isEnabled();
    }

private:
    const QByteArray m_path = qgetenv("PATH");
    // The check marks with which every scene begins; EnterScene restores them.
    const std::map<Command, bool> m_switches{{ShowWorkspace, true}, {ShowOutput, true}, {ShowSymbols, false}};
    // Empty until the first download of this test, which is how StartMonitoring tells the two
    // cases apart.
    std::map<sim::Part, QByteArray> m_downloaded;
    int m_dialogCount = 0;
};

TEST_P(EveryCommand, DoesSomethingAndBreaksNothing)
{
    EnterScene();
    const std::vector<Command> commands = MenuAndToolBarCommands();
    // Starts at the share and steps by Shares: with ten commands, share 1 takes those at 1, 5 and
    // 9. Together the shares cover each command once.
    for (size_t index = std::get<int>(GetParam()); index < commands.size(); index += Shares) {
        const Command command = commands[index];
        // These two end and start a program; they have tests of their own.
        if (command == Exit || command == FieldProbe)
            continue;
        SCOPED_TRACE(ActionOf(command).text());
        const bool prepared = Prepare(command);
        // A precursor has changed the scene even when the command itself is not offered or alters
        // nothing, so that alone calls for a fresh start.
        if ((IsOffered(command) && Try(command)) || prepared)
            EnterScene();
    }
}

using enum Command;

// A scene without an idle list expects every offered command to have an effect, apart from choices
// already in force.
const tagScene Scenes[] = {
    {"NoProject", nullptr, &EveryCommand::Stay},
    {"NoWindow", "MotorStarter", &EveryCommand::CloseTheEditor},
    {"Tree", "MotorStarter", &EveryCommand::GoToTheTree},
    {"Ladder", "MotorStarter", &EveryCommand::GoToAContact},
    {"Chart", "TrafficLight", &EveryCommand::GoToAStep},
    {"LadderOfAStep", "TrafficLight", &EveryCommand::GoIntoAStep, {LadderEraseVerticalLine, LadderEraseLineAbove}},
    {"InstructionList", "TankLevel", &EveryCommand::GoToALine},
    {"DataBlock", "TankLevel", &EveryCommand::GoToTheDataBlock},
    {"LocalVariables", "TankLevel", &EveryCommand::GoToALocalVariable, {NextBookmark, PreviousBookmark}},
    {"GlobalVariables", "MotorStarter", &EveryCommand::GoToAGlobalVariable},
    {"CrossReferences", "MotorStarter", &EveryCommand::GoToTheCrossReferences},
    {"ElementUse", "MotorStarter", &EveryCommand::GoToTheElementUse},
    {"MonitorTable", "MotorStarter", &EveryCommand::GoToAMonitorRow, {TableFillDown, TableFillAddresses}},
    {"MonitoredLadder", "MotorStarter", &EveryCommand::MonitorAContact},
    {"MonitoredTable", "MotorStarter", &EveryCommand::MonitorARow, {TableFillDown, TableFillAddresses}},
    {"OnlineEdit", "MotorStarter", &EveryCommand::EditOnline},
};

// Range leaves out its end, so the shares are 0 to 3, and sixteen scenes make 64 tests.
INSTANTIATE_TEST_SUITE_P(In, EveryCommand,
                         testing::Combine(testing::ValuesIn(Scenes), testing::Range(0, EveryCommand::Shares)),
                         [](const auto& info) {
                             // Test names must be unique within the suite, which the share's
                             // number ensures: the third share of the scene Tree is called Tree2.
                             return std::get<tagScene>(info.param).name + std::to_string(std::get<int>(info.param));
                         });

} // namespace
