/*
 * Shows a chart as a scrollable grid of cells and turns mouse, keyboard and tree input into
 * selections, commands and dialogs. Pointer positions pass through HitTest, which accounts for
 * scrolling, to CellAt, which gives a cell inside the chart. SelectPosition moves the cursor, the
 * block and the scroll position together, whereas a drag stretches the block and keeps the cursor
 * as its anchor. Painting starts from the visible area in chart coordinates and draws the elements
 * in it.
 */
#include "app/editors/ladder/sfc/SFCView.h"

#include "app/editors/ladder/sfc/SFCElementTools.h"
#include "app/editors/ladder/sfc/SFCFind.h"
#include "app/editors/ladder/sfc/SFCViewCommands.h"
#include "app/editors/ladder/view/LDPainting.h"
#include "catalogue/XMLInsQueryer.h"
#include "datamodel/core/GDIItems.h"

#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr int CellWidth = CSFCElementBase::CellWidth;
constexpr int CellHeight = CSFCElementBase::CellHeight;
constexpr int Margin = CSFCElementBase::Margin;
constexpr QSize ScrollLine(5 * CellWidth, 5 * CellHeight);
constexpr int SelectionAlpha = 80;
constexpr tagRect NoticeBox{5, 5, 305, 55};

// Clamping catches points in the margin or past the last cell. Were the margin 20 and a cell 50
// high, y = 130 would give row (130 - 20) / 50 = 2.
tagElemPosition CellAt(QPoint chartPoint)
{
    return CSFCSelection::Clamped({(chartPoint.y() - Margin) / CellHeight, (chartPoint.x() - Margin) / CellWidth});
}

void DrawGridDots(QPainter& painter, const tagRect& area)
{
    const tagElemPosition first = CellAt(area.TopLeft());
    const tagElemPosition last = CellAt({area.right, area.bottom});
    // Each cell contributes just the dot at its top left corner, so one more row and column are
    // needed to close the lower and right edges.
    for (int row = first.Row; row <= last.Row + 1; ++row) {
        for (int column = first.Column; column <= last.Column + 1; ++column)
            painter.fillRect(QRect(CSFCElementBase::GetCellRect({row, column}).TopLeft(), QSize(1, 1)), Qt::black);
    }
}

void DrawSelectionFrame(QPainter& painter, const tagRect& selection)
{
    QColor tint = LadderDrawingItems().GetPen(GDIPen::LDFocusRect).color();
    tint.setAlpha(SelectionAlpha);
    // A pen of width 0 is cosmetic: it stays one pixel wide at any scale.
    painter.setPen(QPen(LadderDrawingItems().GetPen(GDIPen::LDText).color(), 0, Qt::DotLine));
    painter.setBrush(tint);
    painter.drawRect(selection.ToQRect());
}

void DrawLockedChart(QPainter& painter)
{
    painter.setFont(LadderDrawingItems().GetFont(GDIFont::SFC));
    painter.setPen(LadderDrawingItems().GetPen(GDIPen::LDComment));
    painter.drawText(NoticeBox.ToQRect(), Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     CMDIDocument::LockedNotice());
}

} // namespace

