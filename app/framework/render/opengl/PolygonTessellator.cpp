/*
 * Hands a polygon's points to the GLU tessellator as one contour and sends the primitives it calls
 * back straight to the context. Draw sets the thread's pointer before the polygon begins and
 * clears it after the end, so the callbacks work only in between.
 */
#include "app/framework/render/opengl/PolygonTessellator.h"

#include <QOpenGLFunctions_2_1>

#include <GL/glu.h>

#include <array>
#include <list>
#include <vector>

namespace CarioOGLLib {
namespace {

// The tessellator calls back plain functions, which reach the polygon being drawn through these.
thread_local QOpenGLFunctions_2_1* t_tessGl = nullptr;
// GLU keeps pointers to these vertices until the polygon ends, and a list does not move its
// elements as it grows.
thread_local std::list<std::array<GLdouble, 3>> t_combined;

void GLAPIENTRY TessBegin(GLenum type)
{
    t_tessGl->glBegin(type);
}
void GLAPIENTRY TessEnd()
{
    t_tessGl->glEnd();
}
void GLAPIENTRY TessVertex(void* vertex)
{
    t_tessGl->glVertex3dv(static_cast<const GLdouble*>(vertex));
}
void GLAPIENTRY TessError(GLenum) {}
// Called where edges cross, to supply the vertex that is missing there. The weights are ignored,
// since a vertex carries nothing but its position.
void GLAPIENTRY TessCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out)
{
    *out = t_combined.emplace_back(std::array{coords[0], coords[1], coords[2]}).data();
}

} // namespace

CPolygonTessellator::CPolygonTessellator() : m_tessellator(gluNewTess()) {}

CPolygonTessellator::~CPolygonTessellator()
{
    if (m_tessellator)
        gluDeleteTess(m_tessellator);
}

// Call it only when IsValid, with the context current.
void CPolygonTessellator::Draw(QOpenGLFunctions_2_1& gl, std::span<const QPoint> points)
{
    std::vector<std::array<GLdouble, 3>> vertices;
    // All vertices are stored before the first is handed over, as GLU holds their addresses until
    // gluTessEndPolygon.
    vertices.reserve(points.size());
    for (const QPoint point : points)
        vertices.push_back({static_cast<GLdouble>(point.x()), static_cast<GLdouble>(point.y()), 0});
    t_tessGl = &gl;
    using Callback = void(GLAPIENTRY*)();
    gluTessCallback(m_tessellator, GLU_TESS_BEGIN, reinterpret_cast<Callback>(&TessBegin));
    gluTessCallback(m_tessellator, GLU_TESS_END, reinterpret_cast<Callback>(&TessEnd));
    gluTessCallback(m_tessellator, GLU_TESS_VERTEX, reinterpret_cast<Callback>(&TessVertex));
    gluTessCallback(m_tessellator, GLU_TESS_ERROR, reinterpret_cast<Callback>(&TessError));
    gluTessCallback(m_tessellator, GLU_TESS_COMBINE, reinterpret_cast<Callback>(&TessCombine));
    // In a five-pointed star drawn in one stroke, the middle is wound twice and stays empty.
    gluTessProperty(m_tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessBeginPolygon(m_tessellator, nullptr);
    gluTessBeginContour(m_tessellator);
    for (auto& vertex : vertices)
        gluTessVertex(m_tessellator, vertex.data(), vertex.data());
    gluTessEndContour(m_tessellator);
    gluTessEndPolygon(m_tessellator);
    t_combined.clear();
    t_tessGl = nullptr;
}

} // namespace CarioOGLLib
