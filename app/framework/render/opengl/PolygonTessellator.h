#pragma once

#include <QPoint>

#include <span>

class QOpenGLFunctions_2_1;
class GLUtesselator;

namespace CarioOGLLib {

/// Cuts a polygon, which may cross itself, into triangles by the odd rule and sends them to the context: a point is
/// inside when a ray from it crosses the outline an odd number of times. A polygon is tessellated on one thread at
/// a time.
class CPolygonTessellator
{
public:
    CPolygonTessellator();
    ~CPolygonTessellator();
    CPolygonTessellator(const CPolygonTessellator&) = delete;
    CPolygonTessellator& operator=(const CPolygonTessellator&) = delete;

    /// False when the tessellator could not be had.
    bool IsValid() const { return m_tessellator != nullptr; }
    void Draw(QOpenGLFunctions_2_1& gl, std::span<const QPoint> points);

private:
    GLUtesselator* m_tessellator;
};

} // namespace CarioOGLLib
