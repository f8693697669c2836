/*
 * Writes down as text every visible command a user meets in seven kinds of window and compares it
 * with a stored file for each. For each scene the test opens a sample, lets Enter bring up the
 * window and name the widget to click, and has Seen collect the menus, the bars and the context
 * menu. One recursive function describes them all, so a change to its format changes every stored
 * file. The project is closed after each scene, so the next one starts from a fresh copy.
 */
#include "tests/journeys/Journey.h"

#include "app/chart/MonitChartPane.h"
#include "app/chart/OscilloChart.h"
#include "app/visualpanel/window/VisualPanelPane.h"
#include "platform/Files.h"

#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {

/// An entry by the number at the end of its name, its text, its keys and whether it can be chosen now; a submenu by
/// its title with its entries below it, indented.
void Describe(const QWidget& menu, const QString& indent, QStringList& lines)
{
    // Takes the digits at the very end of a name; a name without any gives an empty string.
    static const QRegularExpression number(R"((\d+)$)");
    for (const QAction* action : menu.actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            lines << indent + "|";
            continue;
        }
        // A pane's bar shows buttons of its own for the commands.
        const auto* holder = qobject_cast<const QWidgetAction*>(action);
        // Such a button carries name, text and state itself, so they are read from it and not from
        // the action that holds it.
        if (const auto* button = holder ? qobject_cast<const QToolButton*>(holder->defaultWidget()) : nullptr) {
            lines << indent + number.match(button->objectName()).captured(1) + " " + button->text() +
                         (button->isEnabled() ? "" : " (off)");
            continue;
        }
        const QString id = number.match(action->objectName()).captured(1);
        const QString shortcut =
            action->shortcuts().isEmpty() ? QString() : " [" + QKeySequence::listToString(action->shortcuts()) + "]";
        const QString widget = qobject_cast<const QWidgetAction*>(action) ? " widget" : "";
        // An action whose name ends in 57, with the text Save, the keys Ctrl+S and disabled, gives
        // "57 Save [Ctrl+S] (off)". Without a number the line starts with "-".
        lines << indent + (id.isEmpty() ? "-" : id) + " " + action->text() + shortcut + widget +
                     (action->isEnabled() ? "" : " (off)");
        // Submenus are read through their actions without being opened, so entries that a menu
        // adds when it is about to show are missing here.
        if (const QMenu* submenu = action->menu())
            Describe(*submenu, indent + "  ", lines);
    }
}

/// What a user meets in each kind of window: the menu bar, the frame's bars, the pane's own bar and the context menu.
class CommandSurface : public CJourney
{
protected:
    int UnitOf(FileType type)
    {
        // Gives the lowest id of that type, which is the added unit as long as the sample had none
        // of its kind.
        for (int id = 0; id < 4096; ++id) {
            const std::optional<tagFileProp> unit = app.Session().GetFileProp(id);
            if (unit && unit->FileType == type)
                return id;
        }
        throw std::runtime_error("The project has no such unit");
    }

    void OpenSample(const char* sample, int unitId)
    {
        // Works on a copy, so the sample itself stays as it is.
        app.Session().OpenProject(CopyOfSample(sample));
        Settle();
        OpenFromTree(unitId);
    }

    /// Opens the window of the scene, and names the widget whose context menu the user raises there.
    QWidget* Enter(const QString& scene)
    {
        if (scene == "Ladder")
            OpenSample("MotorStarter", UnitId::FirstMainProgram);
        else if (scene == "Sfc")
            OpenSample("TrafficLight", UnitId::FirstMainProgram);
        else if (scene == "InstructionList")
            OpenSample("TankLevel", UnitId::FirstMainProgram);
        else if (scene == "GlobalVariables")
            OpenSample("MotorStarter", UnitId::GlobalVariables);
        else if (scene == "Hardware")
            OpenSample("MotorStarter", UnitId::Hardware);
        else if (scene == "ChartPane" || scene == "PanelPane") {
            const bool chart = scene == "ChartPane";
            app.Session().OpenProject(CopyOfSample("MotorStarter"));
            Settle();
            Choose(chart ? AddMonitorChart : AddVisualPanel);
            // The new unit's id is not known beforehand, so it is looked up by its type once the
            // command has added it.
            const int unit = UnitOf(chart ? FileType::MonitorChart : FileType::VisualPanel);
            OpenFromTree(unit);
            CQLDockablePane* pane = app.Windows().Panes().FindPaneItem(unit);
            if (auto* panel = dynamic_cast<CVisualPanelPane*>(pane))
                return &panel->Panel();
            // The cast to a reference throws if the pane is neither a panel nor a chart, instead
            // of handing on a null pointer.
            return &dynamic_cast<CMonitChartPane&>(*pane).Chart();
        }
        return &ActiveView();
    }

    QStringList Seen(QWidget& place)
    {
        QStringList lines;
        for (const QAction* action : app.Frame().menuBar()->actions()) {
            if (action->isVisible() && action->menu()) {
                lines << "menu " + action->text();
                Describe(*action->menu(), "  ", lines);
            }
        }
        QList<QToolBar*> bars = app.Frame().findChildren<QToolBar*>();
        // The order in which Qt finds the bars depends on the widget tree; sorting by name keeps
        // the text stable.
        std::ranges::sort(bars, {}, [](const QToolBar* bar) { return bar->objectName(); });
        for (const QToolBar* bar : bars) {
            if (bar->isVisible()) {
                lines << "bar " + bar->objectName();
                Describe(*bar, "  ", lines);
            }
        }
        lines << "context menu";
        // Set before the menu is raised, because a menu run with exec() blocks until it is closed.
        // The timer then fires inside the menu's own event loop, describes the menu and closes it.
        // If no menu is up, just the heading "context menu" remains.
        QTimer::singleShot(0, [&lines] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                Describe(*menu, "  ", lines);
                menu->close();
            }
        });
        const QPoint at = place.rect().center();
        QTest::mouseClick(&place, Qt::RightButton, {}, at);
        // A click from QTest brings no context-menu event to the widget, so one is sent as well,
        // for widgets that react to that and not to the button.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, place.mapToGlobal(at));
        QApplication::sendEvent(&place, &event);
        // Lets the timer fire if the menu did not block. It must have run before the return, since
        // it holds a reference to the local lines.
        QCoreApplication::processEvents();
        Settle();
        return lines;
    }
};

// Each kind of window against what it showed when this test was written; RER_WRITE_EXPECTED=1 writes them anew.
TEST_F(CommandSurface, EachKindOfWindowOffersTheCommandsItDidWithTheirTextsKeysAndStates)
{
    for (const QString scene :
         {"Ladder", "Sfc", "InstructionList", "GlobalVariables", "Hardware", "ChartPane", "PanelPane"}) {
        SCOPED_TRACE(scene.toStdString());
        QWidget* place = Enter(scene);
        // A failure here ends the whole test, so the scenes after it are not looked at.
        ASSERT_TRUE(place);
        const QString seen = Seen(*place).join('\n') + '\n';
        const QString path = SourcePath("tests/journeys/commands/" + scene + ".txt");
        if (qEnvironmentVariableIsSet("RER_WRITE_EXPECTED")) {
            ASSERT_TRUE(WriteFileSafely(path, seen.toUtf8()));
        }
        // The file is read back even when it was just written. It is opened without text mode, so
        // its line ends must be plain "\n" to match.
        QFile expected(path);
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(seen.toStdString(), QString::fromUtf8(expected.readAll()).toStdString());
        app.Session().CloseProject();
        Settle();
    }
}

} // namespace
