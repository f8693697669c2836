/*
 * Computes new bounds for the time axis and the curves and writes them into the chart data. A zoom
 * first works out the requested axes and only then stores the results; zooming in pushes the old
 * spans onto zoomRanges, from which zooming out takes them back. A pan starts from the bounds that
 * SaveRanges stored, so that call has to come first. Automatic scaling fits the time axis, drops
 * the zoom steps and then gives curves bounds that place their data in the plot or in a band of
 * it.
 */
#include "app/chart/OscilloRanges.h"

#include "app/chart/ChartScales.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();
// The two factors are not exact inverses: 1000 ms become 850 and then 994. The spans kept in
// zoomRanges are what brings back the exact width.
constexpr double ZoomInFactor = 0.85;
constexpr double ZoomOutFactor = 1.17;
/// No zoom makes the time window narrower.
constexpr qint64 NarrowestWindowMs = 200;
constexpr double Headroom = ScaleHeadroom;
/// A BOOL curve of height 1 with its headroom above and below; eight of them fill the range.
constexpr double BoolBand = 1 + Headroom + Headroom;
constexpr int BoolBands = 8;
constexpr int MostStackedBands = 4;

bool IsScaled(const COscilloAxisY& curve)
{
    // Hidden curves and those with fewer than two samples take no band and do not affect a common
    // range.
    return curve.visible && curve.GetDataLength() >= 2;
}

std::pair<double, double> DataRange(const COscilloAxisY& curve)
{
    return curve.GetValueRange(0, curve.GetDataLength() - 1);
}

/// The span a zoom gives an axis: a share of the present one zooming in; zooming out, the span that the last zoom in
/// left, or else a multiple of the present one.
template <typename Axis>
auto ZoomedSpan(Axis& axis, bool in)
{
    using Span = decltype(axis.maxBound - axis.minBound);
    const Span span = axis.maxBound - axis.minBound;
    if (in)
        return static_cast<Span>(static_cast<double>(span) * ZoomInFactor);
    if (axis.zoomRanges.empty())
        return static_cast<Span>(static_cast<double>(span) * ZoomOutFactor);
    const Span restored = axis.zoomRanges.back();
    axis.zoomRanges.pop_back();
    // Steps are stored without a sign, so an inverted axis gets its direction back here.
    return axis.maxBound < axis.minBound ? -restored : restored;
}

/// The index-th band of the bit curves, one above the other from the bottom.
void PutInBoolBand(COscilloAxisY& curve, int index)
{
    // A higher range puts the same data lower on the plot. Index 0 has its upper bound at 1 +
    // Headroom, so its values 0 and 1 lie in the top band; each further index raises both bounds
    // by one BoolBand and so sits one band lower.
    curve.maxBound = index * BoolBand + (1 + Headroom);
    curve.minBound = curve.maxBound - BoolBands * BoolBand;
}

/// Puts each scaled bit curve in its band, one above the other, and hands each scaled value curve with the range of its
/// data to `take`.
void BandBitCurves(const CMonitChartData::Curves& curves,
                   const std::function<void(COscilloAxisY& curve, double lo, double hi)>& take)
{
    int boolCurves = 0;
    for (const auto& curve : curves) {
        if (!IsScaled(*curve))
            continue;
        if (curve->dataType == DataType::Bool) {
            PutInBoolBand(*curve, boolCurves++);
            continue;
        }
        const auto [lo, hi] = DataRange(*curve);
        take(*curve, lo, hi);
    }
}

void ScaleCurvesEach(const CMonitChartData::Curves& curves)
{
    BandBitCurves(curves, [](COscilloAxisY& curve, double lo, double hi) {
        const tagValueRange range = WidenedRange(lo, hi);
        curve.minBound = range.lo;
        curve.maxBound = range.hi;
    });
}

/// Every value curve takes the range of all of them together; the bit curves still take a band each.
void ScaleCurvesTogether(const CMonitChartData::Curves& curves)
{
    std::optional<std::pair<double, double>> common;
    BandBitCurves(curves, [&common](COscilloAxisY&, double lo, double hi) {
        common = common ? std::pair(std::min(common->first, lo), std::max(common->second, hi)) : std::pair(lo, hi);
    });
    // Without a scaled value curve there is no range to share, and the value curves keep their
    // bounds.
    if (!common)
        return;
    const tagValueRange range = WidenedRange(common->first, common->second);
    // Value curves that are hidden or too short to count in the common range take it too.
    for (const auto& curve : curves) {
        if (curve->dataType != DataType::Bool) {
            curve->minBound = range.lo;
            curve->maxBound = range.hi;
        }
    }
}

