/*
 * Keeps the press and the pointer as two corners of a band and changes the selection only on
 * release. Until then the band is just painted, as a dotted frame.
 */
#include "app/visualpanel/window/tools/RubberBandTool.h"

#include "app/visualpanel/window/VisualPanel.h"

ObjectType CRubberBandTool::Kind() const
{
    return ObjectType::None;
}

bool CRubberBandTool::Press(QPoint point, Qt::KeyboardModifiers)
{
    m_press = m_current = point;
    return true;
}

void CRubberBandTool::Drag(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_current = point;
    // A pointer still on the press is not snapped, so the band stays empty there.
    if (point != m_press)
        SnapUnlessAlt(modifiers);
}

CPanelTool::Outcome CRubberBandTool::Release(QPoint point, Qt::KeyboardModifiers modifiers)
{
    m_current = point;
    const tagRect band = Band();
    // Ctrl together with Shift or Alt adds objects, as does a band without these keys.
    const bool deselect =
        (modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
    std::vector<CControl*> selection = Selection();
    for (const auto& object : m_panel.Panel().GetObjects()) {
        if (!object->IntersectsRect(band))
            continue;
        // Erasing an object that is not selected changes nothing, and the test below keeps a
        // selected one from being added twice.
        if (deselect)
            std::erase(selection, object.get());
        else if (!Editor().IsSelected(object.get()))
            selection.push_back(object.get());
    }
    Editor().Select(std::move(selection));
    return Outcome::Finished;
}

tagRect CRubberBandTool::BandOnPanel() const
{
    const tagRect band = Band();
    return NewObjectRect(band.left, band.top, band.right, band.bottom, false);
}

void CRubberBandTool::Paint(CCairo& renderer) const
{
    renderer.DrawDottedFrame(BandOnPanel(), m_panel.Panel().SelectionBorderColor, false);
}

tagRect CRubberBandTool::PreviewArea() const
{
    return m_panel.GetCapture() ? BandOnPanel() : tagRect{};
}
