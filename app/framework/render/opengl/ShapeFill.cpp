#include "app/framework/render/opengl/ShapeFill.h"

#include "app/framework/render/opengl/GLColor.h"
#include "app/framework/render/opengl/TileImages.h"

namespace CarioOGLLib {

void CShapeFill::Fill(const tagBrush& brush, const tagRect& bounds, const std::function<void()>& shape)
{
    if (brush.type == tagBrush::Type::Solid && brush.color.Alpha() == 0xFF) {
        m_gl->glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
        SetDrawingColor(*m_gl, brush.color);
        shape();
        m_gl->glPopAttrib();
        return;
    }
    // The shape marks its pixels in the stencil, once however many of its primitives cover them; the brush then
    // covers only those, so that a translucent colour is blended once.
    m_gl->glPushAttrib(GL_STENCIL_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    m_gl->glEnable(GL_STENCIL_TEST);
    m_gl->glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    m_gl->glStencilFunc(GL_ALWAYS, 0, 0xFF);
    m_gl->glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    m_gl->glRecti(bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1);
    m_gl->glStencilFunc(GL_ALWAYS, 1, 0xFF);
    shape();
    m_gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_gl->glStencilFunc(GL_NOTEQUAL, 0, 0xFF);
    m_gl->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (brush.type == tagBrush::Type::Solid) {
        SetDrawingColor(*m_gl, brush.color);
        m_gl->glRecti(bounds.left, bounds.top, bounds.right, bounds.bottom);
    } else {
        LayPattern(bounds, brush.image);
    }
    m_gl->glPopAttrib();
}

void CShapeFill::FillRect(const tagBrush& brush, const tagRect& rect)
{
    if (brush.type == tagBrush::Type::Solid) {
        Fill(brush, rect, [&] { m_gl->glRecti(rect.left, rect.top, rect.right, rect.bottom); });
        return;
    }
    m_gl->glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    LayPattern(rect, brush.image);
    m_gl->glPopAttrib();
}

void CShapeFill::LayPattern(const tagRect& rect, int image)
{
    const CTileImages::tagImageRecord* record = m_images.Find(image);
    if (!record || record->width == 0 || record->height == 0)
        return;
    // The copies are laid in logical units; those of the last row and column are cut at the edges.
    for (int y = rect.top; y < rect.bottom; y += record->height) {
        for (int x = rect.left; x < rect.right; x += record->width)
            m_images.DrawPatternCopy(*record, x, y, QSize(rect.right - x, rect.bottom - y));
    }
}

} // namespace CarioOGLLib
