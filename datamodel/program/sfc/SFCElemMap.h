#pragma once

#include "datamodel/program/sfc/SFCElemList.h"

#include <map>

/// A chart's elements by their key, row × 32 + column. Iterating gives (key, element) by row, then column.
class CSFCElemMap
{
public:
    static bool CanBeUsed(tagElemPosition position);

    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }
    std::size_t size() const { return m_elements.size(); }
    bool empty() const { return m_elements.empty(); }

    /// Replaces whatever has the key.
    void SetAt(int key, SFCElementPtr element);
    void SetAt(const SFCElementPtr& element) { SetAt(element->GetItemKey(), element); }
    bool RemoveKey(int key) { return m_elements.erase(key) > 0; }
    void RemoveAll() { m_elements.clear(); }

    /// Null for an empty cell.
    SFCElementPtr Lookup(int key) const;
    /// Null also outside the chart, where a key would run over into the next row.
    SFCElementPtr Lookup(tagElemPosition position) const;

    /// Files every element under the key of its present position.
    void PutRightKey();

    /// 0 for an empty chart.
    int GetLastRow() const;
    CSFCElemList GetAllElements() const;
    /// The elements whose cells lie wholly in the area, by row, then column.
    CSFCElemList GetElemInArea(const tagRect& area) const;

    /// Draws what shows in the area: the elements, and their comments in the free cells to their right.
    void Draw(QPainter& painter, const tagRect& area) const;
    /// The same without selection and live values, for printing.
    void DrawNormal(QPainter& painter, const tagRect& area) const;

private:
    void DrawWith(void (CSFCElementBase::*draw)(QPainter&) const, QPainter& painter, const tagRect& area) const;
    int FreeCellsRightOf(tagElemPosition position) const;

    std::map<int, SFCElementPtr> m_elements;
};
