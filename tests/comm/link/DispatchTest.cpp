/*
 * Exercises the queue behind the PLC calls: priorities, refused duplicates, copied input, progress
 * and finish events, nested calls, shutdown and cancelling. Several tests hold the worker inside a
 * heartbeat through the cancel hook, queue calls meanwhile, then let go and compare the events
 * that m_window collected. A finish event packs the command code in the high word and the result
 * in the low word, so 0x00280001 is command 40 with result 1. The later cancel tests use hooks
 * that watch what the simulated PLC has received, which fixes the moment of the cancel.
 */
#include "tests/comm/link/LinkTest.h"

#include <QTimer>

#include <future>

using testing::ElementsAre;
using testing::Pair;

namespace {

class Dispatch : public CLinkTest
{
protected:
    /// Keeps the worker inside a heartbeat for as long as the result lives.
    [[nodiscard]] std::shared_ptr<void> OccupyWorker()
    {
        // The promise is never given a value: when its last owner lets go, its destruction makes
        // the shared future ready and wait() returns without throwing. The hook holds the future
        // but not the promise, or the worker would stay stuck.
        const auto release = std::make_shared<std::promise<void>>();
        const auto entered = std::make_shared<std::atomic<bool>>(false);
        Link::SetCancelHook([entered, released = release->get_future().share()] {
            *entered = true;
            released.wait();
            return false;
        });
        // No window is passed, so this heartbeat leaves no entry in m_window.finished. Waiting for
        // entered makes sure the worker has taken the heartbeat before a test fills the queue.
        Link::PLC_Heartbeat(true, 0, 1, 0, nullptr);
        EXPECT_TRUE(WaitUntil([&] { return entered->load(); }));
        return release;
    }

    Result QueueSingle(PlcCommand command, int priority = 0)
    {
        // The record dies when the function returns, so this relies on the asynchronous call
        // having copied it.
        const __PLC_ExecuteSingle_In_struct input{command};
        return Link::PLC_ExecuteSingle(true, priority, 1, 0, &m_window, &input);
    }

    CReceiver m_window;
};

TEST_F(Dispatch, RunsLowerPrioritiesFirstAndEqualOnesInOrder)
{
    auto busy = OccupyWorker();
    // The calls arrive as 3, 4, 39, 40 while the worker is held, so the queue alone decides: 40
    // has priority 0, 4 has 1, and 3 goes before 39 because both have 5 and it came first.
    for (const auto& [code, priority] : {std::pair{3, 5}, {4, 1}, {39, 5}, {40, 0}})
        EXPECT_EQ(QueueSingle(PlcCommand(code), priority), Result::Queued);
    busy.reset();
    ASSERT_TRUE(m_window.AwaitFinished(4));
    EXPECT_THAT(m_window.finished, ElementsAre(0x00280001, 0x00040001, 0x00030001, 0x00270001));
}

TEST_F(Dispatch, RefusesPollsThatAreAlreadyWaiting)
{
    auto busy = OccupyWorker();
    EXPECT_EQ(Link::PLC_ReadState(true, 0, 1, 0, &m_window, nullptr), Result::Queued);
    EXPECT_EQ(Link::PLC_ReadWatchElements(true, 0, 1, 0, &m_window, nullptr), Result::Queued);
    EXPECT_EQ(Link::PLC_ReadState(true, 0, 1, 0, &m_window, nullptr), Result::NotQueued);
    // A synchronous call is refused too and must return at once; if it waited, the test would
    // hang, since the worker is let go further down.
    EXPECT_EQ(Wait(Link::PLC_ReadWatchElements, nullptr), Result::NotQueued);
    EXPECT_EQ(Link::PLC_Heartbeat(true, -1, 1, 0, &m_window), Result::NotQueued);
    busy.reset();
    ASSERT_TRUE(m_window.AwaitFinished(2));
    EXPECT_THAT(m_window.finished, ElementsAre(0x00110001, 0x001F0001));
    EXPECT_EQ(Wait(Link::PLC_ReadState, nullptr), Result::Done);
}

TEST_F(Dispatch, AsynchronousCallCopiesItsInputAndDeliversItsOutputInTheEvent)
{
    m_plc.State()->memory.SetWord("D5", 300);
    QStringList values;
    m_window.onFinished = [&](const CCommFinishedEvent& event) {
        values = event.Output<__PLC_ReadElements_Out_struct>()->values;
    };
    auto busy = OccupyWorker();
    __PLC_ReadElements_In_struct input{{"D5", Type::Word}, 1};
    __PLC_ReadElements_Out_struct untouched;
    Link::PLC_ReadElements(true, 0, 1, 0, &m_window, &input, &untouched);
    // D6 is not set in this test, so 300 in the event shows that the name was copied at the call.
    input.element.name = "D6";
    busy.reset();
    ASSERT_TRUE(m_window.AwaitFinished(1));
    EXPECT_THAT(values, ElementsAre("300"));
    EXPECT_EQ(untouched.count, 0);
}

TEST_F(Dispatch, DownloadReportsItsProgressWhileTheLinkCanBeQueried)
{
    ASSERT_TRUE(WriteFileSafely(m_file, Noise(481)));
    const __PLC_DownloadProgram_In_struct input{PlcCommand::DownloadUserCode, m_file};
    auto busy = OccupyWorker();
    Link::PLC_DownloadProgram(true, 0, 3, 0, &m_window, &input);
    __CommConfigInfo_struct config;
    // The worker is stuck in the hook here, so both queries must answer without waiting for it.
    EXPECT_TRUE(Link::IsCommumicatorOpened() && Link::GetConfigurationOfCommumicator(&config));
    busy.reset();

    ASSERT_TRUE(m_window.AwaitFinished(1));
    EXPECT_THAT(m_window.progress, ElementsAre(Pair(4, 0), Pair(4, 1), Pair(4, 2), Pair(4, 3), Pair(4, 4)));
    EXPECT_THAT(m_window.finished, ElementsAre(0x000A0001));
    const QByteArray part = Noise(481);
    // 481 bytes make blocks of 240, 240 and 1, and the opening frame carries the length, 0x01E1,
    // low byte first. A superset is asked for because the heartbeat's frame was received too.
    EXPECT_THAT(m_plc.ReceivedFrames(), testing::IsSupersetOf<sim::tagFrame>({{10, 0, Hex("E1 01")},
                                                                              {10, 1, part.left(240)},
                                                                              {10, 2, part.mid(240, 240)},
                                                                              {10, 3, part.right(1)},
                                                                              {0xF9, 4}}));
}

TEST_F(Dispatch, WindowMayDieBeforeItsCommandEnds)
{
    auto window = std::make_unique<CReceiver>();
    Link::PLC_ReadInfo(true, 0, 1, 0, window.get(), nullptr);
    window.reset();
    // Both reads have priority 0, so this one runs after the info read, and its return shows that
    // the dead receiver held nothing up.
    EXPECT_EQ(Wait(Link::PLC_ReadClock, nullptr), Result::Done);
}

TEST_F(Dispatch, SynchronousCallsNest)
{
    Result inner{};
    // The timer fires in the event loop that the outer call runs while it waits. The PLC refuses
    // command 3, the outer Run, so the two different results show that neither call took the
    // other's.
    QTimer::singleShot(0, &m_window, [&] { inner = Wait(Link::PLC_ReadClock, nullptr); });
    m_plc.RefuseCommand(3);
    EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::Run}), Result::Refused);
    EXPECT_EQ(inner, Result::Done);
}

