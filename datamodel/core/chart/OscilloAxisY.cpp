#include "datamodel/core/chart/OscilloAxisY.h"

#include "datamodel/core/files/FileData.h"

#include <cmath>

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
    if (!std::isfinite(point.value) || (last && point.time < last->time))
        return false;
    m_points.push_back(point);
    Account(m_points.back().value);
    return true;
}

bool COscilloAxisY::ClipPoints(int start, int count)
{
    if (start < 0 || count < 0 || count > GetDataLength() - start)
        return false;
    m_dropped += start;
    m_points.resize(m_dropped + count);
    if (m_dropped >= static_cast<size_t>(count))
        m_points.erase(m_points.begin(), m_points.begin() + std::exchange(m_dropped, 0));
    screenPointCount = 0;
    return true;
}

void COscilloAxisY::EmptyLine()
{
    ClipPoints(0, 0);
    ClearStatisticValue();
    ClearZoomRanges();
}

void COscilloAxisY::Serialize(CArchive& archive)
{
    archive.Transfer(name, elementName, color.value, minBound, maxBound, decimals, averagePoints);
    archive.TransferAs<quint8>(visible, active);
    TransferEnum(archive, dataType, DataType::Real);

    std::vector<tagChartPoint> points(GetPoints().begin(), GetPoints().end());
    archive.TransferList(points, [&archive](tagChartPoint& point) { archive.Transfer(point.time, point.value); });
    if (archive.IsStoring())
        return;
    EmptyLine();
    if (!std::ranges::all_of(points, [this](const tagChartPoint& point) { return AddPoint(point); }))
        archive.Fail();
}

void COscilloAxisY::Account(double value)
{
    if (!statistics.valid)
        statistics = {true, value, value, value, 0};
    statistics.minimum = std::min(statistics.minimum, value);
    statistics.maximum = std::max(statistics.maximum, value);
    const qint64 window = std::min<qint64>(++statistics.sampleCount, std::max(averagePoints, 1));
    statistics.mean += (value - statistics.mean) / static_cast<double>(window);
}
