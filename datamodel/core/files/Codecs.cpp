#include "datamodel/core/files/Codecs.h"

#include "platform/CodePage936.h"

void CBase64Coder::Encode(const QString& text)
{
    m_encoded = QString::fromLatin1(ToCp936(text).toBase64());
}

QString CBase64Coder::Decode(const QString& encoded)
{
    return FromCp936(QByteArray::fromBase64(encoded.toLatin1()));
}

quint32 GetHashCrc32(quint32 initial, QByteArrayView bytes)
{
    constexpr quint32 reflectedPolynomial = 0xEDB88320;
    quint32 crc = initial;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? crc >> 1 ^ reflectedPolynomial : crc >> 1;
    }
    return ~crc;
}
