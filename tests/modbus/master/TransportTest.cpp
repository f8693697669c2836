/*
 * Checks how long each transport waits for a reply: the serial port by line speed and reply
 * length, TCP and UDP by how near the remote address is to the local one.
 */
#include "modbus/master/Communicators.h"

#include "tests/support/TestSupport.h"

#include <arpa/inet.h>

using namespace std::chrono_literals;
using namespace qlmc;

TEST(Transports, WaitLongerForAReplyFromFarAway)
{
    CQLCommunicatorSerialPort serial;
    tagModbusCOMConfig line = serial.GetConfig();
    line.baudRate = 9600;
    ASSERT_TRUE(serial.SetConfig(line));
    // 88 bits at 9600 baud take 9.17 ms; the fraction is dropped, so 9 + 100 = 109.
    EXPECT_EQ(serial.GetResponseTimeout(8), 109ms) << "8 characters of 11 bits, and 100 ms to think";

    // The first address shares three leading bytes with the local one and the second only two. The
    // third differs in its first byte alone, so a comparison from the wrong end would take it for
    // near.
    const struct
    {
        const char* remote;
        std::chrono::milliseconds tcp;
        std::chrono::milliseconds udp;
    } cases[] = {{"10.0.0.5", 500ms, 500ms}, {"10.0.1.5", 3000ms, 1000ms}, {"11.0.0.20", 3000ms, 1000ms}};
    for (const auto& test : cases) {
        const tagModbusETHConfig network{.remoteAddress = inet_addr(test.remote),
                                         .localAddress = inet_addr("10.0.0.20")};
        CQLCommunicatorEthernetTCP tcp;
        CQLCommunicatorEthernetUDP udp;
        ASSERT_TRUE(tcp.SetConfig(network) && udp.SetConfig(network));
        EXPECT_EQ(tcp.GetResponseTimeout(8), test.tcp) << test.remote;
        EXPECT_EQ(udp.GetResponseTimeout(8), test.udp) << test.remote;
    }
}
