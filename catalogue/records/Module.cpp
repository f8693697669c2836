#include "catalogue/records/Module.h"

#include "catalogue/records/SeriesTraits.h"

bool g_IsSameMainModule(quint16 first, quint16 second)
{
    const quint16 bits = SeriesTraitsOfMainModule(first).sameModuleBits;
    const quint16 differing = first ^ second;
    return bits != 0 && SeriesCodeOf(differing) == 0 && (differing & bits) == 0;
}
