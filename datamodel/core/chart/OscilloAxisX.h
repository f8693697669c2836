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

    bool IsNeedRender() const { return maxBound - minBound > GetPrecision(); }
    void ClearZoomRanges() { zoomRanges.clear(); }
    void ClearTimeDescriptions() { timeDescriptions.clear(); }
    /// The sampling period and the history span.
    void CopyWithoutData(const COscilloAxisX& other);

    /// The settings, the window and the descriptions.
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
