#pragma once

#include <QString>

#include <optional>

/// Where the labels of an axis go: at `first` and every `step` from there.
template <typename Value>
struct tagTicks
{
    Value first;
    Value step;
};

/// The finest round step that leaves `spacing` pixels between labels on an axis `length` pixels long, from 5e10 down
/// to 1e-5 and no finer than the resolution. Nothing when not one label fits, or the span is above 2e10.
std::optional<tagTicks<double>> ChooseValueTicks(int length, int spacing, double lower, double upper,
                                                 double resolution);

/// The same for times in milliseconds, from a week down to 1 ms, with the first tick nearest to the lower end. A span
/// of more than a day takes a round number of days, so that the axis has labels however far apart its ends lie.
std::optional<tagTicks<qint64>> ChooseTimeTicks(int length, int spacing, qint64 lower, qint64 upper);

/// The label of a time tick: the date for a step of whole days, else the time of day.
QString FormatTimeTick(qint64 time, qint64 step);

/// "13:05:09", with ".005" behind it unless the time lies on a whole second.
QString FormatTimeOfDay(qint64 time);

/// "2024-03-01 13:05:09.005".
QString FormatChartDateTime(qint64 time);

/// "2s", "5min", "1h", or "250ms".
QString FormatTimeStep(qint64 step);

/// Automatic scaling leaves this share of the data's span free above and below it.
inline constexpr double ScaleHeadroom = 0.0955;

struct tagValueRange
{
    double lo;
    double hi;
};

/// The range that automatic scaling gives data from lo to hi: with headroom, and a band of 100 around a flat curve.
tagValueRange WidenedRange(double lo, double hi);

/// Into the world, keeping the span where it fits, whichever way round the range runs.
void ClampValueRange(double span, double worldMin, double worldMax, double& lo, double& hi);
/// The same for a time window; a span above the world's is cut to it.
void ClampTimeRange(qint64 span, qint64 worldMin, qint64 worldMax, qint64& lo, qint64& hi);
/// Moves the range by `pixels` of an axis `axisPixels` long, then brings it back into the world.
void ShiftValueRange(int pixels, int axisPixels, double worldMin, double worldMax, double& lo, double& hi);
void ShiftTimeRange(int pixels, int axisPixels, qint64 worldMin, qint64 worldMax, qint64& lo, qint64& hi);
