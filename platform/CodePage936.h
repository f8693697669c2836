#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Texts are Unicode inside the suite. Code page 936 is what files and PLCs hold, and what length limits count.

/// A character that the code page lacks becomes '?'.
QByteArray ToCp936(QStringView text);

/// Nothing when the code page lacks one of the characters.
std::optional<QByteArray> ToCp936Exactly(QStringView text);

/// A byte that starts no character becomes U+FFFD.
QString FromCp936(QByteArrayView bytes);

/// The text's length in bytes. A character that the code page lacks counts as two.
qsizetype Cp936Length(QStringView text);

/// As many whole characters from the start as fit in `maxBytes`.
QString LeftCp936(QStringView text, qsizetype maxBytes);

/// A field of exactly `width` bytes: the text, cut at a whole character, then zero bytes.
QByteArray ToCp936Field(QStringView text, qsizetype width);

/// The text of such a field, up to its first zero byte.
QString FromCp936Field(QByteArrayView field);
