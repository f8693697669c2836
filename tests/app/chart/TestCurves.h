#pragma once

#include "datamodel/core/chart/MonitChartData.h"

#include <QDate>
#include <QSize>

constexpr qint64 Day = 86'400'000;
/// Noon of 2024-03-01, in the chart's milliseconds.
inline const qint64 Noon = (QDate(2024, 3, 1).toJulianDay() - QDate(1601, 1, 1).toJulianDay()) * Day + Day / 2;

/// A curve without samples, with its range set.
inline COscilloAxisY& AddTestCurve(CMonitChartData& data, double minBound, double maxBound, DataType type)
{
    COscilloAxisY& curve = data.AddCurve();
    curve.dataType = type;
    curve.minBound = minBound;
    curve.maxBound = maxBound;
    return curve;
}

/// Chart data of ten seconds from noon without curves, and the layout that a window of 1000 by 500 pixels gives it: a
/// plot exactly 1000 pixels wide below a time strip, without a value strip.
struct CTenSecondChart
{
    static constexpr QSize Client{1000, 500};
    static constexpr int TimeStrip = 24;

    CTenSecondChart()
    {
        data.Clear();
        Axis().minBound = Noon;
        Axis().maxBound = Noon + 10'000;
    }

    COscilloAxisX& Axis() { return data.GetAxisX(); }
    qint64 Width() { return Axis().maxBound - Axis().minBound; }
    COscilloAxisY& AddCurve(double minBound, double maxBound, DataType type = DataType::Int)
    {
        return AddTestCurve(data, minBound, maxBound, type);
    }

    CMonitChartData data;
};
