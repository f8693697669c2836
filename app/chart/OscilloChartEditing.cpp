/*
 * Changes what the plot shows: it pans and zooms the time window and the value ranges, fits them
 * to the samples, and edits time descriptions and samples. Keys, commands and animation steps end
 * in the same few methods, which write new bounds to the axes; NotifyDataChanged then announces
 * the change. Panning works from the bounds that SaveRanges stored, so that call must come before
 * a pan begins. Zooming in leaves the previous span in the axis's zoomRanges, zooming out takes it
 * back, and scaling to the data empties these stacks.
 */
#include "app/chart/ChartScales.h"
#include "app/chart/OscilloChart.h"
#include "app/services/Prompts.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();
constexpr double ZoomInFactor = 0.85;
// Used when no earlier zoom in is left to undo. It is close to 1 / 0.85 = 1.176 but not its exact
// inverse: 100 becomes 85 and then 99.45, which is why ZoomedSpan prefers the stored span.
constexpr double ZoomOutFactor = 1.17;
/// No zoom makes the time window narrower.
constexpr qint64 NarrowestWindowMs = 200;
constexpr double Headroom = ScaleHeadroom;
/// A BOOL curve of height 1 with its headroom above and below; eight of them fill the range.
constexpr double BoolBand = 1 + Headroom + Headroom;
constexpr int BoolBands = 8;
// Limits how finely StackCurvesInBands divides the plot: with six curves a band is still a quarter
// of the height, not a sixth.
constexpr int MostStackedBands = 4;

bool IsScaled(const COscilloAxisY& curve)
{
    // Hidden curves and those with fewer than two samples take no band and do not influence a
    // common range.
    return curve.visible && curve.GetDataLength() >= 2;
}

std::pair<double, double> DataRange(const COscilloAxisY& curve)
{
    // Needs at least one sample, since the last index would be -1 without any. The callers test
    // IsScaled first.
    return curve.GetValueRange(0, curve.GetDataLength() - 1);
}

/// The span a zoom gives an axis: a share of the present one zooming in; zooming out, the span that the last zoom in
/// left, or else a multiple of the present one.
template <typename Axis>
auto ZoomedSpan(Axis& axis, bool in)
{
    using Span = decltype(axis.maxBound - axis.minBound);
    // Negative when the axis runs backwards, with maxBound below minBound. The sign is kept
    // through the zoom, so the axis keeps its direction.
    const Span span = axis.maxBound - axis.minBound;
    if (in)
        return static_cast<Span>(static_cast<double>(span) * ZoomInFactor);
    if (axis.zoomRanges.empty())
        return static_cast<Span>(static_cast<double>(span) * ZoomOutFactor);
    const Span restored = axis.zoomRanges.back();
    // Zooming out uses up the stored span, so this may be called just once per axis and zoom; a
    // second call would go back a further step.
    axis.zoomRanges.pop_back();
    // The stack holds spans without their sign, so the axis's present direction is put back here.
    return axis.maxBound < axis.minBound ? -restored : restored;
}

} // namespace

// Sets the starting point of a pan. PanBy shifts these saved bounds, not the present ones, so its
// distances count from this call.
void COscilloChart::SaveRanges()
{
    COscilloAxisX& axis = Axis();
    axis.savedMinBound = axis.minBound;
    axis.savedMaxBound = axis.maxBound;
    for (const auto& curve : Curves()) {
        curve->savedMinBound = curve->minBound;
        curve->savedMaxBound = curve->maxBound;
    }
}