CSFCView::CSFCView(CSFCDoc& document) : CEditorView(document), m_document(document)
{
    setObjectName("chartView");
    setAccessibleName(tr("Sequential function chart"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    const tagRect lastCell = CSFCElementBase::GetCellRect(CSFCSelection::LastCell);
    SetScrollSizes({lastCell.right + 1, lastCell.bottom + 1}, 2 * ScrollLine, ScrollLine);
    AddChartCommands(*this);
}

void CSFCView::Refresh()
{
    // The chart may have gained or lost elements inside an unchanged block, so the marks are
    // renewed before the repaint.
    m_selection.Recollect();
    viewport()->update();
}

void CSFCView::OnActivated()
{
    FollowMonitoring();
    Refresh();
    Services().workspace.UpdateWorkspaceTab();
}

void CSFCView::FollowMonitoring()
{
    // Passes the state on only when it differs from the view's own, so that merely activating the
    // view doesn't reach the document.
    if (const bool monitoring = Services().state.IsMonitoring(); monitoring != m_monitoring)
        m_document.SetMonitorMode(monitoring);
}

void CSFCView::SetMonitorMode(bool monitoring)
{
    m_monitoring = monitoring;
    viewport()->update();
}

void CSFCView::OnFindRequest(const tagFindRequest& request)
{
    AnswerFindRequest(*this, request);
}

void CSFCView::GotoPosition(const tagUnitPosition& position)
{
    if (!CSFCElemMap::CanBeUsed(position.chartCell))
        return;
    SelectPosition(position.chartCell);
    setFocus();
    // A negative row or column means that the position names just a chart cell and no place inside
    // its ladder.
    if (position.cell.Row < 0 || position.cell.Column < 0)
        return;
    // GetCursorPos() is the requested cell by now, since SelectPosition has set it.
    if (const CLDDoc* ladder = m_document.OpenInnerLadderAt(CSFCElementBase::GetItemKeyByCoordinate(GetCursorPos())))
        ladder->GetMainView()->GotoPosition({position.cell, {}});
}

QString CSFCView::GetPositionText() const
{
    // Cells count from 0 but are shown from 1: {0, 4} reads as row 1, column 5.
    return tr("Row %1, Column %2").arg(GetCursorPos().Row + 1).arg(GetCursorPos().Column + 1);
}

// A cell that can't be used is ignored and the old selection stays. Callers that want the cursor
// to stop at the edge instead must clamp the cell first. The repaint comes from
// ScrollCellIntoView.
void CSFCView::SelectPosition(tagElemPosition cell)
{
    if (!CSFCElemMap::CanBeUsed(cell))
        return;
    m_selection.SetCursor(cell);
    m_selection.SelectBlock(tagLDCellBlock::Between(cell, cell));
    ScrollCellIntoView(cell);
}

void CSFCView::SelectElements(CSFCElemList elements)
{
    m_selection.SelectElements(std::move(elements));
    viewport()->update();
}

void CSFCView::SelectAll()
{
    m_selection.SelectBlock(tagLDCellBlock::Between({0, 0}, CSFCSelection::LastCell));
    viewport()->update();
}

// Accepts null, so callers can pass on the result of GetSingleElement unchecked. The inner ladders
// already open are closed before the new one opens.
void CSFCView::EditLadderOf(const SFCElementPtr& element)
{
    if (!element || m_document.IsCrypted())
        return;
    m_document.CloseAllInnerLadders();
    m_document.OpenInnerLadder(element);
}

void CSFCView::InsertByTreeName(const QString& text)
{
    static const std::map<SfcTreeEntry, Command> commands = {
        {SfcTreeEntry::InitialStep, Command::SfcInitialStep},
        {SfcTreeEntry::NormalStep, Command::SfcStep},
        {SfcTreeEntry::LadBlock, Command::SfcLadderBlock},
        {SfcTreeEntry::Transition, Command::SfcTransition},
        {SfcTreeEntry::Jump, Command::SfcJump},
        {SfcTreeEntry::Reset, Command::SfcReset},
    };
    const CXMLInsQueryer* instructions = Services().module.GetInsQueryer();
    // Without a queryer, or for a text that names no entry, nothing happens. at() throws for an
    // entry that the table lacks, so a new one needs a row there too.
    if (const std::optional<SfcTreeEntry> entry = instructions ? instructions->GetSfcTreeEntry(text) : std::nullopt)
        ExecuteCommand(commands.at(*entry));
}

tagRect CSFCView::GetPaintedArea() const
{
    // One cell more on each side, so that elements at the edge of the view are drawn too.
    const tagRect area = ClientToDoc(tagRect::FromQRect(viewport()->rect())).Inflated(CellWidth, CellHeight);
    return {std::max(area.left, 0), std::max(area.top, 0), area.right, area.bottom};
}

tagElemPosition CSFCView::HitTest(QPoint clientPoint) const
{
    return CellAt(ClientToDoc(clientPoint));
}

void CSFCView::ScrollCellIntoView(tagElemPosition cell)
{
    // For the first row the margin above it is requested as well, so that going there also brings
    // the chart's top edge into view.
    ScrollToShow(CSFCElementBase::GetCellRect(cell), {Margin, cell.Row == 0 ? Margin : 0});
    viewport()->update();
}

void CSFCView::OnDraw(QPainter& painter)
{
    // Drawn before the painter is shifted, so the notice keeps its place in the viewport however
    // far the chart is scrolled.
    if (m_document.IsCrypted()) {
        DrawLockedChart(painter);
        return;
    }
    const tagRect area = GetPaintedArea();
    // From here on the painter works in chart coordinates, as do the area, the selection and the
    // elements.
    painter.translate(-GetScrollPosition());
    DrawGridDots(painter, area);
    // Under the elements, since the tint would make the text of a selected step hard to read.
    if (const tagRect selection = m_selection.GetRect().Intersected(area); !selection.IsEmpty())
        DrawSelectionFrame(painter, selection);
    // This status belongs to the class and not to one chart, so it is set before each drawing;
    // another view may have left a different value.
    CSFCElementBase::SetDebugStatus(m_monitoring);
    m_document.GetSFCElemMap().Draw(painter, area);
}

void CSFCView::wheelEvent(QWheelEvent* event)
{
    // The delta is positive when the wheel turns away from the user, which should scroll up, hence
    // the minus. A notch of 120 makes one line.
    ScrollLines(0, -event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
    CScrollViewEx::wheelEvent(event);
}

std::optional<tagElemPosition> CSFCView::TargetOf(const QKeyEvent& key) const
{
    const auto [row, column] = GetCursorPos();
    const bool control = key.modifiers() & Qt::ControlModifier;
    // At least one row, so that the page keys still move the cursor in a very low window.
    const int pageRows = std::max(1, (GetPaintedArea().Height() - 2 * Margin) / CellHeight - 1);
    // Targets may lie outside the chart, such as {-1, 4} for the up key in the first row. The
    // clamp at the end makes that {0, 4}, so the cursor stops at the edge.
    const std::map<int, tagElemPosition> targets = {
        {Qt::Key_Left, {row, column - 1}},
        {Qt::Key_Right, {row, column + 1}},
        {Qt::Key_Up, {row - 1, column}},
        {Qt::Key_Down, {row + 1, column}},
        {Qt::Key_PageUp, {row - pageRows, column}},
        {Qt::Key_PageDown, {row + pageRows, column}},
        {Qt::Key_Home, {control ? 0 : row, 0}},
        {Qt::Key_End, {control ? CSFCSelection::LastCell.Row : row, CSFCSelection::LastCell.Column}},
    };
    const auto target = targets.find(key.key());
    return target == targets.end() ? std::nullopt : std::optional(CSFCSelection::Clamped(target->second));
}

void CSFCView::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<tagElemPosition> target = TargetOf(*event))
        SelectPosition(*target);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        EditElementProperties(*this);
    else if (event->key() == Qt::Key_Delete)
        ExecuteCommand(Command::Clear);
    else
        event->ignore();
}

void CSFCView::mousePressEvent(QMouseEvent* event)
{
    const tagElemPosition cell = HitTest(event->pos());
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // With Shift the block stretches from the cursor to the clicked cell, and the cursor stays
        // as its fixed corner.
        if (event->modifiers() & Qt::ShiftModifier)
            DragTo(cell);
        else
            SelectPosition(cell);
    } else if (event->button() == Qt::RightButton) {
        // A right click inside the block keeps the selection for the menu's commands and only
        // notes where a new element would go. Outside, it selects the clicked cell.
        if (m_selection.GetBlock().Contains(cell))
            m_selection.SetContextCell(cell);
        else
            SelectPosition(cell);
    }
}

