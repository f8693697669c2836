#pragma once

#include <QtGlobal>

class CArchive;
struct tagHardwareConfig;

/// Reads the system configuration of an imported project, 62 big-endian words, over the settings that it knows.
/// The form is never written.
void SerializeCusSysconfig(CArchive& archive, tagHardwareConfig& config);

constexpr quint16 ReverseHeightLowByte(quint16 word)
{
    return static_cast<quint16>(word << 8 | word >> 8);
}

/// The 16 bits in reverse order.
constexpr quint16 changeWordBit(quint16 word)
{
    unsigned reversed = 0;
    for (int bit = 0; bit < 16; ++bit)
        reversed = reversed << 1 | (word >> bit & 1);
    return static_cast<quint16>(reversed);
}
