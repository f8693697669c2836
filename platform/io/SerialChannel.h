#pragma once

#include "platform/io/Channel.h"

#include <memory>

enum class SerialParity : std::uint8_t { None = 0, Odd = 1, Even = 2, Mark = 3, Space = 4 };

enum class SerialStopBits : std::uint8_t { One = 0, OneAndAHalf = 1, Two = 2 };

struct tagSerialLine
{
    std::uint32_t baudRate = 0;
    std::uint8_t dataBits = 8;
    SerialParity parity = SerialParity::None;
    /// Nothing keeps what the device has.
    std::optional<SerialStopBits> stopBits = SerialStopBits::One;
};

/// Opens the device for this caller alone, raw and without flow control. A write returns when its last byte has left.
/// Null when the device is missing or in use, or refuses the settings; baud rate 0 and 1.5 stop bits are always
/// refused.
std::unique_ptr<IChannel> OpenSerialChannel(const std::string& device, const tagSerialLine& line);
