#include "app/visualpanel/model/kinds/StaticImage.h"

#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

CStaticImage::CStaticImage(CContainer* container, int objectId)
    : TControl(container, ObjectType::StaticImage, objectId), m_image(container)
{
    m_boundingBox = m_runtimeRect = {0, 0, 120, 120};
}

CStaticImage::CStaticImage(const CStaticImage& source, CContainer* container, int objectId)
    : TControl(source, container, objectId), StateIndex(source.StateIndex), m_image(source.m_image)
{
    m_image.SetContainer(container);
}

QString CStaticImage::GetDefaultName() const
{
    return QString("GP_%1").arg(m_objectId);
}

void CStaticImage::CollectReferences(std::set<QString>* images, std::set<QString>* elements) const
{
    CControl::CollectReferences(images, elements);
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

bool CStaticImage::SaveXml(CXmlStorer& storer) const
{
    if (!CControl::SaveXml(storer) || !m_image.Save(storer))
        return false;
    storer.SaveValue("StateIndex", StateIndex);
    return true;
}

bool CStaticImage::LoadXml(CXmlLoader& loader)
{
    if (!CControl::LoadXml(loader) || !m_image.Load(loader))
        return false;
    loader.LoadValue("StateIndex", StateIndex);
    return true;
}

void CStaticImage::Draw()
{
    CControl::Draw();
    m_image.DrawState(m_runtimeRect, StateIndex, true);
}
