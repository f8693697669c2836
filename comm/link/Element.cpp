#include "comm/link/Element.h"

#include "comm/link/commands/ValueList.h"
#include "platform/CodePage936.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr quint32 LargestNumber = 0x7FFF;
constexpr quint32 LargestNibble = 0xF;
constexpr qsizetype LongestWideName = 127;

/// In the order of PlcElementKind.
constexpr std::array<QStringView, 16> KindLetters = {u"",   u"X", u"Y", u"C", u"T",  u"SM", u"M",  u"S",
                                                     u"LM", u"D", u"V", u"Z", u"SD", u"U",  u"PX", u"PY"};

struct tagTypeInfo
{
    __EnumPLCDataType type;
    PlcSizeClass sizeClass;
    bool isSigned;
};

constexpr std::array<tagTypeInfo, 6> DataTypes = {{
    {__EnumPLCDataType::Bit, PlcSizeClass::Bit, false},
    {__EnumPLCDataType::Word, PlcSizeClass::Word, false},
    {__EnumPLCDataType::Int, PlcSizeClass::Word, true},
    {__EnumPLCDataType::DWord, PlcSizeClass::DoubleWord, false},
    {__EnumPLCDataType::DInt, PlcSizeClass::DoubleWord, true},
    {__EnumPLCDataType::Real, PlcSizeClass::Real, false},
}};

__EnumPLCDataType DataTypeOf(PlcSizeClass sizeClass, bool isSigned)
{
    if (sizeClass == PlcSizeClass::Word)
        return isSigned ? __EnumPLCDataType::Int : __EnumPLCDataType::Word;
    if (sizeClass == PlcSizeClass::DoubleWord)
        return isSigned ? __EnumPLCDataType::DInt : __EnumPLCDataType::DWord;
    return sizeClass == PlcSizeClass::Bit ? __EnumPLCDataType::Bit : __EnumPLCDataType::Real;
}

PlcElementKind KindOf(QStringView letters)
{
    const auto found = std::ranges::find(KindLetters, letters);
    return found == KindLetters.end() ? PlcElementKind::Unknown : PlcElementKind(found - KindLetters.begin());
}

/// The pieces of a name, before anybody has asked whether they fit a tag.
struct tagNameParts
{
    PlcElementKind kind = PlcElementKind::Unknown;
    quint32 number = 0;
    quint32 subNumber = 0;
    quint32 indexRegister = 0;
    bool grouped = false;
    bool indexed = false;
    /// D10.3: the bit of a word.
    bool hasBit = false;
};

std::optional<tagNameParts> SplitName(QStringView name)
{
    enum Capture { Group = 1, Letters, Number, AfterPoint, Index, Op };
    static const QRegularExpression pattern(
        R"(\A(?:K([0-9]+))?([A-Z]{1,2})([0-9]+)(?:\.([0-9]+))?(?:Z([0-9]+)|([Oo][Pp]))?\z)");

    const QRegularExpressionMatch match = pattern.match(name.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const auto number = [&match](Capture capture) { return LeadingUInt(match.capturedView(capture)); };
    tagNameParts parts{KindOf(match.capturedView(Letters)),
                       number(Number),
                       number(Group),
                       number(Index),
                       match.hasCaptured(Group),
                       match.hasCaptured(Index)};

    // The group count, the number after the point and OP all share the sub-number, so a name has one of them at most.
    if (parts.grouped + match.hasCaptured(AfterPoint) + match.hasCaptured(Op) > 1)
        return std::nullopt;
    if (match.hasCaptured(Op))
        parts.subNumber = 1;
    if (match.hasCaptured(AfterPoint)) {
        parts.subNumber = number(AfterPoint);
        parts.hasBit = parts.kind == PlcElementKind::D;
        if (parts.kind == PlcElementKind::U)
            std::swap(parts.number, parts.subNumber);
        else if (parts.kind != PlcElementKind::D)
            return std::nullopt;
    }
    return parts;
}

QString CanonicalName(const __PLC_Element_struct& element)
{
    using enum PlcAddressingForm;
    const QString letters = KindLetters[static_cast<std::size_t>(element.kind)].toString();
    const QString number = QString::number(element.number);
    const QString subNumber = QString::number(element.subNumber);

    QString name = letters + number;
    if (element.form == BitGroup || element.form == IndexedBitGroup)
        name = u'K' + subNumber + name;
    else if (element.kind == PlcElementKind::U)
        name = letters + subNumber + u'.' + number;
    else if (element.kind == PlcElementKind::D && element.sizeClass == PlcSizeClass::Bit)
        name += u'.' + subNumber;
    else if (element.kind == PlcElementKind::C && element.subNumber == 1 && element.form == Plain)
        name += u"OP";

    if (element.form == Indexed || element.form == IndexedBitGroup)
        name += u'Z' + QString::number(element.indexRegister);
    return name;
}

} // namespace

