#include "platform/io/Channel.h"

#include <thread>

void CWritePacer::AwaitTurn() const
{
    // A sleep ends 50 to 100 µs late, a tenth of the shortest gap. So ask to be woken that much sooner, and watch the
    // clock for the few microseconds that may then be left.
    constexpr std::chrono::microseconds oversleep(100);
    std::this_thread::sleep_until(m_nextWrite - oversleep);
    while (std::chrono::steady_clock::now() < m_nextWrite) {
    }
}

void CWritePacer::StartGap(std::chrono::duration<double, std::milli> gap)
{
    m_nextWrite = std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::nanoseconds>(gap);
}
