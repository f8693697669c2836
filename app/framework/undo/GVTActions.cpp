/*
 * Keeps the replaced text only after the page accepts the new one.
 */
#include "app/framework/undo/GVTActions.h"

bool CActionGVTItemChange::Redo()
{
    QString previous = m_page.GetCellText(m_row, m_column);
    if (!m_page.ApplyCellText(m_row, m_column, m_text))
        return false;
    m_text = std::move(previous);
    return true;
}
