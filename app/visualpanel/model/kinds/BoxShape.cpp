/*
 * Draws a rectangle or an ellipse through one shared template: the template passes reading,
 * resetting and painting to the brush, and each kind supplies only its outline in DrawFigure.
 * UpdateRuntimeState repaints only when the brush reports a change, and Draw gives the brush a
 * callback with which it can draw the figure.
 */
#include "app/visualpanel/model/kinds/BoxShape.h"

#include "app/framework/render/Cairo.h"
#include "app/visualpanel/model/Container.h"

template <typename Kind>
void TBoxShape<Kind>::CollectReferences(std::set<QString>* images, std::set<QString>* elements) const
{
    CControl::CollectReferences(images, elements);
    m_brush.CollectReferences(elements);
}

template <typename Kind>
bool TBoxShape<Kind>::ResetRuntimeState()
{
    m_brush.ResetValue();
    return CControl::ResetRuntimeState();
}

template <typename Kind>
void TBoxShape<Kind>::UpdateRuntimeState()
{
    CControl::UpdateRuntimeState();
    if (m_brush.UpdateValue())
        this->Repaint();
}

template <typename Kind>
void TBoxShape<Kind>::Draw()
{
    CControl::Draw();
    CCairo* cairo = this->m_container ? this->m_container->GetRenderer() : nullptr;
    if (!cairo)
        return;
    const tagRect& rect = this->m_runtimeRect;
    // The callback captures the renderer by reference, so it is valid only during this call.
    m_brush.Draw(
        *cairo, rect, [&] { DrawFigure(*cairo); }, CControlBrush::SideMidpoints(rect));
}

// The template's members are defined in this source file, so each kind must be instantiated here.
// A further kind without such a line would fail to link.
template class TBoxShape<CRectangle>;
template class TBoxShape<CEllipse>;

CRectangle::CRectangle(CContainer* container, int objectId)
    : TBoxShape(container, ObjectType::Rectangle, objectId, {100, 100, 300, 160})
{}

QString CRectangle::GetDefaultName() const
{
    return QString("RC_%1").arg(m_objectId);
}

ControlFlags CRectangle::GetFlags() const
{
    return ControlFlag::TranslateTarget | ControlFlag::OccupiesRect | ControlFlag::DrawsOwnOutline;
}

void CRectangle::DrawFigure(CCairo& cairo) const
{
    // A width of 0 or less gives square corners; otherwise the one width serves as both radius
    // arguments.
    if (m_brush.EllipseWidth > 0)
        cairo.RoundRect(m_runtimeRect, m_brush.EllipseWidth, m_brush.EllipseWidth);
    else
        cairo.Rectangle(m_runtimeRect);
}

CEllipse::CEllipse(CContainer* container, int objectId)
    : TBoxShape(container, ObjectType::Ellipse, objectId, {100, 100, 220, 220})
{}

QString CEllipse::GetDefaultName() const
{
    return QString("EP_%1").arg(m_objectId);
}

ControlFlags CEllipse::GetFlags() const
{
    return ControlFlag::TranslateTarget | ControlFlag::OccupiesRect;
}

void CEllipse::DrawFigure(CCairo& cairo) const
{
    cairo.Ellipse(m_runtimeRect);
}
