#pragma once

// For the serial channel's source only. It stands apart because the kernel's header clashes with <termios.h>.

#include <cstdint>

/// Sets a rate that has no constant of its own, such as 14400. False unless the device comes close to it.
bool SetOddBaudRate(int descriptor, std::uint32_t baudRate);
