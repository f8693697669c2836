#include "platform/ChildProcess.h"

#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool WriteAll(int file, const char* bytes, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(file, bytes, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

[[noreturn]] void RunChild(const std::function<QByteArray()>& work, int output)
{
    QByteArray result;
    try {
        result = work();
    } catch (...) {
        // An exception must never unwind into the parent's code, which would then go on running in the copy.
        ::_exit(1);
    }
    // The length comes first, so that a copy that dies while writing gives no half result.
    const quint64 length = qToLittleEndian(static_cast<quint64>(result.size()));
    const bool isWritten = WriteAll(output, reinterpret_cast<const char*>(&length), sizeof length) &&
                           WriteAll(output, result.constData(), result.size());
    // Neither the destructors nor the exit handlers of the parent's objects may run in the copy.
    ::_exit(isWritten ? 0 : 1);
}

/// Everything that the copy writes before it closes the pipe, or nothing at the deadline.
std::optional<QByteArray> ReadUntilClosed(int input, std::chrono::steady_clock::time_point end)
{
    QByteArray received;
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd waiting{.fd = input, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t count = ::read(input, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return received;
        received.append(buffer, count);
    }
}

} // namespace

std::optional<QByteArray> RunInChildProcess(const std::function<QByteArray()>& work, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        RunChild(work, pipe[1]);
    }
    ::close(pipe[1]);
    if (child < 0) {
        ::close(pipe[0]);
        return std::nullopt;
    }

    std::optional<QByteArray> received = ReadUntilClosed(pipe[0], end);
    ::close(pipe[0]);
    if (!received)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    constexpr qsizetype lengthSize = sizeof(quint64);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || received->size() < lengthSize ||
        qFromLittleEndian<quint64>(received->constData()) != static_cast<quint64>(received->size() - lengthSize))
        return std::nullopt;
    return received->sliced(lengthSize);
}
