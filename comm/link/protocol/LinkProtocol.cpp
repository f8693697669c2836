#include "comm/link/protocol/LinkProtocol.h"

namespace plclink {

bool CLinkProtocol::SetConfiguration(const __CommConfigInfo_struct& config)
{
    if (config.kind != CommKind::Serial && config.kind != CommKind::Udp)
        return false;

    const auto lock = LockTransport();
    const bool wasOpen = m_transport && m_transport->IsOpen();
    if (!m_transport || m_transport->GetConfig().kind != config.kind) {
        if (config.kind == CommKind::Serial)
            m_transport = std::make_unique<CCommunicatorSerialPort>(m_cancelled);
        else
            m_transport = std::make_unique<CCommunicatorUDP>(m_cancelled);
    }
    return m_transport->SetConfig(config) && SetOpen(wasOpen);
}

bool CLinkProtocol::OpenOrClose(bool open)
{
    const auto lock = LockTransport();
    return m_transport && SetOpen(open);
}

std::optional<__CommConfigInfo_struct> CLinkProtocol::GetConfiguration() const
{
    const std::lock_guard lock(m_snapshotMutex);
    return m_config;
}

bool CLinkProtocol::IsOpen() const
{
    const std::lock_guard lock(m_snapshotMutex);
    return m_open;
}

EngineResult CLinkProtocol::Transact(const tagRequest& request, QByteArray& reply)
{
    const auto lock = LockTransport();
    if (!m_transport)
        return EngineResult::NoTransport;
    const EngineResult result = CTransaction(*m_transport, request).Run(reply);
    if (const std::optional<tagLateAnswer> late = m_transport->TakeLateAnswer()) {
        const std::lock_guard snapshot(m_snapshotMutex);
        m_lateAnswer = late;
    }
    // An adapter that was unplugged never works through the old handle again, and comes back under another name
    // while that is held.
    if (result == EngineResult::WriteFailed && m_transport->GetConfig().kind == CommKind::Serial)
        SetOpen(false);
    return result;
}

std::optional<tagLateAnswer> CLinkProtocol::TakeLateAnswer()
{
    const std::lock_guard lock(m_snapshotMutex);
    return std::exchange(m_lateAnswer, std::nullopt);
}

std::unique_lock<std::mutex> CLinkProtocol::LockTransport()
{
    // Without the turnstile a busy worker would take the lock again before a waiting caller had woken.
    const std::lock_guard turn(m_turnstile);
    return std::unique_lock(m_transportMutex);
}

bool CLinkProtocol::SetOpen(bool open)
{
    if (!open)
        m_transport->Close();
    else if (!m_transport->IsOpen())
        m_transport->Open();

    const std::lock_guard lock(m_snapshotMutex);
    m_config = m_transport->GetConfig();
    m_open = m_transport->IsOpen();
    return m_open == open;
}

} // namespace plclink
