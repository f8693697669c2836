#pragma once

#include "catalogue/records/ElemPosition.h"
#include "catalogue/records/Element.h"

#include <vector>

class CEditorView;
class CGDIItems;
class CMDIDocument;
class CQLDockablePane;
class QWidget;
struct tagEditor;

/// A place in a program unit.
struct tagUnitPosition
{
    /// The cell of a ladder. For a text, the row is the line.
    tagElemPosition cell;
    /// In a chart: the element. `cell` then lies in its ladder, or is negative for the element itself.
    tagElemPosition chartCell;

    bool operator==(const tagUnitPosition&) const = default;
};

/// The windows of the project's items.
class IWindows
{
public:
    virtual ~IWindows() = default;

    /// Opens or activates an item's window. Null when there is none, and for the items that are panes.
    virtual CMDIDocument* OpenFileById(int id) = 0;
    virtual bool GotoPosition(const QString& caption, const tagUnitPosition& position) = 0;

    /// Gives a window to a document that is no item of the project, as the ladder of a chart's element is. It has the
    /// document's title and the local variable table above the view. The shell owns the editor from now on.
    virtual CMDIDocument& OpenWindow(tagEditor editor) = 0;
    virtual void ActivateWindow(const CMDIDocument& document) = 0;
    /// Destroys the document before it returns, without asking.
    virtual void CloseWindow(const CMDIDocument& document) = 0;

    /// Whether the user can see the view: its window is the active one and is not minimised.
    virtual bool IsActiveView(const CEditorView& view) const = 0;
    virtual bool IsPaneShowing(const CQLDockablePane& pane) const = 0;

    /// Puts the form of that module below the hardware document's module list; false when it has none.
    virtual bool ShowModuleView(int moduleIndex) = 0;

    virtual void InvalidateAllLDDocs() = 0;
    virtual void RelayoutAllLDDocs() = 0;
};

/// The pane with the project tree and the instruction tree.
class IWorkspace
{
public:
    virtual ~IWorkspace() = default;

    virtual void RefreshProjectTree() = 0;
    virtual void RefreshHardwareTree() = 0;
    /// Makes the instruction tree suit the active editor; unless forced, only when it does not already.
    virtual void UpdateWorkspaceTab(bool force = false) = 0;
};

/// What all program editors share.
class IEditorEnvironment
{
public:
    virtual ~IEditorEnvironment() = default;

    virtual CGDIItems& GetGDIItems() = 0;

    /// On at the start: a new ladder element replaces what stands in its cells instead of pushing it right.
    virtual bool GetOverwriteMode() const = 0;
    virtual void SetOverwriteMode(bool overwrite) = 0;
    void ToggleOverwriteMode() { SetOverwriteMode(!GetOverwriteMode()); }
};

enum class FindPage { Find = 0, Replace = 1 };

enum class DebugMonitorMode { Force = 0, Write = 1, Free = 2, ShowForced = 3 };

/// Dialogs that several editors open.
class IToolWindows
{
public:
    virtual ~IToolWindows() = default;

    /// Its requests reach the active view's OnFindRequest.
    virtual void ShowFindReplaceDlg(FindPage page) = 0;
    virtual void FindInProject(const QString& initialText) = 0;

    /// The write and force dialog, on elements named as the user sees them. With none it offers one blank row, except
    /// that ShowForced always lists the force table.
    virtual void ShowDebugMonitorDlg(DebugMonitorMode mode = DebugMonitorMode::ShowForced,
                                     const std::vector<tagSoftAddr>& elements = {}) = 0;

    /// The visual panels' floating bar of object styles: shown where the user last left it, or hidden.
    virtual void ShowObjectStyleBar(bool show) = 0;

    /// The main frame, over which the frame's own commands open their dialogs, whichever window is active.
    virtual QWidget* DialogParent() = 0;
};
