/*
 * Offers the fill patterns in a list, drawn as samples in the current colours. m_pattern holds the
 * choice while the list is empty, so SetPattern may come before FillPatterns, which then selects
 * it. Patterns are numbered from 0, so number and index agree.
 */
#include "app/visualpanel/sheets/PatternStyleComboBox.h"

#include "app/framework/geometry/PanelDrawing.h"

#include <QPainter>

CPatternStyleComboBox::CPatternStyleComboBox(QWidget* parent) : CSampleComboBox(parent)
{
    setObjectName("pattern");
}

void CPatternStyleComboBox::FillPatterns()
{
    clear();
    for (int pattern = 0; pattern < PatternCount; ++pattern)
        addItem(QString::number(pattern), pattern);
    setCurrentIndex(m_pattern);
}

void CPatternStyleComboBox::SetPattern(int pattern)
{
    // A number outside 0 to PatternCount - 1 becomes 0.
    m_pattern = pattern >= 0 && pattern < PatternCount ? pattern : 0;
    if (count() > 0)
        setCurrentIndex(findData(m_pattern));
}

int CPatternStyleComboBox::GetPattern()
{
    m_pattern = currentIndex() < 0 ? 0 : currentData().toInt();
    return m_pattern;
}

void CPatternStyleComboBox::SetForeColor(tagColor color)
{
    // std::exchange returns the old colour, so setting the same one again repaints nothing.
    if (std::exchange(m_foreColor, color) != color)
        RepaintSamples();
}

void CPatternStyleComboBox::SetBackColor(tagColor color)
{
    if (std::exchange(m_backColor, color) != color)
        RepaintSamples();
}

void CPatternStyleComboBox::DrawSample(QPainter& painter, QRect inside, int value) const
{
    painter.fillRect(inside, g_fCreatePatternBrush(value, m_foreColor, m_backColor));
}
