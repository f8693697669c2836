#include "modbus/master/QLProtocolBase.h"

#include "modbus/master/QLCommunicatorBase.h"

#include <algorithm>
#include <utility>

namespace qlmc {

namespace {

// A message is unit, function code and at least one byte of data.
constexpr std::size_t UnitOffset = 0;
constexpr std::size_t FunctionOffset = 1;
constexpr std::size_t DataOffset = 2;
constexpr std::size_t ShortestMessage = DataOffset + 1;

constexpr std::uint8_t ExceptionBit = 0x80;
constexpr std::size_t LeastFreeSpace = 512;
/// Every byte restarts the time-out, so another device that talks without pause would keep us waiting for ever.
constexpr std::size_t MostBytesWithoutReply = 16384;

QLMC_Result ResultOfException(std::uint8_t code)
{
    constexpr std::pair<std::uint8_t, QLMC_Result> results[] = {
        {1, QLMC_ILLEGAL_FUNCTION},
        {2, QLMC_ILLEGAL_DATA_ADDRESS},
        {3, QLMC_ILLEGAL_DATA_VALUE},
        {4, QLMC_DEVICE_FAILURE},
        {5, QLMC_ACKNOWLEDGE},
        {0x30, QLMC_VENDOR_EXCEPTION_30},
        {0x31, QLMC_VENDOR_EXCEPTION_31},
        {0x32, QLMC_VENDOR_EXCEPTION_32},
    };
    const auto found = std::ranges::find(results, code, &std::pair<std::uint8_t, QLMC_Result>::first);
    return found == std::end(results) ? QLMC_FAILED : found->second;
}

Bytes RequestMessage(const CQLCommandBase& command)
{
    Bytes message = CModbusPduCodec::Build(command);
    message.insert(message.begin(), {command.station.unit, static_cast<std::uint8_t>(command.function)});
    return message;
}

/// The size of the reply that the bytes begin; 0 when they begin none to this command.
std::size_t ReplySize(const CQLCommandBase& command, ByteView bytes)
{
    const auto function = static_cast<FunctionCode>(bytes[FunctionOffset] & ~ExceptionBit);
    if (bytes[UnitOffset] != command.station.unit || function != command.function)
        return 0;
    if (bytes[FunctionOffset] & ExceptionBit)
        return ShortestMessage;
    return DataOffset + CModbusPduCodec::ReplyDataLength(command, bytes[DataOffset]);
}

QLMC_Result TakeReply(CQLCommandBase& command, ByteView message)
{
    if (message[FunctionOffset] & ExceptionBit)
        return ResultOfException(message[DataOffset]);
    return CModbusPduCodec::Check(command, message.subspan(DataOffset)) ? QLMC_OK : QLMC_FAILED;
}

} // namespace

bool CQLProtocolBase::EnableExternalProtocol(int flag)
{
    return std::exchange(m_codec.externalProtocol, flag) == 0;
}

QLMC_Result CQLProtocolBase::ExecuteCommand(CQLCommandBase& command, CQLCommunicatorBase& transport)
{
    const auto start = std::chrono::steady_clock::now();
    const Bytes request = Wrap(RequestMessage(command));
    transport.Purge();
    m_readPosition = m_writePosition = 0;

    // Pending bytes stay between attempts, so a late reply to an earlier one still counts.
    QLMC_Result result = QLMC_NO_REPLY;
    ByteView reply;
    for (std::uint32_t attempt = 0; attempt < command.station.attempts && result != QLMC_OK; ++attempt)
        result = transport.Write(request) ? AwaitReply(command, transport, reply) : QLMC_NO_LINK;
    if (result == QLMC_OK)
        result = TakeReply(command, reply);

    command.elapsedMs = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    return result;
}

QLMC_Result CQLProtocolBase::AwaitReply(const CQLCommandBase& command, CQLCommunicatorBase& transport,
                                        ByteView& message)
{
    const auto timeout = transport.GetResponseTimeout(CModbusPduCodec::GetExpectedReplyLength(command));
    for (std::size_t received = 0; (message = ScanForReply(command)).empty();) {
        if (received > MostBytesWithoutReply)
            return QLMC_NO_REPLY;
        MakeRoom();
        const std::optional<std::size_t> count = transport.Read(std::span(m_buffer).subspan(m_writePosition), timeout);
        if (!count)
            return m_envelope.onReadFailure;
        if (*count == 0)
            return QLMC_NO_REPLY;
        m_writePosition += *count;
        received += *count;
    }
    return QLMC_OK;
}

ByteView CQLProtocolBase::ScanForReply(const CQLCommandBase& command)
{
    const std::size_t overhead = m_envelope.headSize + m_envelope.tailSize;
    for (; m_writePosition - m_readPosition >= overhead + ShortestMessage; ++m_readPosition) {
        const ByteView pending = ByteView(m_buffer).subspan(m_readPosition, m_writePosition - m_readPosition);
        const ByteView body = pending.subspan(m_envelope.headSize);
        const std::size_t size = ReplySize(command, body);
        if (size == 0 || !HeadMatches(pending.first(m_envelope.headSize), size))
            continue;
        if (pending.size() < overhead + size)
            break;
        if (TailMatches(body.first(size), body.subspan(size, m_envelope.tailSize)))
            return body.first(size);
    }
    return {};
}

void CQLProtocolBase::MakeRoom()
{
    if (BufferSize - m_writePosition >= LeastFreeSpace)
        return;
    std::copy(m_buffer.begin() + m_readPosition, m_buffer.begin() + m_writePosition, m_buffer.begin());
    m_writePosition -= std::exchange(m_readPosition, 0);
}

} // namespace qlmc
