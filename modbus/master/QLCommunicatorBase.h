#pragma once

#include "modbus/master/Bytes.h"
#include "modbus/master/QLMC.h"
#include "platform/io/Channel.h"

#include <memory>

namespace qlmc {

/// Carries bytes, keeps the gap between frames and proposes a time-out. It knows nothing of Modbus, and relies on
/// the lock that is held around every call of the library.
class CQLCommunicatorBase
{
public:
    virtual ~CQLCommunicatorBase() = default;

    virtual QLMC_CommunicatorType GetType() const = 0;
    virtual std::chrono::milliseconds GetResponseTimeout(std::size_t expectedLength) const = 0;

    /// False also when it is open already.
    bool Open();
    void Close() { m_channel.reset(); }
    bool IsOpen() const { return m_channel != nullptr; }

    // These need an open transport.

    /// 0 when nothing came in time or the peer has closed the connection; nothing when the transport failed.
    std::optional<std::size_t> Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout);
    bool Write(ByteView frame);
    void Purge();

protected:
    virtual std::unique_ptr<IChannel> OpenChannel() = 0;
    virtual float GapMs() const = 0;
    virtual bool IsFromSlave(const tagReadResult& /*read*/) const { return true; }

private:
    std::unique_ptr<IChannel> m_channel;
    CWritePacer m_pacer;
};

template <typename Config>
class CConfiguredCommunicator : public CQLCommunicatorBase
{
public:
    const Config& GetConfig() const { return m_config; }

    /// Refused while open, and for a gap that is no number from 0 to 10000.
    bool SetConfig(const Config& config)
    {
        constexpr float longestGapMs = 10000;
        const bool acceptable = !IsOpen() && config.gapMs >= 0 && config.gapMs <= longestGapMs;
        if (acceptable)
            m_config = config;
        return acceptable;
    }

protected:
    float GapMs() const override { return m_config.gapMs; }

    Config m_config{};
};

} // namespace qlmc
