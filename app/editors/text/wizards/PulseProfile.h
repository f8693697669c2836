#pragma once

#include "app/editors/text/wizards/GeneratedUnit.h"

#include <vector>

/// One segment of a pulse train: pulses at one frequency.
struct tagPulse
{
    quint32 frequency = 0;
    quint32 pulses = 0;

    bool operator==(const tagPulse&) const = default;
};

/// The ramps of the pulse output. Frequencies in pulses per second, times in ms.
struct tagPulseProfile
{
    int maxFrequency = 100000;
    int startFrequency = 5000;
    int firstRampTime = 1000;
    int rampTime = 1000;
};

inline constexpr int MaxPulseSegments = 256;
inline constexpr quint32 MaxSegmentPulses = 999999;

/// The highest frequency that the model's pulse outputs reach; also the default.
int HighestPulseFrequency(quint16 mainModuleTypeNo);

/// A segment that the page refuses: the message, the field, and the segment to show (-1: the one in the editor).
struct tagSegmentFault
{
    tagWizardFault fault;
    int segmentToShow = -1;
};

WizardCheck CheckPulseProfile(const tagPulseProfile& profile);

/// The pulses that a segment needs for the ramp from the one before it, as it is added or changed.
quint32 MinimumSegmentPulses(const tagPulseProfile& profile, const std::vector<tagPulse>& segments, quint32 frequency,
                             int preceding);

/// Whether the segment may follow the one at `preceding` (0-based; any value when the list is empty).
WizardCheck CheckSegment(const tagPulseProfile& profile, const std::vector<tagPulse>& segments, quint32 frequency,
                         qint64 pulses, int preceding);

/// Whether the whole list may go on to the table; an empty one may not.
std::optional<tagSegmentFault> CheckSegments(const tagPulseProfile& profile, const std::vector<tagPulse>& segments);

/// The 4n + 5 registers of the table must end within the model's D registers.
WizardCheck CheckPulseTable(int start, int segmentCount, int lastRegister);

struct tagPulseTable
{
    int start = 3000;
    /// "Y0".
    QString output;
    QString name = "PLS_SUB";
    bool writeComments = false;
};

inline int PulseTableSize(int segmentCount)
{
    return 4 * segmentCount + 5;
}

CGeneratedUnit BuildILText(const tagPulseProfile& profile, const std::vector<tagPulse>& segments,
                           const tagPulseTable& table);
