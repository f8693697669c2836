#pragma once

#include "comm/link/commands/CommandBase.h"
#include "comm/link/protocol/LinkProtocol.h"
#include "platform/InputHold.h"

#include <condition_variable>
#include <list>
#include <thread>

namespace plclink {

/// How a caller wants its command run.
struct tagCall
{
    bool async = false;
    int priority = 0;
    quint32 attempts = 1;
    QPointer<QObject> window;
};

/// Queues commands by priority and runs them one at a time on its worker thread. The worker never waits for the
/// user-interface thread, so that thread may always wait for the worker.
///
/// Ctrl+B ends what the user had asked for before it: the running command, and every command queued before the press,
/// which is never started. A command queued after the press runs, unless the key is still held.
class CCommandDispatcher
{
public:
    /// Throws std::system_error when the worker cannot be started.
    explicit CCommandDispatcher(CancelHook cancelled);
    /// Cancels the queued commands, lets the running one finish and delivers all events.
    ~CCommandDispatcher();

    CLinkProtocol& Engine() { return m_engine; }
    const CCancelKey& CancelKey() const { return m_cancelKey; }

    /// The dispatcher may be gone when a synchronous call returns: any event handler can shut the library down.
    __EnumCommResult Submit(std::shared_ptr<CQLCommandBase> command, const tagCall& call);

private:
    struct tagJob
    {
        std::shared_ptr<CQLCommandBase> command;
        tagCall call;
        /// Called once for a job that was queued, on either thread.
        std::function<void(__EnumCommResult)> finish;
        /// The presses of the cancel key before the job was queued.
        CCancelKey::PressCount queuedAfter = 0;
    };

    __EnumCommResult SubmitAndWait(tagJob job);
    bool Enqueue(tagJob job);
    bool IsRedundant(PlcCommand code) const;
    std::optional<tagJob> AwaitJob();
    void Work();
    /// Whether the running job was cancelled; asked on the worker thread.
    bool IsCancelled() const;
    __EnumCommResult Execute(const tagJob& job);
    void Notify(const QPointer<QObject>& window, std::shared_ptr<QEvent> event);

    CCancelKey m_cancelKey{Qt::CTRL | Qt::Key_B};
    /// `queuedAfter` of the running job.
    std::atomic<CCancelKey::PressCount> m_runningAfter = 0;
    CLinkProtocol m_engine;
    /// Lives on the user-interface thread, the only one that may ask whether a window still exists.
    QObject m_relay;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::list<tagJob> m_queue;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace plclink
