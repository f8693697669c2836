/*
 * Drives CTransaction against scripted or simulated PLCs and checks the result, the reply and the
 * frames that went out. CInstantLine takes the place of the line: each write goes to a peer
 * function whose answers queue up as pieces, each read takes one piece at once, and an empty one
 * counts as a time-out. The line also keeps the frames written and the time-outs of its reads, so
 * a test can tell by the number of reads whether a request waited for late answers to the one
 * before. The final test checks the time-outs and gaps of the serial and UDP communicators
 * instead.
 */
#include "comm/link/protocol/Transaction.h"

#include "comm/link/protocol/Communicators.h"
#include "tests/comm/link/LinkTest.h"

using namespace plclink;
using namespace std::chrono_literals;

namespace {

/// A line without waiting: each write may queue the pieces that the following reads deliver.
class CInstantLine : public CQLCommunicatorBase
{
public:
    using Peer = std::function<QByteArrayList(const QByteArray& written)>;
    enum class Pieces { OfAStream, Datagrams };

    explicit CInstantLine(
        Peer peer, Pieces pieces = Pieces::OfAStream, CancelHook cancelled = [] { return false; })
        : CQLCommunicatorBase(std::move(cancelled)), m_peer(std::move(peer)), m_pieces(pieces)
    {
        // Open stands in the body, after the members are set. The object is already a CInstantLine
        // there, so the virtual OpenChannel resolves to the override below.
        Open();
    }

    std::chrono::milliseconds GetTimeout(int code) const override
    {
        timeoutCodes.push_back(code);
        return timeout;
    }
    Gap GetGap() const override { return gap; }
    bool DeliversDatagrams() const override { return m_pieces == Pieces::Datagrams; }

    QByteArrayList written;
    mutable std::vector<int> timeoutCodes;
    Gap gap{};
    std::chrono::milliseconds timeout = 10s;
    /// What each read of the channel was given.
    std::vector<std::chrono::milliseconds> readTimeouts;

private:
    struct CChannel : IChannel
    {
        explicit CChannel(CInstantLine& owner) : line(owner) {}

        /// An empty piece is a time-out.
        tagReadResult Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override
        {
            line.readTimeouts.push_back(timeout);
            // One piece for each read, so the script decides where a frame is split. The piece is
            // copied whole and must fit the buffer.
            const QByteArray piece = pending.isEmpty() ? QByteArray() : pending.takeFirst();
            std::ranges::copy(piece, buffer.begin());
            return {ReadStatus::Data, static_cast<std::size_t>(piece.size())};
        }
        bool Write(std::span<const std::uint8_t> bytes) override
        {
            line.written += QByteArrayView(bytes).toByteArray();
            // New answers go behind those not yet read and stay until they are read or purged, so
            // an answer can outlast the request that caused it.
            pending += line.m_peer(line.written.back());
            return true;
        }
        void Purge() override { pending.clear(); }

        CInstantLine& line;
        QByteArrayList pending;
    };

    std::unique_ptr<IChannel> OpenChannel() override { return std::make_unique<CChannel>(*this); }

