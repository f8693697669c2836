/*
 * Shows the picture for StateIndex, leaving image loading, drawing and release to the shape member
 * m_image and the rest to CControl.
 */
#include "app/visualpanel/model/kinds/StaticImage.h"

#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

CStaticImage::CStaticImage(CContainer* container, int objectId)
    : TControl(container, ObjectType::StaticImage, objectId), m_image(container)
{
    m_boundingBox = m_runtimeRect = {0, 0, 120, 120};
}

QString CStaticImage::GetDefaultName() const
{
    return QString("GP_%1").arg(m_objectId);
}

void CStaticImage::CollectReferences(std::set<QString>* images, std::set<QString>* elements) const
{
    CControl::CollectReferences(images, elements);
    // Either set may be null when the caller does not want it; this class adds only its image name
    // and leaves elements to the base.
    if (images)
        images->insert(m_image.ImageName);
}

void CStaticImage::ReleaseResources()
{
    CControl::ReleaseResources();
    m_image.ReleaseImages();
}

ControlFlags CStaticImage::GetFlags() const
{
    return ControlFlag::TranslateTarget | ControlFlag::OccupiesRect;
}

void CStaticImage::Draw()
{
    CControl::Draw();
    m_image.DrawState(m_runtimeRect, StateIndex, true);
}
