#include "modbus/master/QLCommunicatorBase.h"

#include <algorithm>

namespace qlmc {

bool CQLCommunicatorBase::Open()
{
    if (IsOpen())
        return false;
    m_channel = OpenChannel();
    m_pacer = {};
    return IsOpen();
}

std::optional<std::size_t> CQLCommunicatorBase::Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout)
{
    const tagReadResult read = m_channel->Read(buffer, timeout);
    if (read.status == ReadStatus::Failed)
        return std::nullopt;
    return read.status == ReadStatus::Data && IsFromSlave(read) ? read.size : 0;
}

bool CQLCommunicatorBase::Write(ByteView frame)
{
    constexpr float shortestGapMs = 1;
    m_pacer.AwaitTurn();
    const bool written = m_channel->Write(frame);
    m_pacer.StartGap(std::chrono::duration<float, std::milli>(std::max(GapMs(), shortestGapMs)));
    return written;
}

void CQLCommunicatorBase::Purge()
{
    // An RTU reply does not name its registers: one that arrives during the gap would pass for the next request's.
    m_pacer.AwaitTurn();
    m_channel->Purge();
}

} // namespace qlmc
