/*
 * Checks what was entered for a pulse train and writes the subroutine that fills the table and
 * runs PLS on it. CheckPulseProfile has to pass first, because the minimum pulse counts are
 * divided by the span between start and maximum frequency. CheckSegment judges one segment as it
 * is added or changed, CheckSegments the list as a whole, and CheckPulseTable the place of the
 * table. Building the text repeats none of these checks.
 */
#include "app/editors/text/wizards/PulseProfile.h"

#include "catalogue/records/SeriesTraits.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Q_DECLARE_TR_FUNCTIONS provides tr() without a QObject. Its argument is the context under which
// translations are looked up, so another name there would no longer find them.
class CPulseTexts
{
    Q_DECLARE_TR_FUNCTIONS(CDlgPTOGuide)

public:
    static QString TooFewPulses(quint32 minimum)
    {
        return tr("This segment needs at least %1 pulses for the ramp that leads into it.").arg(minimum);
    }

    static QString SameFrequency()
    {
        return tr("Two neighbouring segments have the same frequency. Join them into one, or change a frequency.");
    }

    static QString OutsideRange(const tagPulseProfile& p)
    {
        return tr("The frequency must lie between the start frequency %1 Hz and the maximum frequency %2 Hz.")
            .arg(p.startFrequency)
            .arg(p.maxFrequency);
    }

    static QString PulseRange() { return tr("The pulse count must lie between 1 and %1.").arg(MaxSegmentPulses); }

    static QString NoSegment()
    {
        return tr("Add at least one segment: the PLS instruction needs a pulse train to send.");
    }

    static QString StartNotBelowMaximum() { return tr("The start frequency must lie below the maximum frequency."); }

    static QString TableTooLate(int lastStart, int size)
    {
        return tr("The table takes %1 registers, which must end within the model's D registers: it can start at most "
                  "at D%2.")
            .arg(size)
            .arg(lastStart);
    }

    // Each segment takes four registers, two per DMOV value, and five more follow. Two segments
    // from D3000 on use D3000 and D3002, then D3004 and D3006; the maximum goes to D3008, the
    // start frequency to D3010 and the ramp times to D3011 and D3012. That makes 13, which
    // PulseTableSize must match.
    static CGeneratedUnit Build(const tagPulseProfile& p, const std::vector<tagPulse>& segments,
                                const tagPulseTable& table)
    {
        CGeneratedUnit unit;
        const QString prefix = CommentPrefix(table.name) + QChar(0xFF0C);
        // Only the register comments depend on the user's choice; the instructions are the same
        // either way.
        const auto comment = [&](int number, const QString& text) {
            if (table.writeComments)
                unit.AddComment(Register(number), prefix + text);
        };
        const auto move = [&](const char* mnemonic, qint64 value, int number, const char* end) {
            unit.AddLine(QString(mnemonic) + "\t\t" + QString::number(value) + "  " + Register(number) + end);
        };
        const int s = table.start;
        const int n = static_cast<int>(segments.size());

        unit.AddLine(tr("// Pulse train, written by the pulse-output wizard") + "\r\n\r\n");
        unit.AddLine("LD\t\t  SM0\n");
        for (int i = 0; i < n; ++i) {
            comment(s + 4 * i, tr("segment %1 frequency").arg(i + 1));
            move("DMOV", segments[i].frequency, s + 4 * i, "  \n");
            comment(s + 4 * i + 2, tr("segment %1 pulses").arg(i + 1));
            move("DMOV", segments[i].pulses, s + 4 * i + 2, "\n");
        }
        comment(s + 4 * n, tr("maximum frequency"));
        move("DMOV", p.maxFrequency, s + 4 * n, "\n");
        comment(s + 4 * n + 2, tr("start frequency"));
        move("MOV", p.startFrequency, s + 4 * n + 2, "\n");
        comment(s + 4 * n + 3, tr("first ramp time"));
        move("MOV", p.firstRampTime, s + 4 * n + 3, "\n");
        comment(s + 4 * n + 4, tr("ramp time"));
        move("MOV", p.rampTime, s + 4 * n + 4, "\n\n");
        unit.AddLine("LD\t\t  SM0\n");
        unit.AddLine("PLS\t\t" + QString::number(s) + "  " + QString::number(n) + "  " + table.output + "\n");
        return unit;
    }
};

// Rounds up so that a fraction counts as a whole pulse. The value must not be negative, as such a
// double has no defined conversion to quint32.
quint32 Ceil(double value)
{
    return static_cast<quint32>(std::ceil(value));
}

} // namespace

int HighestPulseFrequency(quint16 mainModuleTypeNo)
{
    return SeriesTraitsOfMainModule(mainModuleTypeNo).highestPulseHz;
}

