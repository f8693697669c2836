/*
 * Lays out, scrolls and paints a grid of equally high rows, fetching the content of the cells from
 * the listener whenever it is needed. RecalcLayout is the centre: from the window, the columns and
 * the row count it derives m_visible, the scroll bars, the header's place and the renderer's size,
 * then informs the listener. Cells are placed and painted in content coordinates, and m_visible's
 * top left corner converts them to the viewport's. Layout sets off Qt callbacks of its own, which
 * m_inLayout keeps from starting another layout. Repainting is requested separately, through
 * Invalidate.
 */
#include "app/framework/grid/FlexGrid.h"

#include "app/framework/pictures/MirroredArrowCursor.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolTip>

namespace ns_flexgrid {
namespace {

using namespace std::chrono_literals;

constexpr int FontPoints = 9;
constexpr int RowPadding = 6;
constexpr int TileSize = 128;
constexpr int IconExtent = 16;
constexpr int NarrowestStretchedColumn = 50;
constexpr QSize CellPadding(4, 1);
constexpr auto RepaintDelay = 24ms;
constexpr auto DragStepInterval = 30ms;

void SetBar(QScrollBar& bar, bool needed, int total, int usable, int offset)
{
    // The range comes first because Qt clamps the value to it. A total of 1000 with 300 usable
    // gives 0 to 700; a bar that is not needed gets 0 to 0.
    bar.setRange(0, needed ? total - usable : 0);
    bar.setPageStep(usable);
    bar.setValue(offset);
}

Qt::ScrollBarPolicy PolicyFor(bool needed)
{
    return needed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

/// The offset nearest to the visible span's that shows the cell's span.
int OffsetShowing(int start, int end, int visibleStart, int visibleEnd)
{
    // With 100 to 300 in sight, a cell at 280 to 340 gives 140, one at 50 to 90 gives 50, and one
    // already in sight leaves 100.
    return start < visibleStart ? start : visibleStart + std::max(0, end - visibleEnd);
}

} // namespace

CFlexGrid::CFlexGrid(QWidget* parent)
    : QAbstractScrollArea(parent), m_renderer(g_fCreateCairo(*viewport(), false, false, RendererKind::Raster)),
      m_rowCursor(g_fGetMirroredArrowCursor())
{
    QFont gridFont = font();
    gridFont.setPointSize(FontPoints);
    setFont(gridFont);
    SetMaxTileSize(TileSize);
    m_renderer->SelectFont(m_renderer->CreateFont(FontPoints, gridFont.family(), false, false));
    // Row numbers come from dividing by this height, so it must be above zero before any hit test
    // or painting.
    m_rowHeight = m_renderer->MeasureText("j").height() + RowPadding;

    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    CreateHeader();

    horizontalScrollBar()->setSingleStep(SidewaysStep);
    verticalScrollBar()->setSingleStep(m_rowHeight);
    // The bar's own page step also sizes its thumb, so it must stay the window's extent.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // Qt emits actionTriggered after moving the slider position but before changing the value,
        // so value() is still the old one here and the new position replaces Qt's page step.
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int action) {
            if (action == QScrollBar::SliderPageStepAdd)
                bar->setSliderPosition(bar->value() + PageStep(bar->orientation()));
            else if (action == QScrollBar::SliderPageStepSub)
                bar->setSliderPosition(bar->value() - PageStep(bar->orientation()));
        });
    }

    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.setInterval(RepaintDelay);
    connect(&m_repaintTimer, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
    m_dragStepTimer.setSingleShot(true);
    m_dragStepTimer.setInterval(DragStepInterval);
}

CFlexGrid::~CFlexGrid()
{
    // An open editor loses the focus as it goes, and must find the grid still whole.
    m_editor = nullptr;
    // Left to Qt, child widgets would be deleted only in the base class's destructor, when the
    // grid's members are already gone.
    for (const auto& [kind, editor] : m_editors)
        delete editor;
}

void CFlexGrid::CreateHeader()
{
    m_captions = new QStandardItemModel(this);
    m_header = new QHeaderView(Qt::Horizontal, this);
    m_header->setObjectName("gridHeader");
    m_header->setModel(m_captions);
    m_header->setSectionsClickable(true);
    m_header->setMinimumSectionSize(MinimumColumnWidth);
    m_header->setTextElideMode(Qt::ElideRight);
    m_header->setSortIndicator(-1, Qt::AscendingOrder);
    connect(m_header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { OnColumnResized(column, width); });
    connect(m_header, &QHeaderView::sectionClicked, this, &CFlexGrid::OnHeaderClicked);
}

void CFlexGrid::SetColumnToolTip(int column, const QString& toolTip)
{
    if (QStandardItem* item = m_captions->horizontalHeaderItem(column))
        item->setToolTip(toolTip);
}

