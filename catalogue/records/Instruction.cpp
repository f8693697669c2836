#include "catalogue/records/Instruction.h"

#include "catalogue/records/Module.h"

#include <bit>

namespace {

constexpr QStringView KindNames[OperandKindCount] = {
    u"Constant", u"KnX", u"KnY", u"KnM", u"KnS", u"KnLM", u"KnSM", u"D",  u"SD",   u"C",    u"T",  u"V",
    u"Z",        u"X",   u"Y",   u"M",   u"S",   u"LM",   u"SM",   u"PX", u"Un.b", u"Dn.b", u"PY", u"Str"};

bool HasOwnDigits(const QString& name)
{
    return name == u"CRC16" || name == u"CRC16P" || name == u"REFF2";
}

} // namespace

QString OperandKindName(OperandKind kind)
{
    const int bit = std::countr_zero(quint32(kind));
    return bit < OperandKindCount ? KindNames[bit].toString() : QString();
}

std::optional<OperandKind> OperandKindFromName(QStringView name)
{
    for (int bit = 0; bit < OperandKindCount; ++bit) {
        if (KindNames[bit] == name)
            return OperandKind(1U << bit);
    }
    return std::nullopt;
}

std::optional<tagValueRange> tagOperand::ElementRange(ElemClass elemClass, const tagProgLimit& limits) const
{
    if (!ElementLimit || ElementLimit->Class != elemClass)
        return std::nullopt;
    const int highSpeedChannels = elemClass == ElemClass::X ? limits.MaxHInCh : limits.MaxHOutCh;
    return ElementLimit->Range.value_or(tagValueRange{0, highSpeedChannels - 1});
}

QString SignsToDigits(QString name)
{
    return name.replace(u'=', u'0').replace(u'<', u'1').replace(u'>', u'2');
}

QString DigitsToSigns(QString name)
{
    return HasOwnDigits(name) ? name : name.replace(u'0', u'=').replace(u'1', u'<').replace(u'2', u'>');
}
