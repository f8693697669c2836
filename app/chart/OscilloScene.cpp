/*
 * Draws the chart in two stages and answers what lies where on it. On a full update Paint resets
 * the cached geometry, lays out the strips and the plot and discards the layer. Axes, grid,
 * markers and curves go into a layer that later frames reuse; crosshair, info box, labels and
 * read-out are drawn over it each time. Drawing leaves state behind for the queries: note
 * rectangles for the hit tests, screen points for ReadOutAt, step texts for the info box.
 * Conversions between pixels and axis units need chart data and a plot that has been laid out.
 */
#include "app/chart/OscilloScene.h"

#include "app/chart/ChartScales.h"
#include "app/chart/CurveGeometry.h"
#include "app/framework/render/Cairo.h"
#include "datamodel/core/TextFunctions.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>
#include <limits>

namespace {

constexpr tagColor Black{0x000000};
constexpr tagColor White{0xFFFFFF};
constexpr tagColor StripBackground{0xF8F8F8};
constexpr tagColor GridColor{0xDCDCDC};
/// Translucent red: markers, description lines and the crosshair.
constexpr tagColor MarkColor{0x807878FF};
constexpr tagColor MarkFrame{0x0000FF};
constexpr tagColor InfoBackground{0x80DCDCDC};
constexpr tagColor FrameRateColor{0x0000FF};
constexpr tagColor AccentColor{0xD1B499};
constexpr double Epsilon = std::numeric_limits<double>::epsilon();

/// The widest time label, which sets the strip's height and the spacing of its labels.
const QString WidestTime = QStringLiteral("23:59:59.999");
/// The room below the tip of the arrow pointer.
constexpr int CursorHeight = 20;
/// A time label begins this far right of its tick.
constexpr int TimeLabelIndent = 3;
/// No axis has more ticks than this; a stranger range draws none beyond.
constexpr int MostTicks = 10'000;

int Truncated(double value)
{
    // A double that is NaN or outside int's range has no defined conversion. The limit is half of
    // that range, so adding small offsets to a result does not overflow either.
    constexpr double Limit = 1 << 30;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -Limit, Limit));
}

/// The last of the descriptions whose rectangle holds the point, which is drawn on top; -1 for none.
int LastHolding(const std::vector<tagTimeDescription>& notes, tagRect tagTimeDescription::*rect, QPoint point)
{
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
        if (((*note).*rect).Contains(point))
            return static_cast<int>(notes.rend() - note) - 1;
    }
    return -1;
}

tagColor SystemColor(QPalette::ColorRole role)
{
    return tagColor::FromQColor(QGuiApplication::palette().color(role));
}

} // namespace

double COscilloScene::MsPerPixel() const
{
    const COscilloAxisX& axis = m_data->GetAxisX();
    // Each bound becomes a double before the subtraction, since the difference of two far-apart
    // qint64 values could overflow.
    return (static_cast<double>(axis.maxBound) - static_cast<double>(axis.minBound)) / m_plot.Width();
}

int COscilloScene::TimeToX(qint64 time) const
{
    // Cut to whole pixels from the plot's left edge: with a window from 1000, 10 ms per pixel and
    // the plot at 48, the time 1255 gives 25.5, then 25, then x 73. XToTime(73) gives 1250, so a
    // round trip loses up to a pixel's worth of time.
    const double x = (static_cast<double>(time) - static_cast<double>(m_data->GetAxisX().minBound)) / MsPerPixel();
    return Truncated(std::trunc(x) + m_plot.left);
}

qint64 COscilloScene::XToTime(int x) const
{
    const double time = static_cast<double>(m_data->GetAxisX().minBound) + MsPerPixel() * (x - m_plot.left);
    // Just below the largest qint64, about 9.22e18, so the cast is defined. NaN arises, for one,
    // when a plot of no width makes MsPerPixel infinite and x lies on its left edge.
    constexpr double Limit = 9e18;
    return std::isnan(time) ? m_data->GetAxisX().minBound : static_cast<qint64>(std::clamp(time, -Limit, Limit));
}

double COscilloScene::YToValue(const COscilloAxisY& curve, int y) const
{
    return (m_plot.bottom - y) / (m_plot.Height() / (curve.maxBound - curve.minBound)) + curve.minBound;
}

