/*
 * Keeps up to two framebuffer objects of one size, draws the second over the bound target as a
 * textured quad and copies the first into a picture. Build comes first; DrawLayer then needs the
 * layer and ReadFrame the frame, which HasLayer and HasFrame tell. ReadFrame leaves the frame
 * bound, whatever Bind chose before.
 */
#include "app/framework/render/opengl/OffscreenFrames.h"

#include <QOpenGLFunctions_2_1>

namespace CarioOGLLib {

void COffscreenFrames::Build(QSize size, bool withLayer)
{
    Delete();
    m_size = size;
    if (size.width() <= 0 || size.height() <= 0)
        return;
    m_frame = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
    if (withLayer)
        m_layer = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
}

void COffscreenFrames::Delete()
{
    m_frame.reset();
    m_layer.reset();
}

bool COffscreenFrames::Bind(bool layer)
{
    QOpenGLFramebufferObject* target = layer && m_layer ? m_layer.get() : m_frame.get();
    return target && target->bind();
}

void COffscreenFrames::DrawLayer(QOpenGLFunctions_2_1& gl, QSize units)
{
    gl.glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT);
    gl.glColor4ub(255, 255, 255, 255);
    gl.glEnable(GL_TEXTURE_2D);
    gl.glBindTexture(GL_TEXTURE_2D, m_layer->texture());
    gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // The layer's rows run bottom-up like the frame's.
    const float w = units.width();
    const float h = units.height();
    gl.glBegin(GL_QUADS);
    // The top left corner takes t = 1, the layer's last row in memory, and the bottom corners take
    // t = 0.
    gl.glTexCoord2f(0, 1);
    gl.glVertex2f(0, 0);
    gl.glTexCoord2f(1, 1);
    gl.glVertex2f(w, 0);
    gl.glTexCoord2f(1, 0);
    gl.glVertex2f(w, h);
    gl.glTexCoord2f(0, 0);
    gl.glVertex2f(0, h);
    gl.glEnd();
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glPopAttrib();
}

void COffscreenFrames::ReadFrame(QOpenGLFunctions_2_1& gl, QImage& picture)
{
    m_frame->bind();
    gl.glFinish();
    // The frame is cleared with alpha 0, so its alpha means nothing: read as opaque pixels, bottom row first.
    if (picture.size() != m_size)
        picture = QImage(m_size, QImage::Format_RGB32);
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // A packed BGRA word reads as 0xAARRGGBB, the layout of Format_RGB32. A picture that already
    // has the size is filled as it is, so it must have four bytes a pixel.
    gl.glReadPixels(0, 0, m_size.width(), m_size.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, picture.bits());
    const qsizetype count = picture.sizeInBytes() / 4;
    auto* pixel = reinterpret_cast<quint32*>(picture.bits());
    for (qsizetype i = 0; i < count; ++i)
        pixel[i] |= 0xFF000000u;
    // Mirrors top to bottom by default, so the row read first becomes the last.
    picture.mirror();
}

} // namespace CarioOGLLib