std::optional<std::uint32_t> ElementToAddressingTag(QStringView name, __EnumPLCDataType type)
{
    const auto info = std::ranges::find(DataTypes, type, &tagTypeInfo::type);
    const std::optional<tagNameParts> parts = SplitName(name);
    if (info == DataTypes.end() || !parts)
        return std::nullopt;
    // A number that is cut to fit would address another element.
    if (parts->number > LargestNumber || parts->subNumber > LargestNibble || parts->indexRegister > LargestNibble)
        return std::nullopt;
    // The type decides between a D word and one of its bits, whatever the name says: D10.3 as WORD would be all of
    // D10, and D10 as BOOL its bit 0.
    if (parts->kind == PlcElementKind::D && !parts->grouped && parts->hasBit != (info->sizeClass == PlcSizeClass::Bit))
        return std::nullopt;

    return static_cast<quint32>(parts->kind) | static_cast<quint32>(info->sizeClass) << 4 | parts->grouped << 6 |
           parts->indexed << 7 | parts->indexRegister << 8 | parts->subNumber << 12 | parts->number << 16 |
           static_cast<quint32>(info->isSigned) << 31;
}

__PLC_Element_struct AddressingTagToElement(std::uint32_t tag)
{
    __PLC_Element_struct element;
    element.kind = PlcElementKind(tag & LargestNibble);
    element.sizeClass = PlcSizeClass(tag >> 4 & 3);
    element.form = PlcAddressingForm(tag >> 6 & 3);
    element.indexRegister = tag >> 8 & LargestNibble;
    element.subNumber = tag >> 12 & LargestNibble;
    element.number = tag >> 16 & LargestNumber;
    element.isSigned = tag >> 31;
    element.dataType = DataTypeOf(element.sizeClass, element.isSigned);
    element.name = CanonicalName(element);
    return element;
}

int PLCSoftElementToAddressingTagA(const char* name, __EnumPLCDataType type, std::uint32_t& tag)
{
    const std::optional<std::uint32_t> converted = ElementToAddressingTag(QString::fromLatin1(name), type);
    tag = converted.value_or(tag);
    return converted.has_value();
}

int PLCSoftElementToAddressingTagW(const char16_t* name, __EnumPLCDataType type, std::uint32_t& tag)
{
    const QByteArray narrow = ToCp936(QStringView(name));
    return narrow.size() <= LongestWideName && PLCSoftElementToAddressingTagA(narrow.constData(), type, tag);
}

QString FormatPlcReal(float value)
{
    constexpr int significantDigits = 7;
    if (std::isnan(value))
        return plclink::NotANumberText.toString();
    if (std::isinf(value))
        return (value < 0 ? plclink::MinusInfinityText : plclink::InfinityText).toString();

    const int integerDigits = static_cast<int>(FormatFixed(std::abs(value)).indexOf(u'.'));
    if (integerDigits >= significantDigits)
        return FormatFixed(value, 0);

    QString text = FormatFixed(value, significantDigits - integerDigits);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}