bool CFlexGrid::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !m_listener)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    tagCellInfo info = DefaultCellInfo();
    const std::optional<tagCell> cell = VisibleCellAt(help->pos());
    if (cell && m_listener->GetCellInfo(cell->row, cell->column, info) && !info.toolTip.isEmpty())
        QToolTip::showText(help->globalPos(), info.toolTip, viewport(), GetCellRect(*cell).ToQRect());
    else
        QToolTip::hideText();
    return true;
}

int CFlexGrid::AddColumn(const QString& caption, int width, TextFormat format)
{
    const int column = GetColumnCount();
    width = std::max(width, 0);
    {
        // The flag makes OnColumnResized skip its own layout and leave an open edit alone. The
        // block must close before RecalcLayout, which returns at once while the flag is set.
        const QScopedValueRollback inLayout(m_inLayout, true);
        // The column that was the last until now gives up its stretch.
        if (column > 0)
            m_header->resizeSection(column - 1, m_lastColumnWidth);
        m_lastColumnWidth = width;
        // This has to follow the shrinking of the previous column, which sets where the new one
        // starts: a column at 100, added 80 wide and stretched to 300, puts it at 180, not 400. It
        // also has to precede resizeSection, whose signal looks the column up.
        m_columns.push_back({caption, TotalSize().width(), width, format});
        m_captions->setHorizontalHeaderItem(column, new QStandardItem(caption));
        m_header->resizeSection(column, width);
    }
    RecalcLayout();
    Invalidate();
    return column;
}

void CFlexGrid::SetRowCount(int rowCount)
{
    rowCount = std::max(rowCount, 0);
    if (std::exchange(m_rowCount, rowCount) == rowCount)
        return;
    // An edit in a row that no longer exists is cancelled, and before the layout, which would move
    // its editor.
    if (m_editedCell.row >= rowCount)
        OnEndEditCell(true, CCellEditor::Move::None);
    m_selection.FitToRows(rowCount);
    RecalcLayout();
    Invalidate();
}

bool CFlexGrid::SetStretchLastColumn(bool on)
{
    const bool previous = std::exchange(m_stretchLastColumn, on);
    RecalcLayout();
    return previous;
}

void CFlexGrid::SetSortMark(int column, SortMark mark)
{
    m_sortColumn = mark == SortMark::None ? -1 : column;
    m_sortMark = mark;
    ShowSortMark();
}

void CFlexGrid::ShowSortMark()
{
    // Qt's styles point the arrow up for what they call descending.
    m_header->setSortIndicator(m_sortColumn, m_sortMark == SortMark::Up ? Qt::DescendingOrder : Qt::AscendingOrder);
    m_header->setSortIndicatorShown(m_sortColumn >= 0);
}

int CFlexGrid::LoadImage(const QIcon& icon)
{
    return m_renderer->CreateImage(icon.pixmap({IconExtent, IconExtent}, devicePixelRatio()).toImage());
}

void CFlexGrid::SelectRow(int row)
{
    // Besides having nothing to select, an empty grid would give std::clamp an upper bound below
    // the lower one, which is undefined.
    if (m_rowCount == 0)
        return;
    m_selection.StartAt({m_selection.current.column, std::clamp(row, 0, m_rowCount - 1)}, true, LastColumn());
    EnsureVisible(m_selection.current, false);
    Invalidate();
}

void CFlexGrid::SelectAll()
{
    if (m_rowCount == 0)
        return;
    // The anchor and the current cell stay where they are; only the range and the mode change.
    m_selection.range = {0, 0, LastColumn(), m_rowCount - 1};
    m_selection.mode = SelectionMode::Range;
    Invalidate();
}

void CFlexGrid::Invalidate()
{
    // A running timer is not restarted, so a steady stream of requests cannot put the repaint off
    // for ever.
    if (!m_repaintTimer.isActive())
        m_repaintTimer.start();
}

void CFlexGrid::OnColumnResized(int column, int width)
{
    m_columns.at(column).width = width;
    // Later columns move along: widths of 100, 80 and 60 with the first changed to 120 give left
    // edges 0, 120 and 200.
    for (size_t next = column + 1; next < m_columns.size(); ++next)
        m_columns[next].left = m_columns[next - 1].Right();
    Invalidate();
    if (!m_inLayout) {
        RecalcLayout();
        EndEdit();
    }
}

void CFlexGrid::OnHeaderClicked(int column)
{
    // The header has moved the mark by itself, but only the listener decides on sorting.
    ShowSortMark();
    // The edit ends before the listener hears of the click, since sorting could put another row in
    // the edited place.
    EndEdit();
    if (column == 0 && m_rowSelector)
        SelectAll();
    else if (m_listener)
        m_listener->OnHeaderClick(column);
}