// Answers from the rectangles that DrawMarkers left when the static layer was last drawn;
// HitTestLabel does the same with those of the latest DrawLabels. A note that was not drawn has an
// empty rectangle.
int COscilloScene::HitTestMarker(QPoint point) const
{
    return LastHolding(m_data->GetAxisX().timeDescriptions, &tagTimeDescription::markerRect, point);
}

int COscilloScene::HitTestLabel(QPoint point) const
{
    return LastHolding(m_data->GetAxisX().timeDescriptions, &tagTimeDescription::labelRect, point);
}

void COscilloScene::MoveWindowToEndAt(qint64 now)
{
    COscilloAxisX& axis = m_data->GetAxisX();
    const qint64 width = axis.maxBound - axis.minBound;
    axis.maxBound = now;
    axis.minBound = now - width;
}

void COscilloScene::Paint(CCairo& cairo, QSize client, bool fullUpdate, const tagPointerState& pointer,
                          double paintStartMs)
{
    if (client.isEmpty() || !m_data)
        return;
    // The owner asks for a full repaint after it removes a curve; should a frame come first, the layout must not
    // hold on to it.
    const auto& curves = m_data->GetCurves();
    if (m_activeCurve &&
        std::ranges::none_of(curves, [this](const auto& curve) { return curve.get() == m_activeCurve; }))
        fullUpdate = true;
    if (fullUpdate) {
        // The axes set these again only when they have ticks to draw; without clearing, the info
        // box would go on showing an old step.
        m_timeStepText.clear();
        m_valueStepText.clear();
        if (followNow)
            MoveWindowToEndAt(CMonitChartData::GetCurrentTickTime());
        // Forgets the old screen points, so that ReadOutAt skips curves that this pass does not
        // draw.
        for (const auto& curve : m_data->GetCurves()) {
            curve->firstScreenSample = 0;
            curve->screenPointCount = 0;
        }
        Layout(cairo, client);
        // Has to go with a new layout, or the old picture would show under an overlay placed by
        // the new plot.
        cairo.InvalidateLayer();
    }
    if (m_plot.IsEmpty()) {
        cairo.Clear(White);
        return;
    }
    if (!cairo.IsLayerValid() || !cairo.DrawLayer()) {
        if (!cairo.BeginLayer())
            return;
        DrawStatic(cairo);
        if (!cairo.EndLayer() || !cairo.DrawLayer())
            return;
    }
    DrawOverlay(cairo, pointer, paintStartMs);
}

// Finds the strip's width by measuring the value labels before they are drawn. It needs a non-null
// m_activeCurve and m_axisFont selected. The height is a parameter because m_valueStrip is not
// arranged yet; Layout passes the height that the strip is going to have, so DrawValueAxis chooses
// the same ticks.
int COscilloScene::ValueStripWidth(CCairo& cairo, int height) const
{
    const COscilloAxisY& curve = *m_activeCurve;
    const QString upper = FormatFixed(curve.maxBound, curve.decimals);
    const QString lower = FormatFixed(curve.minBound, curve.decimals);
    const int digitHeight = cairo.MeasureText(QString(std::max(upper.size(), lower.size()), u'8')).height();
    int widest = 0;
    if (const auto ticks = ChooseValueTicks(height, std::max(digitHeight + 8, 36), curve.minBound, curve.maxBound,
                                            curve.GetPrecision())) {
        const double end = std::max(curve.maxBound, curve.minBound) + ticks->step;
        for (int k = -1; k < MostTicks && ticks->first + k * ticks->step < end; ++k) {
            const QString label = FormatLooksBestNumber(curve.decimals, ticks->first + k * ticks->step);
            widest = std::max(widest, cairo.MeasureText(label).width());
        }
    }
    // Goes up to the next multiple of 8, so a small change in label width often leaves the plot
    // where it is: a label 30 wide needs 44 and gets 48; without labels the least width, 36,
    // becomes 40.
    return (std::max(widest + 14, 36) + 8) / 8 * 8;
}

