#pragma once

#include <QPointer>
#include <QTableWidget>

#include <functional>
#include <map>
#include <optional>

/// A table of texts for forms and dialogs. Row 0 is the header row and data starts at row 1; with a header column the
/// same holds for columns. The PascalCase operations and the grid… signals all count that way and ignore cells that do
/// not exist. QTableWidget's own operations count without the headers: do not mix the two.
class CVSFlexGrid : public QTableWidget
{
    Q_OBJECT

public:
    enum class HeaderColumn { Present, None };
    enum class Selecting { Free, ByRow };

    /// Ordered and inclusive.
    struct tagRange
    {
        int firstRow = 0;
        int lastRow = 0;
        int firstColumn = 0;
        int lastColumn = 0;
        bool operator==(const tagRange&) const = default;
    };

    struct tagColumnStyle
    {
        bool editable = true;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        /// When not empty, the editor is a drop-down list of these.
        QStringList choices;
        /// A regular expression that limits typing; empty for any text.
        QString pattern;
        /// A QLineEdit input mask that the editor types through, such as "###.###.###.###"; the cell takes the text
        /// without the mask's blanks.
        QString inputMask;
        /// In characters; 0 for no limit.
        int maxLength = 0;
        /// The same in bytes of code page 936.
        int maxBytes = 0;
    };

    explicit CVSFlexGrid(HeaderColumn headerColumn = HeaderColumn::Present, QWidget* parent = nullptr);
    ~CVSFlexGrid() override;

    /// The counts include the headers.
    int GetRows() const { return rowCount() + 1; }
    int GetCols() const { return columnCount() + m_firstColumn; }
    void SetRows(int rows);
    void SetCols(int columns);
    /// Sets the column count and row 0, from column 0 on.
    void SetHeaders(const QStringList& captions);
    void InsertRow(int row);
    void RemoveRow(int row);
    /// Empties every row but the header row, with its colours, check boxes and row data.
    void ClearCells();
    /// Repaints once instead of for every cell. `write` may set and sort cells, but not add or remove rows.
    void WriteManyCells(const std::function<void()>& write);

    /// In pixels; never narrower than the caption.
    void SetColWidth(int column, int width);
    void SetColHidden(int column, bool hidden);
    tagColumnStyle& ColumnStyle(int column) { return m_columnStyles[column]; }

    QString GetText(int row, int column) const;
    void SetText(int row, int column, const QString& text);
    /// An invalid colour restores the default.
    void SetCellTextColor(int row, int column, const QColor& color);
    void SetCellBackColor(int row, int column, const QColor& color);
    void SetCellBold(int row, int column, bool bold);
    /// Makes the cell a check box; nothing removes the box.
    void SetChecked(int row, int column, std::optional<bool> checked);
    bool IsChecked(int row, int column) const;
    /// Row data stays with its row when rows are sorted, inserted or removed.
    QVariant GetRowData(int row) const;
    void SetRowData(int row, const QVariant& data);

    /// The current cell; (0, 0) when there is none.
    int GetRow() const { return currentRow() + 1; }
    int GetCol() const { return std::max(0, currentColumn() + m_firstColumn); }
    /// Makes the cell current and the only one selected, and scrolls to it. Row 0 leaves no current cell.
    void Select(int row, int column);
    /// The first cell becomes current.
    void Select(int row, int column, int endRow, int endColumn);
    /// The current cell alone when nothing is selected.
    tagRange GetSelection() const;
    void SetSelecting(Selecting selecting);

    int GetTopRow() const { return rowAt(0) + 1; }
    void SetTopRow(int row);
    bool IsRowVisible(int row) const;

    /// The first row from `startRow` on whose cell holds the text, or -1.
    int FindRow(const QString& text, int startRow, int column, Qt::CaseSensitivity sensitivity, bool wholeCell) const;
    /// Stable; `before` is given the row numbers from before the sort.
    void SortRows(const std::function<bool(int row, int otherRow)>& before);
    /// By text, ignoring case.
    void SortRows(int column, Qt::SortOrder order);

    /// Off at first. A cell can be edited or ticked when both the grid and its column's style are editable.
    void SetEditable(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }
    void EditCell();
    /// The open editor, a QLineEdit or a QComboBox; null when there is none.
    QWidget* GetEditor() const;
    void CommitEdit();

signals:
    void gridRowColChanged();
    void gridSelChanged();
    void gridScrolled();
    void gridBeforeEdit(int row, int column);
    /// The editor has closed and the cell holds its text. Not raised for an edit ended with Esc.
    void gridAfterEdit(int row, int column);
    /// The user ticked or cleared a check box.
    void gridCheckChanged(int row, int column, bool checked);
    /// Headers included; not raised beside the cells. Mouse-down comes after the selection has followed the click.
    void gridMouseDown(Qt::MouseButton button, int row, int column);
    void gridMouseUp(Qt::MouseButton button, int row, int column);
    void gridDoubleClicked(int row, int column);
    /// While no editor is open. A receiver that sets `handled` keeps the key from the grid.
    void gridKeyDown(int key, Qt::KeyboardModifiers modifiers, bool& handled);

protected:
    using QTableWidget::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CDelegate;
    class CHeader;

    bool Exists(int row, int column) const;
    QModelIndex IndexOf(int row, int column) const { return model()->index(row - 1, column - m_firstColumn); }
    const QTableWidgetItem* FindItem(int row, int column) const;
    void SetCellData(int row, int column, int role, const QVariant& value);
    void ReportMouse(const QEvent& event, int row, int column);

    int m_firstColumn;
    bool m_editable = false;
    std::map<int, tagColumnStyle> m_columnStyles;
    QString m_cornerText;
    QPointer<QWidget> m_editor;
    QPersistentModelIndex m_editedIndex;
    bool m_committed = false;
};
