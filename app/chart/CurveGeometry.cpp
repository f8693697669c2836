/*
 * Maps a range of a curve's samples to pixels and stores the resulting lines in the curve. Sparse
 * curves pass every sample on, while dense ones are first reduced to a few points per pixel
 * column. Either way the points go in order through a cutter that splits the curve into lines
 * wherever it leaves a guard rectangle around the plot. Dense curves additionally return vertical
 * runs per column, with joining lines across gaps. The column searches rely on the samples being
 * in ascending order of time.
 */
#include "app/chart/CurveGeometry.h"

#include "datamodel/core/chart/OscilloAxisY.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

namespace {

/// So many samples per column, and more, are drawn as each column's extremes.
constexpr int SamplesPerColumnDrawnWhole = 4;
/// Below this many samples one thread is quicker.
constexpr int ParallelFrom = 10'000;
/// How far outside the plot a line may still go before it is cut.
constexpr double Margin = 4096;

// A mapped point before cutting. The coordinates are doubles because a far sample may lie beyond
// what an int pixel can hold. The sample is an index into the curve, or NoSample for a point that
// stands for no single sample.
struct tagRawPoint
{
    double x;
    double y;
    int sample;
};

// The plot enlarged by Margin on each side, edges included. Points are turned into int pixels only
// after they are known to lie in it.
struct tagGuard
{
    double left;
    double top;
    double right;
    double bottom;

    bool Contains(const tagRawPoint& point) const
    {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
};

enum class Edge { None, Left, Right, Top, Bottom };

/// Where a segment crosses into or out of the guard: a fraction of the way along it, and the edge it crosses there.
struct tagCrossing
{
    double part;
    Edge edge;
};

/// The part of the segment inside the guard; false when none is.
bool ClipSegment(const tagRawPoint& from, const tagRawPoint& to, const tagGuard& guard, tagCrossing& enter,
                 tagCrossing& leave)
{
    // Edge::None at either end means that the segment's own endpoint is inside and no cut is
    // needed there.
    enter = {0, Edge::None};
    leave = {1, Edge::None};
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const std::tuple<double, double, Edge> sides[] = {{-dx, from.x - guard.left, Edge::Left},
                                                      {dx, guard.right - from.x, Edge::Right},
                                                      {-dy, from.y - guard.top, Edge::Top},
                                                      {dy, guard.bottom - from.y, Edge::Bottom}};
    for (const auto& [toward, room, edge] : sides) {
        // The segment runs parallel to this side, so it is either wholly beyond it or not limited
        // by it. A segment of zero length takes this way for all four sides.
        if (toward == 0) {
            if (room < 0)
                return false;
            continue;
        }
        const double at = room / toward;
        // A negative value means the segment comes in across this side, a positive one that it
        // goes out. With the left edge at 0 and x running from -10 to 30, room / toward is -10 /
        // -40, so it enters a quarter of the way along. The latest entry and the earliest exit
        // count; once they pass each other, nothing is inside.
        if (toward < 0 && at > enter.part)
            enter = {at, edge};
        else if (toward > 0 && at < leave.part)
            leave = {at, edge};
        if (enter.part > leave.part)
            return false;
    }
    return true;
}

/// The crossing itself, on the edge: computed from the edge's own coordinate, which stays exact however far away
/// the segment's ends lie.
std::pair<double, double> PointOf(const tagRawPoint& from, const tagRawPoint& to, const tagCrossing& crossing,
                                  const tagGuard& guard)
{
    // The divisor can't be 0 where this is used: a left or right crossing is recorded only when x
    // changes along the segment, and likewise y for top and bottom. The clamps below catch
    // rounding that would put the other coordinate just outside.
    const auto alongX = [&](double x) { return from.y + (x - from.x) / (to.x - from.x) * (to.y - from.y); };
    const auto alongY = [&](double y) { return from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x); };
    switch (crossing.edge) {
    case Edge::Left:
        return {guard.left, std::clamp(alongX(guard.left), guard.top, guard.bottom)};
    case Edge::Right:
        return {guard.right, std::clamp(alongX(guard.right), guard.top, guard.bottom)};
    case Edge::Top:
        return {std::clamp(alongY(guard.top), guard.left, guard.right), guard.top};
    case Edge::Bottom:
        return {std::clamp(alongY(guard.bottom), guard.left, guard.right), guard.bottom};
    case Edge::None:
        break;
    }
    return crossing.part <= 0 ? std::pair(from.x, from.y) : std::pair(to.x, to.y);
}

// Truncates toward zero. The caller must have cut the point to the guard, since converting a
// double outside the range of int is undefined.
QPoint ToPixel(double x, double y)
{
    return {static_cast<int>(x), static_cast<int>(y)};
}

// Cuts a sequence of points into lines and writes them to the curve. screenPoints and
// screenSamples grow together, one sample entry per point, and screenBreaks holds the index at
// which each line starts. While m_inLine is true, the previous point is inside the guard and is
// the last one written.
class CScreenLines
{
public:
    CScreenLines(COscilloAxisY& curve, const tagGuard& guard) : m_curve(curve), m_guard(guard)
    {
        m_curve.screenPoints.clear();
        m_curve.screenSamples.clear();
        m_curve.screenBreaks.clear();
    }

