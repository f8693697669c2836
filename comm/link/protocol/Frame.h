#pragma once

// Header-only, because discovery and lookup speak the same frames without the rest of the link.

#include "platform/Checksums.h"

#include <QByteArray>

#include <optional>
#include <span>

namespace plclink {

/// Any other type is a command code, and the frame carries data.
enum class FrameType : quint8 {
    Acknowledge = 0xF6,
    NegativeAcknowledge = 0xF7,
    Abort = 0xF8,
    EndOfData = 0xF9,
    Done = 0xFA,
    Refused = 0xFB,
};

/// AA, payload length, type, sequence number, payload, checksum with its low byte first, 55.
struct tagFrame
{
    static constexpr char StartByte = '\xAA';
    static constexpr char EndByte = '\x55';
    static constexpr qsizetype HeadSize = 4;
    static constexpr qsizetype Overhead = 7;
    /// The most that we send in one frame.
    static constexpr qsizetype BlockSize = 240;
    /// The number of a frame that belongs to no series.
    static constexpr quint8 Unnumbered = 0xFF;

    FrameType type{};
    quint8 sequence = Unnumbered;
    QByteArray payload;

    QByteArray Encode() const
    {
        QByteArray bytes;
        bytes.append(static_cast<char>(payload.size())).append(static_cast<char>(type));
        bytes.append(static_cast<char>(sequence)).append(payload);
        const quint16 checksum = Crc16Modbus(bytes);
        return StartByte + bytes + static_cast<char>(checksum) + static_cast<char>(checksum >> 8) + EndByte;
    }

    /// The size of the frame that these bytes, two at least, claim to begin.
    static qsizetype AnnouncedSize(QByteArrayView bytes) { return static_cast<quint8>(bytes[1]) + Overhead; }

    /// The frame at the start of the bytes, if it is whole and sound.
    static std::optional<tagFrame> Decode(QByteArrayView bytes)
    {
        if (bytes.size() < Overhead || bytes.size() < AnnouncedSize(bytes))
            return std::nullopt;
        bytes = bytes.first(AnnouncedSize(bytes));
        tagFrame frame{FrameType(static_cast<quint8>(bytes[2])), static_cast<quint8>(bytes[3]),
                       bytes.sliced(HeadSize, bytes.size() - Overhead).toByteArray()};
        return QByteArrayView(frame.Encode()) == bytes ? std::optional(frame) : std::nullopt;
    }

    bool operator==(const tagFrame&) const = default;
};

inline std::span<const std::uint8_t> AsOctets(QByteArrayView bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size())};
}

} // namespace plclink
