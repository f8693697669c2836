#pragma once

#include "comm/link/protocol/Frame.h"

namespace plclink {

/// Finds frames in the received bytes, however the reads have split or joined them, and skips what lies between.
///
/// A start byte whose frame has not all arrived holds the bytes behind it, unless a whole, sound frame begins among
/// them: then that start byte was noise, such as an acknowledge whose length byte was damaged, and the frame is
/// taken. Without this, one damaged byte would swallow every repeat that the PLC sends.
class CFrameScanner
{
public:
    /// Over datagrams a frame never spans two reads, so each is scanned on its own.
    explicit CFrameScanner(bool datagrams = false) : m_datagrams(datagrams) {}

    void Append(QByteArrayView bytes);
    void Clear() { m_pending.clear(); }

    /// Nothing when more bytes are needed. A refusal counts only with the expected number; it is stale otherwise.
    std::optional<tagFrame> Next(quint8 expectedSequence);

private:
    bool m_datagrams;
    QByteArray m_pending;
};

} // namespace plclink
