/*
 * Picks round label steps for the value and time axes, turns times into text, and keeps visible
 * ranges inside the world. Both tick choosers work out how many labels fit and walk a table from
 * coarse to fine; time spans above a day compute a step in whole days instead. The shift functions
 * move a range and then pass it to the clamp functions, which share one template for both number
 * types. Apart from constant tables built once, no state is kept between calls.
 */
#include "app/chart/ChartScales.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double LargestValueSpan = 2e10;
// The 64-bit type matters once days are multiplied: 25 days are 2,160,000,000 ms, more than a
// 32-bit int holds.
constexpr qint64 MsPerSecond = 1000;
constexpr qint64 MsPerMinute = 60 * MsPerSecond;
constexpr qint64 MsPerHour = 60 * MsPerMinute;
constexpr qint64 MsPerDay = 24 * MsPerHour;

// The third entry lies out of order, and so is never chosen; it stays where the charts have always had it.
constexpr qint64 TimeSteps[] = {
    604800000, 86400000, 108000000, 72000000, 54000000, 36000000, 18000000, 7200000, 3600000, 1800000, 1200000, 900000,
    600000,    300000,   120000,    60000,    30000,    20000,    15000,    10000,   5000,    2000,    1000,    500,
    250,       200,      100,       50,       25,       20,       10,       5,       2,       1};

const std::array<double, 48>& ValueSteps()
{
    // Built on the first call and shared afterwards. Sixteen exponents times three mantissas give
    // exactly the 48 entries, so the array size must change together with the exponent range.
    static const std::array<double, 48> steps = [] {
        std::array<double, 48> table{};
        size_t index = 0;
        for (int exponent = 10; exponent >= -5; --exponent) {
            const double power = std::pow(10.0, exponent);
            for (const double mantissa : {5.0, 2.0, 1.0})
                table[index++] = mantissa * power;
        }
        return table;
    }();
    return steps;
}

/// Walks from the coarsest step to the finest that still leaves room for every label.
template <typename Value, typename Steps, typename Fits>
std::optional<Value> WalkSteps(const Steps& steps, Value span, double resolution, Fits fits)
{
    // Holds the last step that fitted, and stays empty when even the first step no wider than the
    // span gives too many labels.
    std::optional<Value> chosen;
    for (const Value step : steps) {
        if (static_cast<double>(step) < resolution)
            return chosen;
        // A step wider than the span is passed over, not taken as a failure, as finer ones may
        // still fit.
        if (step > span)
            continue;
        if (!fits(step))
            return chosen;
        chosen = step;
    }
    // Reached when no step was too fine or too crowded, which includes a span smaller than the
    // finest step: a time span of 0 skips the whole table and gets 1 ms.
    return std::size(steps) > 0 ? std::optional<Value>(steps[std::size(steps) - 1]) : std::nullopt;
}

struct tagDayTime
{
    QDate date;
    int hour;
    int minute;
    int second;
    int millisecond;
};

/// The chart's times are local wall times, which are shown as they stand.
tagDayTime Split(qint64 time)
{
    // Rounds down for negative times too, so that the time of day never becomes negative. For -1
    // this gives day -1 and 86,399,999 ms, which is 23:59:59.999 on the day before the first.
    const qint64 days = time >= 0 ? time / MsPerDay : (time - MsPerDay + 1) / MsPerDay;
    const qint64 ofDay = time - days * MsPerDay;
    static const qint64 firstDay = QDate(1601, 1, 1).toJulianDay();
    return {QDate::fromJulianDay(firstDay + days), static_cast<int>(ofDay / MsPerHour),
            static_cast<int>(ofDay / MsPerMinute % 60), static_cast<int>(ofDay / MsPerSecond % 60),
            static_cast<int>(ofDay % MsPerSecond)};
}

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

QString Clock(const tagDayTime& time)
{
    return TwoDigits(time.hour) + u':' + TwoDigits(time.minute) + u':' + TwoDigits(time.second);
}

QString Milliseconds(int value)
{
    return QString::number(value).rightJustified(3, u'0');
}

} // namespace

// With 400 pixels and a spacing of 50, 8 labels fit. A range from 7 to 107 takes steps of 20,
// since 100 / 10 would be 10 labels, and the first tick is the next multiple above 7, which is 20.
std::optional<tagTicks<double>> ChooseValueTicks(int length, int spacing, double lower, double upper, double resolution)
{
    const int labels = spacing > 0 ? length / spacing : 0;
    const double span = std::abs(upper - lower);
    // The negated comparison also turns away a NaN span, for which a plain "greater than" would be
    // false.
    if (labels <= 0 || !(span <= LargestValueSpan))
        return std::nullopt;
    const std::optional<double> step =
        WalkSteps(ValueSteps(), span, resolution, [&](double candidate) { return !(span / candidate > labels); });
    if (!step)
        return std::nullopt;
    const double low = upper > lower ? lower : upper;
    return tagTicks<double>{std::ceil(low / *step) * *step, *step};
}

namespace {

/// 1, 2 or 5 days times a power of ten, the fewest that leave room for every label.
qint64 DaysStep(qint64 span, int labels)
{
    // Adding 1 puts the step above span / labels. Ten days with room for 4 labels give 2 + 1 = 3,
    // which the loop rounds up to 5 days. The caller has made sure that labels is not 0.
    const qint64 least = span / MsPerDay / labels + 1;
    for (qint64 power = 1;; power *= 10) {
        for (const qint64 mantissa : {1, 2, 5}) {
            if (mantissa * power >= least)
                return mantissa * power * MsPerDay;
        }
    }
}

QString DateText(const QDate& date)
{
    return QString::number(date.year()).rightJustified(4, u'0') + u'-' + TwoDigits(date.month()) + u'-' +
           TwoDigits(date.day());
}

} // namespace

