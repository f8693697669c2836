#pragma once

#include "platform/Rect.h"

#include <QString>

#include <deque>
#include <vector>

class CArchive;

/// A note pinned to a moment of the chart.
struct tagTimeDescription
{
    qint64 time = 0;
    QString description;
    /// Where the chart last drew them.
    tagRect markerRect;
    tagRect labelRect;
};

/// A chart's time axis. All times are milliseconds on CMonitChartData::GetCurrentTickTime's clock.
class COscilloAxisX
{
public:
    static constexpr qint64 DefaultWindow = 30'000;

    static constexpr qint64 GetMinWorld() { return 0; }
    static constexpr qint64 GetMaxWorld() { return 922'337'203'685'477; }
    static constexpr qint64 GetPrecision() { return 1; }

    // The ranges that the time axis dialog allows.
    static constexpr quint32 MinTick = 15;
    static constexpr quint32 MaxTick = 60'000;
    static constexpr qint64 MinSpan = 1000;
    /// The whole seconds of the world.
    static constexpr qint64 MaxSpan = 922'337'203'685'000;

    bool IsNeedRender() const { return maxBound - minBound > GetPrecision(); }
    void ClearZoomRanges() { zoomRanges.clear(); }
    void ClearTimeDescriptions() { timeDescriptions.clear(); }
    /// The sampling period and the history span.
    void CopyWithoutData(const COscilloAxisX& other);

    /// Brings the sampling period and the history span into their ranges, and the window into the world with its
    /// start first, as settings that were read must be.
    void ClampSettings();

    /// The settings, the window and the descriptions. Settings that are read are brought into their ranges.
    void Serialize(CArchive& archive);

    /// The sampling period.
    quint32 tick = 100;
    /// How much history is kept.
    qint64 pointCount = 1'200'000;
    /// The visible window.
    qint64 minBound = 0;
    qint64 maxBound = DefaultWindow;
    std::vector<tagTimeDescription> timeDescriptions;

    // What the chart remembers while the user drags and zooms.
    qint64 savedMinBound = 0;
    qint64 savedMaxBound = 0;
    std::deque<qint64> zoomRanges;
};

static_assert(COscilloAxisX::MaxSpan == COscilloAxisX::GetMaxWorld() / 1000 * 1000);
