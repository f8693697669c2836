/*
 * Turns the layout tables into menus and tool bars, with invisible actions as markers for the
 * places where features may add their own entries. The constructor builds the fixed part, and
 * AddFeatureCommands later inserts the rest before those markers. What belongs to certain view
 * kinds is listed in m_shownFor, which ShowEditorMenus goes through whenever the active window or
 * focused pane changes. Menus with changing content are refilled each time the menu above them
 * opens. Samples are opened as copies in the user's documents.
 */
#include "app/shell/frame/FrameMenus.h"

#include "app/services/Prompts.h"
#include "app/services/commands/CommandRouter.h"
#include "app/shell/frame/Looks.h"
#include "app/shell/frame/MenuLayout.h"
#include "app/shell/project/ProjectSession.h"
#include "app/shell/project/RecentFiles.h"
#include "app/shell/windows/WindowManager.h"
#include "platform/Program.h"

#include <QActionGroup>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStandardPaths>
#include <QToolBar>

namespace {

constexpr int MostSamples = 99;
constexpr int MostListedPanes = 10;
constexpr int MostListedWindows = 9;
constexpr QSize ToolIconSize{22, 22};

QString Translated(const char* title)
{
    return QCoreApplication::translate("Menu", title);
}

// Menus read a single & as the mark of a shortcut key, so R&D.qlpj must become R&&D.qlpj to appear
// as written.
QString Literal(QString text)
{
    return text.replace('&', "&&");
}

// Number 1 and a&b give "&1 a&&b", with the digit as shortcut key. The text is put in last, so a
// %1 within a path is not taken for a placeholder.
QString Numbered(int number, const QString& text)
{
    return QString("&%1 %2").arg(number).arg(Literal(text));
}

QAction* Checked(QAction* action, bool checked)
{
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

} // namespace

QStringList ListSampleProjects(const QString& folder)
{
    QStringList paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.qlpj"}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // Names that begin with ^ are passed over and do not count towards the limit.
        if (!file.fileName().startsWith('^') && paths.size() < MostSamples)
            paths << file.filePath();
    }
    return paths;
}

QString WorkingCopyOfSample(const QString& path, const QString& folder)
{
    const QDir copies(folder);
    const QString copy = copies.filePath(QFileInfo(path).fileName());
    // QFile::copy never overwrites, so it fails when an earlier copy exists and leaves that file
    // alone. A new copy inherits the permissions of the sample, which may be read-only, so the
    // owner's right to write is added.
    if (copies.mkpath(".") && QFile::copy(path, copy))
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner);
    // Asks for the file rather than the result of the copying, so that an earlier copy counts as
    // success too.
    return QFile::exists(copy) ? copy : QString();
}

QString SampleCopiesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + '/' + ProductName + " Samples";
}

CFrameMenus::CFrameMenus(QMainWindow& frame, CCommandRouter& commands, CProjectSession& session,
                         CWindowManager& windows)
    : m_frame(frame), m_commands(commands), m_session(session), m_windows(windows)
{
    // The menu bar comes first, because CreateToolBar adds each bar's entry to a menu in it.
    AddEntries(*frame.menuBar(), MenuBarLayout());
    frame.setIconSize(ToolIconSize);
    for (const tagToolBarLayout& layout : ToolBarLayouts())
        CreateToolBar(layout);

    // Filling on the opening of the outer menu settles in time whether the entry of the inner one
    // is enabled or shown at all.
    OnOpening("fileMenu", &CFrameMenus::FillRecentFiles);
    OnOpening("fileMenu", &CFrameMenus::FillSamples);
    OnOpening("viewMenu", &CFrameMenus::FillPanes);
    OnOpening("viewMenu", &CFrameMenus::FillLooks);
    OnOpening("windowMenu", &CFrameMenus::FillOpenWindows);
    connect(&windows, &CWindowManager::activeChanged, this, &CFrameMenus::ShowEditorMenus);
    connect(&windows, &CWindowManager::focusedPaneChanged, this, &CFrameMenus::ShowEditorMenus);
    // No signal has come yet, so the first state is set by hand.
    ShowEditorMenus();
}

