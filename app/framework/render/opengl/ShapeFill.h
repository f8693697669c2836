#pragma once

#include "platform/Color.h"
#include "platform/Rect.h"

#include <functional>

class QOpenGLFunctions_2_1;

namespace CarioOGLLib {

class CTileImages;

/// A brush of the accelerated back end: a colour, or an image laid as a pattern.
struct tagBrush
{
    enum class Type { Solid = 0, Pattern = 3 };

    Type type = Type::Solid;
    tagColor color;
    int image = -1;

    bool operator==(const tagBrush&) const = default;
};

/// Fills shapes with a brush, and leaves the context's state as it found it.
///
/// A solid brush draws the shape in its colour; a translucent one, as a pattern, only over the pixels that the shape
/// marks in the stencil, so that it is blended once where its primitives overlap. A pattern brush lays copies of its
/// image from the top left of the shape's bounds, the last row and column cut at their right and bottom edges, so a
/// rectangle takes them as they are; for other shapes it first marks the shape's pixels in the stencil of the target,
/// and only the marked pixels take them. A pattern whose image names nothing or is empty leaves the shape unfilled.
class CShapeFill
{
public:
    CShapeFill(QOpenGLFunctions_2_1* gl, CTileImages& images) : m_gl(gl), m_images(images) {}

    /// The shape sends its own primitives, which stay inside the bounds, in logical units.
    void Fill(const tagBrush& brush, const tagRect& bounds, const std::function<void()>& shape);
    /// A rectangle is its own bounds and needs no stencil.
    void FillRect(const tagBrush& brush, const tagRect& rect);

private:
    void LayPattern(const tagRect& rect, int image);

    QOpenGLFunctions_2_1* m_gl;
    CTileImages& m_images;
};

} // namespace CarioOGLLib
