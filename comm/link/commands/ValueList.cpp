#include "comm/link/commands/ValueList.h"

#include "platform/Archive.h"
#include "platform/Numbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace plclink {
namespace {

/// Nothing for a number beyond the largest real.
std::optional<float> ParseReal(QStringView text)
{
    using Limits = std::numeric_limits<float>;
    if (text == InfinityText)
        return Limits::infinity();
    if (text == MinusInfinityText)
        return -Limits::infinity();
    if (text == NotANumberText)
        return Limits::quiet_NaN();
    const double value = LeadingDouble(text);
    return std::abs(value) <= Limits::max() ? std::optional(static_cast<float>(value)) : std::nullopt;
}

/// A number of the width, taken as unsigned or, with a minus sign, as its two's complement.
std::optional<quint32> ParseInteger(QStringView text, int bits)
{
    const qint64 value = LeadingInt64(text);
    const qint64 span = qint64{1} << bits;
    return value >= -span / 2 && value < span ? std::optional(static_cast<quint32>(value)) : std::nullopt;
}

/// A number that the type cannot hold fails the request: the PLC would store another value. A text that is no number
/// at all counts as 0.
void WriteValue(CArchive& request, __EnumPLCDataType type, QStringView text)
{
    using enum __EnumPLCDataType;
    constexpr int wordBits = 16;
    constexpr int doubleWordBits = 32;
    switch (type) {
    case Bit:
        return request.Write<quint8>(text == u"ON");
    case Word:
    case Int:
        if (const std::optional<quint32> value = ParseInteger(text, wordBits))
            return request.Write<quint16>(static_cast<quint16>(*value));
        return request.Fail();
    case DWord:
    case DInt:
        if (const std::optional<quint32> value = ParseInteger(text, doubleWordBits))
            return request.Write<quint32>(*value);
        return request.Fail();
    case Real:
        if (const std::optional<float> value = ParseReal(text))
            return request.Write<float>(*value);
        return request.Fail();
    }
}

QString ReadValue(CArchive& reply, __EnumPLCDataType type)
{
    using enum __EnumPLCDataType;
    switch (type) {
    case Bit:
        return reply.Read<quint8>() ? QStringLiteral("ON") : QStringLiteral("OFF");
    case Word:
        return QString::number(reply.Read<quint16>());
    case Int:
        return QString::number(reply.Read<qint16>());
    case DWord:
        return QString::number(reply.Read<quint32>());
    case DInt:
        return QString::number(reply.Read<qint32>());
    case Real:
        return FormatPlcReal(reply.Read<float>());
    }
    reply.Fail();
    return {};
}

} // namespace

void WriteCount(CArchive& request, qsizetype count)
{
    if (count < 0 || count > std::numeric_limits<quint8>::max())
        request.Fail();
    request.Write<quint8>(static_cast<quint8>(count));
}

void WriteTag(CArchive& request, const __PLC_Element_struct& element)
{
    if (const std::optional<std::uint32_t> tag = ElementToAddressingTag(element.name, element.dataType))
        request.Write<quint32>(*tag);
    else
        request.Fail();
}

void WriteTagList(CArchive& request, std::span<const __PLC_Element_struct> elements)
{
    WriteCount(request, std::ssize(elements));
    for (const __PLC_Element_struct& element : elements)
        WriteTag(request, element);
}

void WriteValueList(CArchive& request, std::span<const __PLC_Element_struct> elements, const QStringList& values)
{
    if (values.size() != std::ssize(elements))
        return request.Fail();
    WriteCount(request, values.size());
    for (qsizetype index = 0; index < values.size(); ++index) {
        WriteTag(request, elements[index]);
        WriteValue(request, elements[index].dataType, values[index]);
    }
}

void ReadValueList(CArchive& reply, std::vector<__PLC_Element_struct>& elements, QStringList& values)
{
    for (int left = reply.AtEnd() ? 0 : reply.Read<quint8>(); left > 0; --left) {
        __PLC_Element_struct element = AddressingTagToElement(reply.Read<quint32>());
        QString value = ReadValue(reply, element.dataType);
        if (!reply.Ok())
            return;
        elements.push_back(std::move(element));
        values.push_back(std::move(value));
    }
}

} // namespace plclink