void StackCurvesInBands(const CMonitChartData::Curves& curves)
{
    const int bands = std::min(static_cast<int>(curves.size()), MostStackedBands);
    int stacked = 0;
    for (const auto& curve : curves) {
        if (!IsScaled(*curve))
            continue;
        tagValueRange range{-Headroom, 1 + Headroom};
        if (curve->dataType != DataType::Bool) {
            const auto [lo, hi] = DataRange(*curve);
            range = WidenedRange(lo, hi);
        }
        const double height = range.hi - range.lo;
        // With two value curves whose widened range is 0 to 10, the first gets -10 to 10 and fills
        // the upper half, the second gets 0 to 20 and fills the lower half.
        curve->maxBound = range.hi + stacked++ * height;
        curve->minBound = curve->maxBound - bands * height;
    }
}

} // namespace

void COscilloRanges::SaveRanges()
{
    COscilloAxisX& axis = Axis();
    axis.savedMinBound = axis.minBound;
    axis.savedMaxBound = axis.maxBound;
    for (const auto& curve : Curves()) {
        curve->savedMinBound = curve->minBound;
        curve->savedMaxBound = curve->maxBound;
    }
}

void COscilloRanges::PanBy(int dx, int dy, bool activeOnly)
{
    COscilloAxisX& axis = Axis();
    const tagRect& plot = m_scene.Plot();
    // While the chart follows now, a full paint sets the time window itself and would undo the
    // shift.
    if (!m_scene.followNow && dx != 0 && axis.IsNeedRender()) {
        // dx and dy count from the moment of SaveRanges: each call shifts the saved bounds afresh,
        // so rounding does not build up over a drag.
        qint64 lo = axis.savedMinBound;
        qint64 hi = axis.savedMaxBound;
        ShiftTimeRange(dx, plot.Width(), COscilloAxisX::GetMinWorld(), COscilloAxisX::GetMaxWorld(), lo, hi);
        axis.minBound = lo;
        axis.maxBound = hi;
    }
    if (dy != 0) {
        for (const auto& curve : Curves()) {
            if (activeOnly && !curve->active)
                continue;
            double lo = curve->savedMinBound;
            double hi = curve->savedMaxBound;
            ShiftValueRange(dy, plot.Height(), COscilloAxisY::GetMinWorld(), COscilloAxisY::GetMaxWorld(), lo, hi);
            curve->minBound = lo;
            curve->maxBound = hi;
        }
    }
}

bool COscilloRanges::ZoomIn(int x, int y, bool time, bool values, bool activeOnly)
{
    return Zoom(x, y, time, values, activeOnly, true);
}

bool COscilloRanges::ZoomOut(int x, int y, bool time, bool values, bool activeOnly)
{
    return Zoom(x, y, time, values, activeOnly, false);
}

// The bounds worked out for one curve but not yet applied; span is its width before the zoom, kept
// for zoomRanges.
struct COscilloRanges::tagCurveZoom
{
    COscilloAxisY* curve;
    double span;
    double lo;
    double hi;
};

QPoint COscilloRanges::Centre() const
{
    const tagRect& plot = m_scene.Plot();
    const QSize client = m_scene.Client();
    return {plot.left + (client.width() - plot.left) / 2, plot.top + (client.height() - plot.top) / 2};
}

bool COscilloRanges::Zoom(int x, int y, bool time, bool values, bool activeOnly, bool in)
{
    if (m_scene.Plot().IsEmpty() || !m_scene.GetChartData())
        return false;
    COscilloAxisX& axis = Axis();
    const qint64 span = axis.maxBound - axis.minBound;
    qint64 newMin = axis.minBound;
    qint64 newMax = axis.maxBound;
    if (time && !ZoomTimeWindow(x, in, newMin, newMax))
        return false;
    std::vector<tagCurveZoom> curves;
    if (values && !ZoomValueRanges(y, activeOnly, in, curves))
        return false;

    // All requested axes change together, or none does.
    if (time) {
        axis.minBound = newMin;
        axis.maxBound = newMax;
        if (in)
            axis.zoomRanges.push_back(std::abs(span));
    }
    for (const tagCurveZoom& zoom : curves) {
        zoom.curve->minBound = zoom.lo;
        zoom.curve->maxBound = zoom.hi;
        if (in)
            zoom.curve->zoomRanges.push_back(zoom.span);
    }
    return true;
}

