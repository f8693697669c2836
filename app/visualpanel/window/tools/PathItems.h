/*
 * Packs points into path items and reads them back, with BezierTo as the one type that uses all
 * three points.
 */
#pragma once

#include "app/framework/render/Cairo.h"

#include <QPoint>

/// The items of a path that a tool draws, built from points.
namespace PathItems {

inline tagPathItem At(tagPathItem::Type type, QPoint point)
{
    return {.type = type, .x1 = point.x(), .y1 = point.y()};
}

inline tagPathItem CurveTo(QPoint first, QPoint second, QPoint end)
{
    return {.type = tagPathItem::Type::BezierTo,
            .x1 = first.x(),
            .y1 = first.y(),
            .x2 = second.x(),
            .y2 = second.y(),
            .x3 = end.x(),
            .y3 = end.y()};
}

// A curve ends at its third point, while other types keep their single point in x1 and y1.
inline QPoint EndOf(const tagPathItem& item)
{
    return item.type == tagPathItem::Type::BezierTo ? QPoint(item.x3, item.y3) : QPoint(item.x1, item.y1);
}

inline QPoint SecondControlOf(const tagPathItem& item)
{
    return {item.x2, item.y2};
}

} // namespace PathItems
