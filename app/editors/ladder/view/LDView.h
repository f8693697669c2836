#pragma once

#include "app/editors/ladder/document/LDDoc.h"
#include "app/editors/ladder/document/LadderView.h"
#include "app/editors/ladder/view/LDEntry.h"
#include "app/editors/ladder/view/LDMouse.h"
#include "app/editors/ladder/view/LDOnline.h"
#include "app/editors/ladder/view/LDSelection.h"
#include "app/framework/views/ScrollViewEx.h"

#include <QTimer>

/// The window of a ladder: its geometry, its painting and its keys. It changes nothing itself; every edit is an
/// operation of the document. Rectangles are in document coordinates, where the label column lies left of column 0.
class CLDView : public CScrollViewEx, public CEditorView, public ILadderView
{
    Q_OBJECT

public:
    explicit CLDView(CLDDoc& document);

    CLDDoc& Document() const { return m_document; }
    const tagServices& Services() const { return m_document.Services(); }
    CLDSelection& Selection() { return m_selection; }
    CLDEntry& Entry() { return m_entry; }
    CLDMouse& Mouse() { return m_mouse; }
    CLDOnline& Online() { return m_online; }

    tagRect GetSelectionRect(const tagLDCellBlock& block) const;
    /// Of the whole element, where a wide one covers the cell.
    tagRect GetCellRect(tagElemPosition cell) const { return GetSelectionRect(m_selection.GetStop(cell)); }
    /// The cell at a point of the window, which may lie outside the grid. The label column is column -1.
    tagElemPosition HitTest(QPoint clientPoint) const;
    void ScrollRectIntoView(const tagRect& rect);
    /// Shows a selection that was just extended, and its moving corner.
    void ShowSelectionEnd();
    void SetCommentLines(int lines);
    void DeleteSelection();

    ViewKind GetViewKind() const override { return ViewKind::LD; }
    void OnInitialUpdate() override;
    void Refresh() override { RequestRepaint(); }
    void OnActivated() override;
    void OnDeactivated() override;
    void OnCompileFinished(CompileScope scope, bool failed) override;
    void OnFindRequest(const tagFindRequest& request) override;
    void GotoPosition(const tagUnitPosition& position) override;
    QString GetPositionText() const override;

    tagElemPosition GetCursorPos() const override { return m_selection.GetCursor(); }
    void SetCursorPos(tagElemPosition position, bool redraw) override;
    void AdvanceCursorAfterInsert(bool down) override;
    void UpdateCursorRect(bool keepAsPrevious) override;
    void RefreshCursor(bool recompute, bool scrollIntoView, bool selecting) override;
    tagRect GetClientDocRect() const override;
    void RequestRepaint() override;
    void RepaintNow() override;
    void UpdateScrollSizes() override;
    void OnGridMetricsChanged(bool locked) override;
    int GetAlignColumns() const override;
    void AutoFormat() override;
    void AutoFormat(CLDDoc::FormatKind kind);
    void SetMonitorMode(bool monitoring) override;
    void PostWatchListRebuild() override { m_online.PostWatchListRebuild(); }
    void OpenEntryDialogAtCursor(const QString& instruction) override { m_entry.OpenEntryDialogForText(instruction); }
    CDlgQuery::Answer AskToGoOn(const QString& caption, const QString& question) override;

protected:
    void OnDraw(QPainter& painter) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void UpdateLeftMargin();
    /// The whole columns and rows that fit the window, at least one of each.
    QSize PageCells() const;
    void OnFirstLayout();
    bool Navigate(const QKeyEvent& key);
    bool EditByKey(const QKeyEvent& key);
    void DeleteBackwards();

    CLDDoc& m_document;
    CLDSelection m_selection{m_document};
    CLDEntry m_entry{*this};
    CLDMouse m_mouse{*this};
    CLDOnline m_online{*this};
    QTimer m_repaintTimer;
    /// The cursor is drawn dotted, as a selection is, on what a search found.
    bool m_marksHit = false;
    /// Until it is first shown the widget has no real size to align outputs to.
    bool m_laidOut = false;
    bool m_formatPending = false;
};