void CSFCView::DragTo(tagElemPosition cell)
{
    m_selection.SelectBlock(tagLDCellBlock::Between(GetCursorPos(), cell));
    ScrollCellIntoView(cell);
}

void CSFCView::mouseMoveEvent(QMouseEvent* event)
{
    // The flag shows that a press in this view began the drag; the button state catches a release
    // that never arrived.
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    viewport()->setCursor(Qt::CrossCursor);
    DragTo(HitTest(event->pos()));
}

void CSFCView::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release gets as far as the exchange, so letting go of another button doesn't end
    // a drag.
    if (event->button() != Qt::LeftButton || !std::exchange(m_dragging, false))
        return;
    viewport()->unsetCursor();
    // The press may have scrolled another cell under the pointer, and the cursor must not leave the block.
    if (const tagElemPosition cell = HitTest(event->pos()); m_selection.GetBlock().Contains(cell))
        m_selection.SetCursor(cell);
}

void CSFCView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Reduces the selection to the clicked cell, so that GetSingleElement gives the element there
    // even if a larger block was selected. On an empty cell it gives null, which EditLadderOf
    // ignores.
    SelectPosition(HitTest(event->pos()));
    EditLadderOf(m_selection.GetSingleElement());
}

void CSFCView::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_monitoring || m_document.IsCrypted())
        return;
    QPoint position = event->globalPos();
    // A menu opened by keyboard belongs at the cursor's cell, not at the pointer. Scrolling comes
    // first, because DocToClient depends on the scroll position.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        ScrollCellIntoView(GetCursorPos());
        position = viewport()->mapToGlobal(DocToClient(CSFCElementBase::GetCellRect(GetCursorPos()).Center()));
    }
    setFocus();
    ShowChartMenu(*this, position);
}
