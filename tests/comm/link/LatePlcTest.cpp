#include "tests/comm/link/LinkTest.h"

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

/// Runs the case against a PLC of its own on each line, late by a share of the reply time-out, so that nothing of
/// another case reaches it.
void ForEachLatePlc(const std::function<void(CSimulatedPlc&)>& run)
{
    for (const tagLine& line : Lines) {
        for (const double share : {0.5, 1.0, 1.5}) {
            const auto late = std::chrono::duration_cast<milliseconds>(line.replyTimeout * share);
            SCOPED_TRACE(testing::Message() << line.name << ", answers " << late.count() << " ms late");
            CSimulatedPlc plc;
            plc.State()->serialWord = 0x07;
            plc.SendAtLinePace(line.serial);
            COpenLink link(ConfigFor(plc, line));
            plc.AnswerLate(late);
            run(plc);
        }
    }
}

// The answers to a repeated frame come as late as the first ones, and must not answer the next command.
TEST(LatePlc, NeverHasItsAnswersTakenForTheNextCommands)
{
    ForEachLatePlc([](CSimulatedPlc& plc) {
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
// write that the PLC refuses.
TEST(LatePlc, NeverHasARefusedWriteConfirmedByTheAnswersOfEarlierCommands)
{
    constexpr int writeOneElement = 0x08;
    ForEachLatePlc([](CSimulatedPlc& plc) {
        plc.RefuseCommand(writeOneElement);
        tagTally writes;
        for (int round = 0; round < 4; ++round) {
            const std::size_t heard = plc.Commands().size();
            Link::SetCancelHook([&plc, heard] { return plc.Commands().size() > heard; });
            Send(Link::PLC_ExecuteSingle, {PlcCommand::Run});
            Link::SetCancelHook({});
            Send(Link::PLC_ExecuteSingle, {PlcCommand::Stop});
            const Result written = Send(Link::PLC_WriteElements, {{{"D7", Type::Word}}, {"12"}});
            // The PLC refused it, and an answer that never came is no success either.
            if (written == Result::Failed)
                ++writes.asAnswered;
            else if (written == Result::Done)
                ++writes.wrong;
            else
                ++writes.failed;
        }
        EXPECT_EQ(writes.wrong, 0) << writes;
    });
}

} // namespace
