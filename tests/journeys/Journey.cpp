/*
 * Drives the whole program as a user would: a step sends key or mouse events to a widget and then
 * mostly calls Settle, which waits until no operation is pending and a window is active. Dialogs
 * are answered ahead of time: the Answer functions only leave a handler in dialogs, and the key or
 * click that opens the dialog must come after them. What a step cannot do without goes through
 * Require, which throws, and so does Await when its condition stays false for sixty seconds.
 */
#include "tests/journeys/Journey.h"

#include "app/chart/DlgMonitChartAxisPropertiesY.h"
#include "app/chart/MonitChartCommands.h"
#include "app/chart/MonitChartPane.h"
#include "app/editors/ladder/sfc/SFCView.h"
#include "app/editors/ladder/view/LDView.h"
#include "app/framework/grid/FlexGrid.h"
#include "app/online/transfer/DlgProgress.h"
#include "app/services/commands/PaneBar.h"
#include "app/shell/help/HelpPages.h"
#include "app/shell/project/dialogs/ProjectProperty.h"
#include "app/visualpanel/window/VisualPanelPane.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Language.h"
#include "platform/Program.h"
#include "tests/support/ladder/LadderPicture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

/// The first widget of that class that shows the action; null when there is none.
template <typename Widget>
Widget* HolderOf(const QAction& action, const QWidget& within)
{
    // An action may be shown by menus and tool bars at once. A holder of another class casts to
    // null, which skips the walk up its ancestors; a holder of the right class counts only if the
    // given widget is among them or is the holder itself.
    for (QObject* holder : action.associatedObjects()) {
        auto* widget = qobject_cast<Widget*>(holder);
        for (const QObject* ancestor = widget; ancestor; ancestor = ancestor->parent()) {
            if (ancestor == &within)
                return widget;
        }
    }
    return nullptr;
}

// An exception also ends the callers of a helper and works in functions that return a value,
// neither of which a gtest ASSERT does.
void Require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

} // namespace

tagSpeaking::tagSpeaking(Language spoken)
{
    StoreLanguage(spoken);
    InstallTranslations(ProductName, spoken);
}

tagSpeaking::~tagSpeaking()
{
    InstallTranslations(ProductName, Language::English);
}

std::string LanguageName(const testing::TestParamInfo<Language>& info)
{
    return info.param == Language::Chinese ? "Chinese" : "English";
}

// As a base listed before CMonitoredPlant this runs before the plant is constructed, so the
// language is settled by then. A language already in the settings is left as it is.
tagEnglishUnlessChosen::tagEnglishUnlessChosen()
{
    if (!QSettings(CompanyName, ProductName).contains("Language"))
        StoreLanguage(Language::English);
}

CJourney::CJourney()
{
    // Neither a search for ports nor one for PLCs may reach beyond the simulator.
    SerialConfigFor(plc, 1);
    SetNetHelpOptions(NetHelpOptionsFor(plc));
    // Out of the way of the menus and the tool tips, which would follow it.
    QCursor::setPos(0, 0);
    ShowAndActivate(app.Frame());
}

void CJourney::TearDown()
{
    // Names of parameterised tests contain a slash, which a file name would take for a folder:
    // "Opens/Chinese" gives "failed-Opens-Chinese". The picture shows the whole screen, so dialogs
    // beside the frame are on it too.
    QString name = testing::UnitTest::GetInstance()->current_test_info()->name();
    if (HasFailure())
        SaveScreenshot(app.Frame().screen()->grabWindow(0).toImage(), "failed-" + name.replace('/', '-'));
}

void CJourney::Press(const char* keys)
{
    // Only the first combination of the sequence is sent; a chord of two, such as "Ctrl+K,
    // Ctrl+C", would lose its second half.
    const QKeyCombination key = QKeySequence(keys)[0];
    Await("the keyboard", [] { return QApplication::focusWidget() != nullptr; });
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    Settle();
}

void CJourney::Type(const QByteArray& text)
{
    for (const char character : text) {
        // The focus is looked up anew for each character, since the one before may have moved it,
        // as Enter often does.
        Await("the keyboard", [] { return QApplication::focusWidget() != nullptr; });
        if (character == '\n')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::keyClick(QApplication::focusWidget(), character);
    }
    Settle();
}

void CJourney::Choose(QAction& action)
{
    // Only menus below the menu bar count; a context menu with the same action is passed over.
    QMenu* menu = HolderOf<QMenu>(action, *app.Frame().menuBar());
    Require(menu, action.text() + " is in no menu");
    ChooseIn(*menu, [&action](const QAction* entry) { return entry == &action; });
}

