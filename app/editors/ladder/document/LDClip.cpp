/*
 * Copies a block of ladder elements, and turns the copy into bytes and back. The bytes hold the
 * block's bounds, the number of elements and then the elements, and reading follows the same
 * order. A clip comes out of the bytes whole or not at all.
 */
#include "app/editors/ladder/document/LDClip.h"

namespace {

/// In place of a 16-bit count: a 32-bit one follows.
constexpr quint16 LongCountMark = 0xFFFF;

// Serves both storing and loading, which keeps the order of the bounds the same in both.
void TransferBlock(CArchive& archive, tagLDCellBlock& block)
{
    archive.Transfer(block.firstRow, block.lastRow, block.firstColumn, block.lastColumn);
}

bool IsInGrid(const tagLDCellBlock& block)
{
    constexpr tagLDCellBlock grid{0, CLDElement::LastRow, 0, CLDElement::LastColumn};
    // With two opposite corners inside the grid, every cell between them is inside too.
    return grid.Contains({block.firstRow, block.firstColumn}) && grid.Contains({block.lastRow, block.lastColumn});
}

} // namespace

tagLDClip tagLDClip::CopyOf(const CLDFileData& ladder, const tagLDCellBlock& block)
{
    tagLDClip clip{block};
    // Starts at 0 and grows with the elements found, so empty columns on the right do not count.
    clip.block.lastColumn = 0;
    for (const LDElementPtr& element : ladder.GetRows(block.firstRow, block.lastRow)) {
        if (!block.Contains(element->GetPosition()))
            continue;
        clip.block.lastColumn = std::max(clip.block.lastColumn, element->GetCol());
        // In the last row a cell with nothing but a vertical line is left out, and any other
        // element is copied without its line.
        const bool inLastRow = element->GetRow() == block.lastRow;
        if (inLastRow && element->GetType() == ElemKind::VerticalLine)
            continue;
        // A copy of its own, so that clearing its line below leaves the ladder untouched.
        clip.elements.push_back(std::make_shared<CLDElement>(*element));
        if (inLastRow)
            clip.elements.back()->ClearVLine();
    }
    return clip;
}

QByteArray tagLDClip::ToBytes() const
{
    CArchive archive = CArchive::ForStoring();
    tagLDCellBlock header = block;
    TransferBlock(archive, header);
    // 70000 elements are written as the mark and then 70000 in 32 bits. Exactly 65535 takes the
    // long form too, since that number is the mark itself.
    archive.Write<quint16>(static_cast<quint16>(std::min<std::size_t>(elements.size(), LongCountMark)));
    if (elements.size() >= LongCountMark)
        archive.Write<quint32>(static_cast<quint32>(elements.size()));
    for (const LDElementPtr& element : elements)
        CLDFileData::WriteElement(archive, *element);
    return archive.Bytes();
}

std::optional<tagLDClip> tagLDClip::FromBytes(const QByteArray& bytes)
{
    CArchive archive = CArchive::ForLoading(bytes);
    tagLDClip clip;
    TransferBlock(archive, clip.block);
    const quint16 shortCount = archive.Read<quint16>();
    for (qsizetype left = shortCount == LongCountMark ? archive.ReadCount() : shortCount; left > 0; --left) {
        const LDElementPtr element = CLDFileData::ReadElement(archive);
        // One unreadable element, or one outside the clip's own block, rejects the whole clip.
        if (!element || !clip.block.Contains(element->GetPosition()))
            return std::nullopt;
        clip.elements.push_back(element);
    }
    return archive.Ok() && !clip.elements.empty() && IsInGrid(clip.block) ? std::optional(clip) : std::nullopt;
}
