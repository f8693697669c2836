#pragma once

#include "app/shell/windows/PaneItems.h"

#include <QMdiSubWindow>

class CChildFrame;
class CDockableChildFrm;
class CProjectSession;
class CUnitService;
class QMdiArea;

/// Opens, finds, activates and closes the windows of the project's items. Each item has at most one.
/// Opening never marks the project modified, and what the user closes is stored in the project first.
class CWindowManager : public QObject, public IWindows
{
    Q_OBJECT

public:
    /// Makes the area of the tabs, for the frame to place. Does not use the services yet.
    CWindowManager(QMainWindow& frame, const tagServices& services, const CEditorRegistry& registry,
                   CProjectSession& session, const CUnitService& units);

    QMdiArea& Area() const { return *m_area; }
    CPaneItems& Panes() { return m_panes; }

    CMDIDocument* OpenFileById(int id) override;
    bool GotoPosition(const QString& caption, const tagUnitPosition& position) override;
    CMDIDocument& OpenWindow(tagEditor editor) override;
    void ActivateWindow(const CMDIDocument& document) override;
    void CloseWindow(const CMDIDocument& document) override;
    bool IsActiveView(const CEditorView& view) const override;
    bool IsPaneShowing(const CQLDockablePane& pane) const override;
    bool ShowModuleView(int moduleIndex) override;
    void InvalidateAllLDDocs() override;
    void RelayoutAllLDDocs() override;

    // What is open.

    std::vector<CMDIDocument*> GetOpenDocuments() const;
    CChildFrame* FindChildFrameByFileId(int id) const;
    /// The tab of a pane that covers the point of the screen.
    CDockableChildFrm* FindPaneWindowAt(QPoint position) const;

    // The active tab. It stays active while the keyboard is in a pane or in another program.

    QMdiSubWindow* GetActiveTab() const { return m_active; }
    /// Null while that is a pane's.
    CChildFrame* GetActiveChild() const;
    CDockableChildFrm* GetActivePaneTab() const;
    CMDIDocument* GetActiveDocument() const;
    CEditorView* GetActiveView() const;
    /// -1 without a document.
    int GetActiveUnitId() const;
    ViewKind GetActiveFileKind() const;
    /// The showing pane of a project item with menus of its own that last had the keyboard, unless an editor or
    /// another item's pane had it since.
    CQLDockablePane* GetFocusedItemPane() const;
    /// The kind of that pane's item, else GetActiveFileKind.
    ViewKind GetFocusedFileKind() const;
    /// Also true when the active window shows no unit.
    bool IsActiveUnitEncrypted() const;
    /// Whether the active view edits a ladder, an instruction list or the data block.
    bool IsEditorViewActive() const;
    /// Who is asked about a command after those around the focus.
    std::vector<CCommandTarget*> GetActiveTargets() const;
    void ActivateTab(QMdiSubWindow& tab);
    void FocusActiveChild();

    // Changes in the project that the windows follow.

    /// The unit has kept its language: the window of one that changes it is closed first.
    void RebindUnitDocument(int id);
    void RenameProjectItem(int id, const QString& caption);
    void RenumberProjectItems(const std::map<int, int>& newIds);
    /// Reloads the editors from their units; what only an editor held is lost.
    void RefreshILDocuments();

    void CommitGridEdit();
    /// Marks the tabs of documents with changes that are not saved.
    void ShowModifiedMarks() const;
    /// Hands an entry of the instruction tree to the active ladder or chart.
    void InsertInstructionByName(const QString& text);
    /// Offers "Tabbed Document" in the pane's caption menu.
    void AllowAsTab(CQLDockablePane& pane);
    CDockableChildFrm& CreateTabbedPaneFrame(CQLDockablePane& pane);

    // Closing for the user, which stores the documents.

    void CloseTab(QMdiSubWindow& tab);
    void CloseAllWindows(bool includeActive);

    // Closing for the project, which does not.

    void CloseProjectItem(int id);
    void DiscardAllWindows();

signals:
    /// Another tab is active, or none.
    void activeChanged();
    /// The keyboard went into the pane of a project item, or left it for another window.
    void focusedPaneChanged();

private:
    std::vector<CChildFrame*> ChildFrames() const;
    CChildFrame* FindChildFrame(const CMDIDocument& document) const;
    std::optional<tagFileProp> FindItem(int id) const;
    CMDIDocument* OpenProjectItem(const tagFileProp& item);
    CChildFrame& CreateChildFrame(tagEditor editor, FileType type);
    void ShowNewChildFrame(CChildFrame& child);
    void CloseChildFrame(CChildFrame& child);
    void OnMDIActivate(QMdiSubWindow* tab);
    void ActivateRemainingTab();
    void PublishLocalVariables();
    void ReportCannotOpen(const QString& caption);
    void OnFocusChanged(QWidget* focus);
    bool HasMenusOfItsOwn(const CQLDockablePane& pane) const;
    /// Inside the tab of a unit's editor.
    bool IsInEditor(const QWidget* widget) const;

    QMainWindow& m_frame;
    const tagServices& m_services;
    const CEditorRegistry& m_registry;
    CProjectSession& m_session;
    const CUnitService& m_units;
    QMdiArea* m_area;
    CPaneItems m_panes;
    QPointer<QMdiSubWindow> m_active;
    QPointer<CQLDockablePane> m_focusedPane;
};