void COscilloScene::Layout(CCairo& cairo, QSize client)
{
    // A plain pointer to the first active curve, or null. The chart data owns the curve, and the
    // pointer is good only while the curve exists, so Paint compares it with the present curves
    // before drawing.
    m_activeCurve = nullptr;
    for (const auto& curve : m_data->GetCurves()) {
        if (curve->active) {
            m_activeCurve = curve.get();
            break;
        }
    }
    cairo.SelectFont(m_axisFont);
    const int strip = m_data->GetAxisX().IsNeedRender() ? std::max(cairo.MeasureText(WidestTime).height() + 8, 18) : 0;
    const bool valueAxis = showValueAxis && m_activeCurve && m_activeCurve->IsNeedRender();
    const int values = valueAxis ? ValueStripWidth(cairo, client.height() - strip + 1) : 0;
    Arrange(client, strip, values);
}

void COscilloScene::Arrange(QSize client, int timeStripHeight, int valueStripWidth)
{
    m_client = client;
    const int strip = timeStripHeight;
    const int values = valueStripWidth;
    // Right and bottom are exclusive, and the strips share a pixel row and column in the corner.
    // With a client of 848 by 624, a time strip 24 high and a value strip 48 wide, the time strip
    // starts at x 47, the value strip at y 23, and the plot spans x 48 to 848 and y 24 to 623.
    m_timeStrip = {values - 1, 0, client.width(), strip};
    m_valueStrip = {0, strip - 1, values, client.height()};
    // A value at the bottom of its range lies on the plot's bottom edge, which must be a row of the window.
    m_plot = {values, strip, client.width(), client.height() - 1};
}

tagRect COscilloScene::PlotWithBottomRow() const
{
    // minBound maps to the row m_plot.bottom, which the plot's own rectangle excludes. Background
    // and clipping need that row, or a curve at the bottom of its range would be cut off.
    return {m_plot.left, m_plot.top, m_plot.right, m_plot.bottom + 1};
}

void COscilloScene::DrawStatic(CCairo& cairo)
{
    cairo.ResetMapping();
    cairo.FillRectARGB(PlotWithBottomRow(), White);
    // The axes draw the grid lines, so they go before the curves; the separators come last and
    // stay whole over the strips' backgrounds and ticks.
    DrawValueAxis(cairo);
    DrawTimeAxis(cairo);
    DrawCurves(cairo);
    DrawSeparators(cairo);
}

void COscilloScene::DrawValueAxis(CCairo& cairo)
{
    if (m_valueStrip.IsEmpty())
        return;
    cairo.ResetMapping();
    cairo.SelectFont(m_axisFont);
    cairo.SetTextColor(Black);
    cairo.SetPenWidth(1);
    cairo.SetPenStyle(PenStyle::Solid);
    cairo.FillRectARGB({m_valueStrip.left, 0, m_valueStrip.right, m_valueStrip.bottom}, StripBackground);
    if (!showValueAxis || !m_activeCurve || !m_activeCurve->IsNeedRender())
        return;
    const COscilloAxisY& curve = *m_activeCurve;
    const int digitHeight = cairo.MeasureText(QString(8, u'8')).height();
    const QString upper = FormatFixed(curve.maxBound, curve.decimals);
    const QString lower = FormatFixed(curve.minBound, curve.decimals);
    const int labelHeight = cairo.MeasureText(QString(std::max(upper.size(), lower.size()), u'8')).height();
    const auto ticks = ChooseValueTicks(m_valueStrip.Height(), std::max(labelHeight + 8, 36), curve.minBound,
                                        curve.maxBound, curve.GetPrecision());
    if (!ticks)
        return;

    const double perUnit = m_plot.Height() / std::abs(curve.maxBound - curve.minBound);
    const double spacing = ticks->step * perUnit;
    const double firstRow = m_plot.bottom - std::trunc((ticks->first - curve.minBound) * perUnit);
    // Runs from one step before the first tick to one step past the plot's height, so that minor
    // ticks fill both ends: with a height of 599 and a spacing of 60, k goes from -1 to 10.
    // MostTicks ends the loop when the spacing is tiny.
    for (int k = -1; k < MostTicks && firstRow - k * spacing > firstRow - m_plot.Height() - spacing; ++k) {
        const double row = firstRow - k * spacing;
        for (int minor = 0; minor < 10; ++minor) {
            const int y = Truncated(row - minor * spacing / 10);
            const int length = minor == 0 ? m_valueStrip.Width() : minor == 5 ? 8 : 4;
            cairo.SetPenColor(Black);
            cairo.Line(m_plot.left - length, y, m_plot.left, y);
        }
        const double value = ticks->first + k * ticks->step;
        const int y = Truncated(row);
        if (gridMode & GridLines) {
            cairo.SetPenColor(GridColor);
            cairo.Line(m_plot.left, y, m_plot.right, y);
            // Two more rows make the line at zero three pixels thick.
            if (value == 0) {
                cairo.Line(m_plot.left, y - 1, m_plot.right, y - 1);
                cairo.Line(m_plot.left, y + 1, m_plot.right, y + 1);
            }
        }
        tagRect label{0, y + 3, m_plot.left - 11, y + 3 + digitHeight};
        cairo.DrawText(FormatLooksBestNumber(curve.decimals, value), label, TextFlag::SingleLine | TextFlag::Right);
    }
    m_valueStepText = FormatLooksBestNumber(curve.decimals, std::abs(ticks->step));
}

