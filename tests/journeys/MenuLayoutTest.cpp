/*
 * Pins down which commands the menu bar, the tool bars and the Tools menu offer in different
 * working situations. The first test walks a table of scenes: a scene name is turned into an
 * opened window, the visible menus and bars are read back as strings of ids, and these are
 * compared with lists put together from shared constants. The second creates projects on different
 * main modules and compares the Tools menu with texts, keys and enabled states. Within a test the
 * same application is used throughout, so a project is closed before the next one is opened.
 */
#include "app/shell/project/dialogs/ProjectProperty.h"
#include "tests/journeys/Journey.h"

#include <QComboBox>
#include <QLineEdit>

#include <QMenuBar>
#include <QToolBar>

namespace {

/// A menu's entries as ids: a command by its number, a submenu by its name and its entries in brackets.
QString Entries(const QWidget& menu)
{
    // Hidden actions are dropped first, and an action that is no separator, submenu or
    // "command..." object leaves no trace. A submenu whose entries are all of that sort therefore
    // reads as empty brackets, such as recentMenu[]. An action named command10453 becomes 10453,
    // because mid(7) cuts off the seven letters of "command".
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator())
            entries << "|";
        else if (const QMenu* submenu = action->menu())
            entries << submenu->objectName() + "[" + Entries(*submenu) + "]";
        else if (action->objectName().startsWith("command"))
            entries << action->objectName().mid(7);
    }
    return entries.join(' ');
}

/// Where the user is, and what the menu bar and the tool bars offer there.
struct tagSeen
{
    // Serves both as the key into the scenes of Enter and as the trace text of a failure.
    const char* scene;
    QStringList menus;
};

class MenuLayout : public CJourney
{
protected:
    void Enter(const char* scene)
    {
        // The opening steps are stored as functions, so naming a scene runs that one alone. at()
        // throws for a name that is not in the map, so a misspelt scene fails the test instead of
        // checking the wrong window. NoProject does nothing and relies on no project being open.
        const std::map<std::string, std::function<void()>> scenes = {
            {"NoProject", [] {}},
            {"Ladder", [this] { Open("MotorStarter", UnitId::FirstMainProgram); }},
            {"Chart", [this] { Open("TrafficLight", UnitId::FirstMainProgram); }},
            {"InstructionList", [this] { Open("TankLevel", UnitId::FirstMainProgram); }},
            {"DataBlock", [this] { Open("TankLevel", UnitId::DataBlock); }},
            {"GlobalVariables", [this] { Open("MotorStarter", UnitId::GlobalVariables); }},
            {"CrossReferences", [this] { Open("MotorStarter", UnitId::CrossReference); }},
            {"MonitorTable", [this] { Open("MotorStarter", UnitIds::MonitorTables.first); }},
        };
        scenes.at(scene)();
        Settle();
    }

    void Open(const char* sample, int unitId)
    {
        app.Session().OpenProject(CopyOfSample(sample));
        Settle();
        OpenFromTree(unitId);
    }

    /// The titles of the menus on the bar, each with its entries, and then the tool bars.
    QStringList Seen()
    {
        QStringList seen;
        for (const QAction* action : app.Frame().menuBar()->actions()) {
            // A menu that is hidden for the current window adds no line, so the list becomes
            // shorter instead of holding an empty entry.
            if (action->isVisible() && action->menu())
                seen << action->text() + ": " + Entries(*action->menu());
        }
        // In the order in which they stand, row by row.
        QList<QToolBar*> bars = app.Frame().findChildren<QToolBar*>();
        // findChildren returns the bars in the order of the object tree, which says nothing about
        // the screen. The pair compares y first, so a bar at x 300, y 0 comes before one at x 0, y
        // 30.
        std::ranges::sort(bars, {}, [](const QToolBar* bar) { return std::pair(bar->y(), bar->x()); });
        for (const QToolBar* bar : bars) {
            // isHidden asks about the bar's own state, so a bar counts as shown even while a
            // parent window is not on the screen.
            if (bar->objectName().startsWith("toolBar") && !bar->isHidden())
                seen << bar->objectName() + ": " + Entries(*bar);
        }
        return seen;
    }
};