    void Add(const tagRawPoint& point)
    {
        // An undefined point is dropped without touching m_previous, so the line runs straight
        // from the last good point to the next one.
        if (std::isnan(point.x) || std::isnan(point.y))
            return;
        // A first point outside the guard is only remembered; the segment to the next point
        // decides whether anything shows.
        if (!m_previous) {
            if (m_guard.Contains(point))
                Start(point.x, point.y, point.sample);
        } else if (m_inLine && m_guard.Contains(point)) {
            // Both ends are inside, so the costlier clipping can be skipped.
            Append(point.x, point.y, point.sample);
        } else {
            Cut(*m_previous, point);
        }
        m_previous = point;
    }

private:
    void Cut(const tagRawPoint& from, const tagRawPoint& to)
    {
        tagCrossing enter{};
        tagCrossing leave{};
        if (!ClipSegment(from, to, m_guard, enter, leave)) {
            m_inLine = false;
            return;
        }
        const bool entering = enter.edge != Edge::None;
        // An open line just goes on. Otherwise a new one starts at the crossing, or at `from`
        // itself when that lies inside.
        if (!m_inLine || entering) {
            const auto [x, y] = PointOf(from, to, enter, m_guard);
            Start(x, y, entering ? COscilloAxisY::NoSample : from.sample);
        }
        const bool leaving = leave.edge != Edge::None;
        const auto [x, y] = PointOf(from, to, leave, m_guard);
        // With the right edge at 5000, a segment from x 4000 to 6000 ends in a point at 5000 that
        // carries NoSample. The line is then closed, and a later return starts a new one with its
        // own break.
        Append(x, y, leaving ? COscilloAxisY::NoSample : to.sample);
        m_inLine = !leaving;
    }

    void Start(double x, double y, int sample)
    {
        // The break has to be noted before the append, while the size is still the index of the
        // line's first point.
        m_curve.screenBreaks.push_back(static_cast<int>(m_curve.screenPoints.size()));
        Append(x, y, sample);
        m_inLine = true;
    }

    void Append(double x, double y, int sample)
    {
        m_curve.screenPoints.push_back(ToPixel(x, y));
        m_curve.screenSamples.push_back(sample);
    }

    COscilloAxisY& m_curve;
    tagGuard m_guard;
    std::optional<tagRawPoint> m_previous;
    bool m_inLine = false;
};

// Both ends are inclusive, and end may be as low as start - 1, which gives an empty result;
// anything lower would turn into a huge size. Each pass of the loop writes only its own slot, so
// the threads need no lock and the order of the samples is kept.
std::vector<tagRawPoint> EverySample(std::span<const tagChartPoint> samples, const tagPlotMapping& mapping, int start,
                                     int end)
{
    std::vector<tagRawPoint> points(static_cast<size_t>(end - start + 1));
    const int count = static_cast<int>(points.size());
#ifdef _OPENMP
#pragma omp parallel for schedule(static) if (count >= ParallelFrom)
#endif
    for (int index = 0; index < count; ++index) {
        const tagChartPoint& sample = samples[static_cast<size_t>(start + index)];
        points[static_cast<size_t>(index)] = {mapping.X(sample.time), mapping.Y(sample.value), start + index};
    }
    return points;
}

/// The first index after `from`, up to `end` + 1, whose column lies right of `from`'s. It looks first where the last
/// column ended, so that evenly spaced samples are read in order; only uneven ones need a search.
int NextColumn(std::span<const tagChartPoint> samples, const tagPlotMapping& mapping, int from, int end, int& stride)
{
    constexpr int LongestWalk = 32;
    const double column = mapping.X(samples[static_cast<size_t>(from)].time);
    // The test against end comes first and guards the read. Because times ascend, the answer is
    // false up to some index and true from there on, which both searches below depend on.
    const auto beyond = [&](int index) {
        return index > end || mapping.X(samples[static_cast<size_t>(index)].time) > column;
    };
    // With from at 100 and a stride of 8, index 108 is tried first. If it lies beyond the column
    // and 107 doesn't, the search ends after two looks; otherwise it moves one index at a time
    // toward the boundary.
    int next = std::min(from + std::max(stride, 1), end + 1);
    for (int walked = 0; walked < LongestWalk; ++walked) {
        if (beyond(next)) {
            if (next - 1 == from || !beyond(next - 1)) {
                stride = next - from;
                return next;
            }
            --next;
        } else {
            ++next;
        }
    }
    // Far from the guess: gallop, then halve.
    int low = from;
    int step = 1;
    // Doubles the step until it overshoots. If the column starts at index 0 and the next one at
    // 100, low goes through 1, 3, 7, 15, 31 and 63, and 127 is beyond. Going past end is harmless,
    // as beyond() answers true there without reading.
    while (!beyond(low + step)) {
        low += step;
        step *= 2;
    }
    int high = low + step;
    // low stays inside the column and high beyond it, so high is the answer once they are
    // neighbours.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (beyond(middle) ? high : low) = middle;
    }
    stride = high - from;
    return high;
}

