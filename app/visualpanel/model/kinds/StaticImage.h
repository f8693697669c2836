#pragma once

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/parts/ControlShape.h"

/// One fixed state of an image. It reads no value of its own.
class CStaticImage : public TControl<CStaticImage>
{
public:
    CStaticImage(CContainer* container, int objectId);

    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        CControl::VisitFields(visit, self, others...);
        visit(g_fPartKey(), self.m_image, others.m_image...);
        visit(g_fKey("StateIndex"), self.StateIndex, others.StateIndex...);
    }

    QString GetDefaultName() const override;
    void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const override;
    void ReleaseResources() override;
    ControlFlags GetFlags() const override;
    /// Only the state itself: a state the image lacks shows nothing.
    void Draw() override;

    CControlShape& GetImage() { return m_image; }
    const CControlShape& GetImage() const { return m_image; }

    qint32 StateIndex = 0;

private:
    CControlShape m_image;
};
