/*
 * Checks the search for PLCs on the local network, the listing of adapters and the lookup of a
 * PLC's address by serial number, all against simulated PLCs on the loopback. The fixture gives
 * its PLC a known identity and directs the library to it through options, which have to be handed
 * over again after each change. The listing calls go in two steps: one without a buffer refreshes
 * the data and reports the size, and one without refresh copies the stored result. The narrow and
 * wide variants are read from the same stored data.
 */
#include "comm/nethelp/NetHelp.h"

#include "comm/link/protocol/Frame.h"
#include "platform/Program.h"
#include "platform/io/SocketChannels.h"
#include "tests/simulator/link/SimulatedLink.h"
#include "tests/support/TestSupport.h"

#include <QSettings>

#include <set>

using namespace std::chrono_literals;
using enum NetHelpResult;

namespace {

class NetHelp : public testing::Test
{
protected:
    NetHelp()
    {
        m_plc.State()->serialNumber = "C1AB050310001";
        m_plc.State()->mainModule = 0x1234;
        m_plc.State()->network = {0x0A010203, 0xFFFF0000, 0x0A0100FE, 600};
        SetNetHelpOptions(m_options);
    }

    // No value stands for adapters that cannot be read, which differs from an empty list. The hook
    // keeps its own copy, so a temporary may be passed.
    void SetAdapters(const std::optional<std::vector<tagNetworkAdapter>>& adapters)
    {
        m_options.listAdapters = [adapters] { return adapters; };
        SetNetHelpOptions(m_options);
    }

    // Passes no buffer, so a search that finds something returns BufferTooSmall and leaves the
    // needed size in m_size.
    NetHelpResult Probe(std::uint32_t waitMs, bool refresh = true)
    {
        m_size = 0;
        return ZIRI_GetPLCInLANAddressesA(nullptr, &m_size, waitMs, refresh);
    }

