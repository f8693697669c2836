/*
 * Draws runs of integer points through fixed-function vertex arrays. Whether a buffer was made in
 * the constructor decides the path of later draws: a nonzero m_buffer sends them through it in
 * chunks, zero sends them from memory. Both paths leave the vertex array disabled and no array
 * buffer bound.
 */
#include "app/framework/render/opengl/VertexStream.h"

#include <QOpenGLFunctions_2_1>

#include <algorithm>
#include <array>
#include <vector>

namespace CarioOGLLib {
namespace {

// Exactly one full chunk: 4096 points of two 4-byte floats make 32768 bytes. Change both constants
// together.
constexpr int BufferBytes = 32768;
constexpr int ChunkPoints = 4096;

} // namespace

CVertexStream::CVertexStream(QOpenGLFunctions_2_1* gl, bool buffered) : m_gl(gl)
{
    if (!m_gl || !buffered)
        return;
    m_gl->glGenBuffers(1, &m_buffer);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    m_gl->glBufferData(GL_ARRAY_BUFFER, BufferBytes, nullptr, GL_STREAM_DRAW);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Zeroing the name makes a second call do nothing.
void CVertexStream::Delete()
{
    if (m_buffer)
        m_gl->glDeleteBuffers(1, &m_buffer);
    m_buffer = 0;
}

void CVertexStream::Draw(unsigned primitive, std::span<const QPoint> points)
{
    if (m_buffer)
        DrawBuffered(primitive, points);
    else
        DrawFromMemory(primitive, points);
}

void CVertexStream::DrawFromMemory(unsigned primitive, std::span<const QPoint> points)
{
    std::vector<GLint> coordinates;
    coordinates.reserve(points.size() * 2);
    for (const QPoint point : points)
        coordinates.insert(coordinates.end(), {point.x(), point.y()});
    // With no array buffer bound, the pointer below is a memory address; with one bound it would
    // be an offset into it.
    m_gl->glEnableClientState(GL_VERTEX_ARRAY);
    m_gl->glVertexPointer(2, GL_INT, 0, coordinates.data());
    m_gl->glDrawArrays(primitive, 0, static_cast<GLsizei>(points.size()));
    m_gl->glDisableClientState(GL_VERTEX_ARRAY);
}

void CVertexStream::DrawBuffered(unsigned primitive, std::span<const QPoint> points)
{
    const bool strip = primitive == GL_LINE_STRIP;
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    m_gl->glEnableClientState(GL_VERTEX_ARRAY);
    // Taken as offset 0 of the buffer bound above, so the binding must come first.
    m_gl->glVertexPointer(2, GL_FLOAT, 0, nullptr);
    std::array<GLfloat, ChunkPoints * 2> chunk;
    std::size_t start = 0;
    while (start < points.size()) {
        std::size_t count = std::min<std::size_t>(ChunkPoints, points.size() - start);
        // Only the last chunk can be cut, as 4096 is a multiple of 2 and 4. A leftover that makes
        // no whole line or quad gives a count of 0, which ends the loop.
        if (primitive == GL_LINES)
            count -= count % 2;
        else if (primitive == GL_QUADS)
            count -= count % 4;
        for (std::size_t i = 0; i < count; ++i) {
            chunk[2 * i] = static_cast<GLfloat>(points[start + i].x());
            chunk[2 * i + 1] = static_cast<GLfloat>(points[start + i].y());
        }
        m_gl->glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * 2 * sizeof(GLfloat)), chunk.data());
        if (!strip || count >= 2)
            m_gl->glDrawArrays(primitive, 0, static_cast<GLsizei>(count));
        if (count == 0)
            break;
        // A strip of 5000 points sends 0 to 4095, then 4095 to 4999: the shared point joins the
        // chunks.
        start += strip && start + count < points.size() ? count - 1 : count;
    }
    m_gl->glDisableClientState(GL_VERTEX_ARRAY);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
}

} // namespace CarioOGLLib