void CJourney::Choose(const QString& menuName, const QString& entry)
{
    // The text is compared each time the menu is found open, so entries made while it opens are
    // seen. A part of the text is enough, and the first match wins.
    ChooseIn(Child<QMenu>(*app.Frame().menuBar(), menuName),
             [&entry](const QAction* action) { return action->text().contains(entry); });
}

void CJourney::ChooseIn(QMenu& menu, const std::function<bool(const QAction*)>& isEntry)
{
    // The window manager's late word about the last dialog closes any menu; then the user opens it again.
    bool chosen = false;
    // Context of the connection: when it goes out of scope, also through an exception, the menu
    // drops the lambda that refers to the local flag.
    const QObject listener;
    QObject::connect(&menu, &QMenu::triggered, &listener, [&chosen] { chosen = true; });
    // The condition does the work itself: each poll takes one step towards the open menu or clicks
    // the entry. Only the menu's own signal sets the flag, so a click that was lost because the
    // menu closed is repeated, and one that arrived is not.
    Await("the menu", [&] {
        if (chosen || !OpenMenu(menu))
            return chosen;
        const QList<QAction*> actions = menu.actions();
        const auto found = std::ranges::find_if(actions, isEntry);
        Require(found != actions.end(), menu.title() + " lacks the entry");
        ClickEntry(menu, **found);
        return chosen;
    });
    Settle();
}

bool CJourney::OpenMenu(QMenu& menu)
{
    // Works from the outside in. For a submenu, the outer menu is opened first, through the same
    // function, and its entry is clicked only once the outer menu is visible. If that entry is
    // already active it is not clicked again, and the next poll looks whether the submenu has
    // appeared. A menu on the bar has no outer menu and is clicked there directly.
    auto* outer = qobject_cast<QMenu*>(menu.parentWidget());
    if (!menu.isVisible() && (!outer || (OpenMenu(*outer) && outer->activeAction() != menu.menuAction())))
        ClickEntry(*menu.parentWidget(), *menu.menuAction());
    return menu.isVisible();
}

void CJourney::ClickEntry(QWidget& menu, QAction& action)
{
    // A synthetic click on a disabled entry would simply do nothing, and ChooseIn would repeat it
    // until its time is up; this names the reason at once.
    Require(action.isEnabled() && action.isVisible(), action.text() + " cannot be chosen");
    const auto* bar = qobject_cast<QMenuBar*>(&menu);
    // The parent is either the menu bar or another menu, which is what makes the static_cast
    // valid.
    const QRect place = bar ? bar->actionGeometry(&action) : static_cast<QMenu&>(menu).actionGeometry(&action);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, place.center());
}

void CJourney::ClickTool(Command command)
{
    QToolButton* button = HolderOf<QToolButton>(ActionOf(command), app.Frame());
    Require(button && button->isVisible() && button->isEnabled(), ActionOf(command).text() + " cannot be clicked");
    Click(*button);
    Settle();
}

QPoint CJourney::PointInTree(int unitId)
{
    CProjectTree& tree = app.Workspace().Tree();
    const QTreeWidgetItem* item = tree.FindNode({NodeKind::Unit, unitId});
    Require(item, QString("The tree has no unit %1").arg(unitId));
    // Scrolling must come first: the item's rectangle is in coordinates of the viewport and
    // changes as the tree scrolls.
    tree.scrollToItem(item);
    return tree.visualItemRect(item).center();
}

void CJourney::ClickInTree(int unitId)
{
    QTest::mouseClick(app.Workspace().Tree().viewport(), Qt::LeftButton, {}, PointInTree(unitId));
    Settle();
}

void CJourney::OpenFromTree(int unitId)
{
    ClickInTree(unitId);
    // The point is worked out again, because the click before may have scrolled the tree.
    QTest::mouseDClick(app.Workspace().Tree().viewport(), Qt::LeftButton, {}, PointInTree(unitId));
    Await("the unit's window", [this, unitId] {
        const CQLDockablePane* pane = app.Windows().Panes().FindPaneItem(unitId);
        // A unit may open without a pane of its own; then the tree's loss of the focus is the sign
        // that something opened.
        return pane ? pane->isActiveWindow() : !app.Workspace().Tree().hasFocus();
    });
    Settle();
}

void CJourney::ClickLadderCell(tagElemPosition cell)
{
    auto& view = dynamic_cast<CLDView&>(ActiveView());
    // Cells are laid out in document coordinates, which DocToClient turns into those of the view.
    // The cast throws when the active editor is no ladder.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.DocToClient(view.GetCellRect(cell).Center()));
    Settle();
}

