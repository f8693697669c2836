#include "catalogue/records/Module.h"

bool g_IsSameMainModule(quint16 first, quint16 second)
{
    const auto equalIn = [&](quint16 mask) { return ((first ^ second) & (0xF000 | mask)) == 0; };
    switch (SeriesCodeOf(first)) {
    case SeriesCode::DA2RCan:
    case SeriesCode::DA2R:
        return equalIn(0x0FFF);
    case SeriesCode::RI2DCan:
    case SeriesCode::RI2D:
    case SeriesCode::VI1Z:
        return equalIn(0x06FF);
    case SeriesCode::VA1R:
    case SeriesCode::QL1A:
    case SeriesCode::VA0D:
    case SeriesCode::VA1RCan:
        return equalIn(0x0FCF);
    default:
        return false;
    }
}
