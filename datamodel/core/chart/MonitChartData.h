#pragma once

#include "datamodel/core/chart/OscilloAxisX.h"
#include "datamodel/core/chart/OscilloAxisY.h"
#include "datamodel/core/files/ProFileData.h"

/// A monitor chart of the project. A new one shows the last half minute of the PLC's one-second clock.
class CMonitChartData : public CProFileData
{
public:
    using Curves = std::vector<std::unique_ptr<COscilloAxisY>>;

    /// The most curves that a chart shows.
    static constexpr int MaxCurves = 8;
    /// From the start of 1601, where the chart's clock begins, to the start of 1970.
    static constexpr qint64 TicksAtUnixEpoch = 11'644'473'600'000;

    CMonitChartData();

    /// Milliseconds of local time as of the first call; from then on the clock runs evenly, whatever the wall clock
    /// does.
    static qint64 GetCurrentTickTime();

    void Serialize(CArchive& archive) override;

    COscilloAxisX& GetAxisX() { return m_content.axis; }
    const COscilloAxisX& GetAxisX() const { return m_content.axis; }
    Curves& GetCurves() { return m_content.curves; }
    const Curves& GetCurves() const { return m_content.curves; }

    COscilloAxisY& AddCurve() { return *m_content.curves.emplace_back(std::make_unique<COscilloAxisY>()); }
    /// Deletes every curve.
    void Clear() { m_content.curves.clear(); }

private:
    struct tagContent
    {
        COscilloAxisX axis;
        Curves curves;
    };

    tagContent m_content;
};
