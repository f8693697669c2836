#pragma once

#include "catalogue/records/DataType.h"
#include "platform/Color.h"
#include "platform/Rect.h"

#include <deque>
#include <span>
#include <vector>

class CArchive;

struct tagChartPoint
{
    qint64 time = 0;
    double value = 0;

    bool operator==(const tagChartPoint&) const = default;
};

/// What the user can set for a curve.
struct tagCurveSettings
{
    QString name;
    QString elementName;
    DataType dataType = DataType::Bool;
    tagColor color{0x0000FF};
    bool visible = true;
    /// The visible range of values.
    double minBound = 0;
    double maxBound = 100;
    int decimals = 0;
    bool active = false;
    /// The window of the running mean.
    int averagePoints = 32;

    bool operator==(const tagCurveSettings&) const = default;
};

/// Of all samples since they were last cleared, also those that have left the history.
struct tagCurveStatistics
{
    bool valid = false;
    double minimum = 0;
    double maximum = 0;
    /// Of the last `averagePoints` samples, or of all while there are fewer.
    double mean = 0;
    qint64 sampleCount = 0;
    /// The samples of the mean, the newest last.
    std::deque<double> recent;
};

/// One curve of a chart, with its value axis.
class COscilloAxisY : public tagCurveSettings
{
public:
    static constexpr double GetMinWorld() { return -2147483648.0; }
    static constexpr double GetMaxWorld() { return 4294967295.0; }
    static constexpr int NoSample = -1;
    // The ranges that the curve dialog allows.
    static constexpr int MaxDecimals = 6;
    static constexpr int MaxAveragePoints = 256;

    double GetPrecision() const;
    bool IsNeedRender() const;

    /// Refuses a point that lies before the last one, or whose value is no finite number.
    bool AddPoint(const tagChartPoint& point);
    /// Keeps `count` points from `start` on; false, and nothing changes, when there are not so many. Dropping old
    /// points on every tick costs constant time on average.
    bool ClipPoints(int start, int count);
    /// Forgets the points, the statistics and the zoom steps.
    void EmptyLine();
    void ClearStatisticValue() { statistics = {}; }
    void ClearZoomRanges() { zoomRanges.clear(); }
    void CopyWithoutData(const tagCurveSettings& other) { static_cast<tagCurveSettings&>(*this) = other; }

    /// The least and the greatest value of the points from `first` to `last`, both included, in time proportional to
    /// the logarithm of their number rather than to it. Both must be valid indexes.
    std::pair<double, double> GetValueRange(int first, int last) const;

    /// In ascending time; valid until the points change.
    std::span<const tagChartPoint> GetPoints() const { return std::span(m_points).subspan(m_dropped); }
    int GetDataLength() const { return static_cast<int>(GetPoints().size()); }
    /// The first and the last point; null when there is none.
    const tagChartPoint* GetDataPtr() const { return GetPoints().empty() ? nullptr : &GetPoints().front(); }
    const tagChartPoint* GetReverseDataPtr() const { return GetPoints().empty() ? nullptr : &GetPoints().back(); }

    /// Brings the decimals and the window of the mean into their ranges, as settings that were read must be.
    void ClampSettings();

    /// The settings and the points. Settings that are read are brought into their ranges.
    void Serialize(CArchive& archive);

    tagCurveStatistics statistics;

    // What the chart remembers while the user drags and zooms, and where it and the curve list last drew.
    double savedMinBound = 0;
    double savedMaxBound = 0;
    std::deque<double> zoomRanges;
    /// The chart fills these as it draws and reads them for the value under the pointer. Removing points empties
    /// them, since their indexes would then name other samples.
    std::vector<QPoint> screenPoints;
    /// For each screen point, the index of its sample; NoSample where the point only shapes the line.
    std::vector<int> screenSamples;
    /// Where a new line begins in screenPoints, after a stretch far outside the plot.
    std::vector<int> screenBreaks;
    int firstScreenSample = 0;
    int screenPointCount = 0;
    tagRect cardRect;

private:
    struct tagExtremes
    {
        double minimum;
        double maximum;
    };
    /// One block for each so many points of m_points, from its start; the last, incomplete block has none. A range
    /// reads at most BlockSize - 1 entries at each of its ends on each level. Eight answers for a pixel column of a
    /// crowded chart in half the time that sixteen takes, with one entry for every seven points instead of fifteen.
    static constexpr size_t BlockSize = 8;

    void Account(double value);
    void SummarizeLastBlock();
    void SummarizeBlockEndingAt(size_t count);
    void ForgetScreenPoints();

    std::vector<tagChartPoint> m_points;
    /// So many points at the front have been clipped, but not yet erased.
    size_t m_dropped = 0;
    /// Blocks of blocks, each level BlockSize times coarser than the one before.
    std::vector<std::vector<tagExtremes>> m_levels;
};