TEST_F(Dispatch, ShutdownCancelsWhatWaitsAndTellsEverybody)
{
    m_plc.AddFault({.mishap = sim::Mishap::Delay, .delay = std::chrono::seconds(1)});
    Link::PLC_Heartbeat(true, 0, 1, 0, &m_window);
    // The heartbeat must be on the line before the shutdown; otherwise it could be cancelled with
    // Run and Stop instead of ending with result 1.
    ASSERT_TRUE(WaitUntil([&] { return !m_plc.ReceivedFrames().empty(); }));
    QueueSingle(PlcCommand::Run);
    QueueSingle(PlcCommand::Stop);
    m_window.onFinished = [&](const CCommFinishedEvent&) { EXPECT_EQ(QueueSingle(PlcCommand::Run), Result::Failed); };
    QTimer::singleShot(0, &m_window, [&] {
        // The finish events must have arrived by the time UnInitialize returns, and what the
        // handler tries to queue meanwhile must fail.
        Link::UnInitialize();
        EXPECT_THAT(m_window.finished, ElementsAre(0x00530001, 0x0003000B, 0x0004000B));
    });
    EXPECT_EQ(Wait(Link::PLC_ReadClock, nullptr), Result::Cancelled);
}

TEST_F(Dispatch, CancelledRequestIsNeverSent)
{
    Link::SetCancelHook([] { return true; });
    EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Cancelled);
    EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::Stop}), Result::Cancelled);
    EXPECT_EQ(Download(PlcCommand::DownloadUserCode, Noise(500)), Result::Cancelled);
    // A cancelled question never reads as a yes.
    EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::Run}), Result::Failed);
    EXPECT_EQ(Send(Link::PLC_VerifyPassword, {PlcCommand::VerifyMonitorPassword}), Result::Failed);
    EXPECT_EQ(Send(Link::PLC_VerifyProgram, {}), Result::Failed);
    EXPECT_THAT(m_plc.ReceivedFrames(), testing::IsEmpty());
    EXPECT_FALSE(m_plc.State()->running);
}

