#pragma once

#include <array>
#include <cstdint>

/// The rates that a PLC's serial ports take, in the order of their codes: code 0 is 1200 baud, code 7 115200.
inline constexpr std::array<std::uint32_t, 8> BaudRates{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
