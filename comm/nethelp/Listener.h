#pragma once

#include "comm/nethelp/NetHelpOptions.h"
#include "platform/InputHold.h"
#include "platform/io/SocketChannels.h"

namespace nethelp {

/// Waits for datagrams on the user-interface thread without freezing it.
class CListener
{
public:
    using Clock = std::chrono::steady_clock;

    enum class Outcome { Datagram, Silence, Cancelled, Failed };

    explicit CListener(const tagNetHelpOptions& options) : m_cancelHook(options.cancelHook) {}

    Outcome Await(IChannel& socket, Clock::time_point deadline, QByteArray& datagram);

private:
    std::function<bool()> m_cancelHook;
    CCancelKey m_escape{Qt::Key_Escape};
    CInputHold m_hold{m_escape};
};

inline QString AddressText(const Ipv4Address& address)
{
    return QString::fromStdString(FormatIpv4(address));
}

} // namespace nethelp
