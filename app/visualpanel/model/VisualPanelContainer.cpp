/*
 * Answers the objects' questions from the panel's settings and images, and gives a neutral answer
 * while either pointer is null.
 */
#include "app/visualpanel/model/VisualPanelContainer.h"

#include "app/framework/geometry/PanelDrawing.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"

QSize CVisualPanelContainer::GetPanelSize() const
{
    // Without settings this is the invalid size of -1 by -1, not an empty one of 0 by 0.
    return m_settings ? m_settings->sizeDocView : QSize();
}

CVisualPanelCtx* CVisualPanelContainer::GetSettings() const
{
    return m_settings;
}

tagFont CVisualPanelContainer::GetDefaultFont() const
{
    return m_settings ? m_settings->ExtendedTextFont : g_fGetDefaultLabelFont();
}

const CVisualPanelImageInfo* CVisualPanelContainer::GetImage(const QString& fullName) const
{
    return m_images ? m_images->GetImage(fullName) : nullptr;
}

CControl* CVisualPanelContainer::FindObject(int objectId) const
{
    return m_settings ? m_settings->FindObject(objectId) : nullptr;
}