void COscilloScene::DrawTimeAxis(CCairo& cairo)
{
    if (m_timeStrip.IsEmpty())
        return;
    cairo.ResetMapping();
    // Begins at x 0 and not at the strip's left edge, so that it also covers the corner above the
    // value strip.
    cairo.FillRectARGB({0, m_timeStrip.top, m_timeStrip.right, m_timeStrip.bottom}, StripBackground);
    const COscilloAxisX& axis = m_data->GetAxisX();
    if (!axis.IsNeedRender())
        return;
    cairo.SelectFont(m_axisFont);
    cairo.SetTextColor(Black);
    cairo.SetPenWidth(1);
    cairo.SetPenStyle(PenStyle::Solid);
    const auto ticks = ChooseTimeTicks(m_timeStrip.Width(), std::max(cairo.MeasureText(WidestTime).width() + 8, 50),
                                       axis.minBound, axis.maxBound);
    if (!ticks)
        return;

    const double msPerPixel = MsPerPixel();
    const double spacing = static_cast<double>(ticks->step) / msPerPixel;
    const double offset = std::trunc(static_cast<double>(ticks->first - axis.minBound) / msPerPixel);
    // Collected here and written after the loop, so that no later tick is drawn across a label.
    std::vector<std::pair<int, qint64>> labels;
    for (int k = -1; k < MostTicks && k * spacing < m_timeStrip.Width() + spacing; ++k) {
        const double x = m_timeStrip.left + offset + k * spacing;
        for (int minor = 0; minor < 10; ++minor) {
            const int tickX = Truncated(x + minor * spacing / 10);
            const int length = minor == 0 ? m_timeStrip.Height() : minor == 5 ? 8 : 4;
            cairo.SetPenColor(Black);
            cairo.Line(tickX, m_timeStrip.bottom, tickX, m_timeStrip.bottom - length);
        }
        const int majorX = Truncated(x);
        if (gridMode & GridLines && majorX > m_timeStrip.left + 10 && majorX < m_timeStrip.right - 10) {
            cairo.SetPenColor(GridColor);
            cairo.Line(majorX, m_plot.top + 1, majorX, m_plot.bottom);
        }
        const qint64 time = ticks->first + k * ticks->step;
        if (time >= COscilloAxisX::GetMinWorld() && time <= COscilloAxisX::GetMaxWorld())
            labels.emplace_back(majorX, time);
    }
    // A cut label reads as another time: one that does not fit the strip whole is left out, as the grid lines near
    // its ends are.
    for (const auto& [x, time] : labels) {
        const QString text = FormatTimeTick(time, ticks->step);
        const int left = x + TimeLabelIndent;
        if (left >= m_timeStrip.left && left + cairo.MeasureText(text).width() <= m_timeStrip.right)
            cairo.TextOut(text, left, m_timeStrip.top);
    }
    DrawMarkers(cairo);
    m_timeStepText = FormatTimeStep(ticks->step);
}

