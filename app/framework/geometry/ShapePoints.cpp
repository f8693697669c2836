#include "app/framework/geometry/ShapePoints.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const qint64 product = static_cast<qint64>(a) * b;
    const qint64 magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
    const qint64 result = (product < 0) != (c < 0) ? -magnitude : magnitude;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(result);
}

PointList g_fBuildQuarterEllipse(int width, int height)
{
    // An error term stepped in whole pixels from the right end of the horizontal axis down to the bottom.
    const qint64 a = qint64(width) - 1;
    const qint64 b = qint64(height) - 1;
    const qint64 bOdd = b % 2;
    qint64 dx = 4 * (1 - a) * b * b;
    qint64 dy = 4 * (bOdd + 1) * a * a;
    qint64 error = bOdd * a * a + dx + dy;
    const qint64 stepX = 8 * b * b;
    const qint64 stepY = 8 * a * a;
    int x = static_cast<int>(a);
    int y = height / 2;
    const int xEnd = width / 2;

    PointList points;
    // Every step moves x or y, so the quarter never needs more than this.
    const qint64 room = 2 * (qint64(std::abs(width)) + std::abs(height)) + 1;
    while (x >= xEnd && static_cast<qint64>(points.size()) < room) {
        points.emplace_back(x, y);
        const qint64 twice = 2 * error;
        if (twice >= dx) {
            --x;
            dx += stepX;
            error += dx;
        }
        if (twice <= dy) {
            ++y;
            dy += stepY;
            error += dy;
        }
    }
    return points;
}

