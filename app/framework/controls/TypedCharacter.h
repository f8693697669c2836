#pragma once

#include <QKeyEvent>

#include <optional>

/// The printable character that the key types; nothing for a shortcut, or a key that moves or deletes.
inline std::optional<QChar> TypedCharacter(const QKeyEvent& event)
{
    if (event.text().isEmpty() || !event.text().front().isPrint() ||
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    return event.text().front();
}
