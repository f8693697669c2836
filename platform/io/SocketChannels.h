#pragma once

#include "platform/io/Channel.h"

#include <memory>

class ISocketChannel : public IChannel
{
public:
    /// With the port that the system chose.
    virtual std::optional<tagIpv4Endpoint> LocalEndpoint() const = 0;
};

/// Whom a UDP channel listens to.
enum class UdpPeer {
    /// Read delivers every datagram and tells who sent it.
    Anyone,
    /// The same, and `remote` may be a broadcast address.
    Broadcast,
    /// Only `remote`. LocalEndpoint then has the address that leads there, and a read fails when nobody listens.
    Connected,
};

/// Bound to `local` (zeros: any address, a free port) and writing to `remote`. Null when the port is in use.
std::unique_ptr<ISocketChannel> OpenUdpChannel(const tagIpv4Endpoint& local, const tagIpv4Endpoint& remote,
                                               UdpPeer peer = UdpPeer::Anyone);

/// Blocks until the connection stands; null when it cannot be made. Once the peer has closed it, every read gives
/// `PeerClosed` at once.
std::unique_ptr<ISocketChannel> OpenTcpChannel(const tagIpv4Endpoint& remote);
