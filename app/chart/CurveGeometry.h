#pragma once

#include "platform/Rect.h"

#include <vector>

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

/// The rows of one pixel column that a crowded curve covers, both ends included.
struct tagColumnRun
{
    int x;
    int top;
    int bottom;
};

/// How a curve is drawn: as lines through its screen points, or, where samples crowd the columns, as the run of
/// each column, the same pixels that lines through every sample would cover, and the lines that join runs apart.
struct tagCurveShape
{
    bool crowded = false;
    std::vector<tagColumnRun> runs;
    /// Cut at the margin, as the screen points are.
    std::vector<std::pair<QPoint, QPoint>> joins;
};

/// Fills the curve's screen points with its samples from `start` to `end`, both included. Where there are many more
/// samples than pixel columns, each column gets its first, least, greatest and last sample, which draws the same
/// pixels. Lines that run far outside the plot are cut at a margin around it, and a stretch that stays out there
/// starts a new line.
tagCurveShape g_fComputeScreenPoints(COscilloAxisY& curve, const tagPlotMapping& mapping, int start, int end);
