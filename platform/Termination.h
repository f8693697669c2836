#pragma once

#include <functional>

class QObject;

/// The exit code of a program that the system asked to end with SIGTERM (the session ends, or a kill).
inline constexpr int TerminationExitCode = 128 + 15;
/// The exit code of a program whose terminal went away (SIGHUP).
inline constexpr int HangUpExitCode = 128 + 1;

/// From now on, the system's request to end the program (SIGTERM or SIGHUP) calls `onRequest` with the exit code that
/// the request calls for, on the thread of `context`, which must run an event loop, in place of ending the program at
/// once. The call replaces an earlier one; once `context` is gone, such a request ends the program at once again.
void OnTerminationRequest(QObject& context, std::function<void(int exitCode)> onRequest);
