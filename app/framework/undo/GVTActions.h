#pragma once

#include "app/framework/undo/Action.h"

#include <QString>

/// A page of the global variable table, as its actions see it.
class IGVTPage
{
public:
    virtual ~IGVTPage() = default;

    virtual bool InsertRow(int row) = 0;
    virtual bool DeleteRow(int row) = 0;
    virtual QString GetCellText(int row, int column) const = 0;
    /// False for a cell that cannot be edited, and for the text that it holds already.
    virtual bool ApplyCellText(int row, int column, const QString& text) = 0;
};

class CActionGVTItemAddRow : public CActionBase
{
public:
    CActionGVTItemAddRow(IGVTPage& page, int row) : m_page(page), m_row(row) {}

    bool Redo() override { return m_page.InsertRow(m_row); }
    bool Undo() override { return m_page.DeleteRow(m_row); }

private:
    IGVTPage& m_page;
    int m_row;
};

/// Undo brings back an empty row: record the emptying of its cells first, in the same group.
class CActionGVTItemDeleteRow : public CActionGVTItemAddRow
{
public:
    using CActionGVTItemAddRow::CActionGVTItemAddRow;

    bool Redo() override { return CActionGVTItemAddRow::Undo(); }
    bool Undo() override { return CActionGVTItemAddRow::Redo(); }
};

/// Both directions swap the cell's text with the one held here.
class CActionGVTItemChange : public CActionBase
{
public:
    CActionGVTItemChange(IGVTPage& page, int row, int column, QString text)
        : m_page(page), m_row(row), m_column(column), m_text(std::move(text))
    {}

    bool Redo() override;
    bool Undo() override { return Redo(); }

private:
    IGVTPage& m_page;
    int m_row;
    int m_column;
    QString m_text;
};
