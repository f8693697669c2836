#pragma once

#include "app/editors/text/tables/globals/GVTPageRows.h"
#include "app/framework/grid/FlexGrid.h"
#include "app/framework/undo/ActionHistory.h"
#include "app/framework/undo/GVTActions.h"

class CMDIDocument;
class CRHVEventSlot;

/// One page of the global variable table: a grid over the rows of one class of elements, with its own undo history.
/// Rows and columns count from 0.
class CGVTViewXPageInfo : public ns_flexgrid::CEventListener, public IGVTPage
{
    Q_DECLARE_TR_FUNCTIONS(CGVTViewXPageInfo)

public:
    /// Changes are announced to every slot but `viewSlot`.
    CGVTViewXPageInfo(CMDIDocument& document, ElemClass list, const CRHVEventSlot& viewSlot);
    ~CGVTViewXPageInfo() override;

    ns_flexgrid::CFlexGrid& Grid() const { return *m_grid; }

    /// The table was changed from outside: the rows may point to items that are gone, and are not touched until
    /// RefreshRows.
    void MarkStale();
    /// Rebuilds stale rows. When that moves one, the history is cleared, since its steps name rows by number.
    void RefreshRows();

    // The user's commands. Each that edits is one undo step.
    /// False when nothing reached the clipboard.
    bool CopyAsText();
    void PasteText(const QString& text);
    void ClearSelection();
    void AppendRow();
    void DeleteCurrentRow();
    void Undo();
    void Redo();
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    void FindRowByAddress(const QString& address);
    void GotoRow(int row) { m_grid->SelectRow(row); }

    // While a group of the history is open these only queue their action.
    bool InsertRow(int row) override;
    bool DeleteRow(int row) override;
    bool ApplyCellText(int row, int column, const QString& text) override;
    QString GetCellText(int row, int column) const override;

    bool GetCellInfo(int row, int column, tagCellInfo& info) override;
    void SetCellText(int row, int column, const QString& text) override;
    bool GetDropDownItems(int, int, QStringList&) override { return true; }
    bool CanEditCell(int row, int column, ns_flexgrid::EditorKind& kind) override;
    void OnHeaderClick(int column) override;
    void OnVisibleRangeChanged() override {}
    void OnAppendRow() override {}

private:
    void CreateGrid();
    bool HasCell(int row, int column) const;
    bool IsEditable(int row, int column) const { return HasCell(row, column) && m_rows.IsEditable(m_fields[column]); }
    int ColumnOf(GVTField field) const;
    void ColorCell(ns_flexgrid::tagCell cell, tagCellInfo& info) const;

    void RebuildRows();
    /// Runs `change`, and clears the history when that has moved rows.
    void Reorder(const std::function<void()>& change);
    void ClearCells(ns_flexgrid::tagCellRange range);
    /// Makes what `queueActions` asks for one step.
    void Edit(const std::function<void()>& queueActions);
    void PublishChanges();

    CMDIDocument& m_document;
    const CRHVEventSlot& m_viewSlot;
    CGVTPageRows m_rows;
    std::vector<GVTField> m_fields;
    CActionHistory m_history;
    std::unique_ptr<ns_flexgrid::CFlexGrid> m_grid;
    int m_errorImage = CCairo::NoId;
    bool m_stale = true;
    /// Since PublishChanges.
    bool m_changed = false;
};
