#pragma once

#include "app/framework/render/Cairo.h"

#include <QHash>
#include <QSize>

#include <vector>

class CControl;
class CVisualPanelCtx;

/// Draws a panel's objects on the window's renderer: as the operator sees them while the panel runs, and with the
/// grid, the objects' frames and captions and the selection's handles while it is designed.
class CPanelPainter
{
public:
    static constexpr int GridStep = 20;

    CPanelPainter(const CVisualPanelCtx& panel, CCairo& renderer) : m_panel(panel), m_renderer(renderer) {}

    /// Before each paint: the caption font, made once.
    void Prepare();
    void PaintRunMode();
    /// Only the objects that meet the area draw: a moving preview repaints a small part of a large panel.
    void PaintEditMode(const tagRect& area, const std::vector<CControl*>& selection, bool showHandles,
                       tagColor handleFace);
    void ReleaseFont();

private:
    bool InView(const CControl& object) const;
    void PaintGrid();
    void PaintCaption(const CControl& object, int layer);
    void PaintHandles(const std::vector<CControl*>& selection, tagColor face);

    const CVisualPanelCtx& m_panel;
    CCairo& m_renderer;
    int m_captionFont = CCairo::NoId;
    /// The sizes of the captions in the caption font, measured once.
    QHash<QString, QSize> m_captionSizes;
};
