/*
 * Plays the part of the ladder view in tests. The document reads the cursor, the visible area, the
 * align columns and the answers from fields that a test sets, and requests to advance, resize or
 * ask are logged in `calls` in the order they arrive. Repainting and the other notices do nothing.
 */
#pragma once

#include "app/editors/ladder/document/LDDoc.h"
#include "app/editors/ladder/document/LadderView.h"

#include <deque>

/// A ladder view without a window.
class CFakeLadderView : public CEditorView, public ILadderView
{
public:
    using CEditorView::CEditorView;

    tagElemPosition cursor{0, 0};
    // Decides which elements count as visible, for example for monitoring.
    tagRect visible{0, 0, 1000, 600};
    int alignColumns = 10;
    // Used up from the front, one per question; once empty, each question gets Ok.
    std::deque<CDlgQuery::Answer> answers;

    /// What the document asked for, apart from repaints: "Advance", "AdvanceDown", "UpdateScrollSizes" or a question.
    QStringList calls;

    ViewKind GetViewKind() const override { return ViewKind::LD; }
    tagElemPosition GetCursorPos() const override { return cursor; }
    void SetCursorPos(tagElemPosition position, bool) override { cursor = position; }
    void AdvanceCursorAfterInsert(bool down) override { calls << (down ? "AdvanceDown" : "Advance"); }
    void UpdateCursorRect(bool) override {}
    void RefreshCursor(bool, bool, bool) override {}
    tagRect GetClientDocRect() const override { return visible; }
    void RequestRepaint() override {}
    void RepaintNow() override {}
    void UpdateScrollSizes() override { calls << "UpdateScrollSizes"; }
    // The cell sizes are static, so this affects every ladder in the process.
    void OnGridMetricsChanged(bool) override { CLDDoc::ComputeGridMetrics(); }
    int GetAlignColumns() const override { return alignColumns; }
    void AutoFormat() override {}
    void SetMonitorMode(bool) override {}
    void PostWatchListRebuild() override {}
    void OpenEntryDialogAtCursor(const QString&) override {}

    CDlgQuery::Answer AskToGoOn(const QString&, const QString& question) override
    {
        calls << question;
        if (answers.empty())
            return CDlgQuery::Answer::Ok;
        const CDlgQuery::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