QPoint CJourney::PointInChart(tagElemPosition cell)
{
    return dynamic_cast<CSFCView&>(ActiveView()).DocToClient(CSFCElementBase::GetCellRect(cell).Center());
}

void CJourney::ClickChartCell(tagElemPosition cell)
{
    QTest::mouseClick(dynamic_cast<CSFCView&>(ActiveView()).viewport(), Qt::LeftButton, {}, PointInChart(cell));
    Settle();
}

void CJourney::OpenChartElement(tagElemPosition cell)
{
    ClickChartCell(cell);
    QTest::mouseDClick(dynamic_cast<CSFCView&>(ActiveView()).viewport(), Qt::LeftButton, {}, PointInChart(cell));
    Settle();
    // Also proves that a ladder opened: with the chart still active, the cast in ClickLadderCell
    // throws.
    ClickLadderCell({0, 0});
}

void CJourney::ClickVariableName(QWidget& table, int row)
{
    constexpr int NameColumn = 1;
    // The table may hold several grids, and hidden ones are skipped. A click goes to each visible
    // one, at the same row.
    for (QAbstractScrollArea* area : table.findChildren<QAbstractScrollArea*>()) {
        if (const auto* grid = dynamic_cast<ns_flexgrid::CFlexGrid*>(area); grid && grid->isVisible())
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->GetCellRect({NameColumn, row}).Center());
    }
    Settle();
}

void CJourney::ClickLocalVariableName(int row)
{
    const auto* grid = app.Windows().GetActiveTab()->findChild<QTableView*>();
    Require(grid, "The window has no local variables");
    // The model's index takes the row first and then the column, the other way round from the
    // cells in ClickVariableName, and the name is in column 0 here.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
    Settle();
}

void CJourney::AnswerMessage(const QString& fragment, QMessageBox::StandardButton button)
{
    // The handler runs after this function has returned, so it holds copies and no references.
    Answer<QMessageBox>([fragment, button](QMessageBox& box) {
        Require(box.text().contains(fragment) && box.button(button), "Expected \"" + fragment + "\", but got");
        Click(*box.button(button));
    });
}

void CJourney::Confirm()
{
    // Sent to the window and not to the dialog widget, Enter reaches whichever control has the
    // focus, as it would from a real keyboard.
    Answer<QDialog>([](QDialog& dialog) { QTest::keyClick(dialog.windowHandle(), Qt::Key_Return); });
}

void CJourney::AnswerWithHelp(const char* dialogClass, const QString& page)
{
    // Only the pointer to the class name is copied, so the text must live until the dialog opens,
    // as a literal does.
    Answer<QDialog>([dialogClass, page](QDialog& dialog) {
        EXPECT_STREQ(dialog.metaObject()->className(), dialogClass);
        QTest::keyClick(&dialog, Qt::Key_F1);
        AwaitHelpPage(page);
        ExpectHelpBeside(dialog);
        dialog.reject();
    });
}

