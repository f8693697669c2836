#pragma once

#include "comm/link/protocol/Frame.h"

namespace plclink {

/// Finds frames in the received bytes, however the reads have split or joined them, and skips what lies between.
class CFrameScanner
{
public:
    void Append(QByteArrayView bytes) { m_pending.append(bytes); }
    void Clear() { m_pending.clear(); }

    /// Nothing when more bytes are needed. A refusal counts only with the expected number; it is stale otherwise.
    std::optional<tagFrame> Next(quint8 expectedSequence);

private:
    QByteArray m_pending;
};

} // namespace plclink