bool COscilloChart::PanBy(int dx, int dy, Qt::KeyboardModifiers modifiers)
{
    COscilloAxisX& axis = Axis();
    const tagRect& plot = m_scene.Plot();
    // While the plot follows the present time its window is not the user's to move, so a sideways
    // pan is skipped; the value ranges can still be panned.
    if (!m_scene.followNow && dx != 0 && axis.IsNeedRender()) {
        // Because the saved bounds are the base, dx is the whole distance since SaveRanges. Steps
        // of 10, 20 and 30 pixels end 30 pixels away, not 60.
        qint64 lo = axis.savedMinBound;
        qint64 hi = axis.savedMaxBound;
        ShiftTimeRange(dx, plot.Width(), COscilloAxisX::GetMinWorld(), COscilloAxisX::GetMaxWorld(), lo, hi);
        axis.minBound = lo;
        axis.maxBound = hi;
    }
    if (dy != 0) {
        // Either the active-curves-only mode or a held Ctrl key limits the vertical pan to the
        // active curves.
        const bool allCurves = !m_activeCurvesOnly && !(modifiers & Qt::ControlModifier);
        for (const auto& curve : Curves()) {
            if (!allCurves && !curve->active)
                continue;
            double lo = curve->savedMinBound;
            double hi = curve->savedMaxBound;
            ShiftValueRange(dy, plot.Height(), COscilloAxisY::GetMinWorld(), COscilloAxisY::GetMaxWorld(), lo, hi);
            curve->minBound = lo;
            curve->maxBound = hi;
        }
    }
    NotifyDataChanged(true);
    return true;
}

bool COscilloChart::ZoomIn(int x, int y, bool time, bool values, bool activeOnly)
{
    return Zoom(x, y, time, values, activeOnly, true);
}

bool COscilloChart::ZoomOut(int x, int y, bool time, bool values, bool activeOnly)
{
    return Zoom(x, y, time, values, activeOnly, false);
}

// The new bounds of one curve, held back until every requested axis has passed its checks. The
// span is the old one without its sign, to be stored for a later zoom out.
struct COscilloChart::tagCurveZoom
{
    COscilloAxisY* curve;
    double span;
    double lo;
    double hi;
};

