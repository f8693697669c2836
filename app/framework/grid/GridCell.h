#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// One cell of a copy or of an undo step. A copy holds the cell's text as the new one.
struct tagGridCell
{
    int column = 0;
    int row = 0;
    QString newText;
    QString oldText;
};

using GridCells = std::vector<tagGridCell>;

/// The form in which cells lie on the clipboard.
QByteArray StoreGridCells(GridCells cells);
/// Nothing for damaged bytes. Rows and columns may be any numbers.
std::optional<GridCells> LoadGridCells(const QByteArray& bytes);
