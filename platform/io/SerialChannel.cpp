/*
 * Opens a serial device as a raw, exclusively held IChannel. OpenSerialChannel hands the channel
 * out only after Open has claimed the device and SetLine has seen its settings take effect. Asio
 * owns the descriptor and performs the writes, but its context is never run: reads, waits and
 * writes all happen in the calling thread.
 */
#include "platform/io/SerialChannel.h"

#include "platform/io/OddBaudRate.h"
#include "platform/io/Readiness.h"

#include <asio/io_context.hpp>
#include <asio/serial_port.hpp>
#include <asio/write.hpp>

#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

namespace {

// Linux gives the slave ends of pseudo-terminals these major device numbers. A failed fstat counts
// as an ordinary port.
bool IsPseudoTerminal(int descriptor)
{
    constexpr unsigned firstMajor = 136;
    constexpr unsigned lastMajor = 143;
    struct stat status = {};
    return ::fstat(descriptor, &status) == 0 && major(status.st_rdev) >= firstMajor &&
           major(status.st_rdev) <= lastMajor;
}

// Every bit that CharacterFormat may set. SetLine clears them before applying a format and
// compares them afterwards.
constexpr tcflag_t CharacterFlags = CSIZE | PARENB | PARODD | CMSPAR;

std::optional<tcflag_t> CharacterFormat(const tagSerialLine& line)
{
    constexpr std::array<tcflag_t, 4> sizes = {CS5, CS6, CS7, CS8};
    // Indexed by the numeric value of line.parity, so the order matters: none, odd, even, mark,
    // space. With CMSPAR the parity bit is constant, and PARODD makes it 1.
    constexpr std::array<tcflag_t, 5> parities = {0, PARENB | PARODD, PARENB, PARENB | CMSPAR | PARODD,
                                                  PARENB | CMSPAR};
    // The subtraction is unsigned: 8 data bits give index 3, CS8, while 4 wraps to a huge number,
    // so one comparison refuses sizes that are too small as well as too large.
    const std::size_t size = line.dataBits - std::size_t{5};
    const auto parity = static_cast<std::size_t>(line.parity);
    if (size >= sizes.size() || parity >= parities.size())
        return std::nullopt;
    return sizes[size] | parities[parity];
}

class CSerialChannel final : public IChannel
{
public:
    ~CSerialChannel() override
    {
        // A pseudo-terminal would stay exclusive for as long as its other end is open.
        if (m_exclusive)
            ::ioctl(m_port.native_handle(), TIOCNXCL);
    }

    bool Open(const std::string& device, const tagSerialLine& line)
    {
        // Asio's own open changes the line before we know whether somebody else is using it.
        const int descriptor = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return false;
        std::error_code error;
        // Once this succeeds, m_port closes the descriptor, on the later failures too; only a
        // failed assign leaves that to us.
        m_port.assign(descriptor, error);
        if (error) {
            ::close(descriptor);
            return false;
        }
        // flock turns away programs that also take the lock, and TIOCEXCL makes further ordinary
        // opens fail. The lock comes first: when another holder has it, m_exclusive stays false
        // and the destructor does not clear that holder's exclusive mode.
        m_exclusive = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::ioctl(descriptor, TIOCEXCL) == 0;
        return m_exclusive && SetLine(line);
    }

    tagReadResult Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override
    {
        // Fixed once, so that repeated waits in the loop share a single time limit.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (const ReadStatus status = AwaitReadable(m_port.native_handle(), deadline); status != ReadStatus::Data)
                return {status};
            const ssize_t size = ::read(m_port.native_handle(), buffer.data(), buffer.size());
            if (size > 0)
                return {ReadStatus::Data, static_cast<std::size_t>(size)};
            // EAGAIN and EINTR mean only that nothing was read this time, so the loop waits again.
            // A read of 0 bytes counts as a failure, which an empty buffer would cause as well.
            if (size == 0 || (errno != EAGAIN && errno != EINTR))
                return {ReadStatus::Failed};
        }
    }

    bool Write(std::span<const std::uint8_t> bytes) override
    {
        std::error_code error;
        // Returns once all bytes are handed to the driver or an error occurs; tcdrain below then
        // waits for them to leave.
        asio::write(m_port, asio::buffer(bytes.data(), bytes.size()), error);
        // Time-outs and gaps count from the last byte on the line, and a long frame takes seconds at a low speed.
        return !error && TEMP_FAILURE_RETRY(::tcdrain(m_port.native_handle())) == 0;
    }

    // Discards input only; output that is still queued goes out.
    void Purge() override { ::tcflush(m_port.native_handle(), TCIFLUSH); }

private:
    bool SetLine(const tagSerialLine& line)
    {
        const int descriptor = m_port.native_handle();
        const std::optional<tcflag_t> format = CharacterFormat(line);
        termios settings{};
        // Without a value for stopBits the device keeps its present setting, hence the harmless
        // default in the comparison. One and a half is refused because CSTOPB can express only one
        // or two.
        if (!format || line.baudRate == 0 || line.stopBits.value_or(SerialStopBits::One) > SerialStopBits::Two ||
            line.stopBits == SerialStopBits::OneAndAHalf || ::tcgetattr(descriptor, &settings) != 0)
            return false;

        ::cfmakeraw(&settings);
        // cfmakeraw leaves some of these flags as they were. With software flow control on, the
        // XON and XOFF byte values would be swallowed instead of arriving as data.
        settings.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
        // CLOCAL ignores the modem control lines, and CREAD enables the receiver.
        settings.c_cflag = (settings.c_cflag & ~(CRTSCTS | CharacterFlags)) | CLOCAL | CREAD;
        // A pseudo-terminal has no line, and refuses anything but eight bits without parity.
        settings.c_cflag |= IsPseudoTerminal(descriptor) ? CS8 : *format;
        if (line.stopBits)
            settings.c_cflag = (settings.c_cflag & ~CSTOPB) | (line.stopBits == SerialStopBits::Two ? CSTOPB : 0);
        std::error_code oddRate;
        // A rate without a constant sets oddRate and leaves the old speed in settings.
        // SetOddBaudRate therefore runs last: it rereads the device's settings and changes just
        // the speed, which a later tcsetattr would undo.
        asio::serial_port::baud_rate(line.baudRate).store(settings, oddRate);

        // tcsetattr succeeds when any one setting took effect.
        constexpr tcflag_t checked = CharacterFlags | CSTOPB;
        termios taken{};
        return ::tcsetattr(descriptor, TCSANOW, &settings) == 0 && ::tcgetattr(descriptor, &taken) == 0 &&
               (taken.c_cflag & checked) == (settings.c_cflag & checked) &&
               (!oddRate || SetOddBaudRate(descriptor, line.baudRate));
    }

    asio::io_context m_context;
    asio::serial_port m_port{m_context};
    bool m_exclusive = false;
};

} // namespace

std::unique_ptr<IChannel> OpenSerialChannel(const std::string& device, const tagSerialLine& line)
try {
    // Constructing the Asio members may throw, which the handler turns into a null result. When
    // Open fails, destroying the channel releases whatever it had claimed.
    auto channel = std::make_unique<CSerialChannel>();
    return channel->Open(device, line) ? std::move(channel) : nullptr;
} catch (const std::system_error&) {
    return nullptr;
}
