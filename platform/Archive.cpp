#include "platform/Archive.h"

#include "platform/CodePage936.h"

namespace {

// A text's length is a byte, a word or a double word; each escape value says that the next wider one follows.
constexpr quint8 ByteEscape = 0xFF;
constexpr quint16 WordEscape = 0xFFFF;
// In the word's place: the text is UTF-16, and its length in characters follows in the same three forms.
constexpr quint16 WideMarker = 0xFFFE;

} // namespace

void CArchive::WriteBytes(QByteArrayView bytes)
{
    Q_ASSERT(IsStoring());
    m_bytes.append(bytes);
}

void CArchive::WriteZeros(qsizetype count)
{
    Q_ASSERT(IsStoring());
    m_bytes.append(count, '\0');
}

void CArchive::WriteText(const QString& text)
{
    if (const std::optional<QByteArray> bytes = ToCp936Exactly(text)) {
        WriteTextLength(bytes->size());
        WriteBytes(*bytes);
        return;
    }
    Write<quint8>(ByteEscape);
    Write<quint16>(WideMarker);
    WriteTextLength(text.size());
    for (const QChar unit : text)
        Write<char16_t>(unit.unicode());
}

QString CArchive::ReadText()
{
    bool wide = false;
    const qsizetype length = ReadTextLength(wide);
    if (!wide)
        return FromCp936(Take(length));

    if (length > Remaining() / qsizetype(sizeof(char16_t))) {
        Fail();
        return {};
    }
    QString text(length, Qt::Uninitialized);
    for (QChar& unit : text)
        unit = Read<char16_t>();
    return text;
}

qsizetype CArchive::ReadCount(qsizetype leastItemSize)
{
    const qsizetype count = Read<quint32>();
    if (count > Remaining() / leastItemSize)
        Fail();
    return m_ok ? count : 0;
}

QByteArrayView CArchive::Take(qsizetype count)
{
    Q_ASSERT(IsLoading());
    if (count < 0 || count > Remaining())
        Fail();
    if (!m_ok)
        return {};
    m_position += count;
    return QByteArrayView(m_bytes).sliced(m_position - count, count);
}

void CArchive::WriteTextLength(qsizetype length)
{
    if (length < ByteEscape)
        return Write<quint8>(static_cast<quint8>(length));
    Write<quint8>(ByteEscape);
    if (length < WideMarker)
        return Write<quint16>(static_cast<quint16>(length));
    Write<quint16>(WordEscape);
    Write<quint32>(static_cast<quint32>(length));
}

qsizetype CArchive::ReadTextLength(bool& wide)
{
    if (const auto length = Read<quint8>(); length != ByteEscape)
        return length;
    const auto length = Read<quint16>();
    if (length == WideMarker && !wide) {
        wide = true;
        return ReadTextLength(wide);
    }
    return length == WordEscape ? Read<quint32>() : length;
}

void CArchive::TransferField(QString& text)
{
    if (m_loading)
        text = ReadText();
    else
        WriteText(text);
}

void CArchive::TransferField(QByteArray& bytes)
{
    if (m_loading) {
        bytes = ReadBytes(ReadCount());
        return;
    }
    Write<quint32>(static_cast<quint32>(bytes.size()));
    WriteBytes(bytes);
}
