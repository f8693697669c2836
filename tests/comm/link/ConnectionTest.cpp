#include "platform/io/SocketChannels.h"
#include "tests/comm/link/LinkTest.h"

#include <QProcess>
#include <QScopeGuard>

#include <clocale>

using namespace std::chrono_literals;
using sim::Direction;
using sim::Mishap;
using testing::ElementsAre;

namespace {

using Connection = CLinkTest;

TEST(Library, MovesThroughItsStates)
{
    CSimulatedPlc plc;
    const __CommConfigInfo_struct udp = UdpConfigFor(plc);
    __CommConfigInfo_struct serial = SerialConfigFor(plc);
    __CommConfigInfo_struct current;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Failed);
        EXPECT_FALSE(Link::SetConfigurationOfCommumicator(&udp));

        ASSERT_TRUE(Link::Initialize() && Link::Initialize());
        EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::NoTransport);
        EXPECT_FALSE(Link::OpenCommumicator(true) || Link::GetConfigurationOfCommumicator(&current));

        EXPECT_TRUE(Link::SetConfigurationOfCommumicator(&serial));
        EXPECT_FALSE(Link::IsCommumicatorOpened());
        EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Failed);
        EXPECT_TRUE(Link::OpenCommumicator(true) && Link::OpenCommumicator(true));
        EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Done);

        for (const __CommConfigInfo_struct& refused : {__CommConfigInfo_struct{CommKind::Serial}, {CommKind(2)}})
            EXPECT_FALSE(Link::SetConfigurationOfCommumicator(&refused));
        EXPECT_FALSE(Link::SetConfigurationOfCommumicator(nullptr) || Link::GetConfigurationOfCommumicator(nullptr));
        EXPECT_TRUE(Link::GetConfigurationOfCommumicator(&current) && Link::IsCommumicatorOpened());
        EXPECT_EQ(current, serial);

        EXPECT_TRUE(Link::SetConfigurationOfCommumicator(&udp) && Link::IsCommumicatorOpened());
        EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Done);
        const __CommConfigInfo_struct missing{.kind = CommKind::Serial, .comPort = 50, .baudRate = 9600};
        EXPECT_FALSE(Link::SetConfigurationOfCommumicator(&missing) || Link::IsCommumicatorOpened());
        EXPECT_TRUE(Link::UnInitialize() && Link::UnInitialize());
    }
}

TEST_F(Connection, HeartbeatHeedsOnlyThePlcsAddress)
{
    const auto peer = OpenUdpChannel({{127, 0, 0, 1}}, {});
    Reconnect(
        Patient({.kind = CommKind::Udp, .remoteAddress = "127.0.0.1", .remotePort = peer->LocalEndpoint()->port}));
    tagIpv4Endpoint pc;
    const auto receive = [&] {
        std::array<std::uint8_t, 64> buffer;
        const tagReadResult result = peer->Read(buffer, 20s);
        pc = result.sender;
        return QByteArrayView(buffer.data(), result.size).toByteArray();
    };
    const auto sendFrom = [&pc](quint8 host, const QByteArray& bytes) {
        EXPECT_TRUE(
            OpenUdpChannel({{127, 0, 0, host}}, pc)->Write(std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    };

    CReceiver window;
    Link::PLC_Heartbeat(true, 0, 1, 0, &window);
    EXPECT_EQ(receive(), Hex("AA 02 53 FF 00 00 7C B4 55"));
    sendFrom(2, sim::tagFrame{sim::Refuse}.Bytes());
    sendFrom(1, Hex("AA 00 F6 FF 76 20 55"));
    sendFrom(1, Hex("AA 00 FA FF 73 20 55"));
    EXPECT_EQ(receive(), Hex("AA 00 F6 FF 76 20 55"));
    ASSERT_TRUE(window.AwaitFinished(1));
    EXPECT_THAT(window.finished, ElementsAre(0x00530001));
}

TEST_F(Connection, SilentPlcGetsThreeEqualFrames)
{
    Reconnect(UdpConfigFor(m_plc));
    m_plc.GoSilent();
    EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::NoReply);
    EXPECT_EQ(m_plc.ReceivedFrames(), std::vector(3, sim::tagFrame{0x53, 0xFF, Hex("00 00")}));
}

TEST_F(Connection, RepeatedRequestIsCarriedOutOnce)
{
    Reconnect(UdpConfigFor(m_plc));
    m_plc.AddFault({.direction = Direction::FromPlc, .times = 2});
    EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::Run}), Result::Done);
    EXPECT_THAT(m_plc.CommandCodes(), ElementsAre(3));
}

TEST_F(Connection, LargestPartComesBackIdenticalDespiteMishaps)
{
    m_plc.State()->serialWord = 0x07;
    __CommConfigInfo_struct config = SerialConfigFor(m_plc);
    config.timeoutMs = 1000;
    Reconnect(config);
    m_plc.AddFault({Direction::FromPlc, Mishap::Drop, 26, 7});
    m_plc.AddFault({Direction::FromPlc, Mishap::Corrupt, 26, 100});
    m_plc.AddFault({Direction::FromPlc, Mishap::Repeat, 26, 253});
    m_plc.AddFault({Direction::FromPlc, Mishap::Delay, 26, 30});
    m_plc.AddFault({Direction::ToPlc, Mishap::Drop, sim::Ack, 50});

    const QByteArray part = Noise(65535);
    ASSERT_EQ(Download(PlcCommand::DownloadUserCode, part), Result::Done);
    EXPECT_TRUE(m_plc.State()->parts[sim::Part::UserCode] == part);
    EXPECT_TRUE(Upload(PlcCommand::UploadUserCode) == part);
}

