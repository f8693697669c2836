#pragma once

#include "platform/Rect.h"

#include <QPoint>

#include <vector>

// Shapes as point lists, in whole pixels, for back ends and tools that have no arcs, ellipses or rounded corners of
// their own. Rectangles are taken as given, not normalised.

using PointList = std::vector<QPoint>;

/// a · b / c rounded half away from zero; -1 when c is 0 or the result leaves 32 bits.
int MulDiv(int a, int b, int c);

/// The lower-right quarter of the ellipse inscribed in a width × height box, in box coordinates: from (width - 1,
/// height / 2) down to the bottom. Nothing for a box without extent.
PointList g_fBuildQuarterEllipse(int width, int height);

/// (left, top), (right, top), (right, bottom), (left, bottom), not closed.
PointList g_fBuildRectPoints(int left, int top, int right, int bottom);

/// Clockwise on the screen from the middle of the right side, closed. With a corner under 3 pixels, the four corners
/// of the plain rectangle.
PointList g_fBuildRoundRectPoints(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);

/// The rounded rectangle whose corners are the whole box.
PointList g_fBuildEllipsePoints(int left, int top, int right, int bottom);

inline PointList g_fBuildRoundRectPoints(const tagRect& rect, int cornerWidth, int cornerHeight)
{
    return g_fBuildRoundRectPoints(rect.left, rect.top, rect.right, rect.bottom, cornerWidth, cornerHeight);
}

inline PointList g_fBuildEllipsePoints(const tagRect& rect)
{
    return g_fBuildEllipsePoints(rect.left, rect.top, rect.right, rect.bottom);
}

/// Clockwise from the radial through `start` to the one through `end`; equal radials give the whole ellipse. Empty for
/// a box without width or height.
PointList g_fBuildArcPoints(int left, int top, int right, int bottom, QPoint start, QPoint end);

inline PointList g_fBuildArcPoints(const tagRect& rect, QPoint start, QPoint end)
{
    return g_fBuildArcPoints(rect.left, rect.top, rect.right, rect.bottom, start, end);
}

/// The short quarter of the ellipse centred at (p1.x, p2.y) that joins the two points.
PointList g_fBuildCornerArcPoints(QPoint p1, QPoint p2);

/// The extreme coordinates, all included. Without points, left and top are the largest 32-bit value and right and
/// bottom the smallest.
tagRect g_fBoundingRectOfPoints(const QPoint* points, std::size_t count);

inline tagRect g_fBoundingRectOfPoints(const PointList& points)
{
    return g_fBoundingRectOfPoints(points.data(), points.size());
}

/// The point at the same proportional place in `to` as it has in `from`.
QPoint g_fMapPoint(QPoint point, const tagRect& from, const tagRect& to);
