#include "tests/simulator/Faults.h"

namespace sim {

void CFaults::Randomise(unsigned seed, double share, std::chrono::milliseconds longestDelay)
{
    m_random.seed(seed);
    m_randomShare = share;
    m_longestDelay = longestDelay;
}

tagFault CFaults::For(Direction direction, const tagFrame& frame)
{
    for (tagFault& fault : m_faults) {
        if (fault.times == 0 || fault.direction != direction || fault.type.value_or(frame.type) != frame.type ||
            fault.sequence.value_or(frame.sequence) != frame.sequence)
            continue;
        if (fault.skip > 0) {
            --fault.skip;
        } else {
            --fault.times;
            return fault;
        }
    }
    if (!std::bernoulli_distribution(m_randomShare)(m_random))
        return {.mishap = Mishap::None};
    constexpr std::array mishaps = {Mishap::Drop, Mishap::Corrupt, Mishap::Repeat, Mishap::Delay};
    return {.mishap = mishaps[m_random() % mishaps.size()],
            .delay = std::chrono::milliseconds(m_random() % (m_longestDelay.count() + 1))};
}

} // namespace sim
