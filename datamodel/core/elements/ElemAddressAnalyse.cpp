/*
 * Takes an operand apart with a small scanner and names its form. Analyse normalizes the text,
 * SplitAddress cuts it into parts, PartsAgree refuses combinations that do not belong together,
 * and AddressKind picks the form from the parts present. Text that is no address has its parts
 * reset and is tried as quoted text, integer, real and name, in that order. GetRegOffset and
 * Compose work on what the last Analyse left behind.
 */
#include "datamodel/core/elements/ElemAddressAnalyse.h"

#include "platform/Numbers.h"

namespace {

constexpr std::array OPCounters = {248, 253, 254};
// Consulted only with moreOPCounters: C248OP passes without it, C244OP does not.
constexpr std::array MoreOPCounters = {244, 245, 247, 249, 250, 255};

bool IsDigit(QChar character)
{
    // A plain range, because QChar::isDigit also accepts the digits of other scripts.
    return character >= u'0' && character <= u'9';
}

bool IsCapital(QChar character)
{
    return character >= u'A' && character <= u'Z';
}

QString TakeWhile(QStringView& rest, bool (*belongs)(QChar))
{
    const QStringView taken(rest.begin(), std::ranges::find_if_not(rest, belongs));
    rest = rest.sliced(taken.size());
    return taken.toString();
}

/// The digits after the marker, when the text goes on with both.
QString TakeDigitsAfter(QStringView& rest, QChar marker)
{
    // A marker without a digit behind it is left in the text. D10. therefore keeps its point, and
    // SplitAddress fails on the remainder.
    if (rest.size() < 2 || rest[0] != marker || !IsDigit(rest[1]))
        return {};
    rest = rest.sliced(1);
    return TakeWhile(rest, IsDigit);
}

QStringView WithoutLeadingZeros(QStringView digits)
{
    // The last digit stays, so 000 becomes 0 and not an empty text, which Compose would take for a
    // missing part.
    while (digits.size() > 1 && digits[0] == u'0')
        digits = digits.sliced(1);
    return digits;
}

bool FormsBitGroups(ElemClass elemClass)
{
    // Leans on the order of the enumerators: moving a class across SM changes which ones accept a
    // K group.
    return elemClass <= ElemClass::SM;
}

bool IsInteger(QStringView text)
{
    const qsizetype hash = text.indexOf('#');
    // A sign fits only the form without a base: -16#FF fails, because its base is read as -16.
    if (hash < 0)
        return IsDigits(text.startsWith('-') || text.startsWith('+') ? text.sliced(1) : text);
    const QStringView base = text.first(hash);
    const bool isKnownBase = base == u"2" || base == u"8" || base == u"10" || base == u"16";
    return isKnownBase && IsDigits(text.sliced(hash + 1), base.toInt());
}

bool IsName(QStringView text)
{
    const QStringView name = text.startsWith('#') ? text.sliced(1) : text;
    const auto belongs = [](QChar character) { return character.isLetterOrNumber() || character == '_'; };
    return !name.isEmpty() && !IsDigit(name[0]) && std::ranges::all_of(name, belongs);
}

OperandForm KindOfNonAddress(QStringView text)
{
    if (text.isEmpty())
        return OperandForm::Empty;
    // The second quote must be the last character, so an empty quoted text passes and one with a
    // quote inside does not.
    if (text.size() >= 2 && text.startsWith('"') && text.indexOf('"', 1) == text.size() - 1)
        return OperandForm::Text;
    if (IsInteger(text))
        return OperandForm::Integer;
    if (ParseDouble(text))
        return OperandForm::Real;
    return IsName(text) ? OperandForm::Name : OperandForm::Invalid;
}

} // namespace

QString ElemAddress(ElemClass elemClass, int number)
{
    return ElemClassName(elemClass) + QString::number(number, NumberSystemOf(elemClass));
}

