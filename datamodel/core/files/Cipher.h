#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The envelope of CCrypter's files, without any knowledge of what they hold.

/// `content` with everything after its first `headLength` bytes enciphered.
std::optional<QByteArray> Seal(const QByteArray& content, qsizetype headLength, const QString& key);

/// Nothing when the key is another or a single byte has changed.
std::optional<QByteArray> Unseal(const QByteArray& sealed, qsizetype headLength, const QString& key);

bool LooksSealed(const QByteArray& bytes, qsizetype headLength);
