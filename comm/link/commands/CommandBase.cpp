#include "comm/link/commands/CommandBase.h"

#include "platform/Archive.h"

namespace plclink {

bool CQLCommandBase::BuildRequest(QByteArray& request) const
{
    CArchive archive = CArchive::ForStoring();
    WriteRequest(archive);
    request = archive.Bytes();
    return archive.Ok();
}

bool CQLCommandBase::ParseReply(const QByteArray& reply)
{
    CArchive archive = CArchive::ForLoading(reply);
    ReadReply(archive);
    return archive.Ok();
}

void CQLCommandBase::SetResult(EngineResult result)
{
    using enum __EnumCommResult;
    switch (result) {
    case EngineResult::Done:
        m_result = Done;
        break;
    case EngineResult::NoReply:
        m_result = NoReply;
        break;
    case EngineResult::NoTransport:
        m_result = NoTransport;
        break;
    case EngineResult::Cancelled:
        // A cancelled question must read as a failure, never as something that a caller might take for a yes.
        m_result = Denial() ? Failed : Cancelled;
        break;
    case EngineResult::Unacknowledged:
        m_result = ChangesPlc() ? Unconfirmed : Denial() ? Failed : Cancelled;
        break;
    case EngineResult::ReplyCutOff:
        m_result = ChangesPlc() ? Unconfirmed : NoReply;
        break;
    case EngineResult::Rejected:
        m_result = Denial().value_or(Failed);
        break;
    default:
        m_result = Failed;
    }
}

bool Require(CArchive& archive, bool condition)
{
    if (!condition)
        archive.Fail();
    return condition;
}

__PLC_RunningState_struct ReadStateWord(CArchive& reply)
{
    const auto word = reply.Read<quint16>();
    return {(word & 1) != 0, static_cast<quint16>(word >> 1)};
}

} // namespace plclink
