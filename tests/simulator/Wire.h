#pragma once

// The simulator's own view of the wire. It shares no code with the link, so that each checks the other.

#include <QByteArray>

#include <optional>

namespace sim {

enum ControlType : int { Ack = 0xF6, Nak = 0xF7, Abort = 0xF8, End = 0xF9, Done = 0xFA, Refuse = 0xFB };

inline constexpr int NoSequence = 0xFF;

struct tagFrame
{
    /// A command code or a ControlType.
    int type = 0;
    int sequence = NoSequence;
    QByteArray payload;

    QByteArray Bytes() const;
    bool operator==(const tagFrame&) const = default;
};

/// Takes the first sound frame, and all before it, out of the bytes.
std::optional<tagFrame> TakeFrame(QByteArray& bytes);

quint16 ImageCrc(const QByteArray& bytes);

QByteArray Little(quint32 value, int size);
QByteArray Big(quint32 value, int size);
/// Missing bytes count as zero.
quint32 LittleAt(const QByteArray& bytes, qsizetype offset, int size);
quint32 BigAt(const QByteArray& bytes, qsizetype offset, int size);

} // namespace sim
