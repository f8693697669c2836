#include "comm/nethelp/Discovery.h"

#include "comm/link/protocol/Frame.h"
#include "comm/nethelp/Listener.h"
#include "platform/Archive.h"
#include "platform/CodePage936.h"
#include "platform/Numbers.h"

using namespace plclink;

namespace nethelp {
namespace {

constexpr FrameType DiscoveryRequest{0x40};
constexpr qsizetype ReplySize = 31;

/// Only the size and the length byte are tested.
std::optional<tagLanDevice> ParseReply(const QByteArray& datagram)
{
    if (datagram.size() != ReplySize || datagram[1] == 0)
        return std::nullopt;

    CArchive reply = CArchive::ForLoading(datagram.sliced(tagFrame::HeadSize));
    tagLanDevice device;
    device.mainModule = reply.Read<quint16>(std::endian::big);
    const QString prefix = FromCp936(reply.ReadBytes(4));
    const quint32 low = reply.Read<quint16>(std::endian::big);
    const quint32 high = reply.Read<quint16>(std::endian::big);
    device.identifier = prefix + FormatDigits(high << 16 | low, 10, 9);
    for (QString* text : {&device.ipAddress, &device.subnetMask, &device.gateway}) {
        Ipv4Address reversed;
        reply.Transfer(reversed);
        *text = AddressText({reversed[3], reversed[2], reversed[1], reversed[0]});
    }
    device.port = reply.Read<quint16>();
    return device;
}

std::unique_ptr<ISocketChannel> OpenBroadcast(const tagNetworkAdapter& adapter, quint16 port)
{
    const std::optional<Ipv4Address> address = ParseIpv4(adapter.ipAddress.toStdString());
    const std::optional<Ipv4Address> mask = ParseIpv4(adapter.subnetMask.toStdString());
    if (!address || !mask)
        return nullptr;
    Ipv4Address broadcast;
    std::ranges::transform(*address, *mask, broadcast.begin(), [](quint8 octet, quint8 bits) { return octet | ~bits; });
    return OpenUdpChannel({*address, 0}, {broadcast, port}, UdpPeer::Broadcast);
}

NetHelpResult DiscoverOn(const tagNetworkAdapter& adapter, quint16 port, std::chrono::milliseconds wait,
                         CListener& listener, std::vector<tagLanDevice>& devices)
{
    const std::unique_ptr<ISocketChannel> socket = OpenBroadcast(adapter, port);
    const std::optional<tagIpv4Endpoint> local = socket ? socket->LocalEndpoint() : std::nullopt;
    if (!local || !socket->Write(AsOctets(tagFrame{DiscoveryRequest}.Encode())))
        return NetHelpResult::NoData;

    for (;;) {
        QByteArray datagram;
        switch (listener.Await(*socket, CListener::Clock::now() + wait, datagram)) {
        case CListener::Outcome::Silence:
            return NetHelpResult::Success;
        case CListener::Outcome::Cancelled:
            return NetHelpResult::Cancelled;
        case CListener::Outcome::Failed:
            return NetHelpResult::NoData;
        case CListener::Outcome::Datagram:
            if (std::optional<tagLanDevice> device = ParseReply(datagram)) {
                device->adapter = adapter;
                device->localPort = local->port;
                devices.push_back(std::move(*device));
            }
        }
    }
}

} // namespace

NetHelpResult DiscoverDevices(const std::vector<tagNetworkAdapter>& adapters, std::chrono::milliseconds wait,
                              const tagNetHelpOptions& options, std::vector<tagLanDevice>& devices)
{
    CListener listener(options);
    std::vector<tagLanDevice> found;
    for (const tagNetworkAdapter& adapter : adapters) {
        const NetHelpResult result = DiscoverOn(adapter, options.discoveryPort, wait, listener, found);
        if (result != NetHelpResult::Success)
            return result;
    }
    devices = std::move(found);
    return NetHelpResult::Success;
}

} // namespace nethelp
