#include "platform/Clock.h"

#include <atomic>

namespace {

constexpr std::chrono::nanoseconds::rep Running = -1;
std::atomic<std::chrono::nanoseconds::rep> manualTime = Running;

} // namespace

std::chrono::nanoseconds MonotonicNow()
{
    if (const auto time = manualTime.load(); time != Running)
        return std::chrono::nanoseconds(time);
    return std::chrono::steady_clock::now().time_since_epoch();
}

CManualClock::CManualClock()
{
    manualTime = MonotonicNow().count();
}

CManualClock::~CManualClock()
{
    manualTime = Running;
}

void CManualClock::Advance(std::chrono::nanoseconds duration)
{
    manualTime += duration.count();
}
