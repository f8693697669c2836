#include "comm/link/protocol/Transaction.h"

#include "comm/link/protocol/Communicators.h"

using namespace std::chrono_literals;

namespace plclink {
namespace {

/// Our blocks count 1 … 252, 0, 1 …; the PLC's count 1 … 253, 1 ….
constexpr int SequencePeriod = 253;
constexpr qsizetype LargestTransfer = 0xFFFF;
constexpr std::size_t ReceiveBufferSize = 2048;
/// Every byte restarts the time-out, so another device that talks without pause would keep us waiting for ever.
constexpr int MostBytesWithoutFrame = 4096;

bool IsControl(FrameType type)
{
    return type >= FrameType::Acknowledge && type <= FrameType::Refused;
}

/// The time that the PLC may take for its work before it answers.
std::chrono::milliseconds LeastTimeout(int timeoutCode)
{
    if (timeoutCode == TimeoutCode::Lengthy)
        return 20s;
    return timeoutCode == TimeoutCode::Download ? 2s : 0s;
}

} // namespace

bool tagRequest::FitsProtocol() const
{
    const qsizetype largest = kind == TransferKind::SingleFrame ? tagFrame::BlockSize : LargestTransfer;
    // A request of a control type would read as an acknowledge, an abort or the like.
    const auto type = static_cast<quint32>(code);
    return type <= 0xFF && !IsControl(FrameType(type)) && bytes.size() <= largest;
}

CTransaction::CTransaction(CQLCommunicatorBase& transport, const tagRequest& request)
    : m_transport(transport), m_request(request), m_scanner(transport.DeliversDatagrams())
{}

EngineResult CTransaction::Run(QByteArray& reply)
{
    if (!m_transport.Purge())
        return EngineResult::Cancelled;
    const EngineResult result = Exchange(reply);
    ExpectLateAnswers(result);
    return result;
}

// Otherwise an acknowledge or a reply that comes late would answer the next request. A PLC that answers within the
// attempts of an exchange answers its first frame before the exchange ends; so when nothing came at all, nothing is on
// its way that the next exchange need wait for, and a silent line costs no more than its time-outs. Only the first
// exchange that hears something after it waits. A frame that went out twice is answered twice by a PLC
// that heard both, so an exchange that ended well, or that the PLC refused or aborted, may still have answers on their
// way; but the PLC's work is over then.
void CTransaction::ExpectLateAnswers(EngineResult result)
{
    if (!m_sentAny)
        return;
    const bool answered = result == EngineResult::Done || m_refused || result == EngineResult::Aborted;
    const bool cancelled = result == EngineResult::Unacknowledged || result == EngineResult::ReplyCutOff;
    if (!answered && !cancelled && !m_heardAny) {
        m_transport.NoteUnheardExchange();
        return;
    }
    if (answered && !m_repeated && !m_transport.FollowsUnheardExchange())
        return;
    const std::chrono::milliseconds lineTimeout = m_transport.GetTimeout(m_lastTimeoutCode);
    const std::chrono::milliseconds unknownLateness = lineTimeout * std::max(m_request.attempts, PlcAttempts);
    if (answered)
        m_transport.ExpectLateAnswers(lineTimeout, unknownLateness);
    else
        m_transport.ExpectLateAnswers(lineTimeout, unknownLateness, LeastTimeout(m_lastTimeoutCode));
}

EngineResult CTransaction::Exchange(QByteArray& reply)
{
    EngineResult result = WriteAndAwaitAcknowledge(OpeningFrame(), m_request.timeoutCode);
    if (result == EngineResult::Done && m_request.kind == TransferKind::Blocks && !m_request.bytes.isEmpty())
        result = SendBlocks();
    return result == EngineResult::Done ? CollectReply(reply) : result;
}

tagFrame CTransaction::OpeningFrame() const
{
    const auto type = static_cast<FrameType>(m_request.code);
    if (m_request.kind == TransferKind::SingleFrame)
        return {type, tagFrame::Unnumbered, m_request.bytes};

    const qsizetype size = m_request.bytes.size();
    const QByteArray length = QByteArray().append(static_cast<char>(size)).append(static_cast<char>(size >> 8));
    return {type, m_request.kind == TransferKind::Blocks ? quint8{0} : tagFrame::Unnumbered, length};
}

EngineResult CTransaction::SendBlocks()
{
    const int blocks = static_cast<int>((m_request.bytes.size() + tagFrame::BlockSize - 1) / tagFrame::BlockSize);
    const int frames = blocks + 1;
    m_request.progress(frames, 0);
    for (int number = 1; number <= frames; ++number) {
        const bool isBlock = number <= blocks;
        const tagFrame frame{isBlock ? static_cast<FrameType>(m_request.code) : FrameType::EndOfData,
                             static_cast<quint8>(number % SequencePeriod),
                             m_request.bytes.mid((number - 1) * tagFrame::BlockSize, tagFrame::BlockSize)};
        const EngineResult result =
            WriteAndAwaitAcknowledge(frame, isBlock ? m_request.timeoutCode : TimeoutCode::EndOfData);
        if (result != EngineResult::Done)
            return result;
        m_request.progress(frames, number);
    }
    return EngineResult::Done;
}

EngineResult CTransaction::CollectReply(QByteArray& reply)
{
    QByteArray collected;
    std::optional<tagFrame> lastAccepted;
    quint8 next = 1;
    quint32 failures = 0;
    bool cancelled = false;
    for (;;) {
        tagFrame frame;
        const quint8 expected = m_request.kind == TransferKind::Blocks ? next : tagFrame::Unnumbered;
        const EngineResult awaited = AwaitFrame(expected, m_request.timeoutCode, frame);
        const bool arrived = awaited == EngineResult::Done;
        cancelled = cancelled || awaited == EngineResult::Cancelled;

        if (arrived && IsControl(frame.type)) {
            const EngineResult result = CloseCollection(frame);
            if (result == EngineResult::Done)
                reply = collected;
            return result;
        }
        if (!arrived || frame.payload.isEmpty()) {
            if (++failures >= m_request.attempts) {
                Write({FrameType::Abort});
                if (arrived)
                    return EngineResult::EmptyFrame;
                return awaited == EngineResult::Cancelled ? EngineResult::ReplyCutOff : EngineResult::NoReply;
            }
            Write({FrameType::NegativeAcknowledge, next});
            m_repeated = true;
            continue;
        }

        Write({FrameType::Acknowledge, frame.sequence});
        if (m_request.kind == TransferKind::SingleFrame) {
            reply = frame.payload;
            return EngineResult::Done;
        }
        // The PLC repeats a frame when our acknowledge was lost, and a network may deliver one twice.
        if (lastAccepted && lastAccepted->sequence == frame.sequence && lastAccepted->payload == frame.payload)
            continue;
        collected += frame.payload;
        lastAccepted = frame;
        next = next % SequencePeriod + 1;
        // After a cancel the frames that were on their way are still taken, but they buy no further wait.
        if (!cancelled)
            failures = 0;
    }
}

EngineResult CTransaction::CloseCollection(const tagFrame& control)
{
    if (control.type == FrameType::Abort)
        return EngineResult::Aborted;
    m_refused = control.type == FrameType::Refused;
    Write({FrameType::Acknowledge, control.sequence});
    const bool complete = control.type == FrameType::EndOfData || control.type == FrameType::Done;
    return complete ? EngineResult::Done : EngineResult::Rejected;
}

EngineResult CTransaction::WriteAndAwaitAcknowledge(const tagFrame& frame, int timeoutCode)
{
    EngineResult pending = EngineResult::Rejected;
    for (quint32 attempt = 0; attempt < m_request.attempts; ++attempt) {
        // Once cancelled, no more of the request goes out; what went out before may have been carried out.
        const CQLCommunicatorBase::Sent sent = m_transport.WriteRequest(AsOctets(frame.Encode()));
        if (sent == CQLCommunicatorBase::Sent::HeldBack)
            return m_sentAny ? EngineResult::Unacknowledged : EngineResult::Cancelled;
        if (sent == CQLCommunicatorBase::Sent::Failed)
            return EngineResult::WriteFailed;
        m_repeated = m_repeated || attempt > 0;
        m_sentAny = true;
        NoteWritten();

        tagFrame answer;
        pending = AwaitFrame(frame.sequence, timeoutCode, answer);
        if (pending == EngineResult::Cancelled)
            return EngineResult::Unacknowledged;
        if (pending == EngineResult::NoReply)
            continue;
        if (answer.type == FrameType::Acknowledge)
            return EngineResult::Done;
        if (answer.type == FrameType::Abort)
            return EngineResult::Aborted;
        pending = EngineResult::Rejected;
        m_refused = answer.type == FrameType::Refused;
        if (m_refused)
            break;
    }
    return pending;
}

EngineResult CTransaction::AwaitFrame(quint8 expectedSequence, int timeoutCode, tagFrame& frame)
{
    const auto timeout = std::max(m_transport.GetTimeout(timeoutCode), LeastTimeout(timeoutCode));
    m_replyTimeout = timeout;
    m_lastTimeoutCode = timeoutCode;
    std::array<std::uint8_t, ReceiveBufferSize> buffer;
    bool quiet = false;
    for (int received = 0;;) {
        if (std::optional<tagFrame> found = m_scanner.Next(expectedSequence)) {
            frame = std::move(*found);
            NoteAnswer(timeoutCode);
            return EngineResult::Done;
        }
        if (quiet || received > MostBytesWithoutFrame)
            return EngineResult::NoReply;

        const int count = m_transport.Read(buffer, timeout);
        // A frame that began inside one that will never be completed may be whole already.
        if (count == 0 || count == CQLCommunicatorBase::NothingArrived) {
            m_scanner.GiveUpUnfinished();
            quiet = true;
            continue;
        }
        if (count <= 0)
            return count == CQLCommunicatorBase::Cancelled ? EngineResult::Cancelled : EngineResult::NoReply;
        m_scanner.Append(QByteArrayView(buffer.data(), count));
        m_heardAny = true;
        received += count;
    }
}

bool CTransaction::Write(const tagFrame& frame)
{
    NoteWritten();
    return m_transport.Write(AsOctets(frame.Encode()));
}

void CTransaction::NoteWritten()
{
    if (!m_unansweredSince)
        m_unansweredSince = std::chrono::steady_clock::now();
}

// The PLC's next frame may follow this one of its own, such as a reply behind its acknowledge, so without a frame of
// ours in between the time of that one counts from here.
void CTransaction::NoteAnswer(int timeoutCode)
{
    const auto now = std::chrono::steady_clock::now();
    const auto since = std::exchange(m_unansweredSince, std::nullopt).value_or(m_lastAnswer.value_or(now));
    m_lastAnswer = now;
    const auto took = std::chrono::ceil<std::chrono::milliseconds>(now - since);
    m_transport.NoteAnswer(std::max(took - LeastTimeout(timeoutCode), 0ms), took, m_replyTimeout);
}

} // namespace plclink
