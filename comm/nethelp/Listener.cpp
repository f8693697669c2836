#include "comm/nethelp/Listener.h"

namespace nethelp {

CListener::Outcome CListener::Await(IChannel& socket, Clock::time_point deadline, QByteArray& datagram)
{
    using std::chrono::milliseconds;
    constexpr milliseconds slice(16);
    const auto timeLeft = [deadline] { return std::chrono::ceil<milliseconds>(deadline - Clock::now()); };

    std::array<std::uint8_t, 256> buffer;
    while (timeLeft() > milliseconds::zero()) {
        m_hold.Pump();
        if (m_escape.IsPressed() || (m_cancelHook && m_cancelHook()))
            return Outcome::Cancelled;

        const tagReadResult result = socket.Read(buffer, std::min(timeLeft(), slice));
        if (result.status == ReadStatus::Data) {
            datagram = QByteArrayView(buffer.data(), result.size).toByteArray();
            return Outcome::Datagram;
        }
        if (result.status != ReadStatus::TimedOut)
            return Outcome::Failed;
    }
    return Outcome::Silence;
}

} // namespace nethelp
