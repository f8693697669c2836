#pragma once

#include "modbus/master/ModbusPduCodec.h"

#include <array>

namespace qlmc {

class CQLCommunicatorBase;

/// Runs a transaction: sends the request, finds the reply among whatever arrives, and tries again when none comes.
/// A derived class supplies the envelope around unit, function code and data.
class CQLProtocolBase
{
public:
    virtual ~CQLProtocolBase() = default;

    virtual QLMC_ProtocolType GetType() const = 0;

    /// True when it was off before.
    bool EnableExternalProtocol(int flag);
    int IsExternalProtocolEnabled() const { return m_codec.externalProtocol; }

    QLMC_Result PrepareCommand(CQLCommandBase& command) const { return m_codec.Plan(command); }
    QLMC_Result ExecuteCommand(CQLCommandBase& command, CQLCommunicatorBase& transport);

protected:
    struct tagEnvelope
    {
        std::size_t headSize;
        std::size_t tailSize;
        QLMC_Result onReadFailure;
    };

    explicit CQLProtocolBase(tagEnvelope envelope) : m_envelope(envelope) {}

    /// Starts a transaction. `message` is unit, function code and data.
    virtual Bytes Wrap(ByteView message) = 0;
    /// Whether the head belongs to this transaction and to a message of that size.
    virtual bool HeadMatches(ByteView /*head*/, std::size_t /*messageSize*/) const { return true; }
    virtual bool TailMatches(ByteView /*message*/, ByteView /*tail*/) const { return true; }

private:
    static constexpr std::size_t BufferSize = 8192;

    /// The reply's message, or why none came.
    QLMC_Result AwaitReply(const CQLCommandBase& command, CQLCommunicatorBase& transport, ByteView& message);
    /// Drops bytes until the pending ones begin with the reply, or may yet. Empty while it is not whole.
    ByteView ScanForReply(const CQLCommandBase& command);
    void MakeRoom();

    tagEnvelope m_envelope;
    CModbusPduCodec m_codec;
    std::array<std::uint8_t, BufferSize> m_buffer{};
    std::size_t m_readPosition = 0;
    std::size_t m_writePosition = 0;
};

} // namespace qlmc
