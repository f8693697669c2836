#pragma once

#include "app/framework/documents/FeatureCommands.h"

#include <QObject>

class CCommandRouter;
class CProjectSession;
class CWindowManager;
class QMainWindow;
class QMenu;
class QToolBar;

/// Builds the frame's menu bar and tool bars, adds the features' among them, shows the menus and bars of the active
/// kind of window, and fills the menus whose entries change each time they open.
class CFrameMenus : public QObject
{
    Q_OBJECT

public:
    CFrameMenus(QMainWindow& frame, CCommandRouter& commands, CProjectSession& session, CWindowManager& windows);

    /// Puts the features' menus, entries and tool bars in their places; their commands must be known to the router.
    void AddFeatureCommands(const CFeatureCommands& features);

private:
    /// Tied to the view kinds that show it; shown always when tied to none.
    struct tagShownFor
    {
        QAction* action;
        CFeatureCommands::ViewKinds kinds;
    };

    /// Before `before`, or else at the end.
    void AddEntries(QWidget& menu, const std::vector<tagMenuEntry>& entries, QAction* before = nullptr);
    QToolBar& CreateToolBar(const tagToolBarLayout& layout);
    QMenu& Menu(const char* name) const;
    QAction& Place(const char* name) const;
    void OnOpening(const char* menuName, void (CFrameMenus::*fill)());

    void ShowEditorMenus();
    void FillRecentFiles();
    void FillSamples();
    void FillPanes();
    void FillLooks();
    void FillOpenWindows();
    void ChooseLook(int id);
    void OpenSample(const QString& path);

    QMainWindow& m_frame;
    CCommandRouter& m_commands;
    CProjectSession& m_session;
    CWindowManager& m_windows;
    QList<QAction*> m_windowEntries;
    std::map<QString, QAction*> m_places;
    std::vector<tagShownFor> m_shownFor;
};

/// The paths of the first 99 projects in the folder by name, without backup copies.
QStringList ListSampleProjects(const QString& folder);

/// A sample is never saved or compiled where it was shipped, nor locked there: the user works on a copy among the
/// documents, `folder`. An earlier copy is the user's work and is kept. Empty when no copy can be made.
QString WorkingCopyOfSample(const QString& path, const QString& folder);
/// Where the copies of the samples go.
QString SampleCopiesFolder();