QSize CFlexGrid::TotalSize() const
{
    return {m_columns.empty() ? 0 : m_columns.back().Right(), m_rowCount * m_rowHeight};
}

tagRect CFlexGrid::ContentRect(tagCell cell) const
{
    // An empty rectangle stands for a column that does not exist; the row is not checked.
    if (cell.column < 0 || cell.column > LastColumn())
        return {};
    const CColumn& column = m_columns[cell.column];
    return tagRect::FromSize({column.left, cell.row * m_rowHeight}, {column.width, m_rowHeight});
}

tagRect CFlexGrid::GetCellRect(tagCell cell) const
{
    return ContentRect(cell).Translated(-m_visible.left, -m_visible.top);
}

std::optional<tagCell> CFlexGrid::HitTest(QPoint point) const
{
    point += m_visible.TopLeft();
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (point.x() >= m_columns[column].left && point.x() < m_columns[column].Right())
            return tagCell{column, point.y() / m_rowHeight};
    }
    return std::nullopt;
}

void CFlexGrid::StretchLastColumn(int usableWidth)
{
    if (!m_stretchLastColumn || m_columns.size() < 2)
        return;
    // The last column takes the rest of the width, whether that is more or less than before. With
    // 500 usable and its left edge at 380 it becomes 120 wide; at 470 the remaining 30 are under
    // the minimum and it keeps its width.
    const int width = usableWidth - m_columns.back().left;
    if (width >= NarrowestStretchedColumn)
        m_header->resizeSection(LastColumn(), width);
}

void CFlexGrid::RecalcLayout()
{
    const QRect window = contentsRect();
    if (m_inLayout || window.isEmpty())
        return;
    m_inLayout = true;
    const int dataTop = std::max(m_rowHeight, m_header->sizeHint().height());
    QSize usable(window.width(), window.height() - dataTop);
    // The vertical bar is decided first, because its width is lost to the stretched column. The
    // total is read again after the stretch, which changes it.
    const bool vertical = usable.height() < TotalSize().height();
    if (vertical)
        usable.rwidth() -= verticalScrollBar()->sizeHint().width();
    StretchLastColumn(usable.width());
    const QSize total = TotalSize();
    const bool horizontal = usable.width() < total.width();
    if (horizontal)
        usable.rheight() -= horizontalScrollBar()->sizeHint().height();
    usable = usable.expandedTo({0, 0});

    // Pulls the scroll position back when the content has shrunk: 1000 high with 300 usable limits
    // an old top of 900 to 700. Content smaller than the window gives a negative limit, which the
    // outer max turns into 0.
    const QPoint offset(std::max(0, std::min(m_visible.left, total.width() - usable.width())),
                        std::max(0, std::min(m_visible.top, total.height() - usable.height())));
    // Bounded by the content, so that grid lines end with the last row and column, while the bars
    // and the renderer use the whole usable size.
    m_visible = tagRect::FromSize(offset, usable.boundedTo(total));

    setViewportMargins(0, dataTop, 0, 0);
    setHorizontalScrollBarPolicy(PolicyFor(horizontal));
    setVerticalScrollBarPolicy(PolicyFor(vertical));
    SetBar(*horizontalScrollBar(), horizontal, total.width(), usable.width(), offset.x());
    SetBar(*verticalScrollBar(), vertical, total.height(), usable.height(), offset.y());
    m_header->setGeometry(window.x(), window.y(), usable.width(), dataTop);
    m_header->setOffset(offset.x());
    m_renderer->Resize(usable.width(), usable.height());
    if (m_editor)
        m_editor->MoveToCell(GetCellRect(m_editedCell));
    // Cleared before the listener is called, so that a change it makes to the grid, such as a new
    // row count, is laid out too.
    m_inLayout = false;

    if (m_listener)
        m_listener->OnVisibleRangeChanged();
}

void CFlexGrid::ScrollTo(QPoint offset)
{
    if (offset == m_visible.TopLeft())
        return;
    // The offset may lie out of range here; RecalcLayout corrects it and sets the bars to match.
    m_visible = tagRect::FromSize(offset, m_visible.Size());
    RecalcLayout();
    Invalidate();
}

void CFlexGrid::EnsureVisible(tagCell cell, bool sideways)
{
    const tagRect rect = ContentRect(cell);
    ScrollTo({sideways ? OffsetShowing(rect.left, rect.right, m_visible.left, m_visible.right) : m_visible.left,
              OffsetShowing(rect.top, rect.bottom, m_visible.top, m_visible.bottom)});
}