void COscilloScene::DrawMarkers(CCairo& cairo)
{
    COscilloAxisX& axis = m_data->GetAxisX();
    // The time at x 0 and not at the plot's edge: the strip's background reaches over the value
    // strip, so a marker a little left of the plot is still drawn.
    const qint64 leftEdge = XToTime(0);
    const int last = static_cast<int>(axis.timeDescriptions.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        tagTimeDescription& note = axis.timeDescriptions[static_cast<size_t>(index)];
        // Cleared before the test, so that a note that has left the view keeps no rectangle at its
        // old place.
        note.markerRect = {};
        if (note.time < leftEdge || note.time > axis.maxBound)
            continue;
        const int x = TimeToX(note.time);
        const tagRect marker{x - 3, 0, x + 4, m_timeStrip.Height() - 1};
        cairo.FillRectARGB(marker, MarkColor);
        cairo.DrawDottedFrame(marker, MarkFrame, false);
        // The last note has its line in any grid mode; the others need GridAllDescriptions. A note
        // left of the plot gets a marker but no line, which would cross the value strip.
        if (axis.minBound <= note.time && (gridMode & GridAllDescriptions || index == last)) {
            cairo.SetPenColor(MarkColor);
            cairo.Line(x, m_plot.top - 1, x, m_plot.bottom);
        }
        note.markerRect = marker.Inflated(1, 0);
    }
}

void COscilloScene::DrawCurves(CCairo& cairo)
{
    const COscilloAxisX& axis = m_data->GetAxisX();
    if (m_data->GetCurves().empty() || m_plot.Width() <= 0 ||
        static_cast<double>(axis.maxBound - axis.minBound) < Epsilon)
        return;
    cairo.ResetMapping();
    cairo.PushClipRect(PlotWithBottomRow());
    // The active curve is left for last, so that it lies over the others.
    for (const auto& curve : m_data->GetCurves()) {
        if (curve.get() != m_activeCurve)
            DrawCurve(cairo, *curve, false);
    }
    if (m_activeCurve)
        DrawCurve(cairo, *m_activeCurve, true);
    cairo.PushClipRect(std::nullopt);
}

namespace {

/// The first and last samples to draw: those in the window, with one more on each side so that the line reaches the
/// edges. Nothing when no sample lies at or after the window's start.
std::optional<std::pair<int, int>> SamplesToDraw(std::span<const tagChartPoint> samples, const COscilloAxisX& axis)
{
    const auto byTime = [](const tagChartPoint& point, qint64 time) { return point.time < time; };
    // Both searches need the samples in time order. With samples at 0, 10, 20, 30, 40 and a window
    // 15 to 25, first is index 2 and beyond is index 3, so the pair is 1 and 3, both included.
    // When all samples lie after the window both indexes are 0, and so is the pair.
    const auto first = std::lower_bound(samples.begin(), samples.end(), axis.minBound, byTime);
    if (first == samples.end())
        return std::nullopt;
    const auto beyond = std::upper_bound(samples.begin(), samples.end(), axis.maxBound,
                                         [](qint64 time, const tagChartPoint& point) { return time < point.time; });
    const int start = std::max(static_cast<int>(first - samples.begin()) - 1, 0);
    const int end =
        beyond == samples.end() ? static_cast<int>(samples.size()) - 1 : static_cast<int>(beyond - samples.begin());
    return std::pair(start, end);
}

// A run for each column is far quicker than lines up and down it, and covers the same pixels. They go to the renderer
// at once.
void DrawColumnRuns(CCairo& cairo, const tagCurveShape& shape, tagColor color, int width)
{
    std::vector<tagRect> runs;
    runs.reserve(shape.runs.size());
    // A run's bottom is its last row, while a rectangle's bottom is exclusive.
    for (const tagColumnRun& run : shape.runs)
        runs.push_back({run.x, run.top, run.x + width, run.bottom + 1});
    cairo.FillRects(runs, color);
    std::vector<QPoint> joins;
    joins.reserve(shape.joins.size() * 2);
    for (const auto& [from, to] : shape.joins)
        joins.insert(joins.end(), {from, to});
    cairo.Lines(joins);
}

void DrawScreenLines(CCairo& cairo, const COscilloAxisY& curve)
{
    const std::span<const QPoint> points(curve.screenPoints);
    for (size_t line = 0; line < curve.screenBreaks.size(); ++line) {
        const size_t from = static_cast<size_t>(curve.screenBreaks[line]);
        const size_t to =
            line + 1 < curve.screenBreaks.size() ? static_cast<size_t>(curve.screenBreaks[line + 1]) : points.size();
        cairo.Polyline(points.subspan(from, to - from));
    }
}

/// A dot on each sample, the larger the more room a tick has; none where ticks lie close.
void DrawSampleMarks(CCairo& cairo, const COscilloAxisY& curve, qint64 pixelsPerTick)
{
    const int markerSize = pixelsPerTick >= 18 ? 4 : pixelsPerTick >= 12 ? 3 : pixelsPerTick >= 8 ? 2 : 0;
    if (markerSize == 0)
        return;
    std::vector<QPoint> samplePoints;
    for (size_t index = 0; index < curve.screenPoints.size(); ++index) {
        // screenPoints and screenSamples run in step; a point marked NoSample belongs to no sample
        // and gets no dot.
        if (curve.screenSamples[index] != COscilloAxisY::NoSample)
            samplePoints.push_back(curve.screenPoints[index]);
    }
    cairo.SetPointSize(markerSize);
    cairo.DrawPoints(samplePoints);
}

} // namespace

