#include "comm/link/CommandDispatcher.h"

#include <QEventLoop>

#include <future>

namespace plclink {

CCommandDispatcher::CCommandDispatcher(CancelHook cancelled)
    : m_engine([this, cancelled = std::move(cancelled)] { return IsCancelled() || cancelled(); }),
      m_worker([this] { Work(); })
{}

CCommandDispatcher::~CCommandDispatcher()
{
    std::list<tagJob> waiting;
    {
        const std::lock_guard lock(m_mutex);
        waiting.swap(m_queue);
        m_stopping = true;
    }
    m_changed.notify_one();
    m_worker.join();

    for (const tagJob& job : waiting)
        job.finish(__EnumCommResult::Cancelled);
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(&m_relay);
}

__EnumCommResult CCommandDispatcher::Submit(std::shared_ptr<CQLCommandBase> command, const tagCall& call)
{
    if (!command)
        return __EnumCommResult::NoCommand;
    if (!call.async)
        return SubmitAndWait({std::move(command), call});

    const auto finish = [this, command, window = call.window](__EnumCommResult result) {
        Notify(window, std::make_shared<CCommFinishedEvent>(command->GetCommandCode(), result, command->GetOutput()));
    };
    return Enqueue({command, call, finish}) ? __EnumCommResult::Queued : __EnumCommResult::NotQueued;
}

__EnumCommResult CCommandDispatcher::SubmitAndWait(tagJob job)
{
    QEventLoop loop;
    CInputHold hold(m_cancelKey);
    const auto promise = std::make_shared<std::promise<__EnumCommResult>>();
    std::future<__EnumCommResult> result = promise->get_future();
    job.finish = [&loop, promise](__EnumCommResult value) {
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        promise->set_value(value);
    };
    if (!Enqueue(std::move(job)))
        return __EnumCommResult::NotQueued;

    hold.Run(loop);
    // The loop ends early when the application quits; the command is waited for all the same.
    return result.get();
}

bool CCommandDispatcher::Enqueue(tagJob job)
{
    job.queuedAfter = m_cancelKey.Presses();
    const std::lock_guard lock(m_mutex);
    if (IsRedundant(job.command->GetCommandCode()))
        return false;
    const auto later = std::ranges::find_if(
        m_queue, [&job](const tagJob& queued) { return queued.call.priority > job.call.priority; });
    m_queue.insert(later, std::move(job));
    m_changed.notify_one();
    return true;
}

/// Timers poll faster than a slow line answers, and must not fill the queue.
bool CCommandDispatcher::IsRedundant(PlcCommand code) const
{
    if (code == PlcCommand::Heartbeat)
        return !m_queue.empty();
    return (code == PlcCommand::ReadState || code == PlcCommand::ReadWatchElements) &&
           std::ranges::any_of(m_queue, [code](const tagJob& job) { return job.command->GetCommandCode() == code; });
}

std::optional<CCommandDispatcher::tagJob> CCommandDispatcher::AwaitJob()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
    if (m_stopping)
        return std::nullopt;
    tagJob job = std::move(m_queue.front());
    m_queue.pop_front();
    return job;
}

void CCommandDispatcher::Work()
{
    while (const std::optional<tagJob> job = AwaitJob()) {
        m_runningAfter = job->queuedAfter;
        job->finish(Execute(*job));
    }
}

bool CCommandDispatcher::IsCancelled() const
{
    return m_cancelKey.IsPressedSince(m_runningAfter);
}

__EnumCommResult CCommandDispatcher::Execute(const tagJob& job)
try {
    CQLCommandBase& command = *job.command;
    if (IsCancelled()) {
        command.SetResult(EngineResult::Cancelled);
        return command.GetResult();
    }
    tagRequest request{command.GetCommandCode(), command.GetTransferKind(), command.GetTimeoutCode(),
                       job.call.attempts};
    if (!command.BuildRequest(request.bytes) || !request.FitsProtocol())
        return __EnumCommResult::Failed;
    if (job.call.async) {
        request.progress = [this, &job](int total, int sent) {
            Notify(job.call.window, std::make_shared<CCommProgressEvent>(total, sent));
        };
    }

    QByteArray reply;
    const EngineResult result = m_engine.Transact(request, reply);
    command.SetResult(result == EngineResult::Done && !command.ParseReply(reply) ? EngineResult::Rejected : result);
    return command.GetResult();
} catch (const std::bad_alloc&) {
    return __EnumCommResult::Failed;
}

void CCommandDispatcher::Notify(const QPointer<QObject>& window, std::shared_ptr<QEvent> event)
{
    const auto deliver = [window, event = std::move(event)] {
        if (window)
            QCoreApplication::sendEvent(window, event.get());
    };
    QMetaObject::invokeMethod(&m_relay, deliver, Qt::QueuedConnection);
}

} // namespace plclink
