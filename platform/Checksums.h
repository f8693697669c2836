#pragma once

// Header-only and free of Qt, so that the Modbus library can use it. `bytes` is any range of bytes or chars.

#include <cstdint>

/// CRC-16/MODBUS: guards the frames of the PLC link and of Modbus RTU.
template <typename Bytes>
constexpr std::uint16_t Crc16Modbus(const Bytes& bytes)
{
    constexpr unsigned reflectedPolynomial = 0xA001;
    unsigned crc = 0xFFFF;
    for (const auto byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? crc >> 1 ^ reflectedPolynomial : crc >> 1;
    }
    return static_cast<std::uint16_t>(crc);
}

/// CRC-16/XMODEM: guards the parts of a download image.
template <typename Bytes>
constexpr std::uint16_t Crc16Xmodem(const Bytes& bytes)
{
    constexpr unsigned polynomial = 0x1021;
    unsigned crc = 0;
    for (const auto byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x8000 ? crc << 1 ^ polynomial : crc << 1;
    }
    return static_cast<std::uint16_t>(crc);
}