void COscilloScene::DrawCurve(CCairo& cairo, COscilloAxisY& curve, bool active)
{
    const std::span<const tagChartPoint> samples = curve.GetPoints();
    if (!curve.IsNeedRender() || samples.empty())
        return;
    const COscilloAxisX& axis = m_data->GetAxisX();
    const std::optional<std::pair<int, int>> drawn = SamplesToDraw(samples, axis);
    if (!drawn)
        return;
    const auto [start, end] = *drawn;
    const tagPlotMapping mapping{m_plot, axis.minBound, MsPerPixel(), curve.minBound,
                                 m_plot.Height() / (curve.maxBound - curve.minBound)};
    const tagCurveShape shape = g_fComputeScreenPoints(curve, mapping, start, end);
    // A single sample makes no line. The return stands after the computing of the screen points
    // because ReadOutAt reads them as well.
    if (end == start)
        return;

    const int width = active ? 2 : 1;
    cairo.SetPenColor(curve.color);
    cairo.SetPenWidth(width);
    cairo.SetPenStyle(PenStyle::Solid);
    if (shape.crowded) {
        DrawColumnRuns(cairo, shape, curve.color, width);
        return;
    }
    DrawScreenLines(cairo, curve);
    // Pixels per sampling period: 800 pixels, a tick of 100 and a window 0 to 9999 give 80000 /
    // 10000 = 8, the least that gets dots, of size 2. The cast makes the product a 64-bit one.
    DrawSampleMarks(cairo, curve,
                    static_cast<qint64>(m_plot.Width()) * axis.tick / (axis.maxBound - axis.minBound + 1));
}

void COscilloScene::DrawSeparators(CCairo& cairo)
{
    cairo.ResetMapping();
    cairo.SetPenColor(Black);
    cairo.SetPenWidth(1);
    cairo.SetPenStyle(PenStyle::Solid);
    if (!m_timeStrip.IsEmpty())
        cairo.Line(0, m_timeStrip.bottom - 1, m_timeStrip.right, m_timeStrip.bottom - 1);
    if (!m_valueStrip.IsEmpty())
        cairo.Line(m_valueStrip.right - 1, m_timeStrip.bottom, m_valueStrip.right - 1, m_valueStrip.bottom);
}

void COscilloScene::DrawOverlay(CCairo& cairo, const tagPointerState& pointer, double paintStartMs)
{
    cairo.ResetMapping();
    if (pointer.position && !pointer.dragMoved) {
        // Over a strip the pointer lies outside the plot, and the crosshair stays at the nearest
        // edge. std::clamp needs a lower limit no higher than the upper one, which holds because
        // Paint returns early on an empty plot.
        const int x = std::clamp(pointer.position->x(), m_plot.left, m_plot.right - 1);
        const int y = std::clamp(pointer.position->y(), m_plot.top, m_plot.bottom - 1);
        cairo.SetPenColor(MarkColor);
        cairo.SetPenWidth(1);
        cairo.SetPenStyle(PenStyle::Solid);
        cairo.Line(m_plot.left + 1, y, m_plot.right, y);
        cairo.Line(x, m_plot.top + 1, x, m_plot.bottom);
    }
    DrawInfoBox(cairo, pointer, paintStartMs);
    DrawLabels(cairo, pointer);
    DrawReadOut(cairo, pointer);
}

