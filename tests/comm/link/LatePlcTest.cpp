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
// write that the PLC refuses. The second round meets what the first one left on the line.
//
// A PLC that answers each frame as late as the reply time-out, or later, is left out: the link has given up on each
// frame by the time its answer comes, and repeats it, so that any answer may be taken for that of a later frame or
// command. Nothing in the frames tells them apart; such a PLC needs a longer time-out.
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

} // namespace