void CJourney::AnswerNewProject(const QString& name, const QString& language)
{
    Answer<CProjectProperty>([this, name, language](CProjectProperty& dialog) {
        TypeOver(Child<QLineEdit>(dialog, "name"), name);
        TypeOver(Child<QLineEdit>(dialog, "folder"), folder.path());
        // Without a language the dialog keeps the series and language it came with.
        if (!language.isEmpty()) {
            auto& series = Child<QComboBox>(dialog, "series");
            // At most as many presses as there are entries, so a list that lacks the series ends
            // the loop instead of running for ever.
            for (int tries = series.count(); tries > 0 && series.currentText() != "RI2D"; --tries)
                QTest::keyClick(&series, Qt::Key_Down);
            // The list jumps to the entry that begins with the typed letter: "Ladder" sends only
            // "L".
            QTest::keyClick(&Child<QComboBox>(dialog, "language"), language.front().toLatin1());
        }
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
}

void CJourney::WatchTransfer()
{
    // The empty handler makes the progress dialog an expected one, but neither accepts nor closes
    // it.
    dialogs.Expect<CDlgProgress>([](CDlgProgress&) {});
}

void CJourney::CreateProject(const QString& name, const QString& language)
{
    // The answer must be in place before the key, because Press waits for the operation that the
    // dialog belongs to.
    AnswerNewProject(name, language);
    Press("Ctrl+N");
    Require(app.Session().HasOpenProject(), "No project was created");
}

void CJourney::CreateProjectOn(const QString& name, const QString& series, const QString& model)
{
    Answer<CProjectProperty>([this, name, series, model](CProjectProperty& dialog) {
        TypeOver(Child<QLineEdit>(dialog, "name"), name);
        TypeOver(Child<QLineEdit>(dialog, "folder"), folder.path());
        for (const auto& [list, wanted] : {std::pair{"series", series}, std::pair{"model", model}}) {
            auto& combo = Child<QComboBox>(dialog, list);
            for (int tries = combo.count(); tries > 0 && combo.currentText() != wanted; --tries)
                QTest::keyClick(&combo, Qt::Key_Down);
            // The loop above also ends when the entry is not in the list, and this tells the two
            // cases apart.
            EXPECT_EQ(combo.currentText(), wanted);
        }
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    Press("Ctrl+N");
    Require(app.Session().HasOpenProject(), "No project was created");
    // Read from the finished project, so it can only follow the check above. It gives the
    // simulator the type number of the project's main module.
    plc.State()->mainModule = app.Services().module.GetDataCenter().GetHDSetDataPtr()->GetMainModule()->TypeNo;
}

void CJourney::OpenProjectFile(const QString& path)
{
    Answer<QFileDialog>([path](QFileDialog& dialog) {
        // The field belongs to Qt's own file dialog; a native one has no such child.
        auto& name = Child<QLineEdit>(dialog, "fileNameEdit");
        name.setText(path);
        QTest::keyClick(&name, Qt::Key_Return);
    });
    Press("Ctrl+O");
}

QString CJourney::CopyOfSample(const QString& name) const
{
    const QString copy = folder.filePath(name + ".qlpj");
    // QFile::copy does not overwrite, so a copy from an earlier call must go first. That there may
    // be none is no error.
    QFile::remove(copy);
    Require(QFile::copy(ProgramFolder() + "/../samples/" + name + ".qlpj", copy), "There is no sample " + name);
    return copy;
}

void CJourney::DownloadRunAndMonitor()
{
    WatchTransfer();
    ClickTool(DownloadAndRun);
    // The text is looked up through the translations, so the wait works in each language.
    Await("the running PLC", [this] { return StatusBarSays(QCoreApplication::translate("PlcStatus", "PLC running")); });
}

CMonitChartPane& CJourney::ChartPane()
{
    auto* pane = app.Frame().findChild<CMonitChartPane*>();
    Require(pane, "No monitor chart is open");
    return *pane;
}

void CJourney::ClickChartTool(Command command)
{
    QWidget* button = ChartPane().ToolBar().Button(command);
    Require(button && button->isVisible() && button->isEnabled(),
            QString("The chart's button %1 cannot be clicked").arg(int(command)));
    Click(*button);
    Settle();
}

void CJourney::AddCurve(const QString& element)
{
    // As a user does: the new curve's dialog takes the element as it opens.
    Answer<CDlgMonitChartAxisPropertiesY>([element](CDlgMonitChartAxisPropertiesY& dialog) {
        // The text is typed at whatever has the focus, so this must hold before the first key.
        ASSERT_EQ(QApplication::focusWidget(), &Child<QLineEdit>(dialog, "elementField"));
        QTest::keyClicks(QApplication::focusWidget(), element);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ClickChartTool(ChartPaneCommand::AddCurve);
}

int CJourney::PanelUnit()
{
    // Goes upwards from 512 to 1023, so of several panels the one with the lowest number is taken.
    // Numbers without a unit give an empty result and are passed over.
    for (int id = 512; id < 1024; ++id) {
        const std::optional<tagFileProp> unit = app.Session().GetFileProp(id);
        if (unit && unit->FileType == FileType::VisualPanel)
            return id;
    }
    throw std::runtime_error("The project has no visual panel");
}

CVisualPanelPane& CJourney::OpenPanel()
{
    OpenFromTree(PanelUnit());
    auto* pane = dynamic_cast<CVisualPanelPane*>(app.Windows().Panes().FindPaneItem(PanelUnit()));
    // The cast gives null both when no pane exists for the unit and when it is of another class.
    Require(pane, "The visual panel did not open");
    return *pane;
}

void CJourney::Draw(CVisualPanelPane& pane, Command tool, QPoint from, QPoint to)
{
    pane.ExecuteCommand(tool);
    QWidget& panel = pane.Panel();
    // Points are in coordinates of the panel widget. The move between press and release makes it a
    // drag and not a click.
    QTest::mousePress(&panel, Qt::LeftButton, {}, from);
    QTest::mouseMove(&panel, to);
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, to);
    Settle();
    // Repaints merge over a few milliseconds.
    Await("the panel's paint", [&pane] { return pane.Panel().PendingRepaint().isEmpty(); });
}

void CJourney::Settle()
{
    // Lets queued events run first, so that an operation they begin is already pending when the
    // next line asks.
    QCoreApplication::processEvents();
    Await("the end of the operation", [this] { return !app.State().IsActionPending(); });
    Await("an active window", [this] {
        QWidget* active = QApplication::activeWindow();
        if (active && active->isVisible()) {
            m_lastActive = active;
            // Remembered for the case below. The QPointer turns null when the window is deleted,
            // and the main frame takes its place then, or when the window is merely hidden.
            return true;
        }
        // The window manager may give the keyboard to a dialog that has gone by then.
        (m_lastActive && m_lastActive->isVisible() ? m_lastActive.data() : &app.Frame())->activateWindow();
        // Once the frame is hidden, as after the program was closed, no window need become active
        // and the wait ends.
        return !app.Frame().isVisible();
    });
    // Brings the actions up to date with what the step changed, since the next one may check
    // whether its action is enabled.
    app.Services().commands.UpdateActions();
}

void CJourney::Await(const char* what, const std::function<bool()>& condition)
{
    Require(WaitUntil(condition, std::chrono::seconds(60)), QString("Waited in vain for ") + what);
}

QWidget& CJourney::ActiveView()
{
    CEditorView* view = app.Windows().GetActiveView();
    Require(view, "No editor is active");
    return view->Widget();
}

QStringList CJourney::Rungs()
{
    const tagFileProp unit = app.Session().GetFileProp(UnitId::FirstMainProgram).value();
    // Drops each ", -" from the rows: "a, -, -, b" becomes "a, b". The cast throws if the first
    // main program is no ladder.
    return PictureOf(dynamic_cast<CLDFileData&>(*unit.Data)).replaceInStrings(", -", "");
}

bool CJourney::StatusBarSays(const QString& fragment)
{
    return std::ranges::any_of(app.Frame().Status().findChildren<QLabel*>(),
                               [&fragment](const QLabel* label) { return label->text().contains(fragment); });
}

QString CJourney::Output(MessagePage page)
{
    QStringList lines;
    for (const tagErrMsg& message : CErrorCenter::GetMessages(page))
        lines << message.Text;
    return lines.join('\n');
}

void CJourney::CloseHelp()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "helpWindow")
            window->close();
    }
}

QString CJourney::ShownHelpPage()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A closed window may still be among the top-level widgets, so visibility decides.
        if (window->objectName() == "helpWindow" && window->isVisible())
            return Child<QTextBrowser>(*window, "helpPage").toPlainText();
    }
    return {};
}

