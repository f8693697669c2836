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

// The answers to a repeated frame come as late as the first ones, and must not answer the next command.
TEST(LatePlc, NeverHasItsAnswersTakenForTheNextCommands)
{
    for (const tagLine& line : Lines) {
        for (const double share : {0.5, 1.0, 1.5}) {
            const auto late = std::chrono::duration_cast<milliseconds>(line.replyTimeout * share);
            SCOPED_TRACE(testing::Message() << line.name << ", answers " << late.count() << " ms late");
            // A PLC of its own, so that nothing of another case reaches it.
            CSimulatedPlc plc;
            plc.State()->serialWord = 0x07;
            plc.State()->memory.SetWord("D1", 111);
            plc.State()->memory.SetWord("D2", 222);
            plc.SendAtLinePace(line.serial);
            COpenLink link(ConfigFor(plc, line));
            plc.AnswerLate(late);

            tagTally reads;
            for (int round = 0; round < 4; ++round) {
                const bool second = round % 2 == 1;
                __PLC_ReadElements_Out_struct out;
                const __PLC_ReadElements_In_struct in{{second ? "D2" : "D1", Type::Word}, 1};
                const Result result = Wait(Link::PLC_ReadElements, &in, &out);
                reads.Count(result, out.values == QStringList{second ? "222" : "111"});
            }
            EXPECT_EQ(reads.wrong, 0) << reads;
        }
    }
}

} // namespace
