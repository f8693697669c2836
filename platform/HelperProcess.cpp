/*
 * Runs a helper program as a child process and exchanges messages with it over a socket pair that
 * serves as the child's standard input and output. Each message is a 64-bit little-endian length
 * followed by that many bytes. A request starts the child if there is none, then sends and
 * receives under one shared deadline. Any failure in that exchange kills the child, so the next
 * request begins on a fresh stream. The helper's side runs the same message functions in a loop
 * without a deadline.
 */
#include "platform/HelperProcess.h"

#include <QMutex>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__)
/// The address sanitizer reserves terabytes of address space for its own bookkeeping.
constexpr bool MayLimitAddressSpace = false;
#else
constexpr bool MayLimitAddressSpace = true;
#endif
using Length = quint64;
/// No request nor answer of the suite's helpers comes near this; a length beyond it is a broken stream.
constexpr Length MostMessageBytes = Length{1} << 31;

// A deadline that has passed gives 0 and not a negative number, which poll would take for an
// endless wait.
int MillisecondsLeft(Clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return static_cast<int>(std::clamp<qint64>(left, 0, 60'000));
}

/// Waits for the socket to be ready for `events`, until the deadline; none for no deadline.
bool WaitFor(int socket, short events, std::optional<Clock::time_point> end)
{
    for (;;) {
        const int timeout = end ? MillisecondsLeft(*end) : -1;
        if (end && timeout == 0)
            return false;
        pollfd waiting{.fd = socket, .events = events, .revents = 0};
        const int ready = ::poll(&waiting, 1, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        // A hang-up or socket error also counts as ready; the send or recv that follows then
        // reports it.
        return ready > 0;
    }
}

bool SendAll(int socket, const char* bytes, qsizetype size, std::optional<Clock::time_point> end)
{
    while (size > 0) {
        if (!WaitFor(socket, POLLOUT, end))
            return false;
        // A helper that has gone must not end this process with SIGPIPE.
        const ssize_t sent = ::send(socket, bytes, static_cast<size_t>(size), MSG_NOSIGNAL | MSG_DONTWAIT);
        // MSG_DONTWAIT turns a full buffer into EAGAIN, so the waiting happens in WaitFor, where
        // the deadline holds.
        if (sent < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= sent;
    }
    return true;
}

bool ReceiveAll(int socket, char* bytes, qsizetype size, std::optional<Clock::time_point> end)
{
    while (size > 0) {
        if (!WaitFor(socket, POLLIN, end))
            return false;
        const ssize_t count = ::recv(socket, bytes, static_cast<size_t>(size), 0);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Zero means that the other side closed the stream, here before all the bytes came.
        if (count <= 0)
            return false;
        bytes += count;
        size -= count;
    }
    return true;
}

bool SendMessage(int socket, QByteArrayView message, std::optional<Clock::time_point> end)
{
    const Length length = qToLittleEndian(static_cast<Length>(message.size()));
    return SendAll(socket, reinterpret_cast<const char*>(&length), sizeof length, end) &&
           SendAll(socket, message.data(), message.size(), end);
}

std::optional<QByteArray> ReceiveMessage(int socket, std::optional<Clock::time_point> end)
{
    Length length = 0;
    if (!ReceiveAll(socket, reinterpret_cast<char*>(&length), sizeof length, end))
        return std::nullopt;
    length = qFromLittleEndian(length);
    // Checked before the allocation, so a garbled length cannot ask for a huge buffer.
    if (length > MostMessageBytes)
        return std::nullopt;
    QByteArray message(static_cast<qsizetype>(length), Qt::Uninitialized);
    if (!ReceiveAll(socket, message.data(), message.size(), end))
        return std::nullopt;
    return message;
}

} // namespace

// `child` and `socket` are set and cleared together; a negative `child` means that there is no
// helper. Start and Stop leave the mutex alone, since Ask, End and IsRunning already hold it and
// it is not recursive.
struct CHelperProcess::tagState
{
    QString program;
    qint64 mostBytes = 0;
    mutable QMutex mutex;
    pid_t child = -1;
    int socket = -1;
    bool answered = false;

    bool Start()
    {
        int ends[2];
        // Both ends close on exec, but the copies that dup2 makes do not inherit that flag, so the
        // helper keeps just its standard input and output.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        // Everything the copy needs is made before the fork: after it, only calls that take no lock may run.
        const QByteArray path = program.toLocal8Bit();
        char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
        const rlimit limit{static_cast<rlim_t>(mostBytes), static_cast<rlim_t>(mostBytes)};
        const pid_t parent = ::getpid();
        const pid_t started = ::fork();
        if (started == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // If the parent died before prctl took effect, its death signal would never come; a
            // changed parent id reveals that.
            if (::getppid() != parent)
                ::_exit(127);
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (::dup2(ends[1], STDIN_FILENO) < 0 || ::dup2(ends[1], STDOUT_FILENO) < 0 ||
                (quiet >= 0 && ::dup2(quiet, STDERR_FILENO) < 0))
                ::_exit(127);
            // Set in the child, so this process keeps its own limit.
            if (mostBytes > 0 && MayLimitAddressSpace)
                ::setrlimit(RLIMIT_AS, &limit);
            ::execv(path.constData(), arguments);
            ::_exit(127);
        }
        ::close(ends[1]);
        // With this process's copy of the helper's end closed, the helper's exit shows as the end
        // of the stream.
        if (started < 0) {
            ::close(ends[0]);
            return false;
        }
        child = started;
        socket = ends[0];
        answered = false;
        // True means only that the fork worked: if execv fails, the child exits and the first
        // exchange fails.
        return true;
    }

    /// Also for a helper that has been waited for already, whose id the system does not give away before that.
    void Stop()
    {
        if (child < 0)
            return;
        ::close(socket);
        // Zero means still running. An ended child is reaped by this call, and one reaped earlier
        // gives an error, so neither is sent a signal.
        if (::waitpid(child, nullptr, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        child = -1;
        socket = -1;
    }
};

CHelperProcess::CHelperProcess(QString program, qint64 mostBytes) : m_state(std::make_unique<tagState>())
{
    m_state->program = std::move(program);
    m_state->mostBytes = mostBytes;
}

CHelperProcess::~CHelperProcess()
{
    m_state->Stop();
}

std::optional<QByteArray> CHelperProcess::Ask(QByteArrayView request, std::chrono::milliseconds deadline)
{
    const QMutexLocker lock(&m_state->mutex);
    // Taken after the lock, so time spent waiting for another thread's request does not count,
    // while starting the helper does.
    const Clock::time_point end = Clock::now() + deadline;
    if (m_state->child < 0 && !m_state->Start())
        return std::nullopt;
    std::optional<QByteArray> answer;
    if (SendMessage(m_state->socket, request, end))
        answer = ReceiveMessage(m_state->socket, end);
    // A request sent in part or an answer still on its way would put the stream out of step, and
    // the next request could get the wrong answer.
    if (!answer)
        m_state->Stop();
    if (answer)
        m_state->answered = true;
    return answer;
}

bool CHelperProcess::HasAnswered() const
{
    const QMutexLocker lock(&m_state->mutex);
    return m_state->child >= 0 && m_state->answered;
}

void CHelperProcess::End()
{
    const QMutexLocker lock(&m_state->mutex);
    m_state->Stop();
}

bool CHelperProcess::IsRunning()
{
    const QMutexLocker lock(&m_state->mutex);
    // Any result but 0 means that the child has ended or can no longer be waited for; Stop then
    // clears the state.
    if (m_state->child >= 0 && ::waitpid(m_state->child, nullptr, WNOHANG) != 0)
        m_state->Stop();
    return m_state->child >= 0;
}

void g_fServeRequests(const std::function<QByteArray(const QByteArray&)>& answer)
{
    // An empty request still holds a value and is answered; the loop ends when the stream closes
    // or breaks.
    while (const std::optional<QByteArray> request = ReceiveMessage(STDIN_FILENO, std::nullopt)) {
        if (!SendMessage(STDOUT_FILENO, answer(*request), std::nullopt))
            return;
    }
}
