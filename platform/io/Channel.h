#pragma once

#include "platform/io/Ipv4.h"

#include <chrono>
#include <span>

enum class ReadStatus { Data, TimedOut, PeerClosed, Failed };

struct tagReadResult
{
    ReadStatus status = ReadStatus::Failed;
    std::size_t size = 0;
    /// Of a datagram.
    tagIpv4Endpoint sender;
};

/// An open serial line or socket; destroying it closes it. It needs no event loop and works on any thread, but on
/// one at a time. Nothing throws and nothing raises a signal.
class IChannel
{
public:
    virtual ~IChannel() = default;

    /// Returns as soon as there are bytes, or one datagram. With no time it only takes what is already there.
    virtual tagReadResult Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) = 0;
    /// All the bytes, as one datagram where that applies.
    [[nodiscard]] virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    /// Drops what has arrived and has not been read.
    virtual void Purge() = 0;
};

/// Keeps a pause between the end of one write and the start of the next.
class CWritePacer
{
public:
    void AwaitTurn() const;
    void StartGap(std::chrono::duration<double, std::milli> gap);

private:
    std::chrono::steady_clock::time_point m_nextWrite;
};