int CFlexGrid::PageStep(Qt::Orientation orientation) const
{
    return orientation == Qt::Vertical ? m_rowHeight * QApplication::wheelScrollLines() : SidewaysStep;
}

void CFlexGrid::scrollContentsBy(int, int)
{
    // Bars set by RecalcLayout come back here with the flag on. Scrolling through ScrollTo
    // therefore leaves an edit open, and only a bar moved from outside ends it.
    if (m_inLayout)
        return;
    ScrollTo({horizontalScrollBar()->value(), verticalScrollBar()->value()});
    EndEdit();
}

void CFlexGrid::resizeEvent(QResizeEvent*)
{
    if (m_inLayout)
        return;
    RecalcLayout();
    Invalidate();
    EndEdit();
}

tagCellInfo CFlexGrid::DefaultCellInfo() const
{
    return {tagColor::FromQColor(palette().color(QPalette::Text)),
            tagColor::FromQColor(palette().color(QPalette::Base))};
}

void CFlexGrid::paintEvent(QPaintEvent* event)
{
    if (!m_renderer->BeginPaint(event->rect()))
        return;
    const QSize size = m_renderer->GetSize();
    const tagCellInfo defaults = DefaultCellInfo();
    m_renderer->Clear(defaults.backColor);
    m_renderer->SetViewport(0, 0, size.width(), size.height());
    // Maps content coordinates to pixels one to one, so the drawing below ignores scrolling. A 500
    // × 300 renderer scrolled down by 200 shows x 0 to 500 and y 200 to 500; the bottom is passed
    // before the top.
    m_renderer->SetWindow(m_visible.left, m_visible.left + size.width(), m_visible.top + size.height(), m_visible.top);
    DrawCells();
    DrawGridLines();
    // Drawn last, to lie above fills and lines. For a cell from (100, 60) to (180, 80) it gets
    // 100, 61, 178 and 79, clear of the lines at y 60 and x 179.
    if (const tagRect anchor = ContentRect(m_selection.anchor); !anchor.IsEmpty())
        m_renderer->DrawDottedFrame({anchor.left, anchor.top + 1, anchor.right - 2, anchor.bottom - 1},
                                    defaults.textColor, true);
    m_renderer->EndPaint();
}

void CFlexGrid::DrawCells()
{
    for (int column = 0; m_listener && column < GetColumnCount(); ++column) {
        const CColumn& shown = m_columns[column];
        if (shown.left > m_visible.right || shown.Right() < m_visible.left || shown.width <= MinimumColumnWidth)
            continue;
        // Rows partly in sight count too: at 20 pixels each, 50 to 130 in sight means rows 2 to 6.
        // The cell under the open editor is left out.
        for (int row = GetTopRow(); row < m_rowCount && row * m_rowHeight < m_visible.bottom; ++row) {
            if (!m_editor || m_editedCell != tagCell{column, row})
                DrawCell({column, row});
        }
    }
}

void CFlexGrid::DrawCell(tagCell cell)
{
    tagCellInfo info = DefaultCellInfo();
    const tagColor windowColor = info.backColor;
    if (!m_listener->GetCellInfo(cell.row, cell.column, info))
        return;
    if (info.backColor != windowColor)
        m_renderer->FillRectARGB(ContentRect(cell), info.backColor);

    // The fill above covers the whole cell, but images and text keep the padding. Each image
    // pushes the left edge on by its width, so after one of 16 pixels the text starts 20 from the
    // column's edge.
    tagRect rect = ContentRect(cell).Inflated(-CellPadding.width(), -CellPadding.height());
    for (const int image : info.images) {
        if (image == CCairo::NoId)
            break;
        m_renderer->DrawImage(image, rect, TextFlag::VCenter);
        rect.left += m_renderer->GetImageSize(image).width();
    }
    m_renderer->SetTextColor(info.textColor);
    m_renderer->DrawText(info.text, rect, m_columns[cell.column].format | TextFlag::SingleLine | TextFlag::EndEllipsis);
}

void CFlexGrid::DrawGridLines()
{
    m_renderer->SetPenColor(tagColor::FromQColor(palette().color(QPalette::Mid)));
    for (const CColumn& column : m_columns) {
        if (column.Right() >= m_visible.left && column.left <= m_visible.right)
            m_renderer->Line(column.Right() - 1, m_visible.top, column.Right() - 1, m_visible.bottom);
    }
    // Each line is the top of a row, and the one at the very bottom closes the last: three rows of
    // 20 give 0, 20, 40 and 60. Without rows there are none.
    for (int y = GetTopRow() * m_rowHeight; m_rowCount > 0 && y <= m_visible.bottom; y += m_rowHeight)
        m_renderer->Line(m_visible.left, y, m_visible.right, y);
}

} // namespace ns_flexgrid
