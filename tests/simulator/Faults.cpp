/*
 * Decides which mishap meets a frame: the listed faults are tried in the order they were added,
 * and a random one is drawn only when none of those is due.
 */
#include "tests/simulator/Faults.h"

namespace sim {

void CFaults::Randomise(unsigned seed, double share, std::chrono::milliseconds longestDelay,
                        std::vector<Mishap> mishaps)
{
    m_random.seed(seed);
    m_randomShare = share;
    m_longestDelay = longestDelay;
    m_randomMishaps = std::move(mishaps);
}

tagFault CFaults::For(Direction direction, const tagFrame& frame)
{
    for (tagFault& fault : m_faults) {
        if (fault.times == 0 || fault.direction != direction || fault.type.value_or(frame.type) != frame.type ||
            fault.sequence.value_or(frame.sequence) != frame.sequence)
            continue;
        // A fault that still skips leaves the frame to the ones after it.
        if (fault.skip > 0) {
            --fault.skip;
        } else {
            --fault.times;
            // With skip 2, times 2 and every 3, frames 1 and 2 pass, 3 is hit, 4 and 5 pass, and 6
            // is hit.
            fault.skip = fault.every - 1;
            return fault;
        }
    }
    if (m_randomMishaps.empty() || !std::bernoulli_distribution(m_randomShare)(m_random))
        return {.mishap = Mishap::None};
    tagFault fault{.mishap = m_randomMishaps[m_random() % m_randomMishaps.size()],
                   .delay = std::chrono::milliseconds(m_random() % (m_longestDelay.count() + 1))};
    if (fault.mishap == Mishap::Corrupt) {
        // Seven bytes surround the payload, so any byte of the frame can be chosen; a flip of 1 to
        // 255 always changes it.
        fault.at = static_cast<int>(m_random() % (frame.payload.size() + 7));
        fault.flip = static_cast<quint8>(m_random() % 255 + 1);
    }
    return fault;
}

} // namespace sim
