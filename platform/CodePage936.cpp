#include "platform/CodePage936.h"

#include <iconv.h>

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned FirstNonAscii = 0x80;
constexpr unsigned FirstLeadByte = 0x81;
constexpr unsigned CodeCount = 0x10000;

bool IsDoubleByte(quint16 code)
{
    return code > 0xFF;
}

/// Both directions for everything beyond ASCII. A code is one byte, or lead byte * 256 + trail byte; 0 means none.
struct tagTables
{
    std::vector<char16_t> characterOfCode = std::vector<char16_t>(CodeCount);
    std::vector<quint16> codeOfCharacter = std::vector<quint16>(CodeCount);
};

char16_t DecodeWith(iconv_t converter, quint16 code)
{
    char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
    size_t inLeft = IsDoubleByte(code) ? 2 : 1;
    char* in = std::end(bytes) - inLeft;
    char16_t character = 0;
    char* out = reinterpret_cast<char*>(&character);
    size_t outLeft = sizeof character;
    return iconv(converter, &in, &inLeft, &out, &outLeft) == 0 ? character : 0;
}

tagTables BuildTables()
{
    const iconv_t converter = iconv_open(Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE", "CP936");
    if (converter == iconv_t(-1))
        qFatal("The C library cannot convert code page 936.");

    tagTables tables;
    const auto add = [&](quint16 code) {
        if (const char16_t character = DecodeWith(converter, code)) {
            tables.characterOfCode[code] = character;
            tables.codeOfCharacter[character] = code;
        }
    };
    add(FirstNonAscii); // The euro sign, the only single byte beyond ASCII.
    for (unsigned code = FirstLeadByte << 8; code < CodeCount; ++code)
        add(static_cast<quint16>(code));
    iconv_close(converter);
    return tables;
}

const tagTables& Tables()
{
    static const tagTables tables = BuildTables();
    return tables;
}

struct tagCharacter
{
    qsizetype units;
    std::optional<quint16> code;

    qsizetype Bytes() const { return code && !IsDoubleByte(*code) ? 1 : 2; }
};

tagCharacter CharacterAt(QStringView text, qsizetype index)
{
    const QChar unit = text[index];
    if (unit.unicode() < FirstNonAscii)
        return {1, unit.unicode()};
    if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return {2, std::nullopt};
    const quint16 code = Tables().codeOfCharacter[unit.unicode()];
    return {1, code ? std::optional(code) : std::nullopt};
}

QByteArray Encode(QStringView text, bool& exact)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    exact = true;
    for (qsizetype index = 0; index < text.size();) {
        const tagCharacter character = CharacterAt(text, index);
        const quint16 code = character.code.value_or('?');
        if (IsDoubleByte(code))
            bytes.append(static_cast<char>(code >> 8));
        bytes.append(static_cast<char>(code));
        exact = exact && character.code;
        index += character.units;
    }
    return bytes;
}

} // namespace

QByteArray ToCp936(QStringView text)
{
    bool exact = false;
    return Encode(text, exact);
}

std::optional<QByteArray> ToCp936Exactly(QStringView text)
{
    bool exact = false;
    const QByteArray bytes = Encode(text, exact);
    return exact ? std::optional(bytes) : std::nullopt;
}

QString FromCp936(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        const auto lead = static_cast<quint8>(bytes[index]);
        if (lead < FirstNonAscii) {
            text.append(QLatin1Char(bytes[index]));
            continue;
        }
        char16_t character = Tables().characterOfCode[lead];
        if (!character && index + 1 < bytes.size()) {
            character = Tables().characterOfCode[lead << 8 | static_cast<quint8>(bytes[index + 1])];
            if (character)
                ++index;
        }
        text.append(character ? QChar(character) : QChar(QChar::ReplacementCharacter));
    }
    return text;
}

qsizetype Cp936Length(QStringView text)
{
    qsizetype length = 0;
    for (qsizetype index = 0; index < text.size();) {
        const tagCharacter character = CharacterAt(text, index);
        length += character.Bytes();
        index += character.units;
    }
    return length;
}

QString LeftCp936(QStringView text, qsizetype maxBytes)
{
    qsizetype index = 0;
    while (index < text.size()) {
        const tagCharacter character = CharacterAt(text, index);
        maxBytes -= character.Bytes();
        if (maxBytes < 0)
            break;
        index += character.units;
    }
    return text.first(index).toString();
}

QByteArray ToCp936Field(QStringView text, qsizetype width)
{
    return ToCp936(LeftCp936(text, width)).leftJustified(width, '\0');
}

QString FromCp936Field(QByteArrayView field)
{
    return FromCp936(field.first(std::ranges::find(field, '\0') - field.begin()));
}
