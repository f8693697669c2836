#pragma once

#include "comm/link/protocol/Frame.h"

namespace plclink {

/// Finds frames in the received bytes, however the reads have split or joined them, and skips what lies between.
///
/// A start byte whose frame has not all arrived holds everything behind it, since a frame inside its payload must
/// never be read as one. It is given up when it proves impossible (whole, but with a bad checksum or end byte) or
/// when the line has gone quiet without completing it; then scanning goes on from its next byte. So a damaged length
/// byte costs one time-out and no good repeat.
class CFrameScanner
{
public:
    /// Over datagrams a frame never spans two reads, so each is scanned on its own.
    explicit CFrameScanner(bool datagrams = false) : m_datagrams(datagrams) {}

    void Append(QByteArrayView bytes);
    void Clear();

    /// Nothing when more bytes are needed. A refusal counts only with the expected number; it is stale otherwise.
    std::optional<tagFrame> Next(quint8 expectedSequence);
    /// Nothing more of the frames begun so far will come.
    void GiveUpUnfinished() { m_final = m_pending.size(); }

private:
    bool m_datagrams;
    QByteArray m_pending;
    /// The bytes before this had all arrived when the line went quiet.
    qsizetype m_final = 0;
};

} // namespace plclink
