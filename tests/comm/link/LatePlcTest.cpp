#include "tests/comm/link/LinkTest.h"

#include <sstream>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

struct tagLine
{
    const char* name;
    bool serial;
    /// Of the commands below, as the link works it out.
    milliseconds replyTimeout;
};

constexpr tagLine Lines[] = {{"UDP", false, 500ms}, {"serial line at its pace", true, 200ms}};

__CommConfigInfo_struct ConfigFor(CSimulatedPlc& plc, const tagLine& line)
{
    __CommConfigInfo_struct config = line.serial ? SerialConfigFor(plc) : UdpConfigFor(plc);
    config.timeoutMs = line.serial ? 100 : 0;
    return config;
}

struct tagTally
{
    int asAnswered = 0;
    int failed = 0;
    int wrong = 0;

    void Count(Result result, bool asThePlcAnswered)
    {
        if (result != Result::Done)
            ++failed;
        else if (asThePlcAnswered)
            ++asAnswered;
        else
            ++wrong;
    }
};

std::ostream& operator<<(std::ostream& out, const tagTally& tally)
{
    return out << tally.asAnswered << " as the PLC answered, " << tally.failed << " failed, " << tally.wrong
               << " wrong";
}

/// Makes a PLC late, given the reply time-out of its line.
struct tagLateness
{
    std::string name;
    std::function<void(CSimulatedPlc&, milliseconds replyTimeout)> apply;
};

tagLateness AnswersLate(double share)
{
    return {(std::ostringstream() << "answers each frame " << share << " reply time-outs late").str(),
            [share](CSimulatedPlc& plc, milliseconds replyTimeout) {
                plc.AnswerLate(std::chrono::duration_cast<milliseconds>(replyTimeout * share));
            }};
}

/// Answers each frame half a reply time-out late, and hears the first frame of each Stop a reply time-out late: the
/// link sends it once more, takes the answers to the first frame, and the answers to the repeat come behind them. The
/// margins of half a reply time-out make each Stop go out exactly twice.
tagLateness HearsEachStopOnceLate()
{
    return {"hears each Stop once a reply time-out late", [](CSimulatedPlc& plc, milliseconds replyTimeout) {
                AnswersLate(0.5).apply(plc, replyTimeout);
                plc.AddFault({.direction = sim::Direction::ToPlc,
                              .mishap = sim::Mishap::Delay,
                              .type = static_cast<int>(PlcCommand::Stop),
                              .times = sim::Always,
                              .every = 2,
                              .delay = replyTimeout});
            }};
}

/// Runs the case against a PLC of its own on each line and for each lateness, so that nothing of another case reaches
/// it.
void ForEachLatePlc(const std::vector<tagLateness>& latenesses, const std::function<void(CSimulatedPlc&)>& run)
{
    for (const tagLine& line : Lines) {
        for (const tagLateness& lateness : latenesses) {
            SCOPED_TRACE(testing::Message() << line.name << ", a PLC that " << lateness.name);
            CSimulatedPlc plc;
            plc.State()->serialWord = 0x07;
            plc.SendAtLinePace(line.serial);
            COpenLink link(ConfigFor(plc, line));
            lateness.apply(plc, line.replyTimeout);
            run(plc);
        }
    }
}

// The answers to a repeated frame come as late as the first ones, and must not answer the next command.
TEST(LatePlc, NeverHasItsAnswersTakenForTheNextCommands)
{
    ForEachLatePlc({AnswersLate(0.5), AnswersLate(1.0), AnswersLate(1.5)}, [](CSimulatedPlc& plc) {
        plc.State()->memory.SetWord("D1", 111);
        plc.State()->memory.SetWord("D2", 222);
        tagTally reads;
        for (int round = 0; round < 4; ++round) {
            const bool second = round % 2 == 1;
            __PLC_ReadElements_Out_struct out;
            const __PLC_ReadElements_In_struct in{{second ? "D2" : "D1", Type::Word}, 1};
            const Result result = Wait(Link::PLC_ReadElements, &in, &out);
            reads.Count(result, out.values == QStringList{second ? "222" : "111"});
        }
        EXPECT_EQ(reads.wrong, 0) << reads;
    });
}

// A command cancelled once it went out, and a Stop behind it, both answered late: none of their answers may confirm a
// write that the PLC refuses. The second round meets what the first one left on the line. PLCs later than their
// time-out follow below.
TEST(LatePlc, NeverHasARefusedWriteConfirmedByTheAnswersOfEarlierCommands)
{
    constexpr int writeOneElement = 0x08;
    constexpr int rounds = 2;
    ForEachLatePlc({AnswersLate(0.5), HearsEachStopOnceLate()}, [](CSimulatedPlc& plc) {
        plc.RefuseCommand(writeOneElement);
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            const std::size_t heard = plc.Commands().size();
            Link::SetCancelHook([&plc, heard] { return plc.Commands().size() > heard; });
            Send(Link::PLC_ExecuteSingle, {PlcCommand::Run});
            Link::SetCancelHook({});
            Send(Link::PLC_ExecuteSingle, {PlcCommand::Stop});
            // The PLC refuses the write, and nothing else may answer it.
            EXPECT_EQ(Send(Link::PLC_WriteElements, {{{"D7", Type::Word}}, {"12"}}), Result::Failed);
        }
    });
}

