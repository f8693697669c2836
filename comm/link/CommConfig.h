#pragma once

#include "comm/link/CommRecords.h"

#include <chrono>

enum class CommKind : quint32 { None = 0, Serial = 1, Udp = 3 };

/// How the PLC is reached. Only the fields of the chosen kind are used; the others are carried along.
struct __CommConfigInfo_struct
{
    CommKind kind = CommKind::None;
    /// The least time to wait for a frame; 0 leaves it to the transport.
    quint32 timeoutMs = 0;

    /// See platform/io/ComPorts.h for the device behind a number.
    quint32 comPort = 0;
    quint32 baudRate = 0;
    quint8 dataBits = 8;
    quint8 stopBits = 1;
    CommParity parity = CommParity::None;

    QString reservedText;
    quint16 reservedNumber = 0;

    QString remoteAddress;
    quint16 remotePort = 0;
    /// The address from which the PLC was found. The socket listens on all of them.
    QString localAddress;
    /// 0 lets the system choose.
    quint16 localPort = 0;
    /// Found by discovery rather than through the lookup server, so it answers sooner.
    bool inLan = false;
    quint8 reservedFlag = 0;

    bool operator==(const __CommConfigInfo_struct&) const = default;
};

/// How often a frame is tried, unless a command has a reason for another number, such as a search's single tries. The
/// link serves a PLC that answers as late as so many time-outs: until it has learnt how late the PLC is, it waits that
/// long for the late answers of an exchange that ended without its own.
inline constexpr quint32 PlcAttempts = 3;

/// An answer of the PLC that came later than the link waited for it, so that a longer time-out would serve it better.
struct tagLateAnswer
{
    std::chrono::milliseconds took{};
    std::chrono::milliseconds waited{};
};
