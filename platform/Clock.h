#pragma once

#include <chrono>

/// Time since an arbitrary start. It never runs backwards, whatever happens to the wall clock.
std::chrono::nanoseconds MonotonicNow();

/// The same time in milliseconds.
inline double g_fGetPerformanceTimeMs()
{
    return std::chrono::duration<double, std::milli>(MonotonicNow()).count();
}

/// While one exists, MonotonicNow stands still on every thread and moves only by Advance. For tests.
class CManualClock
{
public:
    CManualClock();
    ~CManualClock();
    CManualClock(const CManualClock&) = delete;
    CManualClock& operator=(const CManualClock&) = delete;

    void Advance(std::chrono::nanoseconds duration);
};
