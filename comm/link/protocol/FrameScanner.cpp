#include "comm/link/protocol/FrameScanner.h"

namespace plclink {

std::optional<tagFrame> CFrameScanner::Next(quint8 expectedSequence)
{
    QByteArrayView rest = m_pending;
    for (; rest.size() >= tagFrame::Overhead; rest = rest.sliced(1)) {
        if (rest.front() != tagFrame::StartByte)
            continue;
        const qsizetype size = tagFrame::AnnouncedSize(rest);
        if (rest.size() < size)
            break;
        std::optional<tagFrame> frame = tagFrame::Decode(rest);
        if (frame && (frame->type != FrameType::Refused || frame->sequence == expectedSequence)) {
            m_pending = rest.sliced(size).toByteArray();
            return frame;
        }
    }
    m_pending = rest.toByteArray();
    return std::nullopt;
}

} // namespace plclink