// Returns whether the zoom was carried out, and leaves it to the caller to announce the change.
bool COscilloChart::Zoom(int x, int y, bool time, bool values, bool activeOnly, bool in)
{
    if (m_scene.Plot().IsEmpty() || !GetChartData())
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
        // Stored after the checks have passed, so a refused zoom in leaves no entry that a later
        // zoom out would take for a real step.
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

// Computes the new window without applying it. It refuses a zoom in below NarrowestWindowMs: a
// window of 230 ms would shrink to 195 ms, which is under 200.
bool COscilloChart::ZoomTimeWindow(int x, bool in, qint64& newMin, qint64& newMax)
{
    const tagRect& plot = m_scene.Plot();
    COscilloAxisX& axis = Axis();
    const qint64 width = ZoomedSpan(axis, in);
    if (in && std::abs(width) < NarrowestWindowMs)
        return false;
    // A window as wide as the world times the pixels of a wide plot needs more than 64 bits.
    __extension__ using Wide = __int128;
    // Keeps the time under x at the same pixel. For a window of 0 to 10000 ms on a plot 1000
    // pixels wide, zooming in 250 pixels from the left gives a width of 8500 and a start of 2500 -
    // 2125 = 375; a quarter of the new window further on is 2500 again.
    newMin = XToTime(x) - static_cast<qint64>(static_cast<Wide>(x - plot.left) * width / plot.Width());
    newMax = newMin + width;
    ClampTimeRange(std::abs(width), COscilloAxisX::GetMinWorld(), COscilloAxisX::GetMaxWorld(), newMin, newMax);
    // Compared after the clamp, so a window that already fills the permitted range reports that
    // zooming out changes nothing.
    return newMin != axis.minBound || newMax != axis.maxBound;
}

// Collects the new range of each curve concerned. One curve that cannot change refuses the zoom
// for them all, the time axis included. With no curve to zoom the list stays empty and the result
// is true, so a chart without curves can still zoom its time.
bool COscilloChart::ZoomValueRanges(int y, bool activeOnly, bool in, std::vector<tagCurveZoom>& zooms)
{
    const tagRect& plot = m_scene.Plot();
    for (const auto& curve : Curves()) {
        if (activeOnly && !curve->active)
            continue;
        const double range = curve->maxBound - curve->minBound;
        const double height = ZoomedSpan(*curve, in);
        if (in && std::abs(height) < Epsilon)
            return false;
        // Keeps the value at height y in place. With a range of 0 to 100 and y in the middle,
        // zooming in gives 50 - 0.5 * 85 = 7.5 as the lower bound and 92.5 as the upper.
        double lo = YToValue(*curve, y) - (plot.bottom - y) * height / plot.Height();
        double hi = lo + height;
        ClampValueRange(std::abs(height), COscilloAxisY::GetMinWorld(), COscilloAxisY::GetMaxWorld(), lo, hi);
        if (lo == curve->minBound && hi == curve->maxBound)
            return false;
        zooms.push_back({curve.get(), std::abs(range), lo, hi});
    }
    return true;
}

// The fixed point lies halfway between the plot's left or top edge and the far edge of the window.
// With a plot that starts at 40 in a window 840 wide, x is 440. The result is true even if nothing
// changed, so a key that led here counts as handled.
bool COscilloChart::ZoomAtCentre(bool in, bool time, bool values, bool activeOnly)
{
    const tagRect& plot = m_scene.Plot();
    const QSize client = m_scene.Client();
    const int x = plot.left + (client.width() - plot.left) / 2;
    const int y = plot.top + (client.height() - plot.top) / 2;
    if (in ? ZoomIn(x, y, time, values, activeOnly) : ZoomOut(x, y, time, values, activeOnly))
        NotifyDataChanged(true);
    return true;
}

void COscilloChart::FitTimeAxis()
{
    COscilloAxisX& axis = Axis();
    // The bounds start crossed over, at the opposite ends of the permitted range, so the first
    // time passed to widen sets both of them.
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
        // The first and last samples are enough for a curve's extent because its samples are in
        // time order, which DiscardSamples relies on as well.
        if (curve->GetDataLength() >= 2) {
            widen(curve->GetDataPtr()->time);
            widen(curve->GetReverseDataPtr()->time);
        }
    }
    // With neither a description nor a curve of two samples the window stays as it is.
    if (found) {
        axis.minBound = lo;
        axis.maxBound = hi;
    }
    axis.ClearZoomRanges();
}

namespace {

/// The index-th band of the bit curves, one above the other from the bottom.
void PutInBoolBand(COscilloAxisY& curve, int index)
{
    // Index 0 gets an upper bound just Headroom above 1, so its values 0 and 1 lie in the top
    // eighth of the plot. Each further index raises both bounds by one band, which moves the curve
    // down by an eighth.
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
            // The counter advances for bit curves alone: for a bit, a value and another bit curve,
            // the bits take bands 0 and 1 and leave no gap between them.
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
        // The first value curve starts the range and later ones widen it: 0 to 10 and then -5 to 3
        // give -5 to 10.
        common = common ? std::pair(std::min(common->first, lo), std::max(common->second, hi)) : std::pair(lo, hi);
    });
    if (!common)
        return;
    const tagValueRange range = WidenedRange(common->first, common->second);
    // This loop does not test IsScaled, so hidden value curves and those with too few samples take
    // the common range too and match the others once they are shown.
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
        // A bit curve takes the fixed range of 0 to 1 with its headroom, whatever its samples
        // hold, so one that stays at 1 is drawn at the top of its band.
        tagValueRange range{-Headroom, 1 + Headroom};
        if (curve->dataType != DataType::Bool) {
            const auto [lo, hi] = DataRange(*curve);
            range = WidenedRange(lo, hi);
        }
        const double height = range.hi - range.lo;
        // Each curve's bounds span several times its own height, shifted by its place in the
        // stack. With two curves whose widened range is 0 to 10, the first gets -10 to 10 and
        // fills the upper half, the second gets 0 to 20 and fills the lower half.
        curve->maxBound = range.hi + stacked++ * height;
        curve->minBound = curve->maxBound - bands * height;
    }
}

} // namespace