/// The first index from `start` on whose column is at or right of x.
int FirstAtOrRightOf(std::span<const tagChartPoint> samples, const tagPlotMapping& mapping, int start, int end,
                     double x)
{
    const auto first = std::partition_point(samples.begin() + start, samples.begin() + end + 1,
                                            [&](const tagChartPoint& sample) { return mapping.X(sample.time) < x; });
    return static_cast<int>(first - samples.begin());
}

std::vector<tagRawPoint> ColumnExtremes(const COscilloAxisY& curve, const tagPlotMapping& mapping, int start, int end)
{
    const std::span<const tagChartPoint> samples = curve.GetPoints();
    // Stretches of columns, which meet at column boundaries, so that each could be walked on its own. One thread walks
    // them all: the work grows with the columns, not the samples, and a parallel loop costs more than it saves.
    constexpr int Stretches = 16;
    const double columns = mapping.plot.Width();
    std::vector<std::vector<tagRawPoint>> parts(Stretches);
    for (int part = 0; part < Stretches; ++part) {
        const double from = mapping.plot.left + std::floor(columns * part / Stretches);
        const double to = mapping.plot.left + std::floor(columns * (part + 1) / Stretches);
        // The first stretch begins at start and the last one ends at end, so samples left and
        // right of the plot are kept and lines can run out of view. The others use the same bound
        // for one's end and the next one's beginning, so no sample is missed or taken twice. In a
        // plot narrower than 16 columns some stretches are empty.
        int index = part == 0 ? start : FirstAtOrRightOf(samples, mapping, start, end, from);
        const int last = part + 1 == Stretches ? end : FirstAtOrRightOf(samples, mapping, index, end, to) - 1;
        std::vector<tagRawPoint>& points = parts[static_cast<size_t>(part)];
        int stride = 1;
        while (index <= last) {
            const int next = NextColumn(samples, mapping, index, last, stride);
            const tagChartPoint& first = samples[static_cast<size_t>(index)];
            const double x = mapping.X(first.time);
            // A column gives its first value, its extremes and its last value, so the line enters
            // and leaves it at the true heights. Values 3, 9, 1, 5 give 3, 1, 9, 5. Two samples
            // need no extremes, and one sample gives one point. The extremes carry NoSample
            // because only their values are known here.
            points.push_back({x, mapping.Y(first.value), index});
            if (next - index > 2) {
                const auto [least, greatest] = curve.GetValueRange(index, next - 1);
                points.push_back({x, mapping.Y(least), COscilloAxisY::NoSample});
                points.push_back({x, mapping.Y(greatest), COscilloAxisY::NoSample});
            }
            if (next - index > 1)
                points.push_back({x, mapping.Y(samples[static_cast<size_t>(next - 1)].value), next - 1});
            index = next;
        }
    }
    std::vector<tagRawPoint> points;
    for (const std::vector<tagRawPoint>& part : parts)
        points.insert(points.end(), part.begin(), part.end());
    return points;
}

/// The line between two points, cut at the guard; none when it passes outside.
std::optional<std::pair<QPoint, QPoint>> Clipped(const tagRawPoint& from, const tagRawPoint& to, const tagGuard& guard)
{
    tagCrossing enter{};
    tagCrossing leave{};
    // The check for NaN must come before clipping: comparisons with NaN are false, so ClipSegment
    // would accept the segment and its ends would then be cast to int.
    if (std::isnan(from.y) || std::isnan(to.y) || !ClipSegment(from, to, guard, enter, leave))
        return std::nullopt;
    const auto [x0, y0] = PointOf(from, to, enter, guard);
    const auto [x1, y1] = PointOf(from, to, leave, guard);
    return std::pair(ToPixel(x0, y0), ToPixel(x1, y1));
}

