#pragma once

#include "app/framework/geometry/ShapePoints.h"

#include <span>

struct tagPathItem;

/// Cubic curves as chords that stay within about a pixel of them. The work is done in sixteenths of a pixel and each
/// curve is halved at most eight times, so one yields at most 256 chords.
///
/// `points` are a start and three points (control, control, end) for each curve. Nothing unless there are 3k + 1 of
/// them with k ≥ 1.
PointList g_fFlattenBezier(std::span<const QPoint> points);

/// Appends the points of a path: those of moves and lines, and the chords of each curve from the end of the item
/// before it. Items of other types add nothing.
void g_fFlattenPath(std::span<const tagPathItem> items, PointList& points);

/// Whether `point` lies within 3 pixels of the segment, beside it and not on either end.
bool g_fHitTestSegment(QPoint a, QPoint b, QPoint point);

/// Whether `point` lies within 3 pixels of one of the curve's chords, beside it and not on either end of one.
bool g_fHitTestBezier(QPoint p0, QPoint p1, QPoint p2, QPoint p3, QPoint point);