enum class CancelMoment { WhenThePlcHears, SoonAfterTheCall };

struct tagBeyondTheTimeout
{
    bool serial;
    /// Of the reply time-out of the command that is cancelled.
    double share;
    CancelMoment cancel;
};

/// A PLC later than its time-out, but within the attempts of each exchange: the link learns how late it is, and no
/// answer of a cancelled command may reach the commands after it. The serial line runs at 19200 baud at its pace, with
/// the line's own time-outs: 268 ms for a read, 120 ms for the others; UDP has 500 ms for all.
class LateBeyondTheTimeout : public testing::TestWithParam<tagBeyondTheTimeout>
{
protected:
    static constexpr int Rounds = 2;
    static constexpr int WriteOneElement = 0x08;

    LateBeyondTheTimeout()
        : m_link([this] {
              m_plc.State()->serialWord = 0x04;
              m_plc.SendAtLinePace(GetParam().serial);
              __CommConfigInfo_struct config = GetParam().serial ? SerialConfigFor(m_plc) : UdpConfigFor(m_plc);
              config.timeoutMs = 0;
              return config;
          }())
    {
        m_plc.RefuseCommand(WriteOneElement);
        m_plc.State()->memory.SetWord("D100", 1);
        m_plc.State()->memory.SetWord("D101", 2);
    }
    ~LateBeyondTheTimeout() override { Link::SetCancelHook({}); }

    void AnswerLate(milliseconds serialTimeout)
    {
        const milliseconds timeout = GetParam().serial ? serialTimeout : 500ms;
        m_plc.AnswerLate(std::chrono::duration_cast<milliseconds>(timeout * GetParam().share));
    }

    /// The cancel comes 0 to 16 ms after the PLC heard the request, or 18 to 37 ms after the call.
    void CancelIn(int round)
    {
        if (GetParam().cancel == CancelMoment::WhenThePlcHears) {
            Link::SetCancelHook([this, heard = m_plc.Commands().size()] { return m_plc.Commands().size() > heard; });
            return;
        }
        const auto at = std::chrono::steady_clock::now() + milliseconds(18 + 19 * round % 20);
        Link::SetCancelHook([at] { return std::chrono::steady_clock::now() >= at; });
    }

    void ExpectTheRefusedWriteFails()
    {
        EXPECT_NE(Send(Link::PLC_WriteElements, {{{"D7", Type::Word}}, {"12"}}), Result::Done)
            << "the answer of an earlier command confirmed a write that the PLC refuses";
    }

    CSimulatedPlc m_plc;
    COpenLink m_link;
};

TEST_P(LateBeyondTheTimeout, ACancelledReadLeavesTheNextReadItsOwnValue)
{
    AnswerLate(268ms);
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        CancelIn(round);
        __PLC_ReadElements_Out_struct first;
        const __PLC_ReadElements_In_struct d100{{"D100", Type::Word}, 1};
        Wait(Link::PLC_ReadElements, &d100, &first);
        Link::SetCancelHook({});

        __PLC_ReadElements_Out_struct next;
        const __PLC_ReadElements_In_struct d101{{"D101", Type::Word}, 1};
        if (Wait(Link::PLC_ReadElements, &d101, &next) == Result::Done) {
            EXPECT_EQ(next.values, QStringList{"2"}) << "D101 took the answer of the read of D100";
        }
        ExpectTheRefusedWriteFails();
    }
}

TEST_P(LateBeyondTheTimeout, ACancelledRunNeverConfirmsARefusedWrite)
{
    AnswerLate(120ms);
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        CancelIn(round);
        Send(Link::PLC_ExecuteSingle, {PlcCommand::Run});
        Link::SetCancelHook({});
        Send(Link::PLC_ExecuteSingle, {PlcCommand::Stop});
        ExpectTheRefusedWriteFails();
    }
    const std::optional<tagLateAnswer> late = Link::TakeLateAnswer();
    ASSERT_TRUE(late) << "the link did not tell that the PLC answers later than it waits";
    EXPECT_GT(late->took, late->waited);
    EXPECT_FALSE(Link::TakeLateAnswer()) << "told twice";
}

std::vector<tagBeyondTheTimeout> BeyondTheTimeoutCases()
{
    std::vector<tagBeyondTheTimeout> cases;
    for (const bool serial : {true, false})
        for (const double share : {1.2, 1.7, 2.5})
            for (const CancelMoment cancel : {CancelMoment::WhenThePlcHears, CancelMoment::SoonAfterTheCall})
                cases.push_back({serial, share, cancel});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, LateBeyondTheTimeout, testing::ValuesIn(BeyondTheTimeoutCases()),
                         [](const testing::TestParamInfo<tagBeyondTheTimeout>& info) {
                             const tagBeyondTheTimeout& late = info.param;
                             return std::string(late.serial ? "Serial" : "Udp") + "_" +
                                    std::to_string(static_cast<int>(late.share * 10)) + "TenthsLate_" +
                                    (late.cancel == CancelMoment::WhenThePlcHears ? "CancelWhenHeard"
                                                                                  : "CancelSoonAfterTheCall");
                         });

} // namespace