PointList g_fBuildRectPoints(int left, int top, int right, int bottom)
{
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

PointList g_fBuildRoundRectPoints(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    const int width = right - left;
    const int height = bottom - top;
    cornerWidth = std::min(std::abs(cornerWidth), width);
    cornerHeight = std::min(std::abs(cornerHeight), height);
    if (cornerWidth < 3 || cornerHeight < 3)
        return g_fBuildRectPoints(left, top, right, bottom);

    PointList quarter = g_fBuildQuarterEllipse(cornerWidth, cornerHeight);
    const int n = static_cast<int>(quarter.size());
    for (QPoint& point : quarter)
        point += QPoint(right - cornerWidth, bottom - cornerHeight);

    // When the corners span the whole side and it is odd, the two halves meet in one shared middle point.
    const int bottomLast = cornerWidth % 2 == 1 && cornerWidth == width ? 2 * n - 2 : 2 * n - 1;
    const int last = cornerHeight % 2 == 1 && cornerHeight == height ? 2 * bottomLast : 2 * bottomLast + 1;
    PointList points(last + 2);
    std::copy(quarter.begin(), quarter.end(), points.begin());
    for (int i = 0; i < n; ++i)
        points[bottomLast - i] = {right + left - points[i].x() - 1, points[i].y()};
    for (int i = 0; i <= bottomLast; ++i)
        points[last - i] = {points[i].x(), bottom + top - points[i].y() - 1};
    points[last + 1] = points[0];
    return points;
}

PointList g_fBuildEllipsePoints(int left, int top, int right, int bottom)
{
    return g_fBuildRoundRectPoints(left, top, right, bottom, right - left, bottom - top);
}

namespace {

/// Where a point relative to the centre lies on the cycle 0 .. 4n of the ellipse's points, clockwise from the right.
int CyclePosition(const PointList& quarter, QPoint relative)
{
    const qint64 dx = relative.x();
    const qint64 dy = relative.y();
    const int n = static_cast<int>(quarter.size());
    const auto count = [&quarter](auto holds) {
        int i = 0;
        while (i < static_cast<int>(quarter.size()) && holds(qint64(quarter[i].x()), qint64(quarter[i].y())))
            ++i;
        return i;
    };
    if (dy >= 0 && dx >= 0)
        return count([&](qint64 x, qint64 y) { return dx * y < dy * x; });
    if (dy >= 0)
        return 2 * n - count([&](qint64 x, qint64 y) { return dy * x >= -(dx * y); });
    if (dx < 0)
        return 2 * n + count([&](qint64 x, qint64 y) { return -(dy * x) >= -(dx * y); });
    return 4 * n - count([&](qint64 x, qint64 y) { return dx * y < -(dy * x); });
}

} // namespace

PointList g_fBuildArcPoints(int left, int top, int right, int bottom, QPoint start, QPoint end)
{
    const int width = right - left;
    const int height = bottom - top;
    if (width == 0 || height == 0)
        return {};
    PointList quarter = g_fBuildQuarterEllipse(width, height);
    const int n = static_cast<int>(quarter.size());
    if (n == 0)
        return {};
    const QPoint centre(width / 2, height / 2);
    for (QPoint& point : quarter)
        point -= centre;

    const QPoint origin = QPoint(left, top) + centre;
    const int from = CyclePosition(quarter, start - origin);
    const int to = CyclePosition(quarter, end - origin);
    const int last = from < to ? to - 1 : to + 4 * n - 1;

    PointList points;
    points.reserve(last - from + 1);
    for (int j = from; j <= last; ++j) {
        const QPoint& q = quarter[j % n];
        const QPoint& mirrored = quarter[n - 1 - j % n];
        switch (j / n % 4) {
        case 0:
            points.emplace_back(left + width / 2 + q.x(), top + height / 2 + q.y());
            break;
        case 1:
            points.emplace_back(right - width / 2 - mirrored.x() - 1, top + height / 2 + mirrored.y());
            break;
        case 2:
            points.emplace_back(right - width / 2 - q.x() - 1, bottom - height / 2 - q.y() - 1);
            break;
        default:
            points.emplace_back(left + width / 2 + mirrored.x(), bottom - height / 2 - mirrored.y() - 1);
            break;
        }
    }
    if (points.size() < 2)
        points.clear();
    return points;
}

PointList g_fBuildCornerArcPoints(QPoint p1, QPoint p2)
{
    const int x1 = p1.x();
    const int y1 = p1.y();
    const int x2 = p2.x();
    const int y2 = p2.y();
    // The box doubles the distances around the centre (x1, y2); the arc runs clockwise, so the ends swap by quadrant.
    if (x1 < x2 && y1 >= y2)
        return g_fBuildArcPoints(2 * x1 - x2, 2 * y2 - y1, x2, y1, p2, p1);
    if (x1 < x2)
        return g_fBuildArcPoints(2 * x1 - x2, y1, x2, 2 * y2 - y1, p1, p2);
    if (y1 >= y2)
        return g_fBuildArcPoints(x2, 2 * y2 - y1, 2 * x1 - x2, y1, p1, p2);
    return g_fBuildArcPoints(x2, y1, 2 * x1 - x2, 2 * y2 - y1, p2, p1);
}

tagRect g_fBoundingRectOfPoints(const QPoint* points, std::size_t count)
{
    constexpr int largest = std::numeric_limits<int>::max();
    constexpr int smallest = std::numeric_limits<int>::min();
    tagRect bounds{largest, largest, smallest, smallest};
    for (std::size_t i = 0; i < count; ++i) {
        bounds.left = std::min(bounds.left, points[i].x());
        bounds.top = std::min(bounds.top, points[i].y());
        bounds.right = std::max(bounds.right, points[i].x());
        bounds.bottom = std::max(bounds.bottom, points[i].y());
    }
    return bounds;
}

namespace {

__extension__ using Wide = __int128;

/// One coordinate of g_fMapPoint, as MulDiv rounds it. The differences of two ints need 33 bits and their products
/// 66, so that a figure of any numbers maps without overflow; the result stops at the ends of int.
int MapCoordinate(int value, int fromLow, int fromHigh, int toLow, int toHigh)
{
    const qint64 fromSpan = qint64(fromHigh) - fromLow;
    if (fromSpan == 0)
        return tagRect::Saturated(qint64(toLow) - 1);
    const Wide product = static_cast<Wide>(qint64(value) - fromLow) * (qint64(toHigh) - toLow);
    const Wide divisor = fromSpan < 0 ? -fromSpan : fromSpan;
    const Wide magnitude = ((product < 0 ? -product : product) + divisor / 2) / divisor;
    const Wide scaled = (product < 0) != (fromSpan < 0) ? -magnitude : magnitude;
    const Wide limit = std::numeric_limits<qint64>::max();
    return tagRect::Saturated(static_cast<qint64>(std::clamp<Wide>(toLow + scaled, -limit, limit)));
}

} // namespace

QPoint g_fMapPoint(QPoint point, const tagRect& from, const tagRect& to)
{
    return {MapCoordinate(point.x(), from.left, from.right, to.left, to.right),
            MapCoordinate(point.y(), from.top, from.bottom, to.top, to.bottom)};
}