void COscilloChart::AutoScale(Scaling scaling)
{
    FitTimeAxis();
    if (Curves().empty())
        return;
    // The stored spans belong to the old ranges; a zoom out after scaling would otherwise jump
    // back to one of them.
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
    NotifyDataChanged(true);
}

bool COscilloChart::HasDescription(int index) const
{
    return GetChartData() && index >= 0 && index < static_cast<int>(Axis().timeDescriptions.size());
}

void COscilloChart::BringToFront(int index)
{
    auto& notes = Axis().timeDescriptions;
    if (HasDescription(index) && index + 1 < static_cast<int>(notes.size()))
        std::rotate(notes.begin() + index, notes.begin() + index + 1, notes.end());
    RequestRepaint(true);
}

void COscilloChart::DeleteDescription(int index)
{
    if (!HasDescription(index))
        return;
    auto& notes = Axis().timeDescriptions;
    notes.erase(notes.begin() + index);
    // Erasing moves the later descriptions down by one, so a kept index would point to a different
    // one or past the end.
    m_selectedDescription = -1;
    m_scene.hoveredMarker = -1;
    RequestRepaint(true);
    NotifyDataChanged(true);
}

void COscilloChart::AddDescriptionAtContextTime()
{
    AddTimeDescription(m_contextTime);
    // The new description is the last in the list. It stays even when the dialog is cancelled,
    // since the answer is not used here.
    EditDescription(Axis().timeDescriptions.back());
    NotifyDataChanged(true);
}

void COscilloChart::AddDescriptionOnTimeStrip(int x)
{
    const qint64 time = XToTime(x);
    // The description is added before the question is asked, so it is already in the list while
    // the user decides. Refusing takes it out again, which relies on AddTimeDescription having put
    // it last.
    AddTimeDescription(time);
    auto& notes = Axis().timeDescriptions;
    if (!m_prompts.AskOkCancel(tr("Add a time description at %1?").arg(FormatChartDateTime(time)),
                               PromptIcon::Information)) {
        notes.pop_back();
        RequestRepaint(false);
        return;
    }
    EditDescription(notes.back());
    NotifyDataChanged(true);
}

bool COscilloChart::CanDiscardSamples(bool after) const
{
    if (!GetChartData() || Curves().empty())
        return false;
    const COscilloAxisX& axis = Axis();
    const qint64 at = m_contextTime;
    // The moment of the context menu has to be inside the present time window, so samples cannot
    // be cut at a point that has since moved out of view.
    if (at < axis.minBound || at > axis.maxBound)
        return false;
    return std::ranges::any_of(Curves(), [&](const auto& curve) {
        return curve->GetDataLength() > 0 &&
               (after ? curve->GetReverseDataPtr()->time >= at : curve->GetDataPtr()->time <= at);
    });
}

void COscilloChart::DiscardSamples(bool after)
{
    const qint64 at = m_contextTime;
    const QString when = FormatChartDateTime(at);
    const QString question =
        after ? tr("Discard every sample after %1?").arg(when) : tr("Discard every sample before %1?").arg(when);
    if (!m_prompts.AskOkCancel(question, PromptIcon::Warning))
        return;
    for (const auto& curve : Curves()) {
        const std::span<const tagChartPoint> samples = curve->GetPoints();
        if (samples.empty())
            continue;
        if (after) {
            // The binary searches need samples sorted by time. A sample exactly at the chosen
            // moment survives both ways: with samples at 10, 20 and 30 and a cut at 20, discarding
            // later ones keeps 10 and 20, discarding earlier ones keeps 20 and 30.
            const auto later = std::ranges::upper_bound(samples, at, {}, &tagChartPoint::time);
            curve->ClipPoints(0, static_cast<int>(later - samples.begin()));
        } else {
            const auto first = std::ranges::lower_bound(samples, at, {}, &tagChartPoint::time);
            const int index = static_cast<int>(first - samples.begin());
            curve->ClipPoints(index, static_cast<int>(samples.size()) - index);
        }
    }
    NotifyDataChanged(true);
}