QString COscilloScene::BuildInfoText() const
{
    QString text = tr("Sampling period") + u": "_qs + QString::number(m_data->GetAxisX().tick) + u"ms\n"_qs;
    if (!m_timeStepText.isEmpty())
        text += tr("Time grid") + u": "_qs + m_timeStepText + u'\n';
    if (!m_valueStepText.isEmpty())
        text += tr("Value grid") + u": "_qs + m_valueStepText + u'\n';
    // The first line ends in a newline whatever the grids are, so there is one to take off even
    // when both step texts are empty.
    text.chop(1);
    return text;
}

void COscilloScene::DrawInfoBox(CCairo& cairo, const tagPointerState& pointer, double paintStartMs)
{
    cairo.SelectFont(m_overlayFont);
    cairo.SetTextColor(Black);
    const QString text = BuildInfoText().replace(u'\n', u", "_qs);
    const QSize size = cairo.MeasureText(text);
    // The lowest 80 pixels of the plot, as wide as the box needs. While the pointer is in there
    // the box moves to the top, so that it does not hide what the pointer is at.
    const tagRect corner{m_plot.left, m_plot.bottom - 80, m_plot.left + size.width() + 16, m_plot.bottom};
    const bool hovered = pointer.position && corner.Contains(*pointer.position);
    tagRect box = hovered ? tagRect{m_plot.left + 8, m_plot.top + 5, m_plot.left + size.width() + 16,
                                    m_plot.top + size.height() + 10}
                          : tagRect{m_plot.left + 8, m_plot.bottom - size.height() - 10,
                                    m_plot.left + size.width() + 16, m_plot.bottom - 5};
    cairo.FillRectARGB(box, InfoBackground);
    cairo.DrawText(text, box, TextFlag::SingleLine | TextFlag::VCenter);

    // Measures from the start of the paint to this point, so labels and read-out are not in it.
    // The floor of 0.5 ms avoids a division by zero and caps the rate at 2000. A paint of 25 ms
    // gives 40, which is shown; one of 10 ms gives 100, which is not.
    const double elapsed = std::max(g_fGetPerformanceTimeMs() - paintStartMs, 0.5);
    const int framesPerSecond = static_cast<int>(1000 / elapsed);
    if (framesPerSecond < 60) {
        cairo.SetTextColor(FrameRateColor);
        tagRect corner{m_plot.left + 8, m_plot.top + 5, m_plot.right - 8, m_plot.bottom - 5};
        cairo.DrawText(u"FPS: "_qs + QString::number(framesPerSecond), corner,
                       TextFlag::SingleLine | TextFlag::Bottom | TextFlag::Right);
        cairo.SetTextColor(Black);
    }
}

void COscilloScene::DrawLabels(CCairo& cairo, const tagPointerState& pointer)
{
    COscilloAxisX& axis = m_data->GetAxisX();
    cairo.SelectFont(m_overlayFont);
    cairo.SetTextColor(Black);
    const qint64 leftEdge = XToTime(0);
    const int last = static_cast<int>(axis.timeDescriptions.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        tagTimeDescription& note = axis.timeDescriptions[static_cast<size_t>(index)];
        note.labelRect = {};
        const bool inView = note.time >= leftEdge && note.time <= axis.maxBound;
        // A hovered marker shows its label even with descriptions switched off; hoveredMarker is
        // -1 when there is none, which matches no index.
        const bool hovered = index == hoveredMarker && !pointer.dragMoved && markerLabel;
        if (!(showDescriptions && inView) && !hovered)
            continue;
        const QString text = u'[' + FormatTimeOfDay(note.time) + u"]\r\n"_qs + note.description;
        const QSize size = cairo.MeasureText(text);
        const int x = TimeToX(note.time);
        // With descriptions on, the last box hangs 4 pixels lower, so the top edge of a box that
        // it covers can still be seen.
        const int drop = index == last && showDescriptions ? 9 : 5;
        // The 16 columns and 10 rows beyond the text are the margins that DrawLabelBox takes off
        // again. DrawReadOut adds the same, so a change to one needs the others.
        const tagRect box{x + 4, m_plot.top + drop, x + size.width() + 20, m_plot.top + drop + size.height() + 10};
        DrawLabelBox(cairo, box, text, index == last);
        note.labelRect = box;
    }
}

