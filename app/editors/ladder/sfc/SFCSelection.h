#pragma once

#include "app/editors/ladder/document/LDCellBlock.h"
#include "datamodel/program/sfc/SFCElemList.h"

class CSFCDoc;

/// The cursor of a chart's view, its block of selected cells, and the elements in them, which it keeps marked.
class CSFCSelection
{
public:
    static constexpr tagElemPosition LastCell{CSFCElementBase::GetMaxRows() - 1, CSFCElementBase::GetMaxCols() - 1};

    explicit CSFCSelection(const CSFCDoc& document) : m_document(document) {}
    ~CSFCSelection() { Mark({}); }
    Q_DISABLE_COPY_MOVE(CSFCSelection)

    static tagElemPosition Clamped(tagElemPosition cell);

    tagElemPosition GetCursor() const { return m_cursor; }
    /// Leaves the block as it is.
    void SetCursor(tagElemPosition cell) { m_cursor = m_contextCell = cell; }
    /// Where a new element goes: at the cursor, or where the user pointed inside the block.
    tagElemPosition GetContextCell() const { return m_contextCell; }
    void SetContextCell(tagElemPosition cell) { m_contextCell = cell; }

    const tagLDCellBlock& GetBlock() const { return m_block; }
    tagRect GetRect() const;
    const CSFCElemList& GetElements() const { return m_elements; }
    /// Null unless exactly one element is selected.
    SFCElementPtr GetSingleElement() const { return m_elements.size() == 1 ? m_elements.front() : nullptr; }

    void SelectBlock(const tagLDCellBlock& block);
    /// Just these, in the block that surrounds them. There must be at least one.
    void SelectElements(CSFCElemList elements);
    /// After the chart changed.
    void Recollect();

private:
    void Mark(CSFCElemList elements);

    const CSFCDoc& m_document;
    tagElemPosition m_cursor{0, 0};
    tagElemPosition m_contextCell{0, 0};
    tagLDCellBlock m_block;
    CSFCElemList m_elements;
};

/// The smallest block that holds the elements, of which there must be at least one.
tagLDCellBlock BlockAround(const CSFCElemList& elements);
