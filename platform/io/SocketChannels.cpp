/*
 * Gives UDP and TCP sockets one shared channel with timed reads and complete writes. A template
 * owns the io_context and the socket and does the waiting, while the two derived classes set up
 * the connection and supply one Receive and one Send call. The socket is non-blocking except
 * during Write, so Read can wait against a deadline and then take what is there. Constructors
 * report failure by throwing, and Open turns that into null for the two public functions.
 */
#include "platform/io/SocketChannels.h"

#include "platform/io/Readiness.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/write.hpp>

namespace {

using asio::ip::tcp;
using asio::ip::udp;

template <typename Protocol>
typename Protocol::endpoint ToAsio(const tagIpv4Endpoint& endpoint)
{
    return {asio::ip::address_v4(endpoint.address), endpoint.port};
}

// to_v4 throws for an IPv6 address. The sockets here are created with Protocol::v4(), so none
// arrives.
tagIpv4Endpoint FromAsio(const auto& endpoint)
{
    return {endpoint.address().to_v4().to_bytes(), endpoint.port()};
}

/// The constructors of the derived classes throw std::system_error.
template <typename Protocol>
class CSocketChannel : public ISocketChannel
{
public:
    // An unconnected UDP socket answers shutdown with an error, and a destructor must not throw,
    // so the error is taken and dropped. The socket member closes itself afterwards.
    ~CSocketChannel() override
    {
        std::error_code ignored;
        m_socket.shutdown(asio::socket_base::shutdown_both, ignored);
    }

    tagReadResult Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override
    {
        // Fixed before the loop, so that retries share one timeout instead of starting it anew.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (const ReadStatus status = AwaitReadable(m_socket.native_handle(), deadline); status != ReadStatus::Data)
                return {status};
            std::error_code error;
            const tagReadResult result = Receive(asio::buffer(buffer.data(), buffer.size()), error);
            if (!error)
                return result;
            // Readiness is only a hint: Linux can report a datagram and then discard it for a bad
            // checksum. That case and an interrupted call go back to waiting. Only eof means that
            // the peer closed; an empty datagram sets no error and comes back as Data with size 0.
            if (error != asio::error::would_block && error != asio::error::interrupted)
                return {error == asio::error::eof ? ReadStatus::PeerClosed : ReadStatus::Failed};
        }
    }

    bool Write(std::span<const std::uint8_t> bytes) override
    {
        std::error_code error;
        // Blocking during the send, so that a full send buffer delays the caller instead of ending
        // in would_block. Read relies on the mode being set back afterwards.
        m_socket.non_blocking(false, error);
        const std::size_t sent = Send(asio::buffer(bytes.data(), bytes.size()), error);
        m_socket.non_blocking(true, error);
        // The count decides, because the call before has overwritten the error of Send.
        return sent == bytes.size();
    }

    void Purge() override
    {
        // The limit is for a peer that sends faster than we drop.
        constexpr int mostReads = 4096;
        // A zero timeout takes only what has already arrived. On TCP the limit comes to 4096 times
        // 512 bytes, 2 MiB; on UDP each read drops one datagram, whatever its length.
        std::array<std::uint8_t, 512> scratch;
        for (int reads = 0; reads < mostReads && Read(scratch, {}).status == ReadStatus::Data;)
            ++reads;
    }

    std::optional<tagIpv4Endpoint> LocalEndpoint() const override
    {
        std::error_code error;
        const auto endpoint = m_socket.local_endpoint(error);
        return error ? std::nullopt : std::optional(FromAsio(endpoint));
    }

protected:
    // Runs once m_socket is open, and keeps programs started by this process from inheriting the
    // descriptor.
    CSocketChannel() { ::fcntl(m_socket.native_handle(), F_SETFD, FD_CLOEXEC); }

    virtual tagReadResult Receive(asio::mutable_buffer buffer, std::error_code& error) = 0;
    virtual std::size_t Send(asio::const_buffer bytes, std::error_code& error) = 0;

    // Must stay above m_socket, which is built on it and has to be destroyed first.
    asio::io_context m_context;
    typename Protocol::socket m_socket{m_context, Protocol::v4()};
};

class CUdpChannel final : public CSocketChannel<udp>
{
public:
    CUdpChannel(const tagIpv4Endpoint& local, const tagIpv4Endpoint& remote, UdpPeer peer)
        : m_remote(ToAsio<udp>(remote))
    {
        m_socket.set_option(asio::socket_base::broadcast(peer == UdpPeer::Broadcast));
        // Binding comes before connecting, since connect would otherwise choose the local address
        // and port itself.
        m_socket.bind(ToAsio<udp>(local));
        if (peer == UdpPeer::Connected)
            m_socket.connect(m_remote);
        m_socket.non_blocking(true);
    }

private:
    tagReadResult Receive(asio::mutable_buffer buffer, std::error_code& error) override
    {
        udp::endpoint sender;
        const std::size_t size = m_socket.receive_from(buffer, sender, 0, error);
        return {ReadStatus::Data, size, FromAsio(sender)};
    }

    std::size_t Send(asio::const_buffer bytes, std::error_code& error) override
    {
        return m_socket.send_to(bytes, m_remote, 0, error);
    }

    udp::endpoint m_remote;
};

class CTcpChannel final : public CSocketChannel<tcp>
{
public:
    explicit CTcpChannel(const tagIpv4Endpoint& remote)
    {
        // Connects while the socket is still blocking, so the constructor returns only with a
        // finished connection; non-blocking mode therefore comes last.
        m_socket.connect(ToAsio<tcp>(remote));
        // Small writes go out at once instead of waiting to be joined with later ones.
        m_socket.set_option(tcp::no_delay(true));
        m_socket.non_blocking(true);
    }

private:
    tagReadResult Receive(asio::mutable_buffer buffer, std::error_code& error) override
    {
        return {ReadStatus::Data, m_socket.read_some(buffer, error)};
    }

    std::size_t Send(asio::const_buffer bytes, std::error_code& error) override
    {
        // Repeats partial sends until everything is handed over or an error occurs, and returns
        // the bytes sent so far.
        return asio::write(m_socket, bytes, error);
    }
};

// Only std::system_error becomes null; other exceptions, such as std::bad_alloc, pass through.
template <typename Channel>
std::unique_ptr<ISocketChannel> Open(const auto&... arguments)
try {
    return std::make_unique<Channel>(arguments...);
} catch (const std::system_error&) {
    return nullptr;
}

} // namespace

std::unique_ptr<ISocketChannel> OpenUdpChannel(const tagIpv4Endpoint& local, const tagIpv4Endpoint& remote,
                                               UdpPeer peer)
{
    return Open<CUdpChannel>(local, remote, peer);
}

std::unique_ptr<ISocketChannel> OpenTcpChannel(const tagIpv4Endpoint& remote)
{
    return Open<CTcpChannel>(remote);
}
