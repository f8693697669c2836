/*
 * Copies, repairs and serializes the settings of a chart's time axis; on loading, the numbers are
 * clamped before the descriptions are read.
 */
#include "datamodel/core/chart/OscilloAxisX.h"

#include "platform/Archive.h"

#include <algorithm>
#include <utility>

void COscilloAxisX::CopyWithoutData(const COscilloAxisX& other)
{
    tick = other.tick;
    pointCount = other.pointCount;
}

void COscilloAxisX::ClampSettings()
{
    tick = std::clamp(tick, MinTick, MaxTick);
    pointCount = std::clamp(pointCount, MinSpan, MaxSpan);
    minBound = std::clamp(minBound, GetMinWorld(), GetMaxWorld());
    maxBound = std::clamp(maxBound, GetMinWorld(), GetMaxWorld());
    // Compared only once both bounds lie in the world: a window read as 5000 to 2000 becomes 2000
    // to 5000.
    if (maxBound < minBound)
        std::swap(minBound, maxBound);
}

void COscilloAxisX::Serialize(CArchive& archive)
{
    archive.Transfer(tick, pointCount, minBound, maxBound);
    // The tick drives a timer: a period of 0 would run it without pause.
    if (archive.IsLoading())
        ClampSettings();
    archive.TransferList(timeDescriptions,
                         [&archive](tagTimeDescription& note) { archive.Transfer(note.time, note.description); });
}