    Peer m_peer;
    Pieces m_pieces;
};

QByteArray Frame(int type, int sequence, const QByteArray& payload = {})
{
    return sim::tagFrame{type, sequence, payload}.Bytes();
}

/// The type and number of each frame.
QByteArray Heads(const QByteArrayList& frames)
{
    // Byte 2 of a frame is its type and byte 3 its number, so 1A00 stands for type 0x1A with
    // number 0.
    QByteArray heads;
    for (const QByteArray& frame : frames)
        heads += frame.mid(2, 2);
    return heads;
}

TEST(Transaction, AnswersEachTurnOfTheDialogue)
{
    using enum EngineResult;
    using namespace sim;
    const QByteArray silence;
    const QByteArray ack = Frame(Ack, 0);
    const QByteArray first = Frame(26, 1, "a");
    const QByteArray second = Frame(26, 2, "b");
    const QByteArray end = Frame(End, 3);
    // The sent column is the link's side of the dialogue. In the row "repeated frame" the second
    // copy of frame 1 is acknowledged again with F601 but adds no second "a", and the silence then
    // brings F702, which asks for frame 2. In "attempts restored" two silences before frame 1 and
    // two after it are survived with three attempts, since the arrival of the frame renews the
    // count.
    const struct
    {
        const char* name;
        QByteArrayList reads;
        EngineResult result;
        const char* sent;
        // Stays empty for the failures, even where a frame of data had already come, as in
        // "refused later": a partial reply is not handed out.
        QByteArray reply = {};
    } cases[] = {
        {"joined", {ack + first + second + end}, EngineResult::Done, "1A00 F601 F602 F603", "ab"},
        {"split behind noise",
         {"xyz" + ack.left(3), ack.mid(3) + first.left(7), first.mid(7), end},
         EngineResult::Done,
         "1A00 F601 F603",
         "a"},
        {"done after data", {ack, first, Frame(sim::Done, 2)}, EngineResult::Done, "1A00 F601 F602", "a"},
        {"repeated frame",
         {ack, first, first, silence, second, end},
         EngineResult::Done,
         "1A00 F601 F601 F702 F602 F603",
         "ab"},
        {"same bytes, next number",
         {ack, first, Frame(26, 2, "a"), end},
         EngineResult::Done,
         "1A00 F601 F602 F603",
         "aa"},
        {"attempts restored",
         {ack, silence, silence, first, silence, silence, end},
         EngineResult::Done,
         "1A00 F701 F701 F601 F702 F702 F603",
         "a"},
        {"bad checksum", {ack, QByteArray(first).replace(4, 1, "x")}, NoReply, "1A00 F701 F701 F8FF"},
        {"empty frames", {ack, Frame(26, 1), Frame(26, 1), Frame(26, 1)}, EmptyFrame, "1A00 F701 F701 F8FF"},
        {"silent", {}, NoReply, "1A00 1A00 1A00"},
        {"asked to repeat", {Frame(Nak, 0), Frame(Nak, 0), Frame(Nak, 0)}, Rejected, "1A00 1A00 1A00"},
        {"refused at once", {Frame(Refuse, 0)}, Rejected, "1A00"},
        {"refused later", {ack, first, Frame(Refuse, 2)}, Rejected, "1A00 F601 F602"},
        {"stale refusals", {Frame(Refuse, 5), ack, Frame(Refuse, 0xFF), end}, EngineResult::Done, "1A00 F603"},
        {"acknowledge in the reply", {ack, ack}, Rejected, "1A00 F600"},
        {"aborted at once", {Frame(Abort, 0xFF)}, Aborted, "1A00"},
        {"aborted later", {ack, first, Frame(Abort, 0xFF)}, Aborted, "1A00 F601"},
        {"stray start byte", {Hex("AA F0") + ack, first, end}, EngineResult::Done, "1A00 F601 F603", "a"},
        {"acknowledge damaged into a long frame's start",
         {Hex("AA F0 F6 00 3F A2 55"), silence, ack, first, end},
         EngineResult::Done,
         "1A00 1A00 F601 F603",
         "a"},
        {"start byte in a damaged frame",
         {ack, QByteArray(first).replace(2, 1, "\x1B") + Hex("AA C0"), silence, first, end},
         EngineResult::Done,
         "1A00 F701 F601 F603",
         "a"},
        {"endless chatter", QByteArrayList(20, QByteArray(1000, 'x')) << ack, NoReply, "1A00 1A00 1A00"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        QByteArrayList script = each.reads;
        // The first write queues the whole script and later writes add nothing, so the reads
        // follow the script whatever the link sends.
        CInstantLine line([&script](const QByteArray&) { return std::exchange(script, {}); });
        const tagRequest request{PlcCommand::UploadUserCode, TransferKind::Blocks, TimeoutCode::Long, 3};
        QByteArray reply;
        EXPECT_EQ(CTransaction(line, request).Run(reply), each.result);
        EXPECT_EQ(Heads(line.written), Hex(each.sent));
        EXPECT_EQ(reply, each.reply);
    }
}

TEST(Transaction, NumbersItsBlocksThroughZero)
{
    CInstantLine line([](const QByteArray& frame) {
        return QByteArrayList{Frame(sim::Ack, frame[3]) + (frame[2] == '\xF9' ? Frame(sim::Done, 1) : "")};
    });
    // 253 * 240 + 1 is 60721 bytes, or 0xED31, which the opening frame carries low byte first.
    // They make 254 blocks, numbered 1 to 252 (FC), then 0, then 1 for the last byte, and the
    // closing frame takes 2. The single attempt leaves no room for a repeat.
    const tagRequest request{PlcCommand::DownloadUserCode, TransferKind::Blocks, 511, 1, Noise(253 * 240 + 1)};
    QByteArray reply;
    ASSERT_EQ(CTransaction(line, request).Run(reply), EngineResult::Done);
    EXPECT_EQ(line.written.front(), Frame(10, 0, Hex("31 ED")));
    EXPECT_EQ(Heads(line.written.mid(252)), Hex("0AFC 0A00 0A01 F902 F601"));
    EXPECT_THAT(std::span(line.timeoutCodes).last(3), testing::ElementsAre(511, 270, 511));
}

TEST(Transaction, SendsNothingMoreOfTheRequestOnceCancelled)
{
    using enum EngineResult;
    using namespace sim;
    const tagRequest run{PlcCommand::Run, TransferKind::Control, TimeoutCode::Short, 3};
    const tagRequest download{PlcCommand::DownloadUserCode, TransferKind::Blocks, TimeoutCode::Download, 3, Noise(500)};
    /// The PLC answers the request with these pieces, and nothing else.
    const auto answering = [](QByteArrayList pieces) {
        // Only the request, type 3, gets the pieces; the link's own acknowledges and requests to
        // repeat stay unanswered.
        return [pieces](const QByteArray& frame) { return frame[2] == '\x03' ? pieces : QByteArrayList(); };
    };
    const CInstantLine::Peer acknowledging = [](const QByteArray& frame) {
        return QByteArrayList{Frame(Ack, static_cast<quint8>(frame[3]))};
    };
    const QByteArray answer = Frame(Ack, 0xFF) + Frame(sim::Done, 0xFF);
    const struct
    {
        const char* name;
        const tagRequest& request;
        // The hook turns true once this many frames are written. With 0 the request is not sent at
        // all. With 1 the answer decides: a complete one still gives Done, none gives
        // Unacknowledged without a repeat, and an acknowledge alone lets the link ask twice (F701)
        // and abort (F8FF) before it ends with ReplyCutOff. With 2 the download stops after 0A01,
        // although 500 bytes need three blocks.
        qsizetype writesBeforeCancel;
        CInstantLine::Peer peer;
        EngineResult result;
        const char* sent;
    } cases[] = {
        {"before the request", run, 0, answering({answer}), Cancelled, ""},
        {"answered already", run, 1, answering({answer}), EngineResult::Done, "03FF F6FF"},
        {"unanswered", run, 1, answering({}), Unacknowledged, "03FF"},
        {"acknowledged only", run, 1, answering({Frame(Ack, 0xFF)}), ReplyCutOff, "03FF F701 F701 F8FF"},
        {"between blocks", download, 2, acknowledging, Unacknowledged, "0A00 0A01"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The hook needs the list of a line that is still to be constructed, so it goes through a
        // pointer that is set right afterwards. The constructor must not ask the hook, which would
        // then follow a null pointer.
        const QByteArrayList* written = nullptr;
        CInstantLine line(each.peer, CInstantLine::Pieces::OfAStream,
                          [&] { return written->size() >= each.writesBeforeCancel; });
        written = &line.written;
        QByteArray reply;
        EXPECT_EQ(CTransaction(line, each.request).Run(reply), each.result);
        EXPECT_EQ(Heads(line.written), Hex(each.sent));
    }
}

TEST(Transaction, CancelDuringTheGapBeforeAFrameKeepsItBack)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point cancelled = Clock::time_point::max();
    CInstantLine line(
        [&cancelled](const QByteArray& frame) {
            // The first frame sets the moment and min keeps it: the cancel comes 20 ms later, well
            // inside the 200 ms gap, while the acknowledge is there at once. Block 1 is next but
            // must not go out, so 0A00 stands alone.
            cancelled = std::min(cancelled, Clock::now() + 20ms);
            return QByteArrayList{Frame(sim::Ack, static_cast<quint8>(frame[3]))};
        },
        CInstantLine::Pieces::OfAStream, [&cancelled] { return Clock::now() >= cancelled; });
    line.gap = 200ms;
    const tagRequest download{PlcCommand::DownloadUserCode, TransferKind::Blocks, TimeoutCode::Download, 3, Noise(500)};
    QByteArray reply;
    EXPECT_EQ(CTransaction(line, download).Run(reply), EngineResult::Unacknowledged);
    EXPECT_EQ(Heads(line.written), Hex("0A00"));
}

TEST(Transaction, AfterADamagedAcknowledgeADownloadStillAllowsThePlcItsTwoSeconds)
{
    QByteArray damaged = Frame(sim::Ack, 0);
    // The number is changed without a new checksum, so this is a damaged frame and not a proper
    // acknowledge of frame 16. The link sends frame 0 again, which shows as the second 0A00.
    damaged[3] = '\x10';
    bool first = true;
    CInstantLine line([&](const QByteArray& frame) {
        const QByteArray ack = Frame(sim::Ack, static_cast<quint8>(frame[3]));
        if (std::exchange(first, false))
            return QByteArrayList{damaged};
        return QByteArrayList{frame[2] == '\xF9' ? ack + Frame(sim::Done, 1) : ack};
    });
    line.timeout = 1ms;
    const tagRequest download{PlcCommand::DownloadUserCode, TransferKind::Blocks, TimeoutCode::Download, 3, Noise(100)};
    QByteArray reply;
    ASSERT_EQ(CTransaction(line, download).Run(reply), EngineResult::Done);
    EXPECT_EQ(Heads(line.written), Hex("0A00 0A00 0A01 F902 F601"));
    // Each wait allows the PLC its two seconds, in slices, although the line's own time-out is shorter: a damaged
    // answer does not show that the PLC has stored the block.
    EXPECT_THAT(std::span(line.readTimeouts).first(2), testing::ElementsAre(16ms, 16ms));
}

TEST(Transaction, WaitsForLateAnswersOnlyAfterAFrameWentOutAgain)
{
    using namespace sim;
    // A prompt PLC: it acknowledges each frame of ours, answers a read of its state with a frame of data and the end
    // of any other request with done.
    const auto prompt = [](const QByteArray& frame) {
        const int type = static_cast<quint8>(frame[2]);
        if (type == Ack || type == Nak)
            return QByteArrayList{};
        QByteArrayList answers{Frame(Ack, static_cast<quint8>(frame[3]))};
        if (type == 0x11)
            answers += Frame(type, NoSequence, "vv");
        else if (type != 0x0A)
            answers += Frame(sim::Done, 1);
        return answers;
    };
    const tagRequest requests[] = {
        {PlcCommand::Run, TransferKind::Control, TimeoutCode::Short, 3},
        {PlcCommand::ReadState, TransferKind::SingleFrame, TimeoutCode::Short, 3},
        {PlcCommand::ReadWatchElements, TransferKind::Blocks, TimeoutCode::Long, 3},
        {PlcCommand::DownloadUserCode, TransferKind::Blocks, TimeoutCode::Download, 3, Noise(500)},
    };
    for (const tagRequest& request : requests) {
        SCOPED_TRACE(static_cast<int>(request.code));
        CInstantLine line(prompt);
        QByteArray reply;
        // Both runs share one line, so anything the first left open would add reads to the second.
        // Exactly twice the count means that nothing was waited for.
        ASSERT_EQ(CTransaction(line, request).Run(reply), EngineResult::Done);
        const std::size_t readsOfOne = line.readTimeouts.size();
        ASSERT_EQ(CTransaction(line, request).Run(reply), EngineResult::Done);
        EXPECT_EQ(line.readTimeouts.size(), 2 * readsOfOne) << "no read was added between the two";
    }

    // The first frame goes unanswered, so run 0 has to send its request again. Run 1 must then
    // spend extra reads on an answer that may still be on its way, and run 2 needs fewer again.
    bool heard = false;
    CInstantLine line(
        [&](const QByteArray& frame) { return std::exchange(heard, true) ? prompt(frame) : QByteArrayList{}; });
    line.timeout = 50ms;
    QByteArray reply;
    std::vector<std::size_t> reads;
    for (int run = 0; run < 3; ++run) {
        ASSERT_EQ(CTransaction(line, requests[1]).Run(reply), EngineResult::Done);
        reads.push_back(line.readTimeouts.size());
    }
    EXPECT_GT(reads[1] - reads[0], reads[2] - reads[1]) << "the answer to the repeat was waited out";
}

// A PLC that answers within the attempts of an exchange answers its first frame before the exchange ends, so a silent
// exchange leaves nothing on its way, and a search over a silent line costs only its time-outs. A cancel leaves the
// answers open, and the next request waits for them.
TEST(Transaction, WaitsForLateAnswersAfterACancelButNotAfterSilence)
{
    bool cancelled = false;
    bool cancelOnceSent = false;
    CInstantLine line(
        [&](const QByteArray&) {
            // The cancel takes hold with the write, so the frame is out and its answer stays open;
            // a cancel set earlier would keep the frame back.
            cancelled = cancelOnceSent;
            return QByteArrayList{};
        },
        CInstantLine::Pieces::OfAStream, [&cancelled] { return cancelled; });
    line.timeout = 20ms;
    const tagRequest probe{PlcCommand::ReadSerialSetting, TransferKind::SingleFrame, TimeoutCode::Short, 1};
    QByteArray reply;
    // Starts with 0 so that reads[n + 1] - reads[n] is the number of reads in try n. Tries 0 and 1
    // must match, while try 3, which follows the cancelled try 2, must need more.
    std::vector<std::size_t> reads{0};
    for (const bool cancel : {false, false, true, false}) {
        cancelOnceSent = cancel;
        cancelled = false;
        EXPECT_EQ(CTransaction(line, probe).Run(reply), cancel ? EngineResult::Unacknowledged : EngineResult::NoReply);
        reads.push_back(line.readTimeouts.size());
    }
    EXPECT_EQ(reads[2] - reads[1], reads[1] - reads[0]) << "the silent try waited for late answers";
    EXPECT_GT(reads[4] - reads[3], reads[1] - reads[0]) << "the try after the cancel did not wait";
}

// The answer that ends the search's silence may be a late one to the try before; the PLC's own answer to this try
// is then still on its way, and the next request waits for it. After that, the link is back to its prompt ways.
TEST(Transaction, WaitsForLateAnswersOnceAfterAnExchangeThatHeardNothing)
{
    using namespace sim;
    bool answering = false;
    CInstantLine line([&answering](const QByteArray& frame) {
        const int type = static_cast<quint8>(frame[2]);
        if (!answering || type == Ack || type == Nak)
            return QByteArrayList{};
        return QByteArrayList{Frame(Ack, NoSequence), Frame(type, NoSequence, "vv")};
    });
    line.timeout = 20ms;
    const tagRequest probe{PlcCommand::ReadSerialSetting, TransferKind::SingleFrame, TimeoutCode::Short, 1};
    QByteArray reply;
    std::vector<std::size_t> reads{0};
    // Run 1 is the silent one. Run 2 must cost no more reads than run 0, run 3 waits for what may
    // still come, and run 4 is back to the count of run 0.
    for (const bool answers : {true, false, true, true, true}) {
        answering = answers;
        EXPECT_EQ(CTransaction(line, probe).Run(reply), answers ? EngineResult::Done : EngineResult::NoReply);
        reads.push_back(line.readTimeouts.size());
    }
    const auto readsOf = [&reads](std::size_t run) { return reads[run + 1] - reads[run]; };
    EXPECT_EQ(readsOf(2), readsOf(0)) << "the silent try was waited out";
    EXPECT_GT(readsOf(3), readsOf(0))
        << "what may still have come after the answer to the silent try was not waited out";
    EXPECT_EQ(readsOf(4), readsOf(0)) << "the link waited again";
}

// The PLC acknowledged the final step, the key came while it worked, the link asked twice for its answer, and then
// its done came: what may still come are answers to those two requests, not the end of its work.
TEST(Transaction, AStepThatEndedDoneAfterACancelWaitsOnlyForAnswersToItsRepeats)
{
    using namespace sim;
    // Counts over both runs. In the first, the second request to repeat brings the done. In the
    // second run the count is already past that point, so no done comes, and its duration is
    // checked but not its result.
    int asked = 0;
    bool cancelled = false;
    CInstantLine line(
        [&](const QByteArray& frame) {
            const int type = static_cast<quint8>(frame[2]);
            if (type == Nak)
                return ++asked == 2 ? QByteArrayList{Frame(sim::Done, 1)} : QByteArrayList{};
            cancelled = true;
            return type == Ack ? QByteArrayList{} : QByteArrayList{Frame(Ack, 0xFF)};
        },
        CInstantLine::Pieces::OfAStream, [&cancelled] { return cancelled; });
    line.timeout = 30ms;
    const tagRequest finish{PlcCommand::FinishDownload, TransferKind::Control, TimeoutCode::Lengthy, 3};
    QByteArray reply;
    ASSERT_EQ(CTransaction(line, finish).Run(reply), EngineResult::Done);
    ASSERT_EQ(Heads(line.written), Hex("12FF F701 F701 F601"));

    cancelled = false;
    const auto start = std::chrono::steady_clock::now();
    CTransaction(line, finish).Run(reply);
    // Twenty seconds if the PLC's work were still awaited, a few tens of milliseconds otherwise.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(Transaction, ScansEachDatagramOnItsOwn)
{
    using enum CInstantLine::Pieces;
    const QByteArray ack = Frame(sim::Ack, 0xFF);
    for (const auto& [pieces, result, sent] : {std::tuple{OfAStream, EngineResult::Done, "53FF F6FF"},
                                               {Datagrams, EngineResult::NoReply, "53FF 53FF 53FF"}}) {
        // The acknowledge is split after three bytes. A stream joins the halves, but neither
        // datagram holds a whole acknowledge, so there the request goes out three times and fails.
        QByteArrayList script = {ack.left(3), ack.mid(3) + Frame(sim::Done, 0xFF)};
        CInstantLine line([&script](const QByteArray&) { return std::exchange(script, {}); }, pieces);
        const tagRequest heartbeat{PlcCommand::Heartbeat, TransferKind::Control, TimeoutCode::Short, 3};
        QByteArray reply;
        EXPECT_EQ(CTransaction(line, heartbeat).Run(reply), result);
        EXPECT_EQ(Heads(line.written), Hex(sent));
    }
}

/// The PLC's side of the dialogue behind a line that loses, damages, repeats and delays frames.
CInstantLine::Peer BadLine(sim::CExchange& exchange, sim::CFaults& faults)
{
    // Turns one frame into the pieces that come out at the other end: none if dropped, two if
    // repeated. A delayed frame follows an empty piece, which is a time-out for the link; on the
    // way to the PLC the empty piece holds no frame and gets no answer.
    const auto pass = [&faults](sim::Direction direction, const sim::tagFrame& frame) -> QByteArrayList {
        QByteArray bytes = frame.Bytes();
        switch (const sim::tagFault fault = faults.For(direction, frame); fault.mishap) {
        case sim::Mishap::Drop:
            return {};
        case sim::Mishap::Corrupt:
            bytes[fault.at.value_or(bytes.size() / 2) % bytes.size()] ^= fault.flip;
            return {bytes};
        case sim::Mishap::Repeat:
            return {bytes, bytes};
        case sim::Mishap::Delay:
            return {{}, bytes};
        default:
            return {bytes};
        }
    };
    return [&exchange, pass](QByteArray written) {
        QByteArrayList reads;
        for (QByteArray arrived : pass(sim::Direction::ToPlc, *sim::TakeFrame(written))) {
            // What TakeFrame does not accept as a frame gets no answer, so the link has to try
            // again.
            const std::optional<sim::tagFrame> frame = sim::TakeFrame(arrived);
            for (const sim::tagFrame& answer : frame ? exchange.Answer(*frame) : sim::CExchange::Frames())
                reads += pass(sim::Direction::FromPlc, answer);
        }
        return reads;
    };
}

TEST(Transaction, OnABadLineFailsVisiblyOrDeliversTheSameBytes)
{
    const QByteArray part = Noise(2000);
    int successes = 0;
    // Odd seeds upload and even ones download. The seed drives the faults and stands in the
    // failure message, so a failing case can be found again.
    for (unsigned seed = 0; seed < 600; ++seed) {
        const bool upload = seed % 2;
        QByteArrayList stored;
        sim::CExchange exchange([&](int, const QByteArray& request) {
            // Collects the requests that reach the PLC whole. Comparing them with a list of one
            // part also shows that repeated frames did not cause a second download.
            stored += request;
            return upload ? part : QByteArray();
        });
        sim::CFaults faults;
        faults.Randomise(seed, 0.15, 0ms);
        CInstantLine line(BadLine(exchange, faults));
        const tagRequest request{upload ? PlcCommand::UploadUserCode : PlcCommand::DownloadUserCode,
                                 TransferKind::Blocks, TimeoutCode::Short, 3, upload ? QByteArray() : part};
        QByteArray reply;
        // A reported failure is allowed on such a line; what counts against the link is success
        // with wrong bytes.
        if (CTransaction(line, request).Run(reply) != EngineResult::Done)
            continue;
        ++successes;
        EXPECT_TRUE(upload ? reply == part : stored == QByteArrayList{part}) << "seed " << seed;
    }
    // Keeps the test from passing when hardly any transfer gets through.
    EXPECT_GT(successes, 300);
}

TEST(Transports, DeriveTimeoutsAndGapsFromTheirSettings)
{
    CCommunicatorSerialPort serial(nullptr);
    serial.SetConfig({.baudRate = 9600});
    // The serial values agree with 11 bits for each unit of the code plus 100 ms: 34 at 9600 baud
    // gives 38 + 100, and 294 at 1200 baud gives 2695 + 100. At 115200 baud the sum would be 103,
    // yet 120 is expected, which acts as a lower bound. A configured time-out replaces a shorter
    // transfer time, hence 700 + 100 for 34 at 1200 baud.
    EXPECT_EQ(serial.GetTimeout(34), 138ms);
    EXPECT_NEAR(serial.GetGap().count(), 16.04, 0.01);
    serial.SetConfig({.baudRate = 115200});
    EXPECT_EQ(serial.GetTimeout(34), 120ms);
    EXPECT_NEAR(serial.GetGap().count(), 5.92, 0.01);
    serial.SetConfig({.timeoutMs = 700, .baudRate = 1200});
    EXPECT_EQ(serial.GetTimeout(34), 800ms);
    EXPECT_EQ(serial.GetTimeout(294), 2795ms);
    EXPECT_NEAR(serial.GetGap().count(), 110, 0.01);

    CCommunicatorUDP udp(nullptr);
    EXPECT_EQ(udp.GetTimeout(294), 1000ms);
    udp.SetConfig({.inLan = true});
    EXPECT_EQ(udp.GetTimeout(294), 500ms);
    udp.SetConfig({.timeoutMs = 700, .inLan = true});
    // On UDP a configured time-out is used as it stands, without the 100 ms that the serial port
    // adds.
    EXPECT_EQ(udp.GetTimeout(294), 700ms);
}

} // namespace
