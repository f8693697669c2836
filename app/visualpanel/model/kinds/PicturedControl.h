#pragma once

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/parts/ControlLabel.h"
#include "app/visualpanel/model/parts/ControlShape.h"

/// A kind that shows states of an image with a label for each: the lamps and the switch. Its label fonts live from the
/// first drawing until the resources are released, its pictures from the first drawing of each state.
template <typename Kind>
class TPicturedControl : public TControl<Kind>
{
public:
    using Base = TControl<Kind>;

    TPicturedControl(CContainer* container, ObjectType type, int objectId, int labelCount)
        : Base(container, type, objectId), m_image(container), m_labels(container, labelCount)
    {}

    void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const override
    {
        CControl::CollectReferences(images, elements);
        if (images)
            images->insert(m_image.ImageName);
    }

    void PrepareResources() override
    {
        if (this->m_resourcesPrepared)
            return;
        CControl::PrepareResources();
        m_labels.CreateFonts();
    }

    void ReleaseResources() override
    {
        CControl::ReleaseResources();
        m_image.ReleaseImages();
        m_labels.ReleaseFonts();
    }

    CControlShape& GetImage() { return m_image; }
    const CControlShape& GetImage() const { return m_image; }
    CControlLabel& GetLabels() { return m_labels; }
    const CControlLabel& GetLabels() const { return m_labels; }

protected:
    TPicturedControl(const TPicturedControl&) = default;
    TPicturedControl& operator=(const TPicturedControl&) = default;

    CControlShape m_image;
    CControlLabel m_labels;
};
