#pragma once

#include "app/framework/grid/CellEditor.h"
#include "app/framework/grid/GridSelection.h"

#include <QAbstractScrollArea>
#include <QTimer>

#include <map>
#include <vector>

class QHeaderView;
class QStandardItemModel;

namespace ns_flexgrid {

struct CColumn
{
    QString caption;
    int left = 0;
    int width = 120;
    TextFormat format = TextFlag::Center | TextFlag::VCenter;

    int Right() const { return left + width; }
};

enum class SortMark { None = 0, Down = 512, Up = 1024 };

/// A grid without data: it asks its listener for the cells in sight, so any number of rows costs the same.
class CFlexGrid : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CFlexGrid(QWidget* parent = nullptr);
    ~CFlexGrid() override;

    /// Not owned. A listener that ends before the grid sets null first.
    void SetEventListener(CEventListener* listener) { m_listener = listener; }

    /// Returns the column's index.
    int AddColumn(const QString& caption, int width, TextFormat format = TextFlag::Center | TextFlag::VCenter);
    /// Shown when the pointer rests on the column's caption.
    void SetColumnToolTip(int column, const QString& toolTip);
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const CColumn& GetColumn(int column) const { return m_columns.at(column); }
    void SetRowCount(int rowCount);
    int GetRowCount() const { return m_rowCount; }
    int GetRowHeight() const { return m_rowHeight; }
    int GetTopRow() const { return m_visible.top / m_rowHeight; }
    int GetVisibleRowCount() const { return m_visible.Height() / m_rowHeight; }

    /// Both are on at first, and both return the previous setting. A row header column selects whole rows.
    bool SetRowHeaderColumn(bool on) { return std::exchange(m_rowSelector, on); }
    bool SetStretchLastColumn(bool on);
    void SetSortMark(int column, SortMark mark);

    /// An id for tagCellInfo::images, or CCairo::NoId.
    int LoadImage(const QString& resourcePath) { return m_renderer->LoadImageFromResource(resourcePath); }
    int LoadImage(const QIcon& icon);
    void SetMaxTileSize(int size) { m_renderer->SetMaxTileSize(size); }

    tagCell GetCurrentCell() const { return m_selection.current; }
    tagCellRange GetSelection() const { return m_selection.range; }
    SelectionMode GetSelectionMode() const { return m_selection.mode; }
    void SelectRow(int row);
    void SelectAll();

    /// Both in the coordinates of viewport(). The hit's row may lie beyond the rows.
    std::optional<tagCell> HitTest(QPoint point) const;
    tagRect GetCellRect(tagCell cell) const;

    void BeginEdit(int column, int row, bool selectAll);
    /// Ends an open edit as leaving it would.
    void EndEdit();
    /// Null while no cell is being edited.
    QWidget* GetActiveEditor() const { return m_editor ? &m_editor->Widget() : nullptr; }

    /// Requests that come close together cause one repaint.
    void Invalidate();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /// Tab goes from cell to cell, as in a spreadsheet.
    bool focusNextPrevChild(bool next) override;

private:
    void MoveToNeighbourCell(bool next);
    static constexpr int MinimumColumnWidth = 6;
    static constexpr int SidewaysStep = 100;

    // FlexGrid.cpp: layout and painting.
    void CreateHeader();
    void OnColumnResized(int column, int width);
    void OnHeaderClicked(int column);
    void ShowSortMark();
    void RecalcLayout();
    void StretchLastColumn(int usableWidth);
    void ScrollTo(QPoint offset);
    void EnsureVisible(tagCell cell, bool sideways);
    int PageStep(Qt::Orientation orientation) const;
    int LastColumn() const { return GetColumnCount() - 1; }
    QSize TotalSize() const;
    tagRect ContentRect(tagCell cell) const;
    tagCellInfo DefaultCellInfo() const;
    void DrawCells();
    void DrawCell(tagCell cell);
    void DrawGridLines();

    // FlexGridInput.cpp: mouse, keyboard and editing.
    std::optional<tagCell> VisibleCellAt(QPoint point) const;
    std::optional<tagCell> DragTarget(QPoint point);
    void UpdateCursor(QPoint point);
    bool Navigate(int key, Qt::KeyboardModifiers modifiers);
    std::optional<tagCell> KeyTarget(int key, bool control);
    bool BeginEditByTyping(const QKeyEvent& event);
    CCellEditor* EditorOf(EditorKind kind);
    void OnEndEditCell(bool cancelled, CCellEditor::Move move);

    CEventListener* m_listener = nullptr;
    std::unique_ptr<CCairo> m_renderer;
    QStandardItemModel* m_captions = nullptr;
    QHeaderView* m_header = nullptr;
    std::vector<CColumn> m_columns;
    /// As it was added, before any stretching.
    int m_lastColumnWidth = 0;
    int m_rowCount = 0;
    int m_rowHeight = 0;
    bool m_rowSelector = true;
    bool m_stretchLastColumn = true;
    int m_sortColumn = -1;
    SortMark m_sortMark = SortMark::None;
    /// The part of the content in sight; its top left corner is the scroll position.
    tagRect m_visible;
    bool m_inLayout = false;
    tagGridSelection m_selection;
    bool m_dragging = false;
    /// Of the wheel, short of a whole notch.
    int m_wheelTurned = 0;
    std::map<EditorKind, CCellEditor*> m_editors;
    CCellEditor* m_editor = nullptr;
    tagCell m_editedCell;
    QTimer m_repaintTimer;
    QTimer m_dragStepTimer;
    QCursor m_rowCursor;
};

} // namespace ns_flexgrid
