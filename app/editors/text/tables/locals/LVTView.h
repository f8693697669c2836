#pragma once

#include "app/framework/grid/GridFormView.h"

class CLVTItem;

/// Edits the parameters and temporary variables of a program unit. Every edit goes straight into the table, which then
/// marks its names and hands out its addresses anew.
class CLVTView : public CGridEditorView<CLocalVariableView>
{
    Q_OBJECT

public:
    enum Column { AddressColumn, NameColumn, ClassColumn, TypeColumn, CommentColumn };

    explicit CLVTView(CMDIDocument& document);

    void SetLVTData(CLVTData* variables) override;
    void SetProgType(ProgType type) override;
    void SetMonitorState(bool locked) override;
    void Refresh() override { FillGrid(); }

protected:
    bool OnGridKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    void OnGridMouseDown(Qt::MouseButton button, int row, int column) override;
    void OnGridAfterEdit(int row, int column) override;

    void InsertRow(int row) override;
    void DeleteRow(int row) override;
    void AppendRows(int count) override;
    void StoreCell(int row, int column) override;
    void CommitCell(int row, int column) override;
    void RefreshFromRow(int row) override;
    bool CanEdit() const override;
    bool IsCellEditable(int row, int column) const override;
    QString GetClipboardFormat() const override;
    void PasteCells(const GridCells& cells) override;

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct tagPaste;

    void CreateColumns();
    void AddRowCommands();
    void FillGrid();
    void FillRow(int row, const CLVTItem& item);
    void UpdateEditable() { Grid().SetEditable(CanEdit()); }
    bool HasRow(int row) const;
    int LastRow() const { return Grid().GetRows() - 1; }

    /// Shows the reason for which a limit refuses a change; true when there is none.
    bool Permit(const QString& refusal);
    QString WhyNoTypeChange(int row, const QString& typeName) const;
    bool TryAppendRow();
    void MoveOnByEnter();
    void OnAddRowCommand();
    void InsertBesideCurrentRow(bool below);
    bool CanDeleteSelectedRows() const;
    void DeleteSelectedRows();
    void PasteCell(int row, int column, const QString& text, tagPaste& paste);

    CLVTData* m_table = nullptr;
    std::optional<ProgType> m_progType;
    bool m_monitorLock = false;
};
