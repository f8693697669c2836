#pragma once

#include "app/editors/ladder/document/LDRefusal.h"
#include "datamodel/program/ladder/LDFileData.h"

// The rules of where an element may stand. Each check gives nothing when all is well.

/// Which elements may take each other's place.
enum class LDCategory { Contact = 0, Compare = 1, Output = 2, Other = 3 };

LDCategory GetElemCategory(ElemKind kind);

std::optional<LDRefusal> FindReplacementFault(ElemKind newKind, ElemKind existingKind);

/// Nothing stands right of an output, and no branch joins its row there.
std::optional<LDRefusal> FindPlacementFault(const CLDFileData& ladder, ElemKind kind, tagElemPosition position,
                                            bool overwrite);

/// Whether rows opened at this one would come between rows that vertical lines join. The lines would then lead into
/// the new rows, and the rows below would lose their branch.
bool SplitsRung(const CLDFileData& ladder, int row);

/// A comment line takes a row of its own, and a used row moves down for it. It may take the vertical lines that lead
/// into an empty row, but never one that joins two rows.
std::optional<LDRefusal> FindCommentLineFault(const CLDFileData& ladder, int row);

/// The element that starts left of the cell and reaches over it.
LDElementPtr FindOverlappingElement(const CLDFileData& ladder, tagElemPosition position);
