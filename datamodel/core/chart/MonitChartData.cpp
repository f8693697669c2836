/*
 * Sets up a new monitor chart with a clock curve, supplies the chart's time and transfers the
 * chart to or from an archive. The time axis and the curves sit together in one content structure,
 * so they are transferred as a unit.
 */
#include "datamodel/core/chart/MonitChartData.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDateTime>

CMonitChartData::CMonitChartData()
{
    m_content.axis.maxBound = GetCurrentTickTime();
    m_content.axis.minBound = m_content.axis.maxBound - COscilloAxisX::DefaultWindow;
    // Named in the language of the one who made the chart; a stored chart keeps the name that it was saved with.
    AddCurve().CopyWithoutData({.name = QCoreApplication::translate("CMonitChartData", "1s Tick"),
                                .elementName = "SM12",
                                .minBound = -5,
                                .maxBound = 5});
}

qint64 CMonitChartData::GetCurrentTickTime()
{
    using std::chrono::milliseconds;
    const milliseconds monotonic = std::chrono::duration_cast<milliseconds>(MonotonicNow());
    // Set once, as local time minus the monotonic clock. If the first call sees 500 on the
    // monotonic clock, a call at 1700 returns the first result plus 1200, even when daylight
    // saving changed in between.
    static const milliseconds origin = [monotonic] {
        const QDateTime now = QDateTime::currentDateTime();
        return milliseconds(TicksAtUnixEpoch + now.toMSecsSinceEpoch()) + std::chrono::seconds(now.offsetFromUtc()) -
               monotonic;
    }();
    return (origin + monotonic).count();
}

void CMonitChartData::Serialize(CArchive& archive)
{
    CProFileData::Serialize(archive);
    TransferMark(archive, "CHT1");
    TransferWhole(archive, m_content, [&archive](tagContent& content) {
        content.axis.Serialize(archive);
        archive.TransferList(content.curves, [&archive](std::unique_ptr<COscilloAxisY>& curve) {
            // A list entry without an object needs one before it can be serialized.
            if (!curve)
                curve = std::make_unique<COscilloAxisY>();
            curve->Serialize(archive);
        });
    });
}
