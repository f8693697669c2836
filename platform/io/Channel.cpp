#include "platform/io/Channel.h"

#include <thread>

void CWritePacer::AwaitTurn() const
{
    std::this_thread::sleep_until(m_nextWrite);
}

void CWritePacer::StartGap(std::chrono::duration<double, std::milli> gap)
{
    m_nextWrite = std::chrono::steady_clock::now() + std::chrono::ceil<std::chrono::nanoseconds>(gap);
}
