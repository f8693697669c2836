/*
 * Carries out and takes back the changes of a chart: adding, clearing and exchanging elements, and
 * inserting or deleting a row. The commands hold shared pointers to the elements, so undo brings
 * back the same objects. Elements are removed by the key of their cell, so a command relies on the
 * chart being as it left it.
 */
#include "app/editors/ladder/sfc/SFCCommands.h"

#include "app/editors/ladder/sfc/SFCDoc.h"

namespace {

void MoveRowsDown(CSFCElemMap& chart, int firstRow, int distance)
{
    for (const auto& [key, element] : chart) {
        if (element->GetRow() >= firstRow)
            element->MoveDown(distance);
    }
    // Moving changes the elements' rows but not the map's keys, which are put right only after the
    // loop so that the iteration is not disturbed.
    chart.PutRightKey();
}

void PutIn(CSFCElemMap& chart, const CSFCElemList& elements)
{
    for (const SFCElementPtr& element : elements)
        chart.SetAt(element);
}

void TakeOut(CSFCElemMap& chart, const CSFCElemList& elements)
{
    for (const SFCElementPtr& element : elements)
        chart.RemoveKey(element->GetItemKey());
}

} // namespace

bool CSFCAddCommand::Execute()
{
    PutIn(m_document.GetSFCElemMap(), m_elements);
    return true;
}

bool CSFCAddCommand::Undo()
{
    m_document.CloseInnerLadders(m_elements);
    TakeOut(m_document.GetSFCElemMap(), m_elements);
    return true;
}

bool CSFCAddRowCommand::Execute()
{
    if (!m_document.ReachesRow(m_row))
        return false;
    MoveRowsDown(m_document.GetSFCElemMap(), m_row, 1);
    return true;
}

bool CSFCAddRowCommand::Undo()
{
    // With m_row 5, Execute moved row 5 to row 6, so the way back starts at 6 and leaves row 5 to
    // be filled again.
    MoveRowsDown(m_document.GetSFCElemMap(), m_row + 1, -1);
    return true;
}

bool CSFCDelRowCommand::Execute()
{
    CSFCElemMap& chart = m_document.GetSFCElemMap();
    if (!m_document.ReachesRow(m_row))
        return false;
    m_removed = chart.GetAllElements();
    std::erase_if(m_removed, [this](const SFCElementPtr& element) { return element->GetRow() != m_row; });
    // Taken out before the others move, so the removed elements keep m_row as their row.
    TakeOut(chart, m_removed);
    MoveRowsDown(chart, m_row + 1, -1);
    return true;
}

bool CSFCDelRowCommand::Undo()
{
    // Frees the row first; the removed elements then return to their old cells.
    MoveRowsDown(m_document.GetSFCElemMap(), m_row, 1);
    PutIn(m_document.GetSFCElemMap(), m_removed);
    return true;
}

bool CSFCModifyCommand::Swap(const SFCElementPtr& leaving, const SFCElementPtr& coming)
{
    m_document.CloseInnerLadder(leaving);
    // Edits inside a ladder are no steps of the chart's history, so undoing a new name must not take them away.
    if (leaving->GetLDData() && coming->GetLDData())
        coming->GetLDData()->CopyGridFrom(*leaving->GetLDData());
    // Both elements have the same cell, so the old one must go before the new one is set.
    m_document.GetSFCElemMap().RemoveKey(leaving->GetItemKey());
    m_document.GetSFCElemMap().SetAt(coming);
    return true;
}
