#include "app/framework/link/SerialSearch.h"
#include "comm/link/CommInterface.h"
#include "tests/simulator/link/SimulatedLink.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Widgets.h"

#include <QTest>
#include <QWidget>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

using Link = CCommInterface;
using Result = __EnumCommResult;

constexpr int WriteOneElement = 0x08;

/// The line's own time-out of the probe: 34 characters and 100 ms.
milliseconds ProbeTimeout(const __CommConfigInfo_struct& config)
{
    constexpr int probeCharacters = 34;
    constexpr int bitsPerCharacter = 11;
    return milliseconds(100 + probeCharacters * bitsPerCharacter * 1000 / config.baudRate);
}

struct tagLateSearch
{
    /// Of the probe's time-out.
    double share;
    quint16 plcSerialWord;
    /// Where the search begins: a try at the PLC's speed whose answer comes after the try has ended.
    quint8 firstStopBits;
    CommParity firstParity;
};

/// A PLC later than the single attempt of each try: each try may hear the answer to the try before it, at the same
/// speed. Whatever the search takes for an answer, the commands after it get their own.
class LateSearch : public testing::TestWithParam<tagLateSearch>
{
protected:
    LateSearch()
    {
        m_plc.State()->serialWord = GetParam().plcSerialWord;
        m_plc.SendAtLinePace(true);
        m_plc.RefuseCommand(WriteOneElement);
        m_plc.State()->memory.SetWord("D100", 1);
    }

    __CommConfigInfo_struct PlcConfig()
    {
        __CommConfigInfo_struct config = SerialConfigFor(m_plc);
        config.timeoutMs = 0;
        return config;
    }

    CSimulatedPlc m_plc;
};

TEST_P(LateSearch, LeavesNoAnswerOfItsTriesToTheNextCommands)
{
    const __CommConfigInfo_struct plc = PlcConfig();
    __CommConfigInfo_struct first = plc;
    first.stopBits = GetParam().firstStopBits;
    first.parity = GetParam().firstParity;
    const COpenLink link(first);
    // Its reply follows right behind its late acknowledge.
    m_plc.AddFault({.direction = sim::Direction::FromPlc,
                    .mishap = sim::Mishap::Delay,
                    .type = sim::Ack,
                    .times = sim::Always,
                    .delay = std::chrono::duration_cast<milliseconds>(ProbeTimeout(plc) * GetParam().share)});

    __CommConfigInfo_struct found = first;
    const LinkOutcome outcome = SearchPlc(found, [](__CommConfigInfo_struct& tried) {
        return ReopenLink(tried) ? ProbePlc(tried) : LinkOutcome::NotOpened;
    });
    ASSERT_EQ(outcome, LinkOutcome::Connected);
    EXPECT_EQ(found, plc) << "the link took the settings of a try that the PLC did not answer";

    __PLC_ReadElements_Out_struct read;
    const __PLC_ReadElements_In_struct d100{{"D100", __EnumPLCDataType::Word}, 1};
    if (Link::PLC_ReadElements(false, 0, PlcAttempts, 0, nullptr, &d100, &read) == Result::Done) {
        EXPECT_EQ(read.values, QStringList{"1"}) << "the read took an answer of the search";
    }
    const __PLC_WriteElements_In_struct write{{{"D7", __EnumPLCDataType::Word}}, {"12"}};
    EXPECT_NE(Link::PLC_WriteElements(false, 0, PlcAttempts, 0, nullptr, &write, nullptr), Result::Done)
        << "an answer of the search confirmed a write that the PLC refuses";
}

INSTANTIATE_TEST_SUITE_P(
    , LateSearch,
    testing::Values(tagLateSearch{1.2, 0x04, 2, CommParity::None}, tagLateSearch{1.2, 0x04, 1, CommParity::Odd},
                    tagLateSearch{1.7, 0x04, 2, CommParity::None}, tagLateSearch{2.5, 0x04, 2, CommParity::None},
                    tagLateSearch{2.5, 0x33, 1, CommParity::None}, tagLateSearch{1.7, 0x33, 1, CommParity::None}),
    [](const testing::TestParamInfo<tagLateSearch>& info) {
        return std::to_string(static_cast<int>(info.param.share * 10)) + "TenthsLate_" + std::to_string(info.index);
    });

} // namespace

// The search is one wait to the user: a Ctrl+B that comes while one try has ended and the next is not yet asked for
// ends it too.
TEST(SerialSearch, EndsOnACtrlBBetweenTwoTries)
{
    ASSERT_TRUE(Link::Initialize());
    QWidget window;
    ShowAndActivate(window);
    __CommConfigInfo_struct config{};
    config.kind = CommKind::Serial;
    config.baudRate = 19200;
    int tries = 0;
    const LinkOutcome outcome = SearchPlc(config, [&](__CommConfigInfo_struct&) {
        if (++tries == 1)
            QTest::keyClick(window.windowHandle(), Qt::Key_B, Qt::ControlModifier);
        return LinkOutcome::NoAnswer;
    });
    Link::UnInitialize();
    EXPECT_EQ(outcome, LinkOutcome::Cancelled);
    EXPECT_EQ(tries, 1);
}
