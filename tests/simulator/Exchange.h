#pragma once

#include "tests/simulator/Controller.h"
#include "tests/simulator/Wire.h"

#include <deque>
#include <functional>

namespace sim {

/// The PLC's side of the dialogue on one port: it turns each frame from the PC into the frames that answer it.
class CExchange
{
public:
    using Frames = std::vector<tagFrame>;
    using Executor = std::function<std::optional<QByteArray>(int code, const QByteArray& request)>;

    explicit CExchange(Executor execute) : m_execute(std::move(execute)) {}

    Frames Answer(const tagFrame& frame);
    void Forget();

private:
    struct tagDownload
    {
        int code;
        qsizetype size;
        QByteArray bytes;
        int frames = 0;
    };

    Frames AnswerRequest(const tagFrame& frame);
    Frames Begin(const tagFrame& frame);
    Frames ContinueDownload(const tagFrame& frame);
    void QueueReply(int code, const QByteArray& request);
    Frames Accept(const tagFrame& frame);
    Frames Advance();
    Frames Current() const;

    Executor m_execute;
    /// Kept until the exchange is over, to tell a repeat from a new request.
    std::optional<tagFrame> m_accepted;
    std::optional<tagDownload> m_download;
    /// The first has been sent and waits for its acknowledge.
    std::deque<tagFrame> m_reply;
};

} // namespace sim
