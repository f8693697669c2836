/*
 * Turns a list of grid cells into bytes and back; TransferCell serves both directions, so the
 * field order is the same in each.
 */
#include "app/framework/grid/GridCell.h"

#include "platform/Archive.h"

namespace {

/// In place of the 16-bit count: a 32-bit one follows.
constexpr quint16 LongCountMark = 0xFFFF;

void TransferCell(CArchive& archive, tagGridCell& cell)
{
    archive.Transfer(cell.row, cell.column, cell.oldText, cell.newText);
}

} // namespace

QByteArray StoreGridCells(GridCells cells)
{
    CArchive archive = CArchive::ForStoring();
    archive.Write<quint16>(static_cast<quint16>(std::min<size_t>(cells.size(), LongCountMark)));
    // A count of exactly 65535 takes the long form too, as it would otherwise read as the mark.
    if (cells.size() >= LongCountMark)
        archive.Write<quint32>(static_cast<quint32>(cells.size()));
    for (tagGridCell& cell : cells)
        TransferCell(archive, cell);
    return archive.Bytes();
}

std::optional<GridCells> LoadGridCells(const QByteArray& bytes)
{
    CArchive archive = CArchive::ForLoading(bytes);
    qsizetype count = archive.Read<quint16>();
    if (count == LongCountMark)
        count = archive.ReadCount();
    GridCells cells;
    // Stops after the first failed read, so a false count in damaged bytes does not make the list
    // grow to that size.
    for (; count > 0 && archive.Ok(); --count)
        TransferCell(archive, cells.emplace_back());
    return archive.Ok() ? std::optional(std::move(cells)) : std::nullopt;
}
