#pragma once

#include <QCoreApplication>
#include <QString>

#include <vector>

class CMonitChartData;

/// A chart exchanged as a `.qmc` file: UTF-8 XML with the time axis, its descriptions and the chosen curves with their
/// points. Values are stored rounded to each curve's decimals.
class CMonitChartFile
{
    Q_DECLARE_TR_FUNCTIONS(CMonitChartFile)

public:
    static constexpr quint32 Version = 100;

    /// The document of the time axis and of the curves at `curves` (indexes into the chart's list, in list order).
    static QByteArray Write(const CMonitChartData& chart, const std::vector<int>& curves);
    /// Replaces the file whole, or leaves the old one; `error` says why not.
    static bool Save(const QString& path, const CMonitChartData& chart, const std::vector<int>& curves,
                     QString* error = nullptr);

    /// Fills the time axis of `chart` and appends the file's curves. False when the file cannot be read, is no chart,
    /// or has a curve whose times go back; `error` then says why. A curve stops at the first time that goes back, and
    /// every value out of the range that the chart can take is brought into it.
    static bool Read(QByteArrayView bytes, CMonitChartData& chart, QString* error = nullptr);
    static bool Load(const QString& path, CMonitChartData& chart, QString* error = nullptr);
};