TEST_F(Connection, DamagedByteThatLooksLikeAFrameStartDoesNotSwallowTheRepeats)
{
    const QByteArray part = Noise(3000);
    m_plc.State()->parts[sim::Part::DataBlock] = part;
    for (const auto line : {"UDP", "pseudo-terminal", "serial line at its pace"}) {
        SCOPED_TRACE(line);
        const bool serial = line != std::string_view("UDP");
        m_plc.State()->serialWord = 0x07;
        m_plc.SendAtLinePace(line == std::string_view("serial line at its pace"));
        Reconnect(serial ? SerialConfigFor(m_plc) : UdpConfigFor(m_plc));
        // An acknowledge whose length reads 0xF0 claims 247 bytes; a reply frame whose length reads 0xFF, 262.
        m_plc.AddFault({.direction = Direction::FromPlc,
                        .mishap = Mishap::Corrupt,
                        .type = sim::Ack,
                        .sequence = 5,
                        .at = 1,
                        .flip = 0xF0});
        m_plc.AddFault({.direction = Direction::FromPlc,
                        .mishap = Mishap::Corrupt,
                        .type = 28,
                        .sequence = 4,
                        .at = 1,
                        .flip = 0x0F});
        EXPECT_EQ(Download(PlcCommand::DownloadUserCode, part), Result::Done);
        EXPECT_TRUE(m_plc.State()->parts[sim::Part::UserCode] == part);
        EXPECT_TRUE(Upload(PlcCommand::UploadDataBlock) == part);
        m_plc.State()->parts.erase(sim::Part::UserCode);
    }
}

TEST_F(Connection, FramesInsideAPartAtALinesPaceAreNeverTakenForFrames)
{
    using namespace sim;
    m_plc.SendAtLinePace();
    const QByteArray inside[] = {tagFrame{End, 2}.Bytes(), tagFrame{sim::Done, 2}.Bytes(), tagFrame{Ack, 1}.Bytes(),
                                 tagFrame{28, 2, "fake"}.Bytes()};
    // At the start and the end of the first block, and in the second.
    const qsizetype offsets[] = {0, 240 - 11, 250};
    int round = 0;
    for (const quint16 serialWord : {0x03, 0x04, 0x07}) {
        m_plc.State()->serialWord = serialWord;
        Reconnect(SerialConfigFor(m_plc));
        for (const QByteArray& frame : inside) {
            for (const qsizetype offset : offsets) {
                SCOPED_TRACE(testing::Message()
                             << BaudRate(serialWord) << " baud, " << frame.toHex(' ').constData() << " at " << offset);
                QByteArray part = Noise(300 + round++);
                part.replace(offset, frame.size(), frame);
                m_plc.State()->parts[Part::DataBlock] = part;
                EXPECT_TRUE(Upload(PlcCommand::UploadDataBlock) == part);
                m_plc.State()->parts.erase(Part::DataBlock);
                EXPECT_EQ(Download(PlcCommand::DownloadDataBlock, part), Result::Done);
                EXPECT_TRUE(m_plc.State()->parts[Part::DataBlock] == part);
            }
        }
    }
}

TEST_F(Connection, RandomMishapsNeverCorruptAnUpload)
{
    const QByteArray part = Noise(2000);
    m_plc.State()->parts[sim::Part::UserCode] = part;
    Reconnect(UdpConfigFor(m_plc));
    for (unsigned seed = 0; seed < 3; ++seed) {
        m_plc.AddRandomFaults(seed, 0.15, 700ms);
        EXPECT_TRUE(Upload(PlcCommand::UploadUserCode).value_or(part) == part) << "seed " << seed;
    }
}

TEST_F(Connection, SerialPlcAnswersOnlyAtItsOwnLineSettings)
{
    __CommConfigInfo_struct config = SerialConfigFor(m_plc);
    Reconnect(Patient(config));
    EXPECT_EQ(Send(Link::PLC_WriteSerialSetting, {0, 57600, 7, 2, CommParity::Odd}), Result::Done);

    config.baudRate = 57600;
    Reconnect(config);
    EXPECT_EQ(Link::PLC_Heartbeat(false, 0, 1, 0, nullptr), Result::NoReply);
    Reconnect(Patient(SerialConfigFor(m_plc)));
    EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Done);
}

TEST_F(Connection, ValuesCrossASerialLineUnderADecimalComma)
{
    QProcess::execute("localedef", {"-i", "de_DE", "-f", "ISO-8859-1", m_folder.filePath("comma")});
    qputenv("LOCPATH", m_folder.path().toLocal8Bit());
    const auto restore = qScopeGuard([] {
        qunsetenv("LOCPATH");
        std::setlocale(LC_NUMERIC, "C");
    });
    if (!std::setlocale(LC_NUMERIC, "comma"))
        GTEST_SKIP() << "The locale sources are not installed.";

    Reconnect(Patient(SerialConfigFor(m_plc)));
    const std::vector<__PLC_Element_struct> elements = {{"D100", Type::Int}, {"M8", Type::Bit}, {"D0", Type::Real}};
    EXPECT_EQ(Send(Link::PLC_WriteElements, {elements, {"-2", "ON", "1.5"}}), Result::Done);
    EXPECT_EQ(m_plc.State()->memory.Real("D0"), 1.5f);

    std::vector<__PLC_Element_struct> watched = elements;
    watched.push_back({"D100", Type::Word});
    EXPECT_EQ(Send(Link::PLC_WriteWatchElements, {0, 0, watched}), Result::Done);
    __PLC_ReadWatchElements_Out_struct watch;
    EXPECT_EQ(Wait(Link::PLC_ReadWatchElements, &watch), Result::Done);
    EXPECT_THAT(watch.values, ElementsAre("-2", "ON", "1.5", "65534"));
}

} // namespace
