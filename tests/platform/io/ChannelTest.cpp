#include "platform/io/ComPorts.h"
#include "platform/io/SerialChannel.h"
#include "platform/io/SocketChannels.h"
#include "tests/simulator/Ports.h"
#include "tests/support/TestSupport.h"

#include <numeric>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr Ipv4Address Loopback{127, 0, 0, 1};
constexpr std::array<std::uint8_t, 3> Sample{1, 2, 3};

TEST(Ipv4, TakesOnlyFourOctets)
{
    EXPECT_EQ(ParseIpv4("10.1.0.254"), (Ipv4Address{10, 1, 0, 254}));
    EXPECT_EQ(FormatIpv4({10, 1, 0, 254}), "10.1.0.254");
    for (const char* text : {"", "1.2.3", "1.2.3.4.5", "300.1.1.1", "1..2.3", "1.2.3.-4", "1.2.3.4x"})
        EXPECT_EQ(ParseIpv4(text), std::nullopt) << text;
}

TEST(ComPorts, MapNumbersToDevices)
{
    EXPECT_EQ(ComPortDevice(1), "/dev/ttyS0");
    EXPECT_EQ(ComPortDevice(102), "/dev/ttyUSB1");
    EXPECT_EQ(ComPortDevice(201), "/dev/ttyACM0");
    EXPECT_EQ(ComPortDevice(50), "");

    const sim::CTerminalPort terminal;
    qputenv("RER_COM77", terminal.Device().toLocal8Bit());
    EXPECT_THAT(AvailableComPorts(), testing::Contains(tagComPort{77, terminal.Device().toStdString()}));
}

TEST(WritePacer, NeverCutsAGapShort)
{
    CWritePacer pacer;
    for (const auto gap : {50us, 120us, 1000us}) {
        const auto start = std::chrono::steady_clock::now();
        pacer.StartGap(gap);
        pacer.AwaitTurn();
        EXPECT_GE(std::chrono::steady_clock::now() - start, gap);
    }
}

TEST(SerialChannel, CarriesEveryByteUnchanged)
{
    sim::CTerminalPort terminal;
    const auto channel = OpenSerialChannel(terminal.Device().toStdString(), {9600, 7, SerialParity::Even});
    ASSERT_TRUE(channel);
    std::array<std::uint8_t, 256> all;
    std::iota(all.begin(), all.end(), 0);
    const QByteArray allBytes = QByteArrayView(all).toByteArray();

    terminal.Send(allBytes);
    QByteArray received;
    while (received.size() < allBytes.size()) {
        std::array<std::uint8_t, 100> buffer;
        const tagReadResult result = channel->Read(buffer, 10s);
        ASSERT_EQ(result.status, ReadStatus::Data);
        received += QByteArrayView(buffer.data(), result.size).toByteArray();
    }
    EXPECT_EQ(received, allBytes);

    ASSERT_TRUE(channel->Write(all));
    received.clear();
    EXPECT_TRUE(WaitUntil([&] { return (received += terminal.Receive()).size() >= allBytes.size(); }));
    EXPECT_EQ(received, allBytes);
}

TEST(SerialChannel, IsExclusiveAndRefusesImpossibleLines)
{
    const sim::CTerminalPort terminal;
    const std::string device = terminal.Device().toStdString();
    EXPECT_FALSE(OpenSerialChannel(device, {0}));
    EXPECT_FALSE(OpenSerialChannel(device, {9600, 9}));
    EXPECT_FALSE(OpenSerialChannel(device, {.baudRate = 9600, .stopBits = SerialStopBits::OneAndAHalf}));
    EXPECT_FALSE(OpenSerialChannel("/dev/null", {9600}));

    auto first = OpenSerialChannel(device, {.baudRate = 9600, .stopBits = SerialStopBits::Two});
    ASSERT_TRUE(first);
    EXPECT_FALSE(OpenSerialChannel(device, {1200}));
    EXPECT_TRUE(terminal.Matches(0x0B));
    first.reset();
    EXPECT_TRUE(OpenSerialChannel(device, {1200}));
}

TEST(SerialChannel, TakesAnOddBaudRateAndLeavesItAgain)
{
    const sim::CTerminalPort terminal;
    const std::string device = terminal.Device().toStdString();
    for (const std::uint32_t baudRate : {9600, 14400, 9600}) {
        const auto channel = OpenSerialChannel(device, {baudRate});
        ASSERT_TRUE(channel) << baudRate;
        EXPECT_EQ(terminal.Matches(0x03), baudRate == 9600);
    }
}

TEST(SerialChannel, FailsOnceTheDeviceIsGone)
{
    auto terminal = std::make_unique<sim::CTerminalPort>();
    const auto channel = OpenSerialChannel(terminal->Device().toStdString(), {9600});
    terminal.reset();
    std::array<std::uint8_t, 8> buffer;
    EXPECT_EQ(channel->Read(buffer, 10s).status, ReadStatus::Failed);
    EXPECT_FALSE(channel->Write(Sample));
}

TEST(UdpChannel, TellsTheSenderAndKeepsItsPort)
{
    const auto receiver = OpenUdpChannel({Loopback}, {});
    const auto sender = OpenUdpChannel({Loopback}, *receiver->LocalEndpoint());
    EXPECT_FALSE(OpenUdpChannel(*receiver->LocalEndpoint(), {}));

    ASSERT_TRUE(sender->Write(Sample) && sender->Write(Sample));
    std::array<std::uint8_t, 8> buffer;
    const tagReadResult result = receiver->Read(buffer, 10s);
    EXPECT_EQ(result.size, Sample.size());
    EXPECT_EQ(result.sender, sender->LocalEndpoint());
    receiver->Purge();
    EXPECT_EQ(receiver->Read(buffer, 1ms).status, ReadStatus::TimedOut);
}

TEST(TcpChannel, SurvivesAPeerThatCloses)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    EXPECT_FALSE(OpenTcpChannel({Loopback, ntohs(address.sin_port)}));

    ::listen(listener, 1);
    const auto channel = OpenTcpChannel({Loopback, ntohs(address.sin_port)});
    ASSERT_TRUE(channel);
    ::close(::accept(listener, nullptr, nullptr));
    ::close(listener);

    std::array<std::uint8_t, 8> buffer;
    EXPECT_EQ(channel->Read(buffer, 10s).status, ReadStatus::PeerClosed);
    channel->Purge();
    EXPECT_TRUE(WaitUntil([&] { return !channel->Write(Sample); }));
}

} // namespace
