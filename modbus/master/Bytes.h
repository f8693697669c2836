/*
 * Writes and reads the 16-bit numbers of Modbus messages.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qlmc {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Modbus sends the high byte first.

inline void AppendWord(Bytes& bytes, std::size_t word)
{
    // The casts drop all but the low 16 bits; 0x1234 goes out as 0x12, 0x34.
    bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    bytes.push_back(static_cast<std::uint8_t>(word));
}

// The caller must make sure that offset + 1 lies within the view.
inline std::uint16_t WordAt(ByteView bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

} // namespace qlmc