bool COscilloRanges::ZoomTimeWindow(int x, bool in, qint64& newMin, qint64& newMax)
{
    const tagRect& plot = m_scene.Plot();
    COscilloAxisX& axis = Axis();
    const qint64 width = ZoomedSpan(axis, in);
    if (in && std::abs(width) < NarrowestWindowMs)
        return false;
    // A window as wide as the world times the pixels of a wide plot needs more than 64 bits.
    __extension__ using Wide = __int128;
    // Keeps the time under x in place. With a window 0 to 1000, a plot 100 pixels wide and x 50
    // pixels in, the width becomes 850 and the start 500 - 50 * 850 / 100 = 75, so the window is
    // 75 to 925 with 500 still in the middle.
    newMin = m_scene.XToTime(x) - static_cast<qint64>(static_cast<Wide>(x - plot.left) * width / plot.Width());
    newMax = newMin + width;
    ClampTimeRange(std::abs(width), COscilloAxisX::GetMinWorld(), COscilloAxisX::GetMaxWorld(), newMin, newMax);
    return newMin != axis.minBound || newMax != axis.maxBound;
}

bool COscilloRanges::ZoomValueRanges(int y, bool activeOnly, bool in, std::vector<tagCurveZoom>& zooms)
{
    const tagRect& plot = m_scene.Plot();
    for (const auto& curve : Curves()) {
        if (activeOnly && !curve->active)
            continue;
        const double range = curve->maxBound - curve->minBound;
        const double height = ZoomedSpan(*curve, in);
        if (in && std::abs(height) < Epsilon)
            return false;
        // Measured up from the bottom: with bounds 0 to 100, a plot 200 high and y 50 above its
        // bottom, the value 25 stays put; height 85 gives lo = 25 - 21.25 = 3.75 and hi = 88.75.
        double lo = m_scene.YToValue(*curve, y) - (plot.bottom - y) * height / plot.Height();
        double hi = lo + height;
        ClampValueRange(std::abs(height), COscilloAxisY::GetMinWorld(), COscilloAxisY::GetMaxWorld(), lo, hi);
        // One curve whose bounds would stay the same refuses the whole zoom, time included.
        if (lo == curve->minBound && hi == curve->maxBound)
            return false;
        zooms.push_back({curve.get(), std::abs(range), lo, hi});
    }
    return true;
}

void COscilloRanges::FitTimeAxis()
{
    COscilloAxisX& axis = Axis();
    // Starting from the opposite ends of the world makes the first widen set both bounds.
    qint64 lo = COscilloAxisX::GetMaxWorld();
    qint64 hi = COscilloAxisX::GetMinWorld();
    bool found = false;
    const auto widen = [&](qint64 time) {
        lo = std::min(lo, time);
        hi = std::max(hi, time);
        found = true;
    };
    for (const tagTimeDescription& note : axis.timeDescriptions)
        widen(note.time);
    for (const auto& curve : Curves()) {
        // Samples are in time order, so the first and the last give the curve's extent.
        if (curve->GetDataLength() >= 2) {
            widen(curve->GetDataPtr()->time);
            widen(curve->GetReverseDataPtr()->time);
        }
    }
    if (found) {
        axis.minBound = lo;
        axis.maxBound = hi;
    }
    axis.ClearZoomRanges();
}

bool COscilloRanges::AutoScale(Scaling scaling)
{
    // Comes before the test for curves, so notes alone can set the time window even though the
    // result is then false.
    FitTimeAxis();
    if (Curves().empty())
        return false;
    for (const auto& curve : Curves())
        curve->ClearZoomRanges();
    switch (scaling) {
    case Scaling::EachCurve:
        ScaleCurvesEach(Curves());
        break;
    case Scaling::CommonRange:
        ScaleCurvesTogether(Curves());
        break;
    case Scaling::Bands:
        StackCurvesInBands(Curves());
        break;
    }
    return true;
}
