#include "app/framework/elements/PLCDataTypeHelper.h"

#include "app/framework/elements/ElemAddressParser.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/XMLInsQueryer.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/TextFunctions.h"
#include "platform/Numbers.h"

#include <bit>
#include <cmath>

namespace {

constexpr int Hexadecimal = 16;
constexpr int Largest16BitGroup = 4;

struct tagPrefix
{
    QStringView text;
    int base;
};
constexpr tagPrefix Prefixes[] = {{u"2#", 2}, {u"8#", 8}, {u"16#", Hexadecimal}};

std::optional<quint32> BitsOf(QStringView digits, int base)
{
    const std::optional<qint64> number = IsDigits(digits, base) ? ParseInt(digits, base) : std::nullopt;
    if (!number || *number > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return static_cast<quint32>(*number);
}

QString BitsAsText(quint32 bits, DataType type)
{
    switch (type) {
    case DataType::Word:
    case DataType::Int:
    case DataType::DInt:
        return QString::number(static_cast<qint32>(bits));
    case DataType::DWord:
        return QString::number(bits);
    case DataType::Real:
        return g_fTransFloatToString(std::bit_cast<float>(bits));
    default:
        return {};
    }
}

QString RealAsText(const QString& value)
{
    const std::optional<double> number = ParseDouble(value.trimmed());
    const float real = static_cast<float>(number.value_or(0));
    return number && std::isfinite(real) ? g_fTransFloatToString(real) : QString();
}

} // namespace

QString CPLCDataTypeHelper::NameFromType(DataType type)
{
    const QString name = DataTypeName(type);
    return name.isEmpty() ? DataTypeName(DataType::Bool) : name;
}

DataTypes CPLCDataTypeHelper::GetAllowedTypes(QString address) const
{
    CElemAddressParser parser(m_dataCenter);
    if (!parser.Parse(address) || !m_dataCenter.GetInsQueryer())
        return {};
    if (parser.IsGroup())
        return parser.GetGroupSize() <= Largest16BitGroup ? DataTypes16Bit : DataTypes32Bit;

    const ElemClass elemClass = parser.GetRegIndex();
    if (elemClass == ElemClass::C)
        return DataType::Bool | (parser.GetNumber() < First32BitCounter ? DataTypes16Bit : DataTypes32Bit);
    if (elemClass == ElemClass::T)
        return DataType::Bool | DataTypes16Bit;
    if (elemClass == ElemClass::U)
        return DataTypes16Bit | DataType::DWord | DataType::DInt;
    if (elemClass == ElemClass::D && parser.HasBit())
        return DataType::Bool;

    const DataTypes types = m_dataCenter.GetInsQueryer()->GetElemType(ElemClassName(elemClass));
    const bool hasSecondWord = m_dataCenter.GetHDQueryer()->VerifyElemAddr(elemClass, parser.GetNumber() + 1);
    return hasSecondWord ? types : types & ~DataTypes32Bit;
}

QStringList CPLCDataTypeHelper::GetAllowedTypeList(const QString& address) const
{
    const DataTypes allowed = GetAllowedTypes(address);
    QStringList names;
    for (const DataType type : AllDataTypes) {
        if (allowed.testFlag(type))
            names << DataTypeName(type);
    }
    return names.isEmpty() ? QStringList{DataTypeName(DataType::Word)} : names;
}

QString g_fNormalizeValueText(const QString& value, DataType type)
{
    for (const tagPrefix& prefix : Prefixes) {
        if (value.startsWith(prefix.text)) {
            const std::optional<quint32> bits = BitsOf(QStringView(value).sliced(prefix.text.size()), prefix.base);
            return bits ? BitsAsText(*bits, type) : QString();
        }
    }
    if (type != DataType::Real || value == u"1.#INF00" || value == u"-1.#INF00")
        return value;
    return RealAsText(value);
}

std::optional<QByteArray> g_fHexTextToBytes(const QString& digits)
{
    if (!IsDigits(digits, Hexadecimal))
        return std::nullopt;
    QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
    std::ranges::reverse(bytes);
    return bytes;
}
