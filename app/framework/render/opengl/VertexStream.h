#pragma once

#include <QPoint>

#include <span>

class QOpenGLFunctions_2_1;

namespace CarioOGLLib {

/// Sends points to the context as the vertices of one primitive, through a stream buffer of its own when asked for
/// one, else from the caller's memory.
///
/// Through the buffer, long runs go in chunks of a few thousand points: a strip goes on from the last point of the
/// chunk before, so a line stays whole, and lines and quads are never split between chunks.
class CVertexStream
{
public:
    /// Makes the buffer, with the context current; without functions the stream draws nothing and is never used.
    CVertexStream(QOpenGLFunctions_2_1* gl, bool buffered);
    CVertexStream(const CVertexStream&) = delete;
    CVertexStream& operator=(const CVertexStream&) = delete;

    /// GL_LINES, GL_LINE_STRIP, GL_POINTS, GL_QUADS, ...
    void Draw(unsigned primitive, std::span<const QPoint> points);
    /// Deletes the buffer, with the context current.
    void Delete();

private:
    void DrawFromMemory(unsigned primitive, std::span<const QPoint> points);
    void DrawBuffered(unsigned primitive, std::span<const QPoint> points);

    QOpenGLFunctions_2_1* m_gl;
    unsigned m_buffer = 0;
};

} // namespace CarioOGLLib