// What each kind of window showed before the editors brought their own menus and tool bars.
// clang-format off
const QStringList FrameMenus = {
    "&File: 10453 10454 recentMenu[] samplesMenu[] 10452 | 10455 10456 | 10450 10451 10284 10285 | 57606 57609 57607 | 57665",
    "&Edit: 57643 57644 | 57635 57634 57637 10079 57632 57642 | 10103 10104 10007 10102 10018 | 57636 57641 10072 10074 bookmarksMenu[10131 10106 10109 10064]",
    "&View: 10557 10532 panesMenu[] toolBarsMenu[] looksMenu[] | 10539 10523 commentsMenu[10531 10025 10024]",
    "P&roject: 10497 10496 10495 | 10295 10294 10329 | 10519 10517 10537 | 10457 10458",
};
// Brackets nest the entries of a submenu, and a bar inside them is a separator of that submenu.
const QString LadderMenu = "&Ladder: 10094 10093 10101 10100 10095 10082 10097 | 10096 10083 10098 | 10088 10087 10092 | linesMenu[10091 10065 10099 | 10084 10085 10086 10089] contactKindMenu[10077 10075 10078 10076] ladderCommentsMenu[10081 10066 | 10286 10288 10287 10289] | 10358 10485";
const QString SfcMenu = "&SFC: 10114 10117 10124 10115 10120 10116 | 10111 10112 10118 10119 | 10113 10121 10122 10123 | 10283";
// The menus to the right of the editor's menu, then the tool bars in the order of Seen. The bars
// with ladder and SFC commands are expected in every scene, even where the matching menu is
// absent.
const QStringList LaterMenus = {
    "&PLC: 10426 10425 | 10427 10428 10488 10435 | 10433 10434 | 10430 10424 maintenanceMenu[10019 10020 10021 10022 | 15696 10429 10468] | 10464 addressMenu[10330 10400] 10463",
    "&Debug: 10431 10432 10486 | 10614 10617 10616 10618 10615 | 10249 10282 10281 10467 | monitorTableMenu[10045 10046 10047 | 10059 10048 10049 | 10057 10056 | 10050 10052 10051 10053] 10469",
    "&Tools: 10423 10465 10492 | 10489 10466 10491 | 10487 10490",
    "&Window: 57603 | 57602 10138 10137 | 10475 10474 10476 | 10612",
    "&Help: 57667 57670 | 57664",
    "toolBar59392: 10453 10454 10455 | 57607 57609 | 57635 57634 57637 | 57643 57644 | 57636 57641 10072",
    "toolBar10534: 10426 10425 | 10519 10517 10537 | 10539",
    "toolBar10535: 10464 10463 | 10427 10428 10435 | 10433 10434 | 10431 10432",
    "toolBar10520: 10094 10093 10101 10100 10095 10082 10096 10083 10098 10088 10087 10092 10091 10099 10084",
    "toolBar10538: 10114 10117 10124 10115 10120 10116 10111 10112 10118 10119 10113 10121",
    "toolBar10513: 10131 10106 10109",
    "toolBar10524: 10103 10104 10102",
    "toolBar10533: 10614 10249 10282 10281 10467",
};
// clang-format on

QStringList Bar(const QStringList& editorMenus)
{
    // The editor's menu stands between Project and PLC, and the list comparison depends on that
    // order. Without an editor menu the list has 4 + 13 = 17 lines, with one it has 18.
    return FrameMenus + editorMenus + LaterMenus;
}

// Built at program start from the constants above. Objects of one source file are initialised from
// top to bottom, so this table has to stay below them.
const tagSeen Expected[] = {
    {"NoProject", Bar({})},
    {"Ladder", Bar({LadderMenu})},
    {"Chart", Bar({SfcMenu})},
    {"InstructionList", Bar({})},
    {"DataBlock", Bar({})},
    {"GlobalVariables", Bar({})},
    {"CrossReferences", Bar({})},
    // The table opens as a pane beside the ladder, which stays the active window.
    {"MonitorTable", Bar({LadderMenu})},
};

