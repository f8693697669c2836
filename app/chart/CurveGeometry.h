#pragma once

#include "platform/Rect.h"

class COscilloAxisY;

/// How times and values become pixels of the plot. Coordinates stay in double precision, truncated to whole pixels
/// as the chart has always placed them, until they are known to fit an int.
struct tagPlotMapping
{
    tagRect plot;
    qint64 minTime = 0;
    /// Milliseconds per pixel.
    double msPerPixel = 1;
    double minValue = 0;
    double pixelsPerUnit = 1;

    double X(qint64 time) const;
    double Y(double value) const;
};

/// Fills the curve's screen points with its samples from `start` to `end`, both included. Where there are many more
/// samples than pixel columns, each column gets its first, least, greatest and last sample, which draws the same
/// pixels. Lines that run far outside the plot are cut at a margin around it, and a stretch that stays out there
/// starts a new line.
void g_fComputeScreenPoints(COscilloAxisY& curve, const tagPlotMapping& mapping, int start, int end);
