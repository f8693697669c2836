#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>
#include <optional>

/// Runs the work in a copy of this process and gives back the bytes that it returned there. A library that crashes
/// or hangs on foreign input then costs only the copy: the result is nothing when the copy did not end normally
/// within the deadline, which kills it. The work must touch nothing but its own memory and the files it reads.
std::optional<QByteArray> RunInChildProcess(const std::function<QByteArray()>& work,
                                            std::chrono::milliseconds deadline);
