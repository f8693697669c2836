/*
 * Follows a feature's commands from their registration to the running program. The rows, a menu
 * and a tool bar go into the registry first, then the program starts with a project, and the test
 * finds the results in the frame by object name. Opening the right kind of view makes them
 * visible, and a command added to that view makes its action usable.
 */
#include "tests/app/shell/frame/ShellFixture.h"

#include <QMenuBar>
#include <QToolBar>

namespace {

// A feature's own commands, declared in its own folder.
constexpr Command Measure{19001};
constexpr Command Calibrate{19002};

constexpr tagCommandInfo Rows[] = {
    {Measure, "&Measure", "", "Ctrl+Alt+M"},
    {Calibrate, "&Calibrate"},
};

} // namespace

TEST_F(Shell, AFeaturesCommandReachesItsViewThroughItsOwnMenuToolBarAndKeys)
{
    CFeatureCommands& features = app->Registry().commands;
    features.AddCommands(Rows);
    features.AddMenu({"measureMenu", "&Measuring", {Measure, Command::Separator, Calibrate}},
                     {ViewKind::GlobalVariables});
    features.AddToMenu(MenuPlace::Wizards, {Calibrate});
    // The bar's number becomes part of its object name, "toolBar19000", by which it is found
    // below.
    features.AddToolBar({19000, "Measuring", false, {Measure}}, {ViewKind::GlobalVariables});
    StartWithProject();

    QAction* menu = Child<QMenu>(Frame(), "measureMenu").menuAction();
    QToolBar& bar = Child<QToolBar>(Frame(), "toolBar19000");
    EXPECT_FALSE(menu->isVisible()) << "the main program is a ladder";
    EXPECT_TRUE(bar.isHidden());
    const QList<QAction*> bars = Frame().menuBar()->actions();
    // The new menu stands directly after the project menu.
    EXPECT_EQ(bars.indexOf(menu), bars.indexOf(Child<QMenu>(Frame(), "projectMenu").menuAction()) + 1);
    EXPECT_TRUE(Child<QMenu>(Frame(), "toolsMenu").actions().contains(app->Services().commands.Action(Calibrate)));

    QStringList measured;
    Windows().OpenFileById(UnitId::GlobalVariables);
    ASSERT_EQ(Windows().GetActiveFileKind(), ViewKind::GlobalVariables);
    Windows().GetActiveView()->AddCommand(Measure, [&] { measured << "measured"; });
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(bar.isHidden());

    // The view received its command after it was opened, so the actions are brought up to date
    // before the enabled state is read. The trigger and the key then add one entry each.
    app->Services().commands.UpdateActions();
    QAction* action = app->Services().commands.Action(Measure);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    QTest::keyClick(&Frame(), Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(measured, QStringList({"measured", "measured"}));
    EXPECT_FALSE(State(Calibrate).enabled) << "nobody answers it";
}
