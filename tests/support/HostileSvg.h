#pragma once

#include <QByteArray>

/// An SVG declared 100 by 100 whose groups each draw the group below them `uses` times, `levels` deep, over one
/// rectangle: `uses` to the power of `levels` rectangles from a few kilobytes. With the closing zero byte that image
/// states keep.
QByteArray NestedUseSvg(int levels, int uses = 10);

/// An SVG of that natural size, filled and blurred over its whole area; with the closing zero byte.
QByteArray BlurredSvg(int extent);
