#pragma once

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/parts/ControlBrush.h"

/// A figure inscribed in the object's rectangle, filled and outlined by its brush. The partial fill can follow a
/// value of the PLC, as a bar graph or a tank does.
template <typename Kind>
class TBoxShape : public TControl<Kind>
{
public:
    TBoxShape(CContainer* container, ObjectType type, int objectId, const tagRect& rect)
        : TControl<Kind>(container, type, objectId), m_brush(container, false)
    {
        this->m_boundingBox = this->m_runtimeRect = rect;
    }

    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        CControl::VisitFields(visit, self, others...);
        visit(g_fPartKey(CControlBrush::ScopeName), self.m_brush, others.m_brush...);
    }

    void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const override;
    bool ResetRuntimeState() override;
    void UpdateRuntimeState() override;
    void Draw() override;

    CControlBrush& GetBrush() { return m_brush; }
    const CControlBrush& GetBrush() const { return m_brush; }

protected:
    TBoxShape(const TBoxShape&) = default;
    TBoxShape& operator=(const TBoxShape&) = default;

    /// Draws the figure with the renderer's current outline and fill.
    virtual void DrawFigure(CCairo& cairo) const = 0;

    CControlBrush m_brush;
};

/// A rectangle, with corners rounded by the brush's EllipseWidth. The bar graph tool makes one too.
class CRectangle : public TBoxShape<CRectangle>
{
public:
    CRectangle(CContainer* container, int objectId);

    QString GetDefaultName() const override;
    ControlFlags GetFlags() const override;

private:
    void DrawFigure(CCairo& cairo) const override;
};

/// The ellipse inscribed in the rectangle.
class CEllipse : public TBoxShape<CEllipse>
{
public:
    CEllipse(CContainer* container, int objectId);

    QString GetDefaultName() const override;
    ControlFlags GetFlags() const override;

private:
    void DrawFigure(CCairo& cairo) const override;
};