void COscilloChart::OnAnimationStep(int group)
{
    if (!GetChartData())
        return;
    switch (group) {
    case ZoomAnimation:
        // Each step zooms in once more about the same point, and is announced only if the bounds
        // really changed.
        if (ZoomIn(m_zoomCentre.x(), m_zoomCentre.y(), true, true, false))
            NotifyDataChanged(true);
        break;
    case HorizontalPan:
        // The animated value is the distance from the start of the pan, which is what PanBy
        // expects, so the steps must not be added up.
        PanBy(m_horizontalPan.GetCurrent(), 0, {});
        break;
    case VerticalPan:
        PanBy(0, m_verticalPan.GetCurrent(), {});
        break;
    default:
        break;
    }
}

void COscilloChart::StartPan(AnimationGroup group, int offset)
{
    (group == HorizontalPan ? m_horizontalPan : m_verticalPan).Reset(180, 0, offset);
    m_animator.StartGroup(group);
}

bool COscilloChart::IsChartsKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Other modifiers, such as Alt or the keypad flag, are left out, so they neither make a chord
    // nor spoil the exact comparisons for D.
    const Qt::KeyboardModifiers chord = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    // Qt numbers the arrow keys in a row as left, up, right and down, so one range test covers the
    // four.
    if (key >= Qt::Key_Left && key <= Qt::Key_Down)
        return true;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_F2:
        return chord != Qt::NoModifier;
    case Qt::Key_D:
        // Ctrl+Shift+D stays the frame's: download, run and monitor.
        return chord == Qt::ControlModifier || chord == Qt::ShiftModifier;
    default:
        return false;
    }
}

bool COscilloChart::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!GetChartData() || !IsChartsKey(key, modifiers))
        return false;
    const bool chord = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    const tagRect& plot = m_scene.Plot();
    if (key >= Qt::Key_Left && key <= Qt::Key_Down) {
        // A new key press starts from where a running pan has got to. Both pans are stopped
        // because both work from the saved bounds; one left running would apply its old distance
        // to the new base.
        SaveRanges();
        m_animator.StopGroup(HorizontalPan);
        m_animator.StopGroup(VerticalPan);
        // Ctrl or Shift takes larger steps: on a plot 960 pixels wide an arrow moves the window by
        // 30 pixels, and by 80 with the modifier.
        const int divisor = chord ? 12 : 32;
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            StartPan(HorizontalPan, key == Qt::Key_Left ? plot.Width() / divisor : -(plot.Width() / divisor));
        else
            StartPan(VerticalPan, key == Qt::Key_Up ? -(plot.Height() / divisor) : plot.Height() / divisor);
        return true;
    }
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomAtCentre(true, true, true, false);
    case Qt::Key_Minus:
        return ZoomAtCentre(false, true, true, false);
    case Qt::Key_D:
        m_scene.showDescriptions = !m_scene.showDescriptions;
        RequestRepaint(true);
        return true;
    case Qt::Key_F2:
        // Outside monitor mode the key adds nothing, but it still counts as handled.
        if (m_monitorMode) {
            AddTimeDescription(CMonitChartData::GetCurrentTickTime());
            RequestRepaint(true);
            NotifyDataChanged(true);
        }
        return true;
    default:
        return false;
    }
}

void COscilloChart::AddChartCommands()
{
    AddDescriptionCommands();
    AddScaleCommands();
    AddZoomCommands();
}