OperandForm CElemAddressAnalyse::Analyse(QStringView text, int numbering, bool moreOPCounters)
{
    *this = {};
    const QStringView trimmed = text.trimmed();
    if (trimmed.size() > LongestOperand)
        return m_kind = OperandForm::Invalid;
    const QString operand = trimmed.toString().toUpper();
    const bool isSplit = SplitAddress(operand);
    // Set before PartsAgree, whose GetRegOffset reads the number in this base. X10 is element 8
    // with numbering 8 and element 10 otherwise.
    m_base = numbering == 8 ? NumberSystemOf(m_class) : 10;
    if (isSplit && PartsAgree(moreOPCounters) && IsDigits(m_number, m_base))
        return m_kind = AddressKind();

    // Noted before the reset clears the parts. X9 under octal numbering is thus Invalid and not a
    // Name, whereas D0OP, with good digits but a suffix it cannot take, falls through and becomes
    // a Name.
    const bool hasBadDigit = isSplit && !IsDigits(m_number, m_base);
    *this = {};
    return m_kind = hasBadDigit ? OperandForm::Invalid : KindOfNonAddress(operand);
}

int CElemAddressAnalyse::GetRegOffset() const
{
    return LeadingInt(m_number, m_base);
}

QString CElemAddressAnalyse::Compose(QStringView number, QStringView bit) const
{
    QString text;
    const auto append = [&text](QStringView marker, QStringView digits) {
        if (!digits.isEmpty())
            text.append(marker).append(WithoutLeadingZeros(digits));
    };
    append(u"K", m_group);
    append(m_register, number.isEmpty() ? m_number : number);
    append(u".", bit.isEmpty() ? m_bit : bit);
    append(u"Z", m_index);
    return m_hasOP ? text + "OP" : text;
}

bool CElemAddressAnalyse::SplitAddress(QStringView text)
{
    // Each step consumes the front of the text, so the order is the grammar. The group must come
    // first, or its K would be read as a register name. K4M0Z1 yields 4, M, 0, no bit and 1.
    m_group = TakeDigitsAfter(text, 'K');
    m_register = TakeWhile(text, IsCapital);
    m_number = TakeWhile(text, IsDigit);
    m_bit = TakeDigitsAfter(text, '.');
    m_index = TakeDigitsAfter(text, 'Z');
    m_hasOP = text == u"OP";

    const bool isPeripheral = m_register == u"PX" || m_register == u"PY";
    // Only the class lookup drops the P; m_register keeps it, and PartsAgree and AddressKind
    // recognize peripherals by it.
    m_class = ElemClassFromName(QStringView(m_register).sliced(isPeripheral ? 1 : 0));
    return m_class != ElemClass::Other && !m_number.isEmpty() && (text.isEmpty() || m_hasOP);
}

// Judges what SplitAddress lets through: K4PX0 splits cleanly but is refused here, since a
// peripheral takes no group, bit or index.
bool CElemAddressAnalyse::PartsAgree(bool moreOPCounters) const
{
    const bool isPlain = m_group.isEmpty() && m_bit.isEmpty() && m_index.isEmpty();
    if (m_hasOP) {
        const int counter = GetRegOffset();
        const bool takesOP = std::ranges::count(OPCounters, counter) != 0 ||
                             (moreOPCounters && std::ranges::count(MoreOPCounters, counter) != 0);
        return isPlain && m_class == ElemClass::C && takesOP;
    }
    if (m_register.startsWith('P'))
        return isPlain;
    return (m_group.isEmpty() || FormsBitGroups(m_class)) &&
           (m_bit.isEmpty() || m_class == ElemClass::D || m_class == ElemClass::U);
}

OperandForm CElemAddressAnalyse::AddressKind() const
{
    const bool indexed = !m_index.isEmpty();
    // PartsAgree has already ruled out an index here, so indexed need not be looked at.
    if (m_register.startsWith('P'))
        return OperandForm::Peripheral;
    if (!m_group.isEmpty())
        return indexed ? OperandForm::IndexedBitGroup : OperandForm::BitGroup;
    if (!m_bit.isEmpty())
        return indexed ? OperandForm::IndexedRegisterBit : OperandForm::RegisterBit;
    return indexed ? OperandForm::Indexed : OperandForm::Register;
}
