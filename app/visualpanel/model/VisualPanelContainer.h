#pragma once

#include "app/visualpanel/model/Container.h"

class CVisualPanelResourceManager;

/// What a panel's settings answer for its objects: size, label font, other objects, images. The panel's window
/// answers the rest, since it draws, reads and writes for them.
class CVisualPanelContainer : public CContainer
{
public:
    /// The settings are those of the panel whose objects this container serves; the images may be none.
    CVisualPanelContainer(CVisualPanelCtx* settings, const CVisualPanelResourceManager* images)
        : m_settings(settings), m_images(images)
    {}

    void SetSettings(CVisualPanelCtx* settings) { m_settings = settings; }
    void SetImages(const CVisualPanelResourceManager* images) { m_images = images; }

    QSize GetPanelSize() const override;
    CVisualPanelCtx* GetSettings() const override;
    /// A panel shows no other panel in its place.
    bool SwitchToPanel(const QString&) override { return false; }
    tagFont GetDefaultFont() const override;
    const CVisualPanelImageInfo* GetImage(const QString& fullName) const override;
    CControl* FindObject(int objectId) const override;

private:
    CVisualPanelCtx* m_settings;
    const CVisualPanelResourceManager* m_images;
};
