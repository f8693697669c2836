#include "comm/link/protocol/FrameScanner.h"

namespace plclink {
namespace {

bool IsWhole(QByteArrayView bytes)
{
    return bytes.size() >= tagFrame::Overhead && bytes.size() >= tagFrame::AnnouncedSize(bytes);
}

} // namespace

void CFrameScanner::Append(QByteArrayView bytes)
{
    // What is left of the last datagram can never become a frame, and nothing of this one will follow.
    if (m_datagrams)
        Clear();
    m_pending.append(bytes);
    if (m_datagrams)
        GiveUpUnfinished();
}

void CFrameScanner::Clear()
{
    m_pending.clear();
    m_final = 0;
}

std::optional<tagFrame> CFrameScanner::Next(quint8 expectedSequence)
{
    const QByteArrayView bytes = m_pending;
    std::optional<tagFrame> found;
    qsizetype at = 0;
    for (; at < bytes.size(); ++at) {
        const QByteArrayView rest = bytes.sliced(at);
        if (rest.front() != tagFrame::StartByte)
            continue;
        if (!IsWhole(rest)) {
            if (at >= m_final)
                break;
            continue;
        }
        found = tagFrame::Decode(rest);
        if (!found)
            continue;
        const qsizetype size = tagFrame::AnnouncedSize(rest);
        if (found->type != FrameType::Refused || found->sequence == expectedSequence) {
            at += size;
            break;
        }
        // A stale refusal is passed over whole.
        found.reset();
        at += size - 1;
    }
    m_pending = bytes.sliced(at).toByteArray();
    m_final = std::max<qsizetype>(m_final - at, 0);
    return found;
}

} // namespace plclink
