/*
 * Shows a ladder in a scrolling window and turns painting, keys, mouse and application events into
 * calls on the document and on the view's helpers for selection, entry, mouse and monitoring. A
 * key goes to Navigate first and then to EditByKey; edits end in the document, and RefreshCursor
 * then brings the cursor and the paint up to date. Geometry rests on the cell size and the left
 * margin, so a change of either has to be followed by UpdateScrollSizes. Formatting waits for
 * OnFirstLayout, when the widget has its real size.
 */
#include "app/editors/ladder/view/LDView.h"

#include "app/editors/ladder/view/LDContextMenu.h"
#include "app/editors/ladder/view/LDFind.h"
#include "app/editors/ladder/view/LDPainting.h"
#include "app/editors/ladder/view/LDViewCommands.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/controls/TypedCharacter.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/GDIItems.h"

#include <QPainter>
#include <QWheelEvent>

using namespace std::chrono_literals;

namespace {

/// Requests within this time cost one paint.
constexpr auto RepaintDelay = 24ms;

// Held to at least one pixel, since HitTest, PageCells and GetAlignColumns divide by it.
QSize CellSize()
{
    return QSize(CLDElement::m_nGridWidth, CLDElement::m_nGridHeight).expandedTo({1, 1});
}

} // namespace

CLDView::CLDView(CLDDoc& document) : CEditorView(document), m_document(document)
{
    setObjectName("ladderView");
    setAccessibleName(tr("Ladder diagram"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    CLDDoc::ComputeGridMetrics();
    UpdateLeftMargin();

    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.callOnTimeout(this, [this] { viewport()->update(); });
    connect(this, &CScrollViewEx::scrolled, this, [this] {
        PostWatchListRebuild();
        m_entry.PlaceInputLine();
    });
    // The commands keep references to the view and its helpers, which exist by now since members
    // are built before this body runs.
    AddLadderCommands(*this);
}

void CLDView::OnInitialUpdate()
{
    if (m_document.IsInnerLadder())
        m_document.PublishLocalVariables();
    if (m_online.IsMonitoring())
        m_document.SetMonitorMode(true);
    UpdateLeftMargin();
    UpdateScrollSizes();
}

void CLDView::OnActivated()
{
    m_entry.CloseInputLine();
    // Symbols and networks may have changed while another window was in front.
    m_document.RecreateAllShapes();
    UpdateLeftMargin();
    UpdateScrollSizes();
    m_document.PublishMargin();
    if (m_document.IsInnerLadder())
        m_document.PublishLocalVariables();
    PostWatchListRebuild();
    Services().workspace.UpdateWorkspaceTab();
    viewport()->update();
}

void CLDView::OnDeactivated()
{
    m_entry.CloseInputLine();
    m_online.WithdrawWatchList();
}

void CLDView::OnCompileFinished(CompileScope, bool)
{
    if (m_document.IsInnerLadder())
        return;
    UpdateLeftMargin();
    UpdateScrollSizes();
    PostWatchListRebuild();
    // Repaints without scrolling, so that a compile does not move what the user is looking at. The
    // selection is reduced to the cursor.
    RefreshCursor(true, false, false);
}

void CLDView::OnFindRequest(const tagFindRequest& request)
{
    AnswerFindRequest(*this, request);
}

void CLDView::GotoPosition(const tagUnitPosition& position)
{
    SetCursorPos(position.cell, true);
    setFocus();
}

QString CLDView::GetPositionText() const
{
    return tr("Row %1, Column %2").arg(GetCursorPos().Row + 1).arg(GetCursorPos().Column + 1);
}

void CLDView::SetMonitorMode(bool monitoring)
{
    m_online.SetMonitorMode(monitoring);
    if (!m_document.IsEditable())
        m_entry.CloseInputLine();
}

CDlgQuery::Answer CLDView::AskToGoOn(const QString& caption, const QString& question)
{
    CDlgQuery query(caption, question, this);
    query.exec();
    return query.GetResult();
}

void CLDView::SetCursorPos(tagElemPosition position, bool redraw)
{
    // The line must never enter its instruction anywhere but where it was opened.
    m_entry.CloseInputLine();
    m_selection.MoveTo(position);
    if (redraw)
        RefreshCursor(true, true, false);
}

void CLDView::AdvanceCursorAfterInsert(bool down)
{
    SetCursorPos(m_selection.CellAfterInsert(down), true);
}

// Moves the cursor onto itself, which ends an extended selection and clamps the cell again, as is
// needed when an edit has left fewer rows. The argument is ignored.
void CLDView::UpdateCursorRect(bool)
{
    m_selection.MoveTo(GetCursorPos());
}

void CLDView::RefreshCursor(bool recompute, bool scrollIntoView, bool selecting)
{
    // Recomputing ends the selection, so a caller that wants to keep an extended one passes false,
    // as ShowSelectionEnd does.
    if (recompute)
        UpdateCursorRect(false);
    m_marksHit = selecting;
    viewport()->update();
    if (scrollIntoView) {
        // The canvas grows with a cursor that goes right of the ladder.
        UpdateScrollSizes();
        ScrollRectIntoView(GetSelectionRect(m_selection.GetBlock()));
    }
}

void CLDView::ShowSelectionEnd()
{
    RefreshCursor(false, false, false);
    const tagElemPosition end = m_selection.GetEnd();
    tagRect corner = GetSelectionRect(tagLDCellBlock::Between(end, end));
    // The end of whole rows lies in the last column. Its sides are put at the left edge of the
    // visible part, so that the view follows the rows and is not pulled to the far right.
    if (m_selection.IsWholeRows())
        corner.left = corner.right = GetClientDocRect().left;
    ScrollRectIntoView(corner);
}

// The right and bottom edges are exclusive. With cells of 50 by 40 and a margin of 30, rows 1 to 2
// of columns 0 to 1 give left 30, top 40, right 130 and bottom 120.
tagRect CLDView::GetSelectionRect(const tagLDCellBlock& block) const
{
    const QSize cell = CellSize();
    return tagRect{block.firstColumn * cell.width(), block.firstRow * cell.height(),
                   (block.lastColumn + 1) * cell.width(), (block.lastRow + 1) * cell.height()}
        .Translated(m_document.GetLeftMargin(), 0);
}

tagElemPosition CLDView::HitTest(QPoint clientPoint) const
{
    const QPoint point = ClientToDoc(clientPoint) - QPoint(m_document.GetLeftMargin(), 0);
    // Integer division rounds towards zero, so -5 / 50 would be column 0; a point in the label
    // column is therefore told by its sign.
    return {point.y() / CellSize().height(), point.x() < 0 ? -1 : point.x() / CellSize().width()};
}

tagRect CLDView::GetClientDocRect() const
{
    return ClientToDoc(tagRect::FromQRect(viewport()->rect()));
}

void CLDView::ScrollRectIntoView(const tagRect& rect)
{
    ScrollToShow(rect, {m_document.GetLeftMargin(), 0});
}

QSize CLDView::PageCells() const
{
    return QSize(viewport()->width() / CellSize().width(), viewport()->height() / CellSize().height())
        .expandedTo({1, 1});
}

void CLDView::UpdateScrollSizes()
{
    const QSize cell = CellSize();
    // As wide as the ladder, or as the cursor has gone, and as long as the rows that the editor offers.
    const int columns = std::max({GetAlignColumns(), m_document.GetUsedColumns(), m_selection.GetCursor().Column + 1});
    const tagElemPosition last{m_selection.LastCell().Row, std::min(columns, CLDElement::ColumnCount) - 1};
    const tagRect grid = GetSelectionRect(tagLDCellBlock::Between({0, 0}, last));
    SetScrollSizes({grid.right + 1, grid.bottom},
                   {PageCells().width() * cell.width(), PageCells().height() * cell.height()}, cell);
}

void CLDView::UpdateLeftMargin()
{
    const QFontMetrics metrics(LadderDrawingItems().GetFont(GDIFont::LD));
    // Measures the label with the highest number, N12 for twelve networks. The margin has to be
    // set again when the number of networks changes.
    m_document.SetMarginMetrics(metrics.horizontalAdvance(QString("N%1").arg(m_document.GetNetworks().size())),
                                metrics.height());
}

void CLDView::OnGridMetricsChanged(bool locked)
{
    // Cell size and margin come first, since the scroll sizes are computed from both. A locked
    // view neither invalidates the other ladders nor scrolls to its cursor.
    CLDDoc::ComputeGridMetrics();
    UpdateLeftMargin();
    UpdateScrollSizes();
    PostWatchListRebuild();
    if (!locked)
        Services().windows.InvalidateAllLDDocs();
    RefreshCursor(true, !locked, false);
}

void CLDView::SetCommentLines(int lines)
{
    CConfigPersist::WriteValue(Setting::ElemCommentLines, lines);
    OnGridMetricsChanged(m_document.IsCrypted());
    Services().windows.RelayoutAllLDDocs();
}

int CLDView::GetAlignColumns() const
{
    const quint32 chosen =
        std::min<quint32>(CConfigPersist::ReadNumber(Setting::LDAlignColumn), CLDElement::ColumnCount);
    // A setting of 0 means as many columns as fit: (830 - 30) / 100 gives 8. The clamp covers a
    // window narrower than a column, where the quotient can be 0 or negative.
    const int fitting = (viewport()->width() - m_document.GetLeftMargin()) / CellSize().width();
    return chosen != 0 ? static_cast<int>(chosen) : std::clamp(fitting, 1, CLDElement::ColumnCount);
}

void CLDView::AutoFormat()
{
    AutoFormat(CLDDoc::FormatKind::Automatic);
}

void CLDView::AutoFormat(CLDDoc::FormatKind kind)
{
    // Before the first layout the request is just noted, and the settings are looked at when
    // OnFirstLayout repeats it. That repeat is of the automatic kind, whatever kind was asked for
    // here.
    m_formatPending = !m_laidOut;
    if (!m_laidOut || !CConfigPersist::ReadFlag(Setting::LDAutoFormat) || Services().state.IsActionPending())
        return;
    m_entry.CloseInputLine();
    m_document.Format(GetAlignColumns(), kind);
}

void CLDView::OnFirstLayout()
{
    // Several show events can queue this call before the first one runs; the exchange lets one
    // through. It also sets the flag ahead of AutoFormat, which would otherwise postpone itself
    // again.
    if (std::exchange(m_laidOut, true))
        return;
    if (m_formatPending)
        AutoFormat();
    ScrollToPosition({0, 0});
    // Recomputing is off and the mark is passed on, so that a selection or search hit set before
    // the window appeared survives.
    RefreshCursor(false, true, m_marksHit);
}

void CLDView::RequestRepaint()
{
    // A running timer is not restarted, so a steady stream of requests still gets its paint after
    // the delay. A view that is not active drops the request; OnActivated repaints it as a whole.
    if (!m_repaintTimer.isActive() && Services().windows.IsActiveView(*this))
        m_repaintTimer.start(RepaintDelay);
}

void CLDView::RepaintNow()
{
    viewport()->repaint();
}

void CLDView::OnDraw(QPainter& painter)
{
    const tagRect client = tagRect::FromQRect(viewport()->rect());
    // A paint of the whole window fulfils the pending request; a partial one leaves the timer
    // running.
    if (painter.clipBoundingRect().contains(client.ToQRect()))
        m_repaintTimer.stop();
    const QPoint gridOrigin = DocToClient(QPoint(m_document.GetLeftMargin(), 0));
    const LDViewMode mode = m_online.IsMonitoring() ? LDViewMode::Monitor : LDViewMode::Edit;
    DrawBackground(painter, client, gridOrigin.x(), mode);
    if (m_document.IsCrypted()) {
        DrawLockedNotice(painter, gridOrigin);
        return;
    }
    m_document.DrawLadder(painter, GetClientDocRect(), mode, GetScrollPosition());
    DrawCursor(painter, client, DocToClient(GetSelectionRect(m_selection.GetBlock())),
               m_marksHit || !m_selection.IsSingle());
}

void CLDView::showEvent(QShowEvent*)
{
    // The window around the view gets its final size only after this event.
    if (!m_laidOut)
        QMetaObject::invokeMethod(this, &CLDView::OnFirstLayout, Qt::QueuedConnection);
    PostWatchListRebuild();
}

void CLDView::hideEvent(QHideEvent*)
{
    PostWatchListRebuild();
}

void CLDView::resizeEvent(QResizeEvent*)
{
    UpdateScrollSizes();
    PostWatchListRebuild();
    m_entry.PlaceInputLine();
}

void CLDView::wheelEvent(QWheelEvent* event)
{
    ScrollLines(0, -event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
    CScrollViewEx::wheelEvent(event);
}

void CLDView::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(Navigate(*event) || EditByKey(*event));
}

bool CLDView::Navigate(const QKeyEvent& key)
{
    const bool extends = key.modifiers() & Qt::ShiftModifier;
    // With Shift the step starts from the far corner, and the cursor stays as the anchor.
    const std::optional<tagElemPosition> target =
        m_selection.Step(extends ? m_selection.GetEnd() : GetCursorPos(), key.key(),
                         key.modifiers() & Qt::ControlModifier, PageCells().height());
    if (!target || m_document.IsCrypted())
        return false;
    if (extends) {
        m_selection.ExtendTo(*target);
        ShowSelectionEnd();
    } else {
        SetCursorPos(*target, true);
    }
    return true;
}

bool CLDView::EditByKey(const QKeyEvent& key)
{
    const bool plain = !(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    const bool edits = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Backspace ||
                       (key.key() == Qt::Key_Delete && plain) || TypedCharacter(key);
    // Insert is not among these keys, so the overwrite mode can be switched while monitoring locks
    // the document. A refused key counts as handled, so that it goes no further after the report.
    if (edits && m_document.IsLockedByMonitor()) {
        m_document.ReportMonitorLock();
        return true;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        m_entry.EditElementAtCursor();
    else if (key.key() == Qt::Key_Backspace)
        DeleteBackwards();
    else if (key.key() == Qt::Key_Delete && plain)
        DeleteSelection();
    else if (key.key() == Qt::Key_Insert && plain)
        Services().environment.ToggleOverwriteMode();
    else if (const std::optional<QChar> typed = TypedCharacter(key))
        m_entry.OnCharacter(*typed);
    else
        return false;
    return true;
}

void CLDView::DeleteBackwards()
{
    // In the first cell NextCell would wrap round to the last one, and the deletion would strike
    // there.
    if (!m_document.IsEditable() || GetCursorPos() == tagElemPosition{0, 0})
        return;
    SetCursorPos(m_selection.NextCell(false), true);
    DeleteSelection();
}

void CLDView::DeleteSelection()
{
    if (!m_document.IsEditable())
        return;
    m_document.DeleteBlock(m_selection.GetBlock());
    RefreshCursor(true, false, false);
}

void CLDView::mousePressEvent(QMouseEvent* event)
{
    m_entry.CloseInputLine();
    m_mouse.OnPress(*event);
}

void CLDView::mouseMoveEvent(QMouseEvent* event)
{
    m_mouse.OnMove(*event);
}

void CLDView::mouseReleaseEvent(QMouseEvent* event)
{
    m_mouse.OnRelease(*event);
}

void CLDView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_entry.EditElementAtCursor();
}

void CLDView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_document.IsCrypted())
        return;
    QPoint position = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const tagElemPosition cursor = GetCursorPos();
        const tagRect cell = GetSelectionRect(tagLDCellBlock::Between(cursor, cursor));
        // A request from the keyboard opens the menu at the cursor. Scrolling comes before the
        // conversion, since DocToClient depends on the scroll position.
        ScrollRectIntoView(cell);
        position = viewport()->mapToGlobal(DocToClient(cell.Center()));
    }
    setFocus();
    ShowLadderMenu(*this, position);
}
