#pragma once

#include "app/editors/ladder/document/LDEdit.h"
#include "app/editors/ladder/document/LDRefusal.h"

#include <set>

/// What becomes of the elements in a new element's way.
enum class LDInsertMode {
    /// They go.
    Overwrite,
    /// They move to the right.
    Insert,
    /// They go, since the new element is a changed form of the one in the cell. It is known to stand well, unless it
    /// is an output, and opens no branch.
    Modify,
};

struct tagLDInsertOptions
{
    LDInsertMode mode = LDInsertMode::Overwrite;
    bool symbols = false;
    /// Outputs end at this width; 0 leaves them where they are entered.
    int alignColumns = 0;
};

struct tagLDInsertion
{
    /// Null when it was refused.
    LDElementPtr element;
    /// With an element: why a line of its branch is missing.
    std::optional<LDRefusal> refusal;
};

/// Puts single elements into a ladder. A refusal changes nothing.
class CLDInserter
{
public:
    explicit CLDInserter(CLDEdit& edit) : m_edit(edit), m_ladder(edit.Ladder()) {}

    tagLDInsertion Insert(const tagCompileResult& result, tagElemPosition position, const tagLDInsertOptions& options);

    /// Column 0 has the rail, and needs no line. With `mayTrimBelow` a wide element that the line would end in goes;
    /// without, it is a reason to refuse.
    std::optional<LDRefusal> InsertVerticalLine(tagElemPosition position, bool mayTrimBelow = false);

    /// The row must be empty.
    void InsertCommentLine(int row, const QString& text);

private:
    std::optional<LDRefusal> FindFault(const CLDElement& element, LDInsertMode mode) const;
    bool HasOtherTrans(const CLDElement& element, LDInsertMode mode) const;
    std::vector<tagElemPosition> MissingBranchLines(const CLDElement& element, const QString& mnemonic) const;

    bool MakeRoom(const CLDElement& element);
    std::vector<LDElementPtr> ElementsInTheWay(tagElemPosition position) const;
    std::set<tagElemPosition> GapsLeftBehind(const std::vector<LDElementPtr>& moving, tagElemPosition origin) const;
    void ClearCells(tagElemPosition position, int width);
    void TrimOverlap(tagElemPosition position);
    void AlignOutput(CLDElement& element, int columns);

    CLDEdit& m_edit;
    const CLDFileData& m_ladder;
};
