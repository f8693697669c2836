/*
 * Waits in poll for one descriptor, and resumes after a signal without extending the deadline.
 */
#include "platform/io/Readiness.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <poll.h>

ReadStatus AwaitReadable(int descriptor, std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    for (;;) {
        // Rounded up, since 0.3 ms cut to 0 would make poll return before the deadline.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        pollfd request{descriptor, POLLIN, 0};
        // A passed deadline becomes 0, a check without waiting; a negative time would make poll
        // wait forever.
        const int ready = ::poll(&request, 1, static_cast<int>(std::clamp<milliseconds::rep>(left, 0, INT_MAX)));
        if (ready >= 0)
            return ready > 0 ? ReadStatus::Data : ReadStatus::TimedOut;
        if (errno != EINTR)
            return ReadStatus::Failed;
    }
}
