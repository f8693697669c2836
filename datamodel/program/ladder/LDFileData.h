#pragma once

#include "datamodel/core/files/ProFileData.h"
#include "datamodel/core/variables/LVTData.h"
#include "datamodel/program/ladder/LDElement.h"

#include <map>
#include <optional>
#include <ranges>

class CCusReplaceQueryer;

/// By CLDElement::GetKey, so by row, then column. A wide element is filed at its first cell only.
using LDElementMap = std::map<int, LDElementPtr>;
/// Adjacent entries of such a map, as elements.
using LDElementRange = std::ranges::elements_view<std::ranges::subrange<LDElementMap::const_iterator>, 1>;

/// An unbroken run of vertical lines on the left edge of a column, with the rows that it joins.
struct CLDConnector
{
    int Column = 0;
    int TopRow = 0;
    int BottomRow = 0;
    /// The elements of those rows whose right edge ends at it.
    std::vector<LDElementPtr> Tails;
};

/// A ladder: a program unit, or the inside of a chart's step, transition or block.
///
/// The grid is all there is to the logic. Connections are read from it when they are asked for, so no edit can leave
/// them stale. A vertical line at (r, c) joins row r to row r + 1 on the left edge of column c.
class CLDFileData : public CProFileData
{
    Q_DECLARE_TR_FUNCTIONS(CLDFileData)

public:
    /// With the data centre, a switch between symbols and addresses does not count as a change that needs a compile.
    explicit CLDFileData(const CDataCenter* dataCenter = nullptr) : m_dataCenter(dataCenter) {}
    Q_DISABLE_COPY_MOVE(CLDFileData)

    /// Null for a kind that no element has.
    static LDElementPtr CreateCorrespondElem(ElemKind kind);
    /// The element's kind in 32 bits, then the element. Reading gives null, and fails the archive, for bad bytes.
    static void WriteElement(CArchive& archive, CLDElement& element);
    static LDElementPtr ReadElement(CArchive& archive);

    const LDElementMap& GetElemMap() const { return m_elements; }
    LDElementRange GetElements() const { return GetRows(0, CLDElement::LastRow); }
    /// The elements that start in these rows or cells, both ends included.
    LDElementRange GetRows(int firstRow, int lastRow) const;
    LDElementRange GetCells(int row, int firstColumn, int lastColumn) const;

    /// The element that starts in the cell; null for an empty cell, a covered one, or one outside the grid.
    LDElementPtr GetElemByCoor(tagElemPosition position) const;
    LDElementPtr GetElemByCoor(int row, int column) const { return GetElemByCoor({row, column}); }
    LDElementPtr GetUpElement(tagElemPosition position) const;
    LDElementPtr GetDownElement(tagElemPosition position) const;
    /// The nearest element at or left of the position, whether or not it reaches that far.
    LDElementPtr FindRowLeftElem(tagElemPosition position) const;
    /// The element that starts in the cell or reaches over it.
    LDElementPtr FindCoveringElem(tagElemPosition position) const;

    bool HasVerticalLine(tagElemPosition position) const;
    bool RowHasElement(int row) const { return !GetRows(row, row).empty(); }
    bool RowHasVerticalLine(int row) const;
    /// The connector that touches the left edge of the cell.
    std::optional<CLDConnector> GetConnector(tagElemPosition position) const;

    bool IsEmpty() const { return m_elements.empty(); }
    bool HaveorNoComm() const;
    static constexpr int GetMaxLDCol() { return CLDElement::LastColumn; }
    /// The last row with an element or a vertical line in it; 0 for an empty ladder.
    int GetMaxElemRow() const;
    /// The last row that the editor offers.
    int GetEndRow() const { return m_endRow; }
    /// Keeps ten free rows below `row`; true when the end row moved.
    bool IncreaseMaxElemRow(int row);

    /// Files the element at its position in place of whatever started there, and makes room for its row.
    void SetElement(LDElementPtr element);
    /// A vertical line stays in the cell, so a CLDVLine itself is never removed.
    bool RemoveElement(tagElemPosition position);
    /// False when the cell has one already.
    bool AddVerticalLine(tagElemPosition position);
    bool RemoveVerticalLine(tagElemPosition position);
    void ChangeElemPlace(int oldKey, int newKey);
    /// Moves the rows from `firstRow` on down, or up for a negative count. The rows that they move into must be empty.
    void ShiftRows(int firstRow, int count);
    /// Empties the rows and leaves the others where they are.
    void EraseRows(int firstRow, int lastRow);

    /// A row in which a vertical line ends is not empty.
    void RemoveEmptyLines();
    /// See LayOutLadder.
    void FormatDisplay(int columns);
    /// Gives an empty ladder the wire and the TRANS that end a transition's condition.
    void InitAsTrans();

    /// The rows at which the networks start, rising. Only a compile knows them.
    const std::vector<quint16>& GetNetworks() const { return m_networks; }
    void SetNetworks(std::vector<quint16> startRows) { m_networks = std::move(startRows); }
    void ClearNetworks() { m_networks.clear(); }

    bool IsShowSymbol() const { return m_way == AddressWay::Symbols; }
    /// Writes every operand as its symbol or as its address; true when one changed.
    bool SetAddressingWay(AddressWay way, const CGVTFileData* globals);
    /// The same for the ladder of a chart's element, whose local variables are the chart's.
    bool SetAddressingWay(AddressWay way, const tagSymbolScope& scope);
    /// True when a call changed.
    bool ReplaceSubName(const QString& oldName, const QString& newName);
    void ReplaceCusKeyWord(const CCusReplaceQueryer& replacements);

    bool FindInProg(const QString& caption, const QString& text, bool matchCase, bool wholeWord,
                    const CSFCElementBase* owner = nullptr) override;

    CLVTData* GetLVTData() override { return &m_locals; }
    const CLVTData* GetLVTData() const { return &m_locals; }

    void Serialize(CArchive& archive) override;
    /// The elements and their form, without the unit's head, networks and local variables.
    void SerializeGrid(CArchive& archive);
    void StoreBuildInput(CArchive& archive) override;
    void StoreGridBuildInput(CArchive& archive, const tagSymbolScope& scope) const;
    /// Replaces the elements by copies of the other's.
    void CopyGridFrom(const CLDFileData& other);
    /// Changes whenever loading or copying replaces the element objects, which voids what an undo history holds.
    unsigned GetGeneration() const { return m_generation; }

private:
    static constexpr int FirstEndRow = 255;

    LDElementRange GetKeys(int firstKey, int lastKey) const;
    void TakeGrid(LDElementMap elements, AddressWay way);

    const CDataCenter* m_dataCenter;
    LDElementMap m_elements;
    CLVTData m_locals;
    std::vector<quint16> m_networks;
    int m_endRow = FirstEndRow;
    AddressWay m_way = AddressWay::Addresses;
    unsigned m_generation = 0;
};
