#include "catalogue/records/Module.h"

bool g_IsSameMainModule(quint16 first, quint16 second)
{
    const auto equalIn = [&](quint16 mask) { return ((first ^ second) & (0xF000 | mask)) == 0; };
    switch (SeriesCodeOf(first)) {
    case 0x6000:
    case 0xC000:
        return equalIn(0x0FFF);
    case 0x7000:
    case 0x8000:
    case 0x9000:
        return equalIn(0x06FF);
    case 0xA000:
    case 0xB000:
    case 0xE000:
    case 0xF000:
        return equalIn(0x0FCF);
    default:
        return false;
    }
}
