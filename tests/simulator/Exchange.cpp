#include "tests/simulator/Exchange.h"

namespace sim {
namespace {

constexpr qsizetype BlockSize = 240;
constexpr int Period = 253;

CExchange::Frames Refusal(const tagFrame& frame)
{
    return {{Refuse, frame.sequence}};
}

} // namespace

CExchange::Frames CExchange::Answer(const tagFrame& frame)
{
    switch (frame.type) {
    case Abort:
        Forget();
        return {};
    case Ack:
        return !m_reply.empty() && frame.sequence == m_reply.front().sequence ? Advance() : Frames();
    case Nak:
        // Asking for the next frame means that the acknowledge of this one was lost.
        return m_reply.size() > 1 && frame.sequence == m_reply[1].sequence ? Advance() : Current();
    default:
        return AnswerRequest(frame);
    }
}

void CExchange::Forget()
{
    m_accepted.reset();
    m_download.reset();
    m_reply.clear();
}

CExchange::Frames CExchange::AnswerRequest(const tagFrame& frame)
{
    if (frame == m_accepted)
        return Accept(frame);
    if (m_download && (frame.type == m_download->code || frame.type == End) &&
        frame.sequence == (m_download->frames + 1) % Period)
        return ContinueDownload(frame);
    Forget();
    return Begin(frame);
}

CExchange::Frames CExchange::Begin(const tagFrame& frame)
{
    const Transfer transfer = TransferOf(frame.type);
    const bool wellFormed = frame.sequence == (transfer == Transfer::Blocks ? 0 : NoSequence) &&
                            (transfer == Transfer::SingleFrame || frame.payload.size() == 2);
    if (!wellFormed || frame.type == End)
        return Refusal(frame);

    const qsizetype size = LittleAt(frame.payload, 0, 2);
    if (transfer == Transfer::Blocks && size > 0)
        m_download = {frame.type, size};
    else
        QueueReply(frame.type, transfer == Transfer::SingleFrame ? frame.payload : QByteArray());
    return Accept(frame);
}

CExchange::Frames CExchange::ContinueDownload(const tagFrame& frame)
{
    const qsizetype missing = m_download->size - m_download->bytes.size();
    if (frame.payload.size() != std::min(missing, BlockSize) || (frame.type == End) != (missing == 0)) {
        Forget();
        return Refusal(frame);
    }
    m_download->bytes += frame.payload;
    ++m_download->frames;
    if (frame.type == End) {
        QueueReply(m_download->code, m_download->bytes);
        m_download.reset();
    }
    return Accept(frame);
}

void CExchange::QueueReply(int code, const QByteArray& request)
{
    const std::optional<QByteArray> reply = m_execute(code, request);
    const bool inBlocks = TransferOf(code) == Transfer::Blocks;
    const auto nextNumber = [&] { return inBlocks ? static_cast<int>(m_reply.size()) % Period + 1 : NoSequence; };

    if (!reply || reply->isEmpty()) {
        m_reply.push_back({reply ? Done : Refuse, nextNumber()});
    } else if (!inBlocks) {
        m_reply.push_back({code, NoSequence, *reply});
    } else {
        for (qsizetype offset = 0; offset < reply->size(); offset += BlockSize)
            m_reply.push_back({code, nextNumber(), reply->mid(offset, BlockSize)});
        m_reply.push_back({End, nextNumber()});
    }
}

CExchange::Frames CExchange::Accept(const tagFrame& frame)
{
    m_accepted = frame;
    Frames frames = Current();
    frames.insert(frames.begin(), {Ack, frame.sequence});
    return frames;
}

CExchange::Frames CExchange::Advance()
{
    m_accepted.reset();
    m_reply.pop_front();
    return Current();
}

CExchange::Frames CExchange::Current() const
{
    return m_reply.empty() ? Frames() : Frames{m_reply.front()};
}

} // namespace sim
