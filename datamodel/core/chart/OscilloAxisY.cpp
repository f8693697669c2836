/*
 * Keeps a curve's samples in ascending time, together with a pyramid of block extremes that
 * answers range queries without visiting each sample. AddPoint extends both and feeds the running
 * statistics, while ClipPoints trims the history by moving a front offset and erases the dropped
 * points only now and then. Blocks are counted from the physical start of m_points, dropped points
 * included, so whatever moves that start must rebuild the levels. Loading goes through EmptyLine
 * and AddPoint, which rebuilds pyramid and statistics instead of storing them.
 */
#include "datamodel/core/chart/OscilloAxisY.h"

#include "datamodel/core/files/FileData.h"

#include <algorithm>
#include <cmath>
#include <numeric>

double COscilloAxisY::GetPrecision() const
{
    return std::pow(10.0, -static_cast<double>(decimals));
}

bool COscilloAxisY::IsNeedRender() const
{
    return visible && maxBound - minBound > std::numeric_limits<double>::epsilon();
}

bool COscilloAxisY::AddPoint(const tagChartPoint& point)
{
    const tagChartPoint* const last = GetReverseDataPtr();
    // Equal times are accepted. The comparison is with the last point still held, so an emptied
    // curve takes any time.
    if (!std::isfinite(point.value) || (last && point.time < last->time))
        return false;
    m_points.push_back(point);
    Account(m_points.back().value);
    SummarizeLastBlock();
    return true;
}

void COscilloAxisY::SummarizeLastBlock()
{
    // The size includes the dropped points, which keeps blocks aligned: they close at sizes 8, 16,
    // 24 and so on.
    if (m_points.size() % BlockSize == 0)
        SummarizeBlockEndingAt(m_points.size());
}

// Needs a count that is a multiple of BlockSize, and calls in ascending order, because each call
// appends its block to the levels.
void COscilloAxisY::SummarizeBlockEndingAt(size_t count)
{
    tagExtremes block{m_points[count - BlockSize].value, m_points[count - BlockSize].value};
    for (size_t index = count - BlockSize; index < count; ++index) {
        block.minimum = std::min(block.minimum, m_points[index].value);
        block.maximum = std::max(block.maximum, m_points[index].value);
    }
    for (size_t level = 0;; ++level) {
        if (m_levels.size() == level)
            m_levels.emplace_back();
        std::vector<tagExtremes>& blocks = m_levels[level];
        blocks.push_back(block);
        count = blocks.size();
        // Climbs only when this level has itself just completed a block. The 64th point gives
        // level 0 its eighth entry, and those eight are merged into the first entry of level 1.
        if (count % BlockSize != 0)
            return;
        block = blocks[count - BlockSize];
        for (size_t index = count - BlockSize; index < count; ++index) {
            block.minimum = std::min(block.minimum, blocks[index].minimum);
            block.maximum = std::max(block.maximum, blocks[index].maximum);
        }
    }
}

std::pair<double, double> COscilloAxisY::GetValueRange(int first, int last) const
{
    // Indexes become physical positions, the ones blocks are aligned to, with high one past the
    // end. With nothing dropped, 3 to 20 reads points 3 to 7 and 16 to 20 singly, then block 1 for
    // points 8 to 15.
    size_t low = m_dropped + static_cast<size_t>(first);
    size_t high = m_dropped + static_cast<size_t>(last) + 1;
    double minimum = m_points[low].value;
    double maximum = minimum;
    const auto take = [&](double least, double greatest) {
        minimum = std::min(minimum, least);
        maximum = std::max(maximum, greatest);
    };
    // The ragged ends of each level, then the aligned middle one level up.
    for (; low < high && low % BlockSize != 0; ++low)
        take(m_points[low].value, m_points[low].value);
    for (; high > low && high % BlockSize != 0; --high)
        take(m_points[high - 1].value, m_points[high - 1].value);
    for (size_t level = 0; low < high && level < m_levels.size(); ++level) {
        const std::vector<tagExtremes>& blocks = m_levels[level];
        low /= BlockSize;
        high /= BlockSize;
        const bool top = level + 1 == m_levels.size();
        // Nothing coarser lies above the top level, so its middle is read entry by entry. That
        // stays short, since an eighth entry would have opened another level.
        for (; low < high && (top || low % BlockSize != 0); ++low)
            take(blocks[low].minimum, blocks[low].maximum);
        for (; high > low && high % BlockSize != 0; --high)
            take(blocks[high - 1].minimum, blocks[high - 1].maximum);
    }
    return {minimum, maximum};
}