void CFrameMenus::AddFeatureCommands(const CFeatureCommands& features)
{
    for (const CFeatureCommands::tagMenu& menu : features.Menus()) {
        QAction& place = Place(MenuPlace::EditorMenus);
        AddEntries(*m_frame.menuBar(), {menu.menu}, &place);
        m_shownFor.push_back({Menu(menu.menu.name).menuAction(), menu.shownFor});
    }
    for (const CFeatureCommands::tagAddition& addition : features.Additions()) {
        QAction& place = Place(addition.place);
        // AddEntries makes each marker a child of the menu it stands in, so the parent is the menu
        // to extend.
        AddEntries(*qobject_cast<QWidget*>(place.parent()), addition.entries, &place);
    }
    // This bar must exist already: the features' bars and their entries in the menu go before it.
    auto* before = m_frame.findChild<QToolBar*>(QString("toolBar%1").arg(EditorToolBarsBefore));
    for (const CFeatureCommands::tagToolBar& bar : features.ToolBars()) {
        QToolBar& added = CreateToolBar(bar.layout);
        // CreateToolBar has put the bar and its menu entry at the end; inserting them again moves
        // both.
        m_frame.insertToolBar(before, &added);
        Menu("toolBarsMenu").insertAction(before->toggleViewAction(), added.toggleViewAction());
        // The user shows and hides the others.
        if (!bar.shownFor.empty())
            m_shownFor.push_back({added.toggleViewAction(), bar.shownFor});
    }
    ShowEditorMenus();
}

// An entry is a marker, a single command or a submenu, which is filled by recursion. Without
// `before`, Qt appends.
void CFrameMenus::AddEntries(QWidget& menu, const std::vector<tagMenuEntry>& entries, QAction* before)
{
    for (const tagMenuEntry& entry : entries) {
        if (entry.IsPlace()) {
            // An entry that never shows, before which the features' entries go.
            auto* place = new QAction(&menu);
            place->setObjectName(QString("place:") + entry.name);
            place->setVisible(false);
            menu.insertAction(before, place);
            m_places[entry.name] = place;
        } else if (!entry.name) {
            m_commands.Fill(menu, {entry.command}, before);
        } else {
            auto* submenu = new QMenu(Translated(entry.title), &menu);
            submenu->setObjectName(entry.name);
            menu.insertAction(before, submenu->menuAction());
            AddEntries(*submenu, entry.entries);
        }
    }
}

QToolBar& CFrameMenus::CreateToolBar(const tagToolBarLayout& layout)
{
    if (layout.startsRow)
        m_frame.addToolBarBreak();
    QToolBar* bar = m_frame.addToolBar(Translated(layout.title));
    // The name lets QMainWindow save and restore the bar's position, and AddFeatureCommands finds
    // a bar by it; id 7 gives toolBar7.
    bar->setObjectName(QString("toolBar%1").arg(layout.id));
    m_commands.Fill(*bar, layout.commands);
    Menu("toolBarsMenu").addAction(bar->toggleViewAction());
    return *bar;
}

QMenu& CFrameMenus::Menu(const char* name) const
{
    // The search includes nested menus, since each submenu is created as a child of its menu. The
    // name must be that of a menu already built, as the result is used unchecked.
    return *m_frame.menuBar()->findChild<QMenu*>(name);
}

QAction& CFrameMenus::Place(const char* name) const
{
    // An unknown name throws std::out_of_range.
    return *m_places.at(name);
}

void CFrameMenus::OnOpening(const char* menuName, void (CFrameMenus::*fill)())
{
    connect(&Menu(menuName), &QMenu::aboutToShow, this, fill);
}

