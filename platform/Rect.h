#pragma once

#include <QRect>

#include <algorithm>
#include <limits>

/// A rectangle whose right and bottom edges lie outside it. QRect::right() is one less, so convert only to draw.
///
/// A rectangle may come from a file and hold any numbers: sizes, centres and moves are worked out wide and stop at the
/// ends of int rather than wrap.
struct tagRect
{
    static constexpr int Saturated(qint64 value)
    {
        return static_cast<int>(
            std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    static constexpr tagRect FromSize(QPoint topLeft, QSize size)
    {
        return {topLeft.x(), topLeft.y(), Saturated(qint64(topLeft.x()) + size.width()),
                Saturated(qint64(topLeft.y()) + size.height())};
    }
    static constexpr tagRect FromQRect(const QRect& rect) { return FromSize(rect.topLeft(), rect.size()); }
    constexpr QRect ToQRect() const { return {TopLeft(), Size()}; }

    constexpr int Width() const { return Saturated(qint64(right) - left); }
    constexpr int Height() const { return Saturated(qint64(bottom) - top); }
    constexpr QSize Size() const { return {Width(), Height()}; }
    constexpr QPoint TopLeft() const { return {left, top}; }
    constexpr QPoint Center() const
    {
        return {static_cast<int>((qint64(left) + right) / 2), static_cast<int>((qint64(top) + bottom) / 2)};
    }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(QPoint point) const
    {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }

    constexpr tagRect Translated(int dx, int dy) const
    {
        return {Saturated(qint64(left) + dx), Saturated(qint64(top) + dy), Saturated(qint64(right) + dx),
                Saturated(qint64(bottom) + dy)};
    }
    constexpr tagRect Inflated(int dx, int dy) const
    {
        return {Saturated(qint64(left) - dx), Saturated(qint64(top) - dy), Saturated(qint64(right) + dx),
                Saturated(qint64(bottom) + dy)};
    }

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
