#pragma once

#include <QRect>

#include <algorithm>

/// A rectangle whose right and bottom edges lie outside it. QRect::right() is one less, so convert only to draw.
struct tagRect
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    static constexpr tagRect FromSize(QPoint topLeft, QSize size)
    {
        return {topLeft.x(), topLeft.y(), topLeft.x() + size.width(), topLeft.y() + size.height()};
    }
    static constexpr tagRect FromQRect(const QRect& rect) { return FromSize(rect.topLeft(), rect.size()); }
    constexpr QRect ToQRect() const { return {TopLeft(), Size()}; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr QSize Size() const { return {Width(), Height()}; }
    constexpr QPoint TopLeft() const { return {left, top}; }
    constexpr QPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(QPoint point) const
    {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }

    constexpr tagRect Translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr tagRect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

    constexpr tagRect Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    /// All zero when the two share no point.
    constexpr tagRect Intersected(const tagRect& other) const
    {
        const tagRect shared{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                             std::min(bottom, other.bottom)};
        return shared.IsEmpty() ? tagRect{} : shared;
    }

    /// An empty rectangle adds nothing.
    constexpr tagRect United(const tagRect& other) const
    {
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const tagRect&) const = default;
};