void CFrameMenus::ShowEditorMenus()
{
    const ViewKind active = m_windows.GetFocusedFileKind();
    for (const auto& [action, kinds] : m_shownFor) {
        const bool shown = kinds.empty() || kinds.contains(active);
        // The toggle action of a tool bar is a child of the bar, and then the bar itself is shown
        // or hidden. A menu's action has the menu as parent and is switched directly.
        if (auto* bar = qobject_cast<QToolBar*>(action->parent()))
            bar->setVisible(shown);
        else
            action->setVisible(shown);
    }
}

void CFrameMenus::FillRecentFiles()
{
    QMenu& menu = Menu("recentMenu");
    menu.clear();
    // The handler holds its own copy of the path, because the list is gone when the user clicks.
    for (int number = 1; const QString& path : CRecentFiles::List())
        menu.addAction(Numbered(number++, path), this, [this, path] { m_session.OnRecentFile(path); });
    menu.setEnabled(!menu.isEmpty() && m_session.CanOpenRecentFile());
}

void CFrameMenus::FillSamples()
{
    QMenu& menu = Menu("samplesMenu");
    menu.clear();
    for (const QString& path : ListSampleProjects(ProgramFolder() + "/Samples"))
        menu.addAction(Literal(QFileInfo(path).fileName()), this, [this, path] { OpenSample(path); });
    menu.menuAction()->setVisible(!menu.isEmpty());
}

void CFrameMenus::OpenSample(const QString& path)
{
    // The file may have vanished since the menu was filled.
    if (!QFile::exists(path))
        return;
    if (const QString copy = WorkingCopyOfSample(path, SampleCopiesFolder()); !copy.isEmpty())
        m_session.OpenProject(copy);
    else
        CMessagePrompts(&m_frame).Warn(
            tr("The sample %1 cannot be copied into %2, where it would be opened. Check "
               "that this folder can be written.")
                .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(SampleCopiesFolder())));
}

void CFrameMenus::FillPanes()
{
    QMenu& menu = Menu("panesMenu");
    menu.clear();
    for (CQLDockablePane* pane : m_frame.findChildren<CQLDockablePane*>().mid(0, MostListedPanes)) {
        const auto toggle = [pane] { pane->Toggle(); };
        // With the pane as receiver, the entry does nothing once the pane is destroyed.
        Checked(menu.addAction(Literal(pane->windowTitle()), pane, toggle), pane->IsPaneShowing());
    }
}

void CFrameMenus::FillLooks()
{
    QMenu& menu = Menu("looksMenu");
    menu.clear();
    // Clearing the menu deletes its actions but not the group, which is a child of the menu;
    // without this a group would be left behind at each opening.
    delete menu.findChild<QActionGroup*>();
    auto* choice = new QActionGroup(&menu);
    for (const tagLook& look : Looks()) {
        const auto apply = [this, id = look.id] { ChooseLook(id); };
        QAction* action = menu.addAction(QCoreApplication::translate("Look", look.name), this, apply);
        choice->addAction(Checked(action, look.id == StoredLook()));
    }
}

void CFrameMenus::ChooseLook(int id)
{
    // A new style makes Qt show every tab anew, which moves the keyboard.
    QMdiSubWindow* active = m_windows.GetActiveTab();
    ApplyLook(id);
    if (active)
        m_windows.ActivateTab(*active);
}

void CFrameMenus::FillOpenWindows()
{
    QMenu& menu = Menu("windowMenu");
    // This menu also has fixed entries, so only those added last time are deleted. The exchange
    // empties the list, so that no pointer to a deleted action stays in it.
    qDeleteAll(std::exchange(m_windowEntries, {}));
    for (int number = 1; QMdiSubWindow * tab : m_windows.Area().subWindowList().mid(0, MostListedWindows)) {
        auto* action = new QAction(Numbered(number++, tab->windowTitle()), &menu);
        // The tab is the context of the connection, so a window closed in the meantime is never
        // activated.
        connect(action, &QAction::triggered, tab, [this, tab] { m_windows.ActivateTab(*tab); });
        m_windowEntries << Checked(action, tab == m_windows.GetActiveTab());
    }
    menu.insertActions(m_commands.Action(Command::WindowList), m_windowEntries);
}
