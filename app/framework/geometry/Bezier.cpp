#include "app/framework/geometry/Bezier.h"

#include "app/framework/render/Cairo.h"

#include <array>
#include <cmath>

namespace {

/// Sixteenths of a pixel.
constexpr int FixedShift = 4;
constexpr int DepthBudget = 8;
constexpr float NearDistance = 3.0F;

using Segment = std::array<QPoint, 4>;

QPoint ToFixed(QPoint point)
{
    return {point.x() << FixedShift, point.y() << FixedShift};
}

QPoint ToPixels(QPoint fixed)
{
    return {(fixed.x() + 8) >> FixedShift, (fixed.y() + 8) >> FixedShift};
}

QPoint Halfway(QPoint u, QPoint v)
{
    return {(u.x() + v.x() + 1) / 2, (u.y() + v.y() + 1) / 2};
}

/// Whether both controls lie within the span of the ends along the axis that the chord runs along most.
bool ControlsWithin(int start, int control1, int control2, int end)
{
    const auto within = [start, end](int control) { return control >= start ? control <= end : control >= end; };
    return within(control1) && within(control2);
}

/// Both controls within 16 sixteenths of the chord, measured across the axis that the chord runs along most.
bool IsFlat(const Segment& p)
{
    const int dx = p[3].x() - p[0].x();
    const int dy = p[3].y() - p[0].y();
    // The same test with the axes exchanged when the chord is more horizontal than vertical.
    const bool steep = std::abs(dx) < std::abs(dy);
    const auto along = [steep](QPoint point) { return steep ? point.y() : point.x(); };
    const auto across = [steep](QPoint point) { return steep ? point.x() : point.y(); };
    const int length = steep ? dy : dx;
    const int rise = steep ? dx : dy;

    if (!ControlsWithin(along(p[0]), along(p[1]), along(p[2]), along(p[3])))
        return false;
    if (length >= -8 && length <= 7)
        return true;
    const int slope = rise / ((length + 8) >> FixedShift);
    const auto deviation = [&](QPoint control) {
        return across(control) - (slope * ((along(control) - along(p[0]) + 8) >> FixedShift) + across(p[0]));
    };
    return std::abs(deviation(p[1])) <= 16 && std::abs(deviation(p[2])) <= 16;
}

/// Calls `chord(end)` with the fixed-point end of each flat piece in order, until it returns false. Returns whether
/// every piece was visited.
template <typename Chord>
bool Subdivide(const Segment& p, int budget, Chord& chord)
{
    if (budget == 0 || IsFlat(p))
        return chord(p[3]);
    const QPoint left1 = Halfway(p[0], p[1]);
    const QPoint middle = Halfway(p[1], p[2]);
    const QPoint right2 = Halfway(p[2], p[3]);
    const QPoint left2 = Halfway(left1, middle);
    const QPoint right1 = Halfway(middle, right2);
    const QPoint centre = Halfway(left2, right1);
    return Subdivide({p[0], left1, left2, centre}, budget - 1, chord) &&
           Subdivide({centre, right1, right2, p[3]}, budget - 1, chord);
}

Segment FixedSegment(QPoint p0, QPoint p1, QPoint p2, QPoint p3)
{
    return {ToFixed(p0), ToFixed(p1), ToFixed(p2), ToFixed(p3)};
}

float Distance(QPoint a, QPoint b)
{
    return std::hypot(static_cast<float>(a.x() - b.x()), static_cast<float>(a.y() - b.y()));
}

/// Whether the point lies within 3 pixels of the segment, with its foot strictly between the ends.
bool IsNearSegment(QPoint a, QPoint b, QPoint point)
{
    constexpr float tiny = 0.00001F;
    const float toA = Distance(a, point);
    const float toB = Distance(b, point);
    const float length = Distance(a, b);
    if (toA <= tiny || toB <= tiny)
        return false;
    if (length <= tiny)
        return toA <= NearDistance;
    if (toA * toA >= toB * toB + length * length || toB * toB >= toA * toA + length * length)
        return false;
    // Heron's formula gives the triangle's area, and twice it over the base its height.
    const float s = (toA + toB + length) / 2;
    const float area = std::sqrt(std::max(0.0F, s * (s - toA) * (s - toB) * (s - length)));
    return 2 * area / length <= NearDistance;
}

} // namespace

PointList g_fFlattenBezier(std::span<const QPoint> points)
{
    if (points.size() < 4 || (points.size() - 1) % 3 != 0)
        return {};
    PointList result;
    result.reserve(150);
    auto append = [&result](QPoint end) {
        result.push_back(ToPixels(end));
        return true;
    };
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        if (result.empty())
            result.push_back(points[i]);
        Subdivide(FixedSegment(points[i], points[i + 1], points[i + 2], points[i + 3]), DepthBudget, append);
    }
    return result;
}

void g_fFlattenPath(std::span<const tagPathItem> items, PointList& points)
{
    QPoint last;
    for (const tagPathItem& item : items) {
        switch (item.type) {
        case tagPathItem::Type::MoveTo:
        case tagPathItem::Type::LineTo:
            last = {item.x1, item.y1};
            points.push_back(last);
            break;
        case tagPathItem::Type::BezierTo: {
            const QPoint curve[] = {last, {item.x1, item.y1}, {item.x2, item.y2}, {item.x3, item.y3}};
            const PointList chords = g_fFlattenBezier(curve);
            points.insert(points.end(), chords.begin() + 1, chords.end());
            last = curve[3];
            break;
        }
        default:
            break;
        }
    }
}

bool g_fHitTestSegment(QPoint a, QPoint b, QPoint point)
{
    return IsNearSegment(a, b, point);
}

bool g_fHitTestBezier(QPoint p0, QPoint p1, QPoint p2, QPoint p3, QPoint point)
{
    QPoint from = p0;
    auto farFromChord = [&from, point](QPoint fixedEnd) {
        const QPoint to = ToPixels(fixedEnd);
        if (IsNearSegment(from, to, point))
            return false;
        from = to;
        return true;
    };
    return !Subdivide(FixedSegment(p0, p1, p2, p3), DepthBudget, farFromChord);
}