void COscilloScene::DrawLabelBox(CCairo& cairo, const tagRect& box, const QString& text, bool accent)
{
    cairo.FillRectARGB(box, SystemColor(QPalette::ToolTipBase));
    cairo.DrawDottedFrame({box.left, box.top, box.right - 1, box.bottom - 1}, SystemColor(QPalette::Mid), false);
    if (accent)
        cairo.FillRectARGB({box.left, box.top, box.left + 4, box.bottom}, AccentColor);
    tagRect inside = box.Inflated(-8, -5);
    cairo.SetTextColor(SystemColor(QPalette::ToolTipText));
    cairo.DrawText(text, inside, TextFlag::VCenter);
    cairo.SetTextColor(Black);
}

void COscilloScene::DrawReadOut(CCairo& cairo, const tagPointerState& pointer)
{
    if (readOut.isEmpty() || pointer.dragMoved || markerLabel || !pointer.position)
        return;
    cairo.SelectFont(m_overlayFont);
    const QPoint at = *pointer.position;
    const QSize size = cairo.MeasureText(readOut);
    // Below the pointer's arrow if the text fits there, else above it. With a client 400 high,
    // text 30 high and the pointer at 380, the sum 430 exceeds 396, so y is 341, bottom is 376 and
    // the box ends 4 pixels above the pointer.
    const int y = at.y() + size.height() + CursorHeight > m_client.height() - 4
                      ? at.y() - std::max(CursorHeight, size.height()) - 9
                      : at.y() + CursorHeight;
    const int right = std::min(at.x() + size.width() + 8, m_client.width() - 8);
    const int bottom = std::min(y + size.height() + 5, m_client.height() - 5);
    DrawLabelBox(cairo, {right - size.width() - 16, bottom - size.height() - 10, right, bottom}, readOut, false);
}

QString COscilloScene::ReadOutAt(QPoint point) const
{
    QString text;
    int best = std::numeric_limits<int>::max();
    const auto& curves = m_data->GetCurves();
    // Runs from the last curve to the first. Only a smaller distance replaces the best, so the
    // later curve wins a tie.
    for (auto curve = curves.rbegin(); curve != curves.rend(); ++curve) {
        const COscilloAxisY& line = **curve;
        if (!line.IsNeedRender() || line.GetDataLength() == 0 || line.screenPointCount == 0)
            continue;
        const auto points = std::span(line.screenPoints).first(static_cast<size_t>(line.screenPointCount));
        // The first point right of the pointer and the one before it are the two candidates, which
        // takes the points to be in order of x.
        const auto right = std::ranges::find_if(points, [&](QPoint screen) { return screen.x() > point.x(); });
        const size_t after = static_cast<size_t>(right - points.begin());
        // With after at 0, after - 1 wraps round to the largest size_t, and the bounds test below
        // rejects it.
        for (const size_t candidate : {after, after - 1}) {
            if (candidate >= points.size() || line.screenSamples[candidate] == COscilloAxisY::NoSample)
                continue;
            const QPoint offset = points[candidate] - point;
            const int distance =
                static_cast<int>(std::sqrt(double(offset.x()) * offset.x() + double(offset.y()) * offset.y()));
            // The distance is cut to whole pixels, so a sample nearer than 5 counts: an offset of
            // 3, 3 is 4.24 and passes, one of 3, 4 is 5 and does not.
            if (distance > 4 || distance >= best)
                continue;
            // The nearest sample wins, whichever curve it belongs to.
            best = distance;
            const tagChartPoint& sample = line.GetPoints()[static_cast<size_t>(line.screenSamples[candidate])];
            const auto number = [&](double value) { return FormatLooksBestNumber(line.decimals, value); };
            const tagCurveStatistics& statistics = line.statistics;
            text = line.elementName + u": "_qs + line.name + u"\r\nCUR: "_qs + number(sample.value) + u", "_qs +
                   FormatTimeOfDay(sample.time) + u"\r\nMIN: "_qs +
                   (statistics.valid ? number(statistics.minimum) : u"?"_qs) + u", MAX: "_qs +
                   (statistics.valid ? number(statistics.maximum) : u"?"_qs) + u", AVG: "_qs +
                   (statistics.valid ? number(statistics.mean) : u"?"_qs);
        }
    }
    return text;
}