WizardCheck CheckPulseProfile(const tagPulseProfile& profile)
{
    // Equal frequencies are refused too: they would make the span 0.
    if (profile.startFrequency >= profile.maxFrequency)
        return Fault(CPulseTexts::StartNotBelowMaximum(), "maxFrequency");
    return std::nullopt;
}

// The count is the mean frequency times the ramp's duration, and the duration is the part of the
// full ramp time that the change takes of the span. The 2000 halves the sum of the frequencies and
// turns ms into seconds.
quint32 MinimumSegmentPulses(const tagPulseProfile& p, const std::vector<tagPulse>& segments, quint32 frequency,
                             int preceding)
{
    const double f = frequency;
    const double o = p.startFrequency;
    const double span = double(p.maxFrequency) - o;
    // The first segment ramps up from the start frequency. From 5000 to 50000 Hz, with a maximum
    // of 100000 and 1000 ms, this is 27.5 * 45000 / 95000 * 1000 = 13026.3, so 13027 pulses.
    if (segments.empty())
        return Ceil((o + f) / 2000 * (f - o) / span * p.firstRampTime);
    // With a list that is not empty, `preceding` must be a valid index, or at() throws.
    const double before = segments.at(preceding).frequency;
    return Ceil(std::abs((before + f) / 2000 * (f - before)) / span * p.rampTime);
}

WizardCheck CheckSegment(const tagPulseProfile& p, const std::vector<tagPulse>& segments, quint32 frequency,
                         qint64 pulses, int preceding)
{
    if (!segments.empty() && frequency == segments.at(preceding).frequency)
        return Fault(CPulseTexts::SameFrequency(), "frequency");
    // This must come before the minimum: for a first segment below the start frequency the formula
    // would turn negative. Both ends of the range are allowed.
    if (frequency > quint32(p.maxFrequency) || frequency < quint32(p.startFrequency))
        return Fault(CPulseTexts::OutsideRange(p), "frequency");
    const quint32 minimum = MinimumSegmentPulses(p, segments, frequency, preceding);
    if (pulses < minimum)
        return Fault(CPulseTexts::TooFewPulses(minimum), "pulses");
    // A first segment at exactly the start frequency has a minimum of 0, so a count of 0 is caught
    // only here.
    if (pulses < 1 || pulses > MaxSegmentPulses)
        return Fault(CPulseTexts::PulseRange(), "pulses");
    return std::nullopt;
}

std::optional<tagSegmentFault> CheckSegments(const tagPulseProfile& p, const std::vector<tagPulse>& segments)
{
    const int n = static_cast<int>(segments.size());
    // PLS takes 1 to 256 segments: a subroutine without one would not compile.
    if (n == 0)
        return tagSegmentFault{{CPulseTexts::NoSegment(), "frequency"}, -1};
    // Changing or deleting a segment can bring equal frequencies together. The later one of the
    // first such pair is reported.
    for (int i = 1; i < n; ++i) {
        if (segments[i].frequency == segments[i - 1].frequency)
            return tagSegmentFault{{CPulseTexts::SameFrequency(), "frequency"}, i};
    }
    const double span = double(p.maxFrequency) - p.startFrequency;
    // The pulse count is checked for the last segment only, against both ramp times together,
    // which can refuse what CheckSegment accepted: the single segment of 50000 Hz now needs 26053
    // pulses instead of 13027.
    const double ramps = double(p.firstRampTime) + p.rampTime;
    if (n >= 2) {
        const double f1 = segments[n - 1].frequency;
        const double f0 = segments[n - 2].frequency;
        const quint32 minimum = Ceil(std::abs(f1 - f0) * (f1 + f0) * ramps / 2000 / span);
        if (segments[n - 1].pulses < minimum)
            return tagSegmentFault{{CPulseTexts::TooFewPulses(minimum), "pulses"}, n - 1};
    } else {
        const double f = segments[0].frequency;
        const double o = p.startFrequency;
        const quint32 minimum = Ceil((f + o) / 2000 * std::abs(f - o) / span * ramps);
        if (segments[0].pulses < minimum)
            return tagSegmentFault{{CPulseTexts::TooFewPulses(minimum), "pulses"}, 0};
    }
    return std::nullopt;
}

WizardCheck CheckPulseTable(int start, int segmentCount, int lastRegister)
{
    // This start serves the message only. With two segments and D7999 as the last register it is
    // 7999 - 8 - 4 = 7987, from where 13 registers end exactly at D7999.
    const int lastStart = lastRegister - 4 * segmentCount - 4;
    if (!AreaFits(start, PulseTableSize(segmentCount), lastRegister))
        return Fault(CPulseTexts::TableTooLate(lastStart, PulseTableSize(segmentCount)), "tableStart");
    return std::nullopt;
}

CGeneratedUnit BuildILText(const tagPulseProfile& profile, const std::vector<tagPulse>& segments,
                           const tagPulseTable& table)
{
    return CPulseTexts::Build(profile, segments, table);
}
