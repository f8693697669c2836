#pragma once

#include "comm/link/CommConfig.h"
#include "platform/io/Channel.h"

#include <functional>
#include <memory>

namespace plclink {

using CancelHook = std::function<bool()>;

/// Carries bytes to and from the PLC, keeps the gap between frames and knows how long an answer may take.
/// The engine's lock guards it.
class CQLCommunicatorBase
{
public:
    using Gap = std::chrono::duration<double, std::milli>;

    /// Read gives a count of bytes or one of these.
    enum ReadFailure { NotOpen = -1, NothingArrived = -2, NoBuffer = -3, Cancelled = -4 };
    enum class Sent { All, Failed, HeldBack };

    explicit CQLCommunicatorBase(CancelHook cancelled) : m_cancelled(std::move(cancelled)) {}
    virtual ~CQLCommunicatorBase() = default;

    /// False when it is open already.
    bool Open();
    void Close() { m_channel.reset(); }
    bool IsOpen() const { return m_channel != nullptr; }

    const __CommConfigInfo_struct& GetConfig() const { return m_config; }
    /// Refused while open.
    bool SetConfig(const __CommConfigInfo_struct& config);

    /// Once cancelled, it still gives what has already arrived.
    int Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout);
    /// Whether all the bytes have left.
    bool Write(std::span<const std::uint8_t> bytes) { return Send(bytes, false) == Sent::All; }
    /// For a frame of a request, which a cancel keeps back until the moment it would leave.
    Sent WriteRequest(std::span<const std::uint8_t> bytes) { return Send(bytes, true); }

    /// How long the PLC took to answer, beyond the work that the frame asked of it, and how long the link had waited
    /// for that answer. The link keeps the longest for as long as it stays open.
    void NoteAnswer(std::chrono::milliseconds lateness, std::chrono::milliseconds took,
                    std::chrono::milliseconds waited);
    /// The exchange that has just ended may have answers on their way: what arrives before the line has been quiet
    /// for `margin` and the PLC's lateness still belongs to it. Until the link has seen an answer, the lateness is
    /// taken as `unknownLateness`. The first of what arrives may come `workTime` later still.
    void ExpectLateAnswers(std::chrono::milliseconds margin, std::chrono::milliseconds unknownLateness,
                           std::chrono::milliseconds workTime = {});
    /// An exchange ended without hearing anything: a PLC later than all of its attempts may still answer it, and that
    /// answer would pass for a later exchange's, whose own then comes later still. So the next exchange that hears
    /// anything waits out late answers, even when it ended well, and trusts no lateness less than `unknownLateness`.
    /// It stays so when the link is opened again: the search for a PLC tries one setting after another at one speed.
    void NoteUnheardExchange() { m_unheardExchange = true; }
    bool FollowsUnheardExchange() const { return m_unheardExchange; }
    /// Drops what belongs to earlier exchanges, after waiting out their late answers. False when a cancel came first.
    bool Purge();
    /// Once for each time the link is opened: the first answer that came later than the link waited for it.
    std::optional<tagLateAnswer> TakeLateAnswer() { return std::exchange(m_lateAnswer, std::nullopt); }
    bool IsCancelled() const { return m_cancelled && m_cancelled(); }

    /// The time-out code is the number of characters that the answer may take on a serial line.
    virtual std::chrono::milliseconds GetTimeout(int timeoutCode) const = 0;
    virtual Gap GetGap() const = 0;
    /// Whether each read gives one datagram, in which a frame is whole or not at all.
    virtual bool DeliversDatagrams() const { return false; }

private:
    Sent Send(std::span<const std::uint8_t> bytes, bool heedCancel);
    /// False when a cancel cut the wait short.
    bool DiscardLateAnswers();

    /// Null as well when the configuration is of another kind.
    virtual std::unique_ptr<IChannel> OpenChannel() = 0;
    virtual bool IsFromPlc(const tagReadResult&) const { return true; }
    virtual bool HasDestination() const { return true; }

    CancelHook m_cancelled;
    __CommConfigInfo_struct m_config;
    std::unique_ptr<IChannel> m_channel;
    CWritePacer m_pacer;
    struct tagLateAnswers
    {
        std::chrono::steady_clock::time_point end;
        std::chrono::milliseconds margin{};
        std::chrono::milliseconds unknownLateness{};
        std::chrono::milliseconds workTime{};
        bool followsUnheardExchange = false;
    };
    /// How long the line must be quiet before the late answers count as over.
    std::chrono::milliseconds Quiet(const tagLateAnswers& expected) const;
    void NoteArrival();

    /// Of this connection: the longest that the PLC has taken to answer. Nothing until it has answered.
    std::optional<std::chrono::milliseconds> m_lateness;
    std::optional<tagLateAnswer> m_lateAnswer;
    bool m_toldLateAnswer = false;
    /// Of the last frame that went out or came in.
    std::chrono::steady_clock::time_point m_lastTraffic;
    tagLateAnswers m_lateAnswers;
    bool m_unheardExchange = false;
};

class CCommunicatorSerialPort final : public CQLCommunicatorBase
{
public:
    using CQLCommunicatorBase::CQLCommunicatorBase;

    std::chrono::milliseconds GetTimeout(int timeoutCode) const override;
    Gap GetGap() const override;

private:
    std::unique_ptr<IChannel> OpenChannel() override;
    Gap TimeOfCharacters(int count) const;
};

class CCommunicatorUDP final : public CQLCommunicatorBase
{
public:
    using CQLCommunicatorBase::CQLCommunicatorBase;

    std::chrono::milliseconds GetTimeout(int timeoutCode) const override;
    Gap GetGap() const override { return Gap(16); }
    bool DeliversDatagrams() const override { return true; }

private:
    std::unique_ptr<IChannel> OpenChannel() override;
    bool IsFromPlc(const tagReadResult& datagram) const override { return datagram.sender.address == m_plcAddress; }
    bool HasDestination() const override { return m_plcAddress.has_value(); }

    std::optional<Ipv4Address> m_plcAddress;
};

} // namespace plclink
