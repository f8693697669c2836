#pragma once

#include "comm/link/protocol/Communicators.h"
#include "comm/link/protocol/Transaction.h"

#include <mutex>

namespace plclink {

/// Owns the transport and lets one caller use it at a time: whoever changes it waits for the running transaction.
/// The two queries never wait.
class CLinkProtocol
{
public:
    explicit CLinkProtocol(CancelHook cancelled) : m_cancelled(std::move(cancelled)) {}

    bool SetConfiguration(const __CommConfigInfo_struct& config);
    bool OpenOrClose(bool open);

    /// Nothing without a transport.
    std::optional<__CommConfigInfo_struct> GetConfiguration() const;
    bool IsOpen() const;
    /// Once for each time the link is opened, never waiting.
    std::optional<tagLateAnswer> TakeLateAnswer();

    EngineResult Transact(const tagRequest& request, QByteArray& reply);

private:
    std::unique_lock<std::mutex> LockTransport();
    bool SetOpen(bool open);

    CancelHook m_cancelled;

    std::mutex m_turnstile;
    std::mutex m_transportMutex;
    std::unique_ptr<CQLCommunicatorBase> m_transport;

    mutable std::mutex m_snapshotMutex;
    std::optional<__CommConfigInfo_struct> m_config;
    bool m_open = false;
    std::optional<tagLateAnswer> m_lateAnswer;
};

} // namespace plclink
