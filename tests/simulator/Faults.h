#pragma once

#include "tests/simulator/Wire.h"

#include <chrono>
#include <limits>
#include <random>
#include <vector>

namespace sim {

enum class Direction { ToPlc, FromPlc };

enum class Mishap {
    None,
    Drop,
    Corrupt,
    Repeat,
    /// The frames behind it wait too, so the order is kept.
    Delay,
    /// A frame to the PLC is refused instead of acknowledged.
    Refuse,
};

inline constexpr int Always = std::numeric_limits<int>::max();

/// What happens to a chosen frame: `{.direction = Direction::FromPlc, .mishap = Mishap::Drop, .type = 26, .sequence =
/// 7}`.
struct tagFault
{
    Direction direction = Direction::ToPlc;
    Mishap mishap = Mishap::Drop;
    /// Nothing matches any.
    std::optional<int> type;
    std::optional<int> sequence;
    /// So many matching frames pass first; then so many are hit.
    int skip = 0;
    int times = 1;
    /// Then one matching frame in so many is hit.
    int every = 1;
    std::chrono::milliseconds delay{200};
    /// The byte of a frame from the PLC that a corruption damages, counted from the start byte; the middle one when
    /// nothing. `.at = 1, .flip = 0xF0` makes an acknowledge look like the start of a frame of 247 bytes.
    std::optional<int> at;
    quint8 flip = 0x10;
};

class CFaults
{
public:
    void Add(const tagFault& fault) { m_faults.push_back(fault); }
    /// Hits that share of all frames with one of the mishaps. A random corruption damages any one byte.
    void Randomise(unsigned seed, double share, std::chrono::milliseconds longestDelay,
                   std::vector<Mishap> mishaps = {Mishap::Drop, Mishap::Corrupt, Mishap::Repeat, Mishap::Delay});

    /// The fault that hits this frame; its mishap is None for most.
    tagFault For(Direction direction, const tagFrame& frame);

private:
    std::vector<tagFault> m_faults;
    std::mt19937 m_random;
    double m_randomShare = 0;
    std::vector<Mishap> m_randomMishaps;
    std::chrono::milliseconds m_longestDelay{};
};

} // namespace sim