void CJourney::ExpectHelpBeside(const QDialog& dialog)
{
    const QRect explained = dialog.frameGeometry();
    const QRect screen = dialog.screen()->availableGeometry();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != "helpWindow" || !window->isVisible())
            continue;
        // Overlap counts as a fault only where both fit: a dialog 500 wide and a help window 700
        // wide need 1240, so they must stand apart on a screen of 1280 but may overlap on one of
        // 1200.
        const QRect help = window->frameGeometry();
        // Frames and the gap between the two are a few pixels wide.
        if (explained.width() + help.width() + 40 <= screen.width()) {
            EXPECT_FALSE(help.intersects(explained)) << dialog.metaObject()->className() << " is covered";
        }
        EXPECT_TRUE(screen.adjusted(-8, -8, 8, 8).contains(explained)) << dialog.metaObject()->className();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Only for the picture: every window paints itself anew, also where the dialog stood before it moved.
    QTest::qWait(100);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->repaint();
    }
    QCoreApplication::processEvents();
    SaveScreenshot(dialog.screen()->grabWindow(0).toImage(),
                   QString("help-beside-%1-%2").arg(dialog.metaObject()->className(), QLocale().name()));
}

void CJourney::AwaitHelpPage(const QString& fileName)
{
    const QString title = CHelpPages::TitleOf(CHelpPages::Topic(fileName));
    // An unknown page would otherwise leave an empty title, and the wait below would only fail
    // after its full time.
    Require(!title.isEmpty(), "No help page " + fileName);
    // The line break after the title keeps a longer title from matching: waiting for "Timer" is
    // not satisfied by "Timer values".
    Await("the help page", [&title] { return ShownHelpPage().startsWith(title + "\n"); });
}
