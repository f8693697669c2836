/*
 * Carries a signal into the event loop through a pipe: OnSignal writes the signal's number as one
 * byte, the notifier wakes, and Drain empties the pipe before the callback runs. The pipe is made
 * once and kept, while each call to OnTerminationRequest replaces the notifier.
 */
#include "platform/Termination.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

namespace {

// The handler may only write to a pipe; the event loop reads the other end.
int g_pipe[2] = {-1, -1};

constexpr int EndingSignals[] = {SIGTERM, SIGHUP};

void OnSignal(int signal)
{
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

void Handle(void (*handler)(int))
{
    struct sigaction action
    {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : EndingSignals)
        ::sigaction(signal, &action, nullptr);
}

/// The first signal that came, or 0.
int Drain()
{
    int first = 0;
    char bytes[16];
    for (ssize_t got; (got = ::read(g_pipe[0], bytes, sizeof bytes)) > 0;) {
        if (first == 0)
            first = bytes[0];
    }
    return first;
}

} // namespace

void OnTerminationRequest(QObject& context, std::function<void(int exitCode)> onRequest)
{
    static QPointer<QSocketNotifier> notifier;
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // Deleting the old notifier runs its destroyed handler, which restores the default actions, so
    // this has to come before Handle(OnSignal).
    delete notifier;
    Drain();

    notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, &context);
    QObject::connect(notifier, &QSocketNotifier::activated, &context, [onRequest = std::move(onRequest)] {
        // SIGTERM, 15, gives 143. Signals that are read together lead to one call, for the first
        // of them.
        if (const int signal = Drain(); signal != 0)
            onRequest(128 + signal);
    });
    // The notifier is a child of context and dies with it, which triggers this reset.
    QObject::connect(notifier, &QObject::destroyed, [] { Handle(SIG_DFL); });
    Handle(OnSignal);
}
