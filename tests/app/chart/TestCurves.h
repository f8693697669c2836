#pragma once

#include "datamodel/core/chart/MonitChartData.h"

#include <QDate>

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
