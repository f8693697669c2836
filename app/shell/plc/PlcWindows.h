#pragma once

#include "app/framework/documents/EditorView.h"

/// What the roads to the PLC ask of the windows, beyond IProjectHost.
class IPlcWindows
{
public:
    virtual ~IPlcWindows() = default;

    /// Null when no window is active, or the active one holds a pane.
    virtual CMDIDocument* GetActiveDocument() const = 0;
    /// Of the active editor, or of the pane in the active tab; Other when there is neither.
    virtual ViewKind GetActiveFileKind() const = 0;
    /// Of the window worked in: the pane of an item with menus of its own that had the keyboard last, even floating,
    /// until an editor or another item's pane took it; else GetActiveFileKind.
    virtual ViewKind GetFocusedFileKind() const = 0;
    virtual QWidget* GetDialogParent() = 0;

    virtual void ShowOutputPane() = 0;
    /// Tells every document and every item's pane.
    virtual void BroadcastMonitorMode(bool monitoring) = 0;
    /// Locks or unlocks the active document's local variables and the Replace page, as the state now demands.
    virtual void ApplyInOutStateToActiveDoc() = 0;
};
