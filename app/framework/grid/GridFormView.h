#pragma once

#include "app/framework/documents/MDIDocument.h"
#include "app/framework/grid/GridCommand.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "catalogue/records/DataType.h"

enum class SortSetting { None = 0, TextAscending = 5, TextDescending = 6, Custom = 9 };

/// The base of the table editors on a CVSFlexGrid, with the edit commands, sorting, searching and an undo history for
/// each page. Rows and columns count as the grid's do. Derive from CGridEditorView, and supply the data through the
/// hooks.
class CGridFormView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PageCount = 14;

    ~CGridFormView() override;

    CVSFlexGrid& Grid() const { return *m_grid; }

    /// BOOL for a text that names no type.
    static DataType GetDataTypeFromName(const QString& name);

    void SortByColumn(int column);
    void FindNext(const QString& text, bool down, bool matchCase, bool wholeWord);

protected:
    explicit CGridFormView(CMDIDocument& document);

    void AddEditCommands(CCommandTarget& view);
    void AddAboveGrid(QWidget* widget);

    // The grid's events.
    /// True keeps the key from the grid.
    virtual bool OnGridKeyDown(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) { return false; }
    virtual void OnGridMouseDown(Qt::MouseButton button, int row, int column);
    /// Only for data rows.
    virtual void OnGridDblClick(int /*row*/, int /*column*/) {}
    virtual void OnGridAfterEdit(int /*row*/, int /*column*/) {}
    /// Below 0 when `row` comes first. Empty cells come last in both directions.
    virtual int OnGridCompare(int row, int otherRow, int column) const;

    // Undo and redo replay through these, so they neither refuse nor record.
    virtual void InsertRow(int /*row*/) {}
    virtual void DeleteRow(int /*row*/) {}
    virtual void AppendRows(int /*count*/) {}
    virtual void StoreCell(int row, int column) { CommitCell(row, column); }

    /// Takes a text that the user put into the grid over into the data, or puts the old one back.
    virtual void CommitCell(int /*row*/, int /*column*/) {}
    /// After undo, redo and sorting.
    virtual void RefreshFromRow(int /*row*/) {}
    /// After sorting.
    virtual void RefreshPage() {}
    /// Asked before the click turns the direction round.
    virtual SortSetting GetSortSetting(int /*column*/) const { return SortSetting::None; }
    virtual bool CanEdit() const { return true; }
    /// A table that is only there to be read has nothing to cut, copy or delete.
    virtual bool IsReport() const { return false; }
    virtual bool IsCellEditable(int /*row*/, int /*column*/) const { return true; }
    /// Empty for a view whose cells cannot be pasted anywhere.
    virtual QString GetClipboardFormat() const { return {}; }
    /// Never given an empty list.
    virtual void PasteCells(const GridCells& /*cells*/) {}

    /// Makes an edit that is already in the grid a step of the current page's history.
    void RecordCommand(GridChange kind, std::vector<int> rows, GridCells cells = {});
    /// The same for the edit that has just ended in a cell, unless it changed nothing.
    void RecordCellEdit(int row, int column);
    /// Writes and commits a text. The result holds what the cell showed before and shows now.
    tagGridCell ChangeCell(int row, int column, const QString& text);
    /// Empties the editable cells of a row from `firstColumn` to `lastColumn`, and notes each in `changes`.
    void ClearCells(int row, int firstColumn, int lastColumn, GridCells& changes);
    void MarkModified();

    void SetCurrentPage(int page) { m_page = page; }
    CCommandHistory& History() { return m_histories.at(m_page); }

    bool IsSortAscending() const { return m_sortAscending; }
    void SetSortAscending(bool ascending) { m_sortAscending = ascending; }
    /// Leaves no current cell, and nothing to undo.
    void SortRows(int column, SortSetting setting);

    /// Scrolls a row that is out of sight to the top.
    void SelectCell(int row, int column);

private:
    friend class CGridCommand;

    void ConnectGrid();
    bool IsEditing() const { return m_grid->GetEditor() != nullptr; }
    bool HasCellSelection() const;
    bool CanDeleteSelection() const;
    bool CanPaste() const;
    void ClearSelection();
    bool Copy();
    void Cut();
    void Paste();
    void SelectAll();
    void Replay(void (CCommandHistory::*step)());
    void GotoLine();

    CMDIDocument& m_owner;
    CVSFlexGrid* m_grid;
    std::vector<CCommandHistory> m_histories = std::vector<CCommandHistory>(PageCount);
    int m_page = 0;
    bool m_sortAscending = false;
    QString m_textBeforeEdit;
};

/// Makes a CGridFormView a view of its document. `View` is CEditorView or one of its kinds.
template <typename View = CEditorView>
class CGridEditorView : public CGridFormView, public View
{
public:
    void CommitCellEdit() override { Grid().CommitEdit(); }

    void OnFindRequest(const tagFindRequest& request) override
    {
        if (request.action == FindAction::FindNext)
            FindNext(request.findWhat, request.searchDown, request.matchCase, request.wholeWord);
    }

protected:
    explicit CGridEditorView(CMDIDocument& document) : CGridFormView(document), View(document)
    {
        AddEditCommands(*this);
    }
};