TEST_F(Dispatch, CancelAfterTheRequestWentOutLeavesItsOutcomeOpen)
{
    // What comes after each of these waits out one reply time-out.
    Reconnect(UdpConfigFor(m_plc));
    m_plc.AddFault({.direction = sim::Direction::FromPlc, .times = sim::Always});
    Link::SetCancelHook([this] { return !m_plc.Commands().empty(); });
    // The hook fires as soon as a command is on record, so the records of the previous call must
    // go first; otherwise the next call would be cancelled before it was sent.
    const auto cancelledAfterArrival = [this](auto call) {
        m_plc.ClearRecords();
        return call();
    };
    EXPECT_EQ(cancelledAfterArrival([] { return Send(Link::PLC_ExecuteSingle, {PlcCommand::Run}); }),
              Result::Unconfirmed);
    EXPECT_TRUE(m_plc.State()->running);
    EXPECT_EQ(cancelledAfterArrival([] { return Send(Link::PLC_ExecuteSingle, {PlcCommand::Stop}); }),
              Result::Unconfirmed);
    EXPECT_FALSE(m_plc.State()->running);
    EXPECT_EQ(cancelledAfterArrival([] {
                  return Send(Link::PLC_WriteElements, {{{"D7", Type::Word}}, {"12"}});
              }),
              Result::Unconfirmed);
    EXPECT_EQ(m_plc.State()->memory.Word("D7"), 12);
    // Only its answer was lost: nothing changed in the PLC.
    EXPECT_EQ(cancelledAfterArrival([] { return Wait(Link::PLC_ReadClock, nullptr); }), Result::Cancelled);
    EXPECT_EQ(cancelledAfterArrival([] { return Send(Link::PLC_VerifyProgram, {}); }), Result::Failed);
}

TEST_F(Dispatch, LateAnswerToACancelledCommandNeverAnswersTheNext)
{
    using namespace std::chrono_literals;
    for (const bool serial : {false, true}) {
        SCOPED_TRACE(serial ? "pseudo-terminal" : "UDP");
        Reconnect(serial ? SerialConfigFor(m_plc) : UdpConfigFor(m_plc));
        // Late enough that the cancel always comes first, however slowly the test runs, and well within a reply
        // time-out.
        m_plc.AnswerLate(150ms);
        // The refused write is the probe: if the late answer to Run were taken for its own, it
        // would return Done instead of Failed.
        m_plc.RefuseCommand(0x08);
        m_plc.ClearRecords();
        Link::SetCancelHook([this] { return !m_plc.Commands().empty(); });
        EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::Run}), Result::Unconfirmed);
        Link::SetCancelHook({});
        EXPECT_EQ(Send(Link::PLC_WriteElements, {{{"D7", Type::Word}}, {"12"}}), Result::Failed);
        EXPECT_THAT(m_plc.CommandCodes(), ElementsAre(3, 8));

        m_plc.ClearFaults();
        EXPECT_EQ(Send(Link::PLC_WriteElements, {{{"D7", Type::Word}}, {"12"}}), Result::Done);
        EXPECT_EQ(m_plc.State()->memory.Word("D7"), 12);
        m_plc.State()->running = false;
    }
}

TEST_F(Dispatch, CancelDuringADownloadSendsNothingMore)
{
    // The acknowledge of block 2 never arrives, and the hook fires at the third frame received,
    // after numbers 0, 1 and 2. A repeat of block 2 would be a fourth frame, so exactly three are
    // expected.
    m_plc.AddFault({.direction = sim::Direction::FromPlc, .type = sim::Ack, .sequence = 2, .times = sim::Always});
    Link::SetCancelHook([this] { return m_plc.ReceivedFrames().size() >= 3; });
    EXPECT_EQ(Download(PlcCommand::DownloadUserCode, Noise(1000)), Result::Unconfirmed);
    const std::vector<sim::tagFrame> frames = m_plc.ReceivedFrames();
    ASSERT_EQ(frames.size(), 3U);
    EXPECT_EQ(frames.back().sequence, 2);
}

TEST_F(Dispatch, CancelDuringTheReplyIsNoReply)
{
    m_plc.State()->parts[sim::Part::UserCode] = Noise(1000);
    m_plc.AddFault({.direction = sim::Direction::FromPlc, .type = 26, .sequence = 2, .times = sim::Always});
    Link::SetCancelHook([this] { return m_plc.ReceivedFrames().size() > 1; });
    EXPECT_EQ(Send(Link::PLC_UploadProgram, {PlcCommand::UploadUserCode, m_file}), Result::NoReply);
    // The abort may reach the simulator after the call has returned, hence the wait.
    EXPECT_TRUE(WaitUntil([&] { return m_plc.ReceivedFrames().back().type == sim::Abort; }));
    EXPECT_FALSE(QFile::exists(m_file));
}

} // namespace