/// The points of a column share their x. The line from one column's last point to the next one's first covers the
/// first column down to halfway and the second from there, so each run reaches to that middle.
tagCurveShape ColumnRuns(const std::vector<tagRawPoint>& points, const tagPlotMapping& mapping, const tagGuard& guard)
{
    tagCurveShape shape{true, {}, {}};
    // One row beyond the plot on either side, so a column that lies wholly above or below
    // collapses to a row outside it.
    const double top = mapping.plot.top - 1.0;
    const double bottom = mapping.plot.bottom + 1.0;
    const auto inColumns = [&](double x) { return x >= mapping.plot.left && x <= mapping.plot.right; };
    const auto row = [&](double y) { return static_cast<int>(std::clamp(y, top, bottom)); };
    // The values are screen rows, which grow downward, so least is the upper end of the run. first
    // and last are the heights at which the line enters and leaves.
    struct tagColumn
    {
        double x;
        double first;
        double last;
        double least;
        double greatest;
    };
    std::optional<tagColumn> previous;
    const auto close = [&](const tagColumn& column) {
        if (inColumns(column.x))
            shape.runs.push_back({static_cast<int>(column.x), row(column.least), row(column.greatest)});
    };
    for (size_t index = 0; index < points.size();) {
        tagColumn column{points[index].x, points[index].y, points[index].y, points[index].y, points[index].y};
        // The x values are whole column positions from the same mapping, so comparing doubles for
        // equality is exact here.
        for (; index < points.size() && points[index].x == column.x; ++index) {
            column.last = points[index].y;
            column.least = std::min(column.least, points[index].y);
            column.greatest = std::max(column.greatest, points[index].y);
        }
        if (previous) {
            // Neighbouring columns meet halfway: if one ends at row 40 and the next begins at 60,
            // both runs are stretched to 50. Across a gap, or when either column is outside the
            // plot, a cut line joins them instead. The sample number 0 passed there is not read.
            if (inColumns(previous->x) && inColumns(column.x) && column.x == previous->x + 1) {
                const double middle = (previous->last + column.first) / 2;
                previous->least = std::min(previous->least, middle);
                previous->greatest = std::max(previous->greatest, middle);
                column.least = std::min(column.least, middle);
                column.greatest = std::max(column.greatest, middle);
            } else if (const auto join =
                           Clipped({previous->x, previous->last, 0}, {column.x, column.first, 0}, guard)) {
                shape.joins.push_back(*join);
            }
            // A column is written out only after its successor has had the chance to stretch it,
            // which is why the last one is closed after the loop.
            close(*previous);
        }
        previous = column;
    }
    if (previous)
        close(*previous);
    return shape;
}

} // namespace

double tagPlotMapping::X(qint64 time) const
{
    // Both times become doubles before the subtraction, which avoids an integer overflow. With
    // minTime 1000, 10 ms per pixel and left at 50, time 1255 gives 25.5, cut to 25, so x is 75.
    return std::trunc((static_cast<double>(time) - static_cast<double>(minTime)) / msPerPixel) + plot.left;
}

double tagPlotMapping::Y(double value) const
{
    // Screen rows grow downward, so larger values are subtracted from the bottom. With bottom 300,
    // minValue 0 and 2 pixels per unit, 25.3 lands on 250.
    return plot.bottom - std::trunc((value - minValue) * pixelsPerUnit);
}

tagCurveShape g_fComputeScreenPoints(COscilloAxisY& curve, const tagPlotMapping& mapping, int start, int end)
{
    const int count = end - start + 1;
    // At a width of 800 pixels, 3200 samples are still drawn one by one and 3201 are reduced to
    // columns. The lower limit of 1 keeps the threshold above 0 for a plot without width.
    const bool whole = count <= SamplesPerColumnDrawnWhole * std::max(mapping.plot.Width(), 1);
    const std::vector<tagRawPoint> points =
        whole ? EverySample(curve.GetPoints(), mapping, start, end) : ColumnExtremes(curve, mapping, start, end);

    const tagGuard guard{mapping.plot.left - Margin, mapping.plot.top - Margin, mapping.plot.right + Margin,
                         mapping.plot.bottom + Margin};
    CScreenLines lines(curve, guard);
    for (const tagRawPoint& point : points)
        lines.Add(point);
    curve.firstScreenSample = start;
    curve.screenPointCount = static_cast<int>(curve.screenPoints.size());
    // The runs are built from the uncut points, not from the screen points just stored, because
    // they do their own clipping against the plot.
    return whole ? tagCurveShape{} : ColumnRuns(points, mapping, guard);
}
