#pragma once

#include "platform/io/Channel.h"

#include <QByteArray>

#include <deque>

/// A line on which each read finds the next of the given pieces at once. It fails at an empty piece, and for good after
/// the last, so nobody waits for a time-out.
class CScriptedChannel : public IChannel
{
public:
    explicit CScriptedChannel(std::deque<QByteArray> pieces) : m_pieces(std::move(pieces)) {}

    tagReadResult Read(std::span<std::uint8_t> buffer, std::chrono::milliseconds) override
    {
        if (m_pieces.empty())
            return {ReadStatus::Failed};
        QByteArray& piece = m_pieces.front();
        const size_t size = std::min(buffer.size(), size_t(piece.size()));
        std::copy_n(piece.cbegin(), size, buffer.begin());
        if (piece.remove(0, size).isEmpty())
            m_pieces.pop_front();
        return {size > 0 ? ReadStatus::Data : ReadStatus::Failed, size};
    }

    bool Write(std::span<const std::uint8_t>) override { return true; }
    void Purge() override {}

private:
    std::deque<QByteArray> m_pieces;
};
