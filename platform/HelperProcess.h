#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/// One of the suite's own helper programs, kept running, that answers one request at a time. A library that crashes,
/// hangs or exhausts memory on foreign input then costs only the helper:
/// - the helper is started on the first request, and again on the next one after it ended;
/// - a request that it has not answered whole by its deadline ends it (SIGKILL), and gets nothing;
/// - its address space is limited, so that an allocation beyond the limit fails there;
/// - it ends with the thread that started it, so ask from a thread that lives as long as the program.
/// Requests from several threads take turns.
class CHelperProcess
{
public:
    /// The program is a path; `mostBytes` limits its address space, none for 0.
    CHelperProcess(QString program, qint64 mostBytes);
    ~CHelperProcess();
    CHelperProcess(const CHelperProcess&) = delete;
    CHelperProcess& operator=(const CHelperProcess&) = delete;

    std::optional<QByteArray> Ask(QByteArrayView request, std::chrono::milliseconds deadline);
    /// Whether the helper runs now; false too when it could not be started.
    bool IsRunning();
    /// Whether the helper that runs now has answered a request before: what those left in it may be the cause of a
    /// failure that a fresh one would not have.
    bool HasAnswered() const;
    /// Ends the helper now; the next request starts a fresh one.
    void End();

private:
    struct tagState;
    std::unique_ptr<tagState> m_state;
};

/// The helper's side: reads each request from the standard input, writes what `answer` makes of it to the standard
/// output, and returns when the input ends. `answer` must keep the output to itself.
void g_fServeRequests(const std::function<QByteArray(const QByteArray&)>& answer);
