/*
 * Wraps two channels, a UDP socket and a pseudo-terminal, as descriptors that poll can watch. Both
 * are opened non-blocking, so Receive returns no bytes when nothing waits. If a later step of a
 * constructor throws, the base is already complete and its destructor closes the descriptor. For
 * UDP, Receive must come before Send, because it notes the sender to whom Send replies.
 */
#include "tests/simulator/Ports.h"

#include <system_error>

#include <fcntl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace sim {
namespace {

constexpr int ReceiveSize = 4096;

int Checked(int result, const char* action)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), action);
    return result;
}

} // namespace

CPort::CPort(int descriptor) : m_descriptor(Checked(descriptor, "opening a port")) {}

CPort::~CPort()
{
    ::close(m_descriptor);
}

CUdpPort::CUdpPort(quint32 address, quint16 port, Sharing sharing)
    : CPort(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    // On a shared port a broadcast reaches every socket, and a datagram to one address only one of them.
    const int shared = sharing == Sharing::Shared ? 1 : 0;
    // Must precede bind, which is where the kernel takes the option into account.
    Checked(::setsockopt(Descriptor(), SOL_SOCKET, SO_REUSEADDR, &shared, sizeof shared), "sharing the UDP port");
    const sockaddr_in local{AF_INET, htons(port), {htonl(address)}};
    Checked(::bind(Descriptor(), reinterpret_cast<const sockaddr*>(&local), sizeof local), "binding the UDP port");
}

quint16 CUdpPort::Number() const
{
    // Asks the kernel, which picks the number itself when the port was given as 0.
    sockaddr_in local{};
    socklen_t size = sizeof local;
    ::getsockname(Descriptor(), reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

QByteArray CUdpPort::Receive()
{
    QByteArray bytes(ReceiveSize, 0);
    socklen_t size = sizeof m_sender;
    // With nothing waiting recvfrom gives -1, and truncating to that leaves no bytes.
    bytes.truncate(
        ::recvfrom(Descriptor(), bytes.data(), ReceiveSize, 0, reinterpret_cast<sockaddr*>(&m_sender), &size));
    return bytes;
}

void CUdpPort::Send(const QByteArray& bytes)
{
    ::sendto(Descriptor(), bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&m_sender),
             sizeof m_sender);
}

CTerminalPort::CTerminalPort() : CPort(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
{
    std::array<char, 64> name{};
    // The device cannot be opened before it is unlocked.
    Checked(::unlockpt(Descriptor()), "unlocking the pseudo-terminal");
    ::ptsname_r(Descriptor(), name.data(), name.size());
    m_device = QString::fromLocal8Bit(name.data());
    m_deviceDescriptor = Checked(::open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC), "opening the pseudo-terminal");
}

CTerminalPort::~CTerminalPort()
{
    ::close(m_deviceDescriptor);
}

bool CTerminalPort::Matches(quint16 serialWord) const
{
    constexpr std::array<speed_t, 8> speeds = {B1200, B2400, B4800, B9600, B19200, B38400, B57600, B115200};
    termios line{};
    ::tcgetattr(m_deviceDescriptor, &line);
    // The low three bits pick the speed and bit 3 two stop bits: 0x0B means 9600 baud with two.
    // The settings belong to the terminal, so those the PC made show through this descriptor.
    return ::cfgetospeed(&line) == speeds[serialWord & 7] && bool(line.c_cflag & CSTOPB) == bool(serialWord & 8);
}

QByteArray CTerminalPort::Receive()
{
    QByteArray bytes(ReceiveSize, 0);
    bytes.truncate(::read(Descriptor(), bytes.data(), ReceiveSize));
    return bytes;
}

void CTerminalPort::Send(const QByteArray& bytes)
{
    // What does not fit is lost, as on a line that nobody reads.
    std::ignore = ::write(Descriptor(), bytes.data(), bytes.size());
}

} // namespace sim
