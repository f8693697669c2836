/*
 * Builds and finds frames, computes two checksums and turns numbers into bytes and back. TakeFrame
 * recognises a frame by rebuilding it with Bytes and comparing, which tests length, checksum and
 * end byte in one go.
 */
#include "tests/simulator/Wire.h"

namespace sim {
namespace {

constexpr auto FrameCrcTable = [] {
    std::array<quint16, 256> table{};
    for (unsigned index = 0; index < table.size(); ++index) {
        table[index] = index;
        // Halves the entry and mixes in 0xA001 when the lowest bit was set; entry 1 ends as
        // 0xC0C1.
        for (int round = 0; round < 8; ++round)
            table[index] = table[index] / 2 ^ table[index] % 2 * 0xA001;
    }
    return table;
}();

quint16 FrameCrc(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (const quint8 byte : bytes)
        crc = crc >> 8 ^ FrameCrcTable[(crc ^ byte) & 0xFF];
    return crc;
}

} // namespace

QByteArray tagFrame::Bytes() const
{
    // The length takes one byte, so a payload may have at most 255. The checksum leaves out the
    // start and end bytes.
    const QByteArray body = Little(payload.size(), 1) + Little(type, 1) + Little(sequence, 1) + payload;
    return '\xAA' + body + Little(FrameCrc(body), 2) + '\x55';
}

std::optional<tagFrame> TakeFrame(QByteArray& bytes)
{
    for (qsizetype start = 0; (start = bytes.indexOf('\xAA', start)) >= 0; ++start) {
        const auto byte = [&](int offset) { return static_cast<int>(LittleAt(bytes, start + offset, 1)); };
        const tagFrame frame{byte(2), byte(3), bytes.mid(start + 4, byte(1))};
        // A frame that is still incomplete differs from its rebuilt form, so the search goes on
        // behind its start byte.
        if (const QByteArray sound = frame.Bytes(); bytes.mid(start, sound.size()) == sound) {
            bytes.remove(0, start + sound.size());
            return frame;
        }
    }
    // 255 bytes of payload and 7 around them. An unfinished frame is shorter, so it survives the
    // cut while older noise goes.
    constexpr int longestFrame = 262;
    bytes = bytes.right(longestFrame);
    return std::nullopt;
}

quint16 ImageCrc(const QByteArray& bytes)
{
    quint16 crc = 0;
    for (const quint8 byte : bytes) {
        // A CRC with polynomial 0x1021 that starts at 0 and needs no table: the single byte 0x01
        // gives 0x1021.
        quint8 mixed = crc >> 8 ^ byte;
        mixed ^= mixed >> 4;
        crc = crc << 8 ^ mixed << 12 ^ mixed << 5 ^ mixed;
    }
    return crc;
}

QByteArray Little(quint32 value, int size)
{
    QByteArray bytes;
    for (; size > 0; --size, value >>= 8)
        bytes.append(static_cast<char>(value));
    return bytes;
}

QByteArray Big(quint32 value, int size)
{
    QByteArray bytes = Little(value, size);
    std::ranges::reverse(bytes);
    return bytes;
}

quint32 LittleAt(const QByteArray& bytes, qsizetype offset, int size)
{
    quint32 value = 0;
    for (qsizetype index = offset + size - 1; index >= offset; --index)
        value = value << 8 | (index < bytes.size() ? static_cast<quint8>(bytes[index]) : 0);
    return value;
}

quint32 BigAt(const QByteArray& bytes, qsizetype offset, int size)
{
    // The bytes 12 34 are read as 0x3412, written as 34 12 and read again as 0x1234. If the second
    // is missing, 12 alone gives 0x1200.
    return LittleAt(Big(LittleAt(bytes, offset, size), size), 0, size);
}

} // namespace sim