TEST_F(MenuLayout, EachKindOfWindowShowsItsMenusAndToolBars)
{
    // A mismatch is recorded without leaving the loop, so one run reports every scene that
    // differs. The trace tells which one it was.
    for (const tagSeen& expected : Expected) {
        SCOPED_TRACE(expected.scene);
        Enter(expected.scene);
        EXPECT_EQ(Seen(), expected.menus);
        // Brings the application back to the state without a project from which the next scene
        // starts.
        app.Session().CloseProject();
    }
}

/// Each entry of the Tools menu as its id, text, key and whether it can be chosen.
QStringList ToolsMenuEntries(const QWidget& frame)
{
    // Unlike Entries, this keeps disabled commands apart from enabled ones and includes the
    // visible text. An entry without a key shows empty brackets, as in "10466 &Calculator [] on".
    QStringList entries;
    for (const QAction* action : Child<QMenu>(frame, "toolsMenu").actions()) {
        if (action->isVisible() && !action->isSeparator())
            entries << QString("%1 %2 [%3] %4")
                           .arg(action->objectName().mid(7), action->text(), action->shortcut().toString(),
                                action->isEnabled() ? "on" : "off");
    }
    return entries;
}

TEST_F(MenuLayout, TheToolsMenuOffersTheTemperatureWizardWhereTheMainModuleControlsTemperature)
{
    // Creates a project on the given series and returns the Tools menu as it stands there. The
    // answer to the dialog is set up before Ctrl+N opens it.
    const auto toolsWith = [this](const char* series) {
        Answer<CProjectProperty>([this, series](CProjectProperty& dialog) {
            // The series is also the project's name, so the four projects made in one folder do
            // not collide.
            TypeOver(Child<QLineEdit>(dialog, "name"), series);
            TypeOver(Child<QLineEdit>(dialog, "folder"), folder.path());
            auto& choice = Child<QComboBox>(dialog, "series");
            choice.setCurrentIndex(choice.findText(series));
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        Press("Ctrl+N");
        Settle();
        // Makes sure that the choice in the dialog took effect; otherwise the menu of some other
        // module would be compared.
        EXPECT_EQ(app.Session().GetMainModuleName(), series);
        app.Services().commands.UpdateActions();
        // Taken before the project is closed, because without a project the wizards are off.
        const QStringList entries = ToolsMenuEntries(app.Frame());
        app.Session().CloseProject();
        return entries;
    };
    const QStringList offered = {"10423 &PID Wizard... [] on",
                                 "10465 P&ulse Output Wizard... [] on",
                                 "10492 &Temperature PID Wizard... [] on",
                                 "10489 &Modbus Address Calculator [] on",
                                 "10466 &Calculator [] on",
                                 "10491 On-Screen &Keyboard [] on",
                                 "10487 &Auto-Save... [] on",
                                 "10490 &Options... [] on"};
    QStringList withoutTemperature = offered;
    // Index 2 is the entry 10492. The replacement is case-sensitive and needs the leading blank,
    // so it touches nothing but the state at the end.
    withoutTemperature[2].replace(" on", " off");
    EXPECT_EQ(toolsWith("RI2D"), offered);
    for (const char* series : {"VI1Z", "VA1R-CAN", "VA0D"})
        EXPECT_EQ(toolsWith(series), withoutTemperature) << series;
    app.Services().commands.UpdateActions();
    QStringList withoutProject = offered;
    // The first three entries are the wizards, which need a project. The calculators, the keyboard
    // and the settings stay on.
    for (int wizard = 0; wizard < 3; ++wizard)
        withoutProject[wizard].replace(" on", " off");
    EXPECT_EQ(ToolsMenuEntries(app.Frame()), withoutProject);
}

} // namespace
