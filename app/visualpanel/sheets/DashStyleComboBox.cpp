/*
 * Lists dash styles, each item carrying its DashStyle number as data, so that selection goes by
 * value and not by row. This class adds items only in FillStyles. A choice made in the list
 * reaches m_current only through GetStyle, so call that before a refill that should keep it.
 */
#include "app/visualpanel/sheets/DashStyleComboBox.h"

#include <QPainter>

namespace {

// Solid must stay first: a solid-only list stops after this row, and row 0 is the fallback
// selection.
constexpr std::pair<DashStyle, const char*> Styles[] = {
    {DashStyle::Solid, " "},         {DashStyle::Dash, "-------"},       {DashStyle::Dot, "......."},
    {DashStyle::DashDot, "_._._._"}, {DashStyle::DashDotDot, "_.._.._"},
};

} // namespace

CDashStyleComboBox::CDashStyleComboBox(QWidget* parent) : CSampleComboBox(parent)
{
    setObjectName("dashStyle");
}

void CDashStyleComboBox::FillStyles(bool solidOnly)
{
    clear();
    for (const auto& [style, text] : Styles) {
        addItem(QString::fromLatin1(text), static_cast<int>(style));
        if (solidOnly)
            break;
    }
    // With Dot in m_current, a solid-only list selects row 0 but leaves m_current alone, so a
    // later full list selects Dot again, unless GetStyle has recorded Solid in between.
    const int selected = findData(static_cast<int>(m_current));
    setCurrentIndex(selected < 0 ? 0 : selected);
}

void CDashStyleComboBox::SetLineColor(tagColor color)
{
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    RepaintSamples();
}

DashStyle CDashStyleComboBox::GetStyle()
{
    m_current = currentIndex() < 0 ? DashStyle::Solid : static_cast<DashStyle>(currentData().toInt());
    return m_current;
}

void CDashStyleComboBox::SetStyle(DashStyle style)
{
    // Kept even when the style is not listed, so the next full FillStyles can select it.
    m_current = style;
    const int selected = findData(static_cast<int>(style));
    setCurrentIndex(selected < 0 ? 0 : selected);
}

Qt::PenStyle CDashStyleComboBox::PenStyleOf(DashStyle style)
{
    switch (style) {
    case DashStyle::Dash:
        return Qt::DashLine;
    case DashStyle::Dot:
        return Qt::DotLine;
    case DashStyle::DashDot:
        return Qt::DashDotLine;
    case DashStyle::DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

void CDashStyleComboBox::DrawSample(QPainter& painter, QRect inside, int value) const
{
    QPen pen(m_lineColor.ToQColor(), 1);
    pen.setStyle(PenStyleOf(static_cast<DashStyle>(value)));
    painter.setPen(pen);
    const int middle = inside.center().y();
    painter.drawLine(inside.left() + 1, middle, inside.right() - 1, middle);
}