bool COscilloAxisY::ClipPoints(int start, int count)
{
    const int before = GetDataLength();
    // Written as a subtraction so that a large start and count cannot overflow when added.
    if (start < 0 || count < 0 || count > before - start)
        return false;
    m_dropped += start;
    m_points.resize(m_dropped + count);
    // Blocks reaching past the new end go as well, or the next completed block would land at the
    // wrong index. Cut to 20 points, level 0 keeps 2 entries and level 1 none.
    for (size_t level = 0, blockPoints = BlockSize; level < m_levels.size(); ++level, blockPoints *= BlockSize)
        m_levels[level].resize(m_points.size() / blockPoints);
    // Erasing waits until at least as many points are dropped as are kept, so the cost of moving
    // the kept ones is spread over the drops: with 1000 kept, it happens once per 1000 dropped.
    if (m_dropped >= static_cast<size_t>(count)) {
        m_points.erase(m_points.begin(), m_points.begin() + std::exchange(m_dropped, 0));
        // The blocks start at the front of m_points, which has moved.
        m_levels.clear();
        for (size_t end = BlockSize; end <= m_points.size(); end += BlockSize)
            SummarizeBlockEndingAt(end);
    }
    // An unchanged count implies a start of 0, so no sample has moved and the drawn indexes still
    // hold.
    if (count < before)
        ForgetScreenPoints();
    return true;
}

void COscilloAxisY::ForgetScreenPoints()
{
    firstScreenSample = 0;
    screenPointCount = 0;
    screenBreaks.clear();
}

void COscilloAxisY::EmptyLine()
{
    // Cannot be refused, and with nothing kept it also erases the dropped points.
    ClipPoints(0, 0);
    ClearStatisticValue();
    ClearZoomRanges();
}

void COscilloAxisY::ClampSettings()
{
    decimals = std::clamp(decimals, 0, MaxDecimals);
    averagePoints = std::clamp(averagePoints, 1, MaxAveragePoints);
}

void COscilloAxisY::Serialize(CArchive& archive)
{
    archive.Transfer(name, elementName, color.value, minBound, maxBound, decimals, averagePoints);
    // Clamped before the points arrive, because Account sizes the mean by averagePoints.
    if (archive.IsLoading())
        ClampSettings();
    archive.TransferAs<quint8>(visible, active);
    TransferEnum(archive, dataType, DataType::Real);

    std::vector<tagChartPoint> points(GetPoints().begin(), GetPoints().end());
    archive.TransferList(points, [&archive](tagChartPoint& point) { archive.Transfer(point.time, point.value); });
    if (archive.IsStoring())
        return;
    EmptyLine();
    // Loaded points pass the same checks as live ones. The first refused point ends the loop and
    // fails the archive; those before it stay in the curve.
    if (!std::ranges::all_of(points, [this](const tagChartPoint& point) { return AddPoint(point); }))
        archive.Fail();
}

void COscilloAxisY::Account(double value)
{
    // The first sample seeds the extremes, so the default 0 never passes for a measured value.
    if (!statistics.valid)
        statistics = {true, value, value, value, 0, {}};
    statistics.minimum = std::min(statistics.minimum, value);
    statistics.maximum = std::max(statistics.maximum, value);
    ++statistics.sampleCount;
    std::deque<double>& recent = statistics.recent;
    recent.push_back(value);
    // A loop, since averagePoints may have been lowered: going from 32 to 8 drops 25 samples at
    // once. The floor of 1 keeps the newest sample, so the mean never divides by zero.
    while (std::ssize(recent) > std::max(averagePoints, 1))
        recent.pop_front();
    // Summed afresh, so that no rounding piles up over a long recording.
    statistics.mean = std::accumulate(recent.begin(), recent.end(), 0.0) / static_cast<double>(recent.size());
}
