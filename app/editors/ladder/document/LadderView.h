#pragma once

#include "app/framework/dialogs/DlgQuery.h"
#include "catalogue/records/ElemPosition.h"
#include "platform/Rect.h"

/// What a ladder document needs of its view. The document looks for it among its CEditorViews.
class ILadderView
{
public:
    virtual ~ILadderView() = default;

    virtual tagElemPosition GetCursorPos() const = 0;
    virtual void SetCursorPos(tagElemPosition position, bool redraw) = 0;
    /// Past what was just inserted at the cursor, or one row down.
    virtual void AdvanceCursorAfterInsert(bool down) = 0;
    virtual void UpdateCursorRect(bool keepAsPrevious) = 0;
    virtual void RefreshCursor(bool recompute, bool scrollIntoView, bool selecting) = 0;

    /// What shows, in document coordinates.
    virtual tagRect GetClientDocRect() const = 0;
    virtual void RequestRepaint() = 0;
    virtual void RepaintNow() = 0;
    virtual void UpdateScrollSizes() = 0;
    /// The cells need measuring again, since symbols were switched on or off.
    virtual void OnGridMetricsChanged(bool locked) = 0;

    /// The width, in cells, at which outputs end.
    virtual int GetAlignColumns() const = 0;
    virtual void AutoFormat() = 0;

    virtual void SetMonitorMode(bool monitoring) = 0;
    virtual void PostWatchListRebuild() = 0;

    virtual void OpenEntryDialogAtCursor(const QString& instruction) = 0;
    /// Asks with a CDlgQuery.
    virtual CDlgQuery::Answer AskToGoOn(const QString& caption, const QString& question) = 0;
};
