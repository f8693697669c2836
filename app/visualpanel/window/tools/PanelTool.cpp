/*
 * Holds the geometry that the tools share: grid snapping, distance tests and the placing of new
 * objects, along with short ways to the panel's editor and selection.
 */
#include "app/visualpanel/window/tools/PanelTool.h"

#include "app/visualpanel/window/VisualPanel.h"

int CPanelTool::Snap(int value)
{
    constexpr int Step = CVisualPanel::SnapStep;
    // Half a step is added before the division so that it rounds to the nearest line: with a step
    // of 10, 14 gives 10 and 15 gives 20.
    return Step * ((value + Step / 2) / Step);
}

int CPanelTool::SnappedWithin(int value, int farthest, bool snap)
{
    if (!snap)
        return value;
    const int snapped = Snap(value);
    // With a step of 10 and a limit of 97, 96 rounds up to 100 and falls back to 90. The second
    // test keeps the result from going below 0.
    return snapped > farthest && snapped >= CVisualPanel::SnapStep ? snapped - CVisualPanel::SnapStep : snapped;
}

bool CPanelTool::FartherThan(QPoint a, QPoint b, int distance)
{
    return std::abs(a.x() - b.x()) > distance || std::abs(a.y() - b.y()) > distance;
}

bool CPanelTool::HasNoKeys(Qt::KeyboardModifiers modifiers)
{
    return !(modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier));
}

tagRect CPanelTool::Band() const
{
    return tagRect{m_press.x(), m_press.y(), m_current.x(), m_current.y()}.Normalized();
}

void CPanelTool::SnapUnlessAlt(Qt::KeyboardModifiers modifiers)
{
    m_snap = m_panel.Panel().SnapToGrid && !modifiers.testFlag(Qt::AltModifier);
}

CPanelEditor& CPanelTool::Editor() const
{
    return m_panel.Editor();
}

const std::vector<CControl*>& CPanelTool::Selection() const
{
    return Editor().Selection();
}

void CPanelTool::SetPanelCursor(PanelCursor cursor) const
{
    m_panel.SetPanelCursor(cursor);
}

tagRect CPanelTool::NewObjectRect(int x1, int y1, int x2, int y2, bool minimumSize) const
{
    const QSize panel = m_panel.Panel().sizeDocView;
    int w = std::min(x2 - x1, panel.width());
    int h = std::min(y2 - y1, panel.height());
    if (minimumSize) {
        w = std::max(w, std::min(MinimumSize, panel.width()));
        h = std::max(h, std::min(MinimumSize, panel.height()));
    }
    int x = std::max(x1, 0);
    int y = std::max(y1, 0);
    if (m_snap) {
        x = Snap(x), w = std::min(Snap(w), panel.width());
        y = Snap(y), h = std::min(Snap(h), panel.height());
    }
    // Shifting comes last and keeps the size, so staying on the panel wins over the grid. On a
    // panel 200 wide, an unsnapped box from 190 to 195 grows to 16 and moves to 184.
    if (x + w > panel.width())
        x = panel.width() - w;
    if (y + h > panel.height())
        y = panel.height() - h;
    return {x, y, x + w, y + h};
}
