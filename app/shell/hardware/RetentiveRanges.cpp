/*
 * Every function here walks RetentiveKinds, whose member pointers name the fields of a settings
 * record, so one loop serves both ranges of each kind. One function copies the ranges, one checks
 * them against a series, and the other two give the bytes they need and the bytes available.
 */
#include "app/shell/hardware/RetentiveRanges.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/records/SeriesTraits.h"

void CopyRetentiveRanges(const tagProjectSet& from, tagProjectSet& to)
{
    for (const tagRetentiveKind& kind : RetentiveKinds) {
        for (const auto [begin, length] : kind.sets) {
            to.*begin = from.*begin;
            to.*length = from.*length;
        }
    }
}

bool RetentiveRangesFit(const tagProjectSet& settings, const CXMLHDSetQueryer& series)
{
    return std::ranges::all_of(RetentiveKinds, [&](const tagRetentiveKind& kind) {
        const int last = series.GetAddressLimitByName(QString(kind.letter)).Last;
        return std::ranges::all_of(kind.sets, [&](tagRetentiveRange range) {
            // The sum is the first element after the range and is computed as int, so it cannot
            // wrap at 16 bits. Begin 500 with length 12 ends at 511 and fits when the last address
            // is at least 511.
            return settings.*range.begin + settings.*range.length <= last + 1;
        });
    });
}

int RetentiveBytes(const tagProjectSet& settings)
{
    constexpr int firstLongCounter = 200;
    // The names bind by position, so they must follow the order of the rows in RetentiveKinds.
    const auto& [m, s, d, c, t] = RetentiveKinds;
    int bytes = 0;
    for (const int set : {0, 1}) {
        const auto length = [&](const tagRetentiveKind& kind) -> int { return settings.*kind.sets[set].length; };
        const int counterEnd = settings.*c.sets[set].begin + length(c);
        // Counts the counters of the range from 200 on, which take two more bytes each. Begin 180
        // with length 40 gives 20; begin 210 with length 10 gives 20 before the clamp and 10 after
        // it.
        const int longCounters = std::clamp(counterEnd - firstLongCounter, 0, length(c));
        const int bits = length(m) + length(s) + length(t) + length(c);
        // Bits round up to whole bytes for each set separately, so 9 bits take 2 bytes. Timers and
        // counters cost a bit and a two-byte value each.
        bytes += (bits + 7) / 8 + 2 * (length(t) + length(d) + length(c) + longCounters);
    }
    return bytes;
}

// Without a limit the result is the largest int, so a caller can compare against it without a
// special case.
int RetentiveByteLimit(const QString& series, quint16 typeNo)
{
    // The project's series says whether there is a limit, and its main module how large it is.
    if (!SeriesTraitsOf(series).limitsRetentiveBytes)
        return std::numeric_limits<int>::max();
    return SeriesTraitsOfMainModule(typeNo).retentiveBytes;
}
