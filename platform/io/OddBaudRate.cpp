#include "platform/io/OddBaudRate.h"

#include <cmath>

#include <asm/termbits.h>
#include <sys/ioctl.h>

bool SetOddBaudRate(int descriptor, std::uint32_t baudRate)
{
    termios2 settings{};
    if (::ioctl(descriptor, TCGETS2, &settings) != 0)
        return false;
    settings.c_cflag = (settings.c_cflag & ~(CBAUD | CIBAUD)) | BOTHER;
    settings.c_ispeed = settings.c_ospeed = baudRate;
    if (::ioctl(descriptor, TCSETS2, &settings) != 0 || ::ioctl(descriptor, TCGETS2, &settings) != 0)
        return false;

    // A driver takes the nearest rate that its chip can make, however far off that is.
    constexpr double tolerance = 0.02;
    return std::abs(static_cast<double>(settings.c_ospeed) / baudRate - 1) <= tolerance;
}