void COscilloChart::AddDescriptionCommands()
{
    using namespace ChartCommand;
    const auto selected = [this] { return HasDescription(m_selectedDescription); };
    AddCommand(
        BringDescriptionToFront, [this] { BringToFront(m_selectedDescription); }, selected);
    // The command is qualified because the member function of the same name hides it: class scope
    // is searched before names brought in by a using directive.
    AddCommand(
        ChartCommand::DeleteDescription, [this] { DeleteDescription(m_selectedDescription); }, selected);
    AddCommand(
        AddDescription, [this] { AddDescriptionAtContextTime(); },
        [this] { return GetChartData() && !HasDescription(m_selectedDescription); });
    AddCommand(
        ChartCommand::EditDescription,
        [this] {
            if (HasDescription(m_selectedDescription) &&
                EditDescription(Axis().timeDescriptions[static_cast<size_t>(m_selectedDescription)]))
                NotifyDataChanged(true);
        },
        selected);
    AddCommand(
        DiscardSamplesAfter, [this] { DiscardSamples(true); }, [this] { return CanDiscardSamples(true); });
    AddCommand(
        DiscardSamplesBefore, [this] { DiscardSamples(false); }, [this] { return CanDiscardSamples(false); });
}

void COscilloChart::AddScaleCommands()
{
    using namespace ChartCommand;
    const auto hasData = [this] { return GetChartData() != nullptr; };
    const std::pair<Command, Scaling> scalings[] = {{ScaleEachCurve, Scaling::EachCurve},
                                                    {ScaleToCommonRange, Scaling::CommonRange},
                                                    {StackCurves, Scaling::Bands}};
    for (const auto& [command, scaling] : scalings)
        AddCommand(
            command, [this, scaling] { AutoScale(scaling); }, hasData);
    AddCommand(
        CycleGrid,
        [this] {
            // Steps through 0, 1, 2 and 3 and back to 0; a value outside this range also goes to
            // 0.
            m_scene.gridMode = m_scene.gridMode >= 0 && m_scene.gridMode < 3 ? m_scene.gridMode + 1 : 0;
            RequestRepaint(true);
        },
        hasData);
    AddCommand(
        ChartCommand::ShowTimeDescriptions, [this] { ShowTimeDescriptions(!AreTimeDescriptionsShown()); }, hasData,
        [this] { return AreTimeDescriptionsShown(); });
    AddCommand(
        ChartCommand::ShowValueAxis, [this] { ShowValueAxis(!IsValueAxisShown()); }, hasData,
        [this] { return IsValueAxisShown(); });
    AddCommand(
        ActiveCurvesOnly,
        [this] {
            m_activeCurvesOnly = !m_activeCurvesOnly;
            RequestRepaint(false);
        },
        hasData, [this] { return m_activeCurvesOnly; });
}

void COscilloChart::AddZoomCommands()
{
    using namespace ChartCommand;
    struct tagZoomCommand
    {
        Command in;
        Command out;
        bool time;
        bool values;
    };
    const tagZoomCommand zooms[] = {{ChartCommand::ZoomIn, ChartCommand::ZoomOut, true, true},
                                    {ZoomInTime, ZoomOutTime, true, false},
                                    {ZoomInValues, ZoomOutValues, false, true}};
    const auto hasData = [this] { return GetChartData() != nullptr; };
    for (const tagZoomCommand& zoom : zooms) {
        for (const bool in : {true, false}) {
            AddCommand(
                in ? zoom.in : zoom.out,
                [this, zoom, in] {
                    // The active-curves-only mode narrows the zoom of the values alone. A zoom
                    // that includes the time axis treats all curves alike, so they stay in
                    // proportion to each other.
                    const bool activeOnly = !zoom.time && m_activeCurvesOnly;
                    ZoomAtCentre(in, zoom.time, zoom.values, activeOnly);
                },
                hasData);
        }
    }
    for (const bool in : {true, false}) {
        AddCommand(
            in ? ZoomInActiveCurves : ZoomOutActiveCurves,
            [this, in] {
                if (m_activeCurvesOnly)
                    ZoomAtCentre(in, false, true, true);
            },
            hasData);
    }
}
