#pragma once

#include <QByteArray>
#include <QString>

/// Standard Base64 of a text's code page 936 bytes.
class CBase64Coder
{
public:
    void Encode(const QString& text);
    const QString& EncodedMessage() const { return m_encoded; }

    static QString Decode(const QString& encoded);

private:
    QString m_encoded;
};

/// The standard CRC-32 when `initial` is 0xFFFFFFFF.
quint32 GetHashCrc32(quint32 initial, QByteArrayView bytes);
