#include "comm/link/protocol/FrameScanner.h"

namespace plclink {

void CFrameScanner::Append(QByteArrayView bytes)
{
    // What is left of the last datagram can never become a frame.
    if (m_datagrams)
        m_pending.clear();
    m_pending.append(bytes);
}

std::optional<tagFrame> CFrameScanner::Next(quint8 expectedSequence)
{
    const QByteArrayView bytes = m_pending;
    std::optional<qsizetype> unfinished;
    qsizetype at = 0;
    for (; bytes.size() - at >= tagFrame::Overhead; ++at) {
        const QByteArrayView rest = bytes.sliced(at);
        if (rest.front() != tagFrame::StartByte)
            continue;
        const qsizetype size = tagFrame::AnnouncedSize(rest);
        if (rest.size() < size) {
            unfinished = unfinished.value_or(at);
            continue;
        }
        std::optional<tagFrame> frame = tagFrame::Decode(rest);
        if (!frame)
            continue;
        if (frame->type != FrameType::Refused || frame->sequence == expectedSequence) {
            m_pending = rest.sliced(size).toByteArray();
            return frame;
        }
        // A stale refusal is passed over whole, and it too shows that what began before it was noise.
        unfinished.reset();
        at += size - 1;
    }
    m_pending = bytes.sliced(unfinished.value_or(at)).toByteArray();
    return std::nullopt;
}

} // namespace plclink
