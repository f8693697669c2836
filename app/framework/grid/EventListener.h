#pragma once

#include "app/framework/render/Cairo.h"

#include <QStringList>

#include <array>

/// How a cell looks. The grid fills in its default colours before it asks.
struct tagCellInfo
{
    tagColor textColor;
    tagColor backColor;
    /// From CFlexGrid::LoadImage; the first NoId ends the list.
    std::array<int, 2> images{CCairo::NoId, CCairo::NoId};
    QString text;
    /// Shown when the pointer rests on the cell, such as why it has an error image.
    QString toolTip;
};

namespace ns_flexgrid {

enum class EditorKind { Text = 0, DropDownList = 1 };

/// Holds the data of a CFlexGrid. Rows and columns count from 0.
class CEventListener
{
public:
    virtual ~CEventListener() = default;

    /// False leaves the cell blank. The grid draws no highlight: selected cells are coloured here.
    virtual bool GetCellInfo(int row, int column, tagCellInfo& info) = 0;
    /// An edit has ended and was not cancelled.
    virtual void SetCellText(int row, int column, const QString& text) = 0;
    /// False prevents the edit.
    virtual bool GetDropDownItems(int row, int column, QStringList& items) = 0;
    /// `kind` is Text unless changed.
    virtual bool CanEditCell(int row, int column, EditorKind& kind) = 0;
    virtual void OnHeaderClick(int column) = 0;
    /// After every scroll, resize and change of rows or columns.
    virtual void OnVisibleRangeChanged() = 0;
    /// Down was pressed on the last row. The cursor enters a row that is added now.
    virtual void OnAppendRow() = 0;
};

} // namespace ns_flexgrid
