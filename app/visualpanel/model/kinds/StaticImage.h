#pragma once

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/parts/ControlShape.h"

/// One fixed state of an image. It reads no value of its own.
class CStaticImage : public TControl<CStaticImage>
{
public:
    CStaticImage(CContainer* container, int objectId);
    CStaticImage(const CStaticImage& source, CContainer* container, int objectId);

    QString GetDefaultName() const override;
    void CollectReferences(std::set<QString>* images, std::set<QString>* elements) const override;
    void ReleaseResources() override;
    ControlFlags GetFlags() const override;
    bool SaveXml(CXmlStorer& storer) const override;
    bool LoadXml(CXmlLoader& loader) override;
    /// Only the state itself: a state the image lacks shows nothing.
    void Draw() override;

    CControlShape& GetImage() { return m_image; }
    const CControlShape& GetImage() const { return m_image; }

    qint32 StateIndex = 0;

private:
    CControlShape m_image;
};
