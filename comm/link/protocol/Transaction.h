#pragma once

#include "comm/link/CommRecords.h"
#include "comm/link/protocol/FrameScanner.h"

#include <functional>

namespace plclink {

class CQLCommunicatorBase;

enum class EngineResult {
    Done = 1,
    NoReply = -7,
    /// Before anything of the request went out.
    Cancelled = -8,
    NoTransport = -9,
    EmptyFrame = -10,
    WriteFailed = -14,
    /// Refused, answered out of turn, or with a reply that makes no sense.
    Rejected = -15,
    Aborted = -21,
    /// A cancel ended the wait for the acknowledge of a frame that went out, or kept the rest of the request back.
    Unacknowledged = -22,
    /// The PLC acknowledged the request, and a cancel cut its reply short.
    ReplyCutOff = -23,
};

enum class TransferKind {
    /// A request without data; the reply may have several frames.
    Control = 1,
    /// One frame each way.
    SingleFrame = 2,
    /// The length, then blocks, then the end of data; the reply may have several frames.
    Blocks = 3,
};

/// The characters that an answer may take on a serial line.
namespace TimeoutCode {
inline constexpr int Short = 34;
inline constexpr int Info = 94;
inline constexpr int EndOfData = 270;
inline constexpr int Long = 294;
/// At least 2 s, for the PLC to store a block.
inline constexpr int Download = 511;
/// At least 20 s, for the PLC to erase or rebuild its memory.
inline constexpr int Lengthy = 512;
} // namespace TimeoutCode

struct tagRequest
{
    PlcCommand code = PlcCommand::None;
    TransferKind kind = TransferKind::Control;
    int timeoutCode = TimeoutCode::Short;
    /// Of each frame.
    quint32 attempts = 1;
    QByteArray bytes;
    std::function<void(int totalFrames, int sentFrames)> progress = [](int, int) {};

    /// Whether the protocol has a form for it.
    bool FitsProtocol() const;
};

/// One request and its reply, frame by frame.
class CTransaction
{
public:
    CTransaction(CQLCommunicatorBase& transport, const tagRequest& request);

    /// The reply is only set when the result is `Done`.
    EngineResult Run(QByteArray& reply);

private:
    EngineResult Exchange(QByteArray& reply);
    tagFrame OpeningFrame() const;
    EngineResult SendBlocks();
    EngineResult CollectReply(QByteArray& reply);
    EngineResult CloseCollection(const tagFrame& control);
    void ExpectLateAnswers(EngineResult result);

    EngineResult WriteAndAwaitAcknowledge(const tagFrame& frame, int timeoutCode);
    EngineResult AwaitFrame(quint8 expectedSequence, int timeoutCode, tagFrame& frame);
    bool Write(const tagFrame& frame);
    void NoteWritten();
    void NoteAnswer(int timeoutCode);

    CQLCommunicatorBase& m_transport;
    const tagRequest& m_request;
    CFrameScanner m_scanner;
    /// Whether a frame of the request has gone out, so that the PLC may act on it.
    bool m_sentAny = false;
    /// Whether a frame of ours went out again or asked for a repeat, which the PLC may answer as well.
    bool m_repeated = false;
    /// Whether the PLC itself ended the exchange with a refusal.
    bool m_refused = false;
    /// Whether anything at all came from the line.
    bool m_heardAny = false;
    /// Of the last wait for a frame.
    std::chrono::milliseconds m_replyTimeout{};
    int m_lastTimeoutCode = TimeoutCode::Short;
    /// Since the first of our frames that nothing has answered yet.
    std::optional<std::chrono::steady_clock::time_point> m_unansweredSince;
    std::optional<std::chrono::steady_clock::time_point> m_lastAnswer;
};

} // namespace plclink