std::optional<tagTicks<qint64>> ChooseTimeTicks(int length, int spacing, qint64 lower, qint64 upper)
{
    const int labels = spacing > 0 ? length / spacing : 0;
    const qint64 span = upper > lower ? upper - lower : lower - upper;
    if (labels <= 0)
        return std::nullopt;
    // Only spans up to one day reach the table, so its entries above a day are passed over. The
    // resolution of 1 equals the finest entry and never ends the walk early.
    const std::optional<qint64> step =
        span > MsPerDay ? DaysStep(span, labels)
                        : WalkSteps(TimeSteps, span, 1, [&](qint64 candidate) { return span / candidate <= labels; });
    if (!step)
        return std::nullopt;
    const qint64 low = upper > lower ? lower : upper;
    // Rounds to the nearest multiple, so the first tick may lie up to half a step before the
    // range: at a step of 1000, 1700 gives 2000 but 1400 gives 1000. Flooring keeps this right for
    // negative times, where integer division would round toward zero.
    const double multiple = std::floor(static_cast<double>(low + *step / 2) / static_cast<double>(*step));
    return tagTicks<qint64>{static_cast<qint64>(multiple) * *step, *step};
}

QString FormatTimeOfDay(qint64 time)
{
    const tagDayTime split = Split(time);
    const QString clock = Clock(split);
    return split.millisecond == 0 ? clock : clock + u'.' + Milliseconds(split.millisecond);
}

QString FormatTimeTick(qint64 time, qint64 step)
{
    if (step % MsPerDay != 0)
        return FormatTimeOfDay(time);
    return DateText(Split(time).date);
}

QString FormatChartDateTime(qint64 time)
{
    const tagDayTime split = Split(time);
    return DateText(split.date) + u' ' + Clock(split) + u'.' + Milliseconds(split.millisecond);
}

QString FormatTimeStep(qint64 step)
{
    // The division drops the remainder. The steps in the table are whole multiples of their unit,
    // so nothing is lost for them; 90 minutes would read "1h". There is no unit for days, so one
    // day reads "24h".
    if (step >= MsPerHour)
        return QString::number(step / MsPerHour) + u'h';
    if (step >= MsPerMinute)
        return QString::number(step / MsPerMinute) + u"min"_qs;
    if (step >= MsPerSecond)
        return QString::number(step / MsPerSecond) + u's';
    return QString::number(step) + u"ms"_qs;
}

tagValueRange WidenedRange(double lo, double hi)
{
    // A reversed range lands here as well and is treated as flat at hi. A flat 7.3 becomes -43 to
    // 57; data from 0 to 100 takes the other way and becomes -9.55 to 109.55.
    if (hi - lo < std::numeric_limits<double>::epsilon()) {
        lo = std::floor(hi) - 50;
        return {lo, lo + 100};
    }
    const double room = ScaleHeadroom * (hi - lo);
    return {lo - room, hi + room};
}

namespace {

template <typename Value>
void ClampRange(Value span, Value worldMin, Value worldMax, Value& lo, Value& hi)
{
    // In a world of 0 to 100 with a span of 50, -20..30 becomes 0..50 and the reversed 130..80
    // becomes 100..50. The inner min and max stop a span wider than the world from pushing the
    // other end out. Equal ends take the second branch.
    if (lo < hi) {
        if (lo < worldMin) {
            lo = worldMin;
            hi = std::min(worldMin + span, worldMax);
        } else if (hi > worldMax) {
            hi = worldMax;
            lo = std::max(worldMax - span, worldMin);
        }
    } else if (lo > worldMax) {
        lo = worldMax;
        hi = std::max(worldMax - span, worldMin);
    } else if (hi < worldMin) {
        hi = worldMin;
        lo = std::min(worldMin + span, worldMax);
    }
}

} // namespace

void ClampValueRange(double span, double worldMin, double worldMax, double& lo, double& hi)
{
    ClampRange(span, worldMin, worldMax, lo, hi);
}

// The world's ends must be in order, because std::clamp requires its lower bound not to exceed the
// upper one.
void ClampTimeRange(qint64 span, qint64 worldMin, qint64 worldMax, qint64& lo, qint64& hi)
{
    // Cutting the span also keeps the sums from overflowing.
    ClampRange(std::clamp<qint64>(span, 0, worldMax - worldMin), worldMin, worldMax, lo, hi);
}

void ShiftValueRange(int pixels, int axisPixels, double worldMin, double worldMax, double& lo, double& hi)
{
    if (pixels == 0 || axisPixels == 0)
        return;
    // The span is taken before the move and without sign, while the shift keeps the sign of hi -
    // lo, so a reversed range moves the other way. For 0..100 on 200 pixels, a move by 20 pixels
    // gives -10..90 before clamping.
    const double span = std::abs(hi - lo);
    const double shift = (hi - lo) * pixels / axisPixels;
    lo -= shift;
    hi -= shift;
    ClampValueRange(span, worldMin, worldMax, lo, hi);
}

void ShiftTimeRange(int pixels, int axisPixels, qint64 worldMin, qint64 worldMax, qint64& lo, qint64& hi)
{
    if (pixels == 0 || axisPixels == 0)
        return;
    const qint64 span = hi > lo ? hi - lo : lo - hi;
    // Multiplying as double avoids an integer overflow for long windows. The cast drops fractions
    // of a millisecond: one pixel of a 100 ms window on 400 pixels moves nothing.
    const auto shift = static_cast<qint64>(static_cast<double>(hi - lo) * pixels / axisPixels);
    lo -= shift;
    hi -= shift;
    ClampTimeRange(span, worldMin, worldMax, lo, hi);
}
