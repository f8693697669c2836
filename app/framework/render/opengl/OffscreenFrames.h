#pragma once

#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QSize>

#include <memory>

class QOpenGLFunctions_2_1;

namespace CarioOGLLib {

/// The frame that the accelerated back end draws into, and the background layer that outlives the frames drawn over
/// it. Both have the surface's size and a stencil, since pattern fills need one in either. Their rows run bottom-up.
///
/// They need the context current, and Build makes them anew: what they held is gone.
class COffscreenFrames
{
public:
    /// Empty sizes make no frames.
    void Build(QSize size, bool withLayer);
    void Delete();

    bool HasFrame() const { return m_frame != nullptr; }
    bool HasLayer() const { return m_layer != nullptr; }
    /// Draws into the layer when asked and there is one, else into the frame.
    bool Bind(bool layer);

    /// Covers the bound target with the layer, unblended, in the mapping that CCairo::ResetMapping makes for a surface
    /// of that many units.
    void DrawLayer(QOpenGLFunctions_2_1& gl, QSize units);
    /// Waits for the drawing and reads the frame into the picture as opaque pixels, top row first.
    void ReadFrame(QOpenGLFunctions_2_1& gl, QImage& picture);

private:
    QSize m_size;
    std::unique_ptr<QOpenGLFramebufferObject> m_frame;
    std::unique_ptr<QOpenGLFramebufferObject> m_layer;
};

} // namespace CarioOGLLib
