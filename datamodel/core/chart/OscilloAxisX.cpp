#include "datamodel/core/chart/OscilloAxisX.h"

#include "platform/Archive.h"

void COscilloAxisX::CopyWithoutData(const COscilloAxisX& other)
{
    tick = other.tick;
    pointCount = other.pointCount;
}

void COscilloAxisX::Serialize(CArchive& archive)
{
    archive.Transfer(tick, pointCount, minBound, maxBound);
    archive.TransferList(timeDescriptions,
                         [&archive](tagTimeDescription& note) { archive.Transfer(note.time, note.description); });
}
