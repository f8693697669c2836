#pragma once

#include "app/editors/ladder/document/LDCellBlock.h"
#include "datamodel/program/ladder/LDFileData.h"

/// A copied block of a ladder, as the clipboard holds it.
struct tagLDClip
{
    /// Where it was copied from. Its last column is the last in which an element starts.
    tagLDCellBlock block;
    /// Copies, by row, then column, with the positions that they had.
    std::vector<LDElementPtr> elements;

    /// No vertical line leads out of the copy's last row.
    static tagLDClip CopyOf(const CLDFileData& ladder, const tagLDCellBlock& block);

    QByteArray ToBytes() const;
    /// Takes any bytes.
    static std::optional<tagLDClip> FromBytes(const QByteArray& bytes);
};