    CSimulatedPlc m_plc;
    // Built from m_plc, so it must stay declared after it.
    tagNetHelpOptions m_options = NetHelpOptionsFor(m_plc);
    std::uint32_t m_size = 0;
};

TEST_F(NetHelp, ListsTheUsableAdapters)
{
    // Two of the five are usable: the bridge is not physical, one is not operational and one has
    // the address 0.0.0.0.
    SetAdapters({{{"eth0", "网卡", "10.0.0.5", "255.0.0.0", "10.0.0.1"},
                  {.name = "bridge", .ipAddress = "10.0.0.6", .physical = false},
                  {.name = "unplugged", .ipAddress = "10.0.0.7", .operational = false},
                  {.name = "unnumbered", .ipAddress = "0.0.0.0"},
                  {.name = QString(300, 'w'), .ipAddress = "192.168.100.200"}}});
    EXPECT_EQ(ZIRI_GetLocalEthernetAddressesW(nullptr, &m_size, true), BufferTooSmall);
    EXPECT_EQ(m_size, 2 * sizeof(LocalAdapterRecordW));

    std::array<LocalAdapterRecordW, 2> wide;
    std::array<LocalAdapterRecordA, 2> narrow;
    ASSERT_EQ(ZIRI_GetLocalEthernetAddressesW(wide.data(), &m_size, false), Success);
    // The size is counted in bytes and the two record types differ, so it is set anew for the
    // narrow call.
    m_size = sizeof narrow;
    ASSERT_EQ(ZIRI_GetLocalEthernetAddressesA(narrow.data(), &m_size, false), Success);
    EXPECT_EQ(QString::fromUtf16(wide[0].description), "网卡");
    // These are the GBK bytes of the two characters, CD F8 and BF A8.
    EXPECT_EQ(QByteArray(narrow[0].description), Hex("CD F8 BF A8"));
    EXPECT_STREQ(narrow[0].gateway, "10.0.0.1");
    // The records are also chained through next, inside the caller's own array, and the last one
    // ends the chain with null.
    EXPECT_STREQ(narrow[0].next->ipAddress, "192.168.100.200");
    // The name of 300 characters is cut to 259 and still ends in a zero.
    EXPECT_EQ(QString::fromUtf16(wide[1].name).size(), 259);
    EXPECT_EQ(narrow[1].next, nullptr);

    // A null buffer asks for the size only when the size passed is zero; here m_size still holds
    // that of two records.
    EXPECT_EQ(ZIRI_GetLocalEthernetAddressesA(nullptr, &m_size, false), InvalidParameter);
    EXPECT_EQ(ZIRI_GetLocalEthernetAddressesA(narrow.data(), nullptr, false), InvalidParameter);
    SetAdapters(std::nullopt);
    EXPECT_EQ(ZIRI_GetLocalEthernetAddressesA(narrow.data(), &m_size, true), AdaptersUnreadable);
    // The failed refresh also dropped the earlier list, so nothing stale is returned.
    EXPECT_EQ(ZIRI_GetLocalEthernetAddressesA(narrow.data(), &m_size, false), NoData);
    EXPECT_EQ(Probe(1), NoNetwork);
}

TEST(Adapters, TakeTheGatewayFromTheRouteTable)
{
    // The table holds addresses as hex with the low byte first: FE01A8C0 is C0.A8.01.FE reversed,
    // 192.168.1.254. The gateway comes from the row whose destination is zero, and the first eth0
    // row must be passed over.
    const QByteArray table = "Iface\tDestination\tGateway \tFlags\n"
                             "eth0\t0001A8C0\t00000000\t0001\n"
                             "eth0\t00000000\tFE01A8C0\t0003\n";
    EXPECT_EQ(GatewayInRouteTable(table, "eth0"), "192.168.1.254");
    EXPECT_EQ(GatewayInRouteTable(table, "eth1"), "0.0.0.0");
}

TEST_F(NetHelp, DiscoveryListsThePlcOncePerAdapter)
{
    const tagNetworkAdapter loopback = m_options.listAdapters()->front();
    // The same adapter twice gives two searches and two answers from one PLC, which must not be
    // merged.
    SetAdapters({{loopback, loopback}});
    ASSERT_EQ(Probe(1000), BufferTooSmall);
    EXPECT_EQ(m_size, 2 * sizeof(LanDeviceRecordA));
    EXPECT_EQ(m_plc.ReceivedFrames().at(0).Bytes(), Hex("AA 00 40 FF 00 40 55"));

    std::array<LanDeviceRecordA, 2> found;
    ASSERT_EQ(ZIRI_GetPLCInLANAddressesA(found.data(), &m_size, 0, false), Success);
    EXPECT_STREQ(found[0].identifier, "C1AB050310001");
    EXPECT_STREQ(found[0].ipAddress, "10.1.2.3");
    EXPECT_STREQ(found[0].subnetMask, "255.255.0.0");
    EXPECT_STREQ(found[0].gateway, "10.1.0.254");
    EXPECT_STREQ(found[0].localIpAddress, "127.0.0.1");
    EXPECT_EQ(found[0].port, 600);
    EXPECT_EQ(found[0].mainModule, 0x1234);
    // The local port isn't known beforehand, so the test asks only that one was filled in.
    EXPECT_NE(found[0].localPort, 0);
    EXPECT_EQ(found[0].next, &found[1]);

    std::array<LanDeviceRecordW, 2> wide;
    m_size = sizeof wide;
    ASSERT_EQ(ZIRI_GetPLCInLANAddressesW(wide.data(), &m_size, 0, false), Success);
    EXPECT_EQ(QString::fromUtf16(wide[1].identifier), "C1AB050310001");
    // The digits 050310001 are 0x02FFAB71, sent as the low word AB71 and then 02FF, after the
    // letters C1AB as 43314142. The addresses and the port go low byte first: 600 is 0x0258, sent
    // as 5802.
    EXPECT_EQ(sim::DiscoveryPayload(*m_plc.State().operator->()),
              Hex("1234 43314142 AB71 02FF 0302010A 0000FFFF FE00010A 5802"));
}

TEST(Discovery, EveryPlcOnTheSharedPortAnswersTheBroadcastAndNothingElse)
{
    CSimulatedPlc first(0, 1, 0);
    // Joins the discovery port the first PLC was given, so the first must exist already.
    CSimulatedPlc second(0, 2, first.DiscoveryPort());
    ASSERT_EQ(second.DiscoveryPort(), first.DiscoveryPort());
    const tagIpv4Endpoint shared{{127, 0, 0, 1}, *first.DiscoveryPort()};
    // Read in the order sent, so it has been passed over when the search is answered.
    const sim::tagFrame command{0x04, 0x01};
    ASSERT_TRUE(OpenUdpChannel({}, shared)->Write(plclink::AsOctets(command.Bytes())));

    // The loopback's broadcast address is 127.255.255.255.
    const tagNetworkAdapter loopback{"lo", "Loopback", "127.0.0.1", "255.0.0.0"};
    SetNetHelpOptions({.listAdapters = [loopback] { return std::vector{loopback}; }, .discoveryPort = shared.port});
    std::uint32_t size = 0;
    ASSERT_EQ(ZIRI_GetPLCInLANAddressesA(nullptr, &size, 1000, true), BufferTooSmall);
    std::array<LanDeviceRecordA, 2> found;
    ASSERT_EQ(ZIRI_GetPLCInLANAddressesA(found.data(), &size, 0, false), Success);
    using Plc = std::pair<std::string, int>;
    // Either PLC may answer first, so the results are compared as sets.
    EXPECT_EQ((std::set<Plc>{{found[0].ipAddress, found[0].port}, {found[1].ipAddress, found[1].port}}),
              (std::set<Plc>{{"127.0.0.1", first.UdpPort()}, {"127.0.0.2", second.UdpPort()}}));
    // Exactly one search each: the command sent earlier to the shared port must not appear among
    // the received frames.
    for (const CSimulatedPlc* plc : {&first, &second})
        EXPECT_EQ(plc->ReceivedFrames(), (std::vector<sim::tagFrame>{{0x40, sim::NoSequence}}));
}

TEST_F(NetHelp, DiscoveryThatFindsNothingOrIsCancelledLeavesNothing)
{
    // The PLC is there, but a wait of zero leaves its answer no time to arrive.
    EXPECT_EQ(Probe(0), NoData);
    // Answers false ten times and true from the eleventh poll on, so the search is under way when
    // it is cancelled.
    m_options.cancelHook = [polls = 0]() mutable { return ++polls > 10; };
    SetNetHelpOptions(m_options);
    EXPECT_EQ(Probe(60'000), Cancelled);
    EXPECT_EQ(Probe(0, false), NoData);

    m_plc.GoSilent();
    EXPECT_EQ(Probe(50), NoData);
    // An adapter whose address can't be parsed ends in NoData, not in the NoNetwork of an
    // unreadable adapter list.
    SetAdapters({{{.ipAddress = "no address"}}});
    EXPECT_EQ(Probe(50), NoData);
}

TEST_F(NetHelp, LookupAsksFromTheFirstFreePort)
{
    // Holds its port until the test ends, so the lookup has to move on to a higher one.
    const auto occupied = OpenUdpChannel({}, {});
    m_options.firstLocalPort = occupied->LocalEndpoint()->port;
    SetNetHelpOptions(m_options);

    ProductAddressRecordA found;
    ASSERT_TRUE(ZIRI_GetProductEthernetAddressFromServerA("C1AB050310001", &found));
    EXPECT_STREQ(found.productIpAddress, "10.1.2.3");
    EXPECT_EQ(found.productPort, 600);
    EXPECT_STREQ(found.localIpAddress, "127.0.0.1");
    EXPECT_GT(found.localPort, m_options.firstLocalPort);
    EXPECT_EQ(m_plc.ReceivedFrames().at(0),
              (sim::tagFrame{0x54, 0xFF, Hex("43314142 AB71 02FF 7F000001") + sim::Little(found.localPort, 2)}));

    ProductAddressRecordW wide;
    // The serial number is given in lower case here and must still match.
    ASSERT_TRUE(ZIRI_GetProductEthernetAddressFromServerW(u"c1ab050310001", &wide));
    EXPECT_EQ(QString::fromUtf16(wide.productIpAddress), "10.1.2.3");
    EXPECT_FALSE(ZIRI_GetProductEthernetAddressFromServerA("C1AB050310002", &found));

    // Keeps the wait short, as the only answer to come is corrupt and must not be accepted.
    m_options.lookupTime = 100ms;
    SetNetHelpOptions(m_options);
    m_plc.AddFault({sim::Direction::FromPlc, sim::Mishap::Corrupt});
    EXPECT_FALSE(ZIRI_GetProductEthernetAddressFromServerA("C1AB050310001", &found));
}

TEST_F(NetHelp, LookupSendsNothingWithoutASerialNumberOrAServer)
{
    ProductAddressRecordA found;
    // The good number is C1AB050310001. These are cut short, have 13 for 03, 6 for 1 or D for C,
    // or end in a line feed.
    for (const char* serial : {"C1AB0503", "C1AB051310001", "C1AB050360001", "D1AB050310001", "C1AB050310001\n"})
        EXPECT_FALSE(ZIRI_GetProductEthernetAddressFromServerA(serial, &found)) << serial;
    EXPECT_FALSE(ZIRI_GetProductEthernetAddressFromServerA(nullptr, &found));
    EXPECT_FALSE(ZIRI_GetProductEthernetAddressFromServerA("C1AB050310001", nullptr));
    m_options.lookupServer.clear();
    SetNetHelpOptions(m_options);
    EXPECT_FALSE(ZIRI_GetProductEthernetAddressFromServerA("C1AB050310001", &found));

    // With no server in the options, the lookup takes the one stored in the program's settings.
    QSettings(CompanyName, ProductName).setValue("LookupServer", "127.0.0.1");
    EXPECT_TRUE(ZIRI_GetProductEthernetAddressFromServerA("C1AB050310001", &found));
    // The one frame belongs to the last lookup, so none of the refused ones sent anything.
    EXPECT_EQ(m_plc.ReceivedFrames().size(), 1u);
}

} // namespace
