/*
 * Decides whether one parsed operand suits its place in an instruction and exists on the PLC
 * model. Check tests the kind first; elements then pass the tests for index, numbers, end of the
 * block and write protection, while constants are held against the range of the wanted types. The
 * first fault ends the work, and an empty Fault means the operand is accepted. Element limits come
 * from the hardware queryer and the program limits, narrowed by what the instruction allows.
 */
#include "compiler/verify/OperandChecker.h"

#include "catalogue/XMLHDSetQueryer.h"
#include "compiler/MessageCodes.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"

namespace {

constexpr int BitsPerDigit = 4;
constexpr tagValueRange RegisterBits{0, 15};

// An empty set of types has nothing outside the mask, so it counts as 16-bit only and as 32-bit
// only.
bool Is16BitOnly(DataTypes types)
{
    return !(types & ~DataTypes16Bit);
}

bool Is32BitOnly(DataTypes types)
{
    return !(types & ~DataTypes32Bit);
}

// Ranges that do not overlap give a Low above High, which CheckNumbers reports as NoSuchElements.
tagValueRange Intersection(tagValueRange one, tagValueRange other)
{
    return {std::max(one.Low, other.Low), std::min(one.High, other.High)};
}

tagValueRange DigitRange(const tagOperand& wanted)
{
    // A digit is four bits, so 16-bit places take 1 to 4 digits, 32-bit places 5 to 8, and places
    // for both widths 1 to 8. A maximum of 0 in the instruction sets no upper limit of its own:
    // 32-bit with a minimum of 1 and a maximum of 6 gives 5 to 6.
    const tagValueRange byWidth{Is32BitOnly(wanted.Types) ? 5 : 1, Is16BitOnly(wanted.Types) ? 4 : 8};
    return Intersection(byWidth, {wanted.nValueMin, wanted.nValueMax > 0 ? wanted.nValueMax : byWidth.High});
}

/// A constant in base 2, 8 or 16 is a pattern of bits, so it may also set the sign bit.
DataTypes WithUnsigned(DataTypes types)
{
    // For a place that takes only Int, 16#FFFF therefore passes as 65535, while the decimal 65535
    // is out of range.
    if (types.testFlag(DataType::Int))
        types |= DataType::Word;
    return types.testFlag(DataType::DInt) ? types | DataType::DWord : types;
}

} // namespace

COperandChecker::Fault COperandChecker::Check(const QString& text, const ParsedOperand& operand,
                                              const tagOperand& wanted, int place) const
{
    const auto* const element = std::get_if<tagElementOperand>(&operand);
    // Integers and reals both count as Constant here; a real in an integer place is caught later
    // by CheckReal.
    if (!wanted.Kinds.testFlag(element ? element->Kind() : OperandKind::Constant))
        return WrongKind(text, wanted, place);
    if (element)
        return CheckElement(*element, wanted, place);

    const auto* const integer = std::get_if<tagIntegerOperand>(&operand);
    if (!integer)
        return CheckReal(text, std::get<double>(operand), wanted, place);
    return CheckInteger(*integer, wanted, place);
}

COperandChecker::Fault COperandChecker::CheckSpecialRegisterValue(const QString& specialRegister, qint64 value) const
{
    const std::optional<tagValueRange> range = m_hardware.GetSpecRegRange(specialRegister);
    // A register for which the hardware data has no range takes any value.
    if (!range || range->Contains(value))
        return std::nullopt;
    return OutOfRange(QString::number(value), QString::number(range->Low), QString::number(range->High), 1);
}

int COperandChecker::ElementCount(const tagElementOperand& element, const tagOperand& wanted)
{
    // K4M0 with a Span of 1 covers 4 * 4 = 16 elements, whatever the wanted types are.
    if (element.GroupDigits)
        return *element.GroupDigits * BitsPerDigit * wanted.Span;
    // A 32-bit value in D takes two registers, but a counter counts as one element at either
    // width. A place that also takes other types counts one element per Span.
    const bool takesTwoWords = Is32BitOnly(wanted.Types) && element.Class != ElemClass::C;
    return takesTwoWords ? 2 * wanted.Span : wanted.Span;
}

COperandChecker::Fault COperandChecker::CheckElement(const tagElementOperand& element, const tagOperand& wanted,
                                                     int place) const
{
    if (element.Index && !wanted.IndexedKinds.testFlag(element.Kind()))
        return tagVerifyError{MessageCode::NoIndex, element.Text(), place};
    // The start must be known to be in range before the end of the block is worked out from it.
    if (Fault fault = CheckNumbers(element, wanted, place))
        return fault;

    const int count = ElementCount(element, wanted);
    const bool isModuleWord = element.Class == ElemClass::U;
    // For a module word the block runs over the words within the module, so U1.20 starts at 20 and
    // not at 1.
    const int first = isModuleWord ? *element.Part : element.Number;
    const int last = isModuleWord ? RangeOfClass(u"U").High : NumberRange(element, wanted).High;
    // The first element counts too: if D ends at 7999, two registers from D7999 would reach 7999 +
    // 2 - 1 = 8000 and fail.
    if (first + count - 1 > last)
        return tagVerifyError{MessageCode::BlockPastEnd, element.Text(), count};
    return wanted.Written ? CheckWritable(element, count, place) : std::nullopt;
}

COperandChecker::Fault COperandChecker::CheckNumbers(const tagElementOperand& element, const tagOperand& wanted,
                                                     int place) const
{
    // Takes a pointer to the member, so one test serves the plain Number and the optional fields
    // alike. A field that was not written passes.
    const auto check = [&](auto field, tagValueRange range) -> Fault {
        const std::optional<int> number = element.*field;
        if (!number || range.Contains(*number))
            return std::nullopt;
        if (range.High < range.Low)
            return tagVerifyError{MessageCode::NoSuchElements, element.Text(), place};
        // Only the tested field is replaced, so the message shows whole operands: K9M0 in a 16-bit
        // place is reported with K1M0 to K4M0 as the limits.
        tagElementOperand lowest = element;
        tagElementOperand highest = element;
        lowest.*field = range.Low;
        highest.*field = range.High;
        return OutOfRange(element.Text(), lowest.Text(), highest.Text(), place);
    };
    Fault fault = check(&tagElementOperand::Number, NumberRange(element, wanted));
    if (!fault)
        fault = check(&tagElementOperand::GroupDigits, DigitRange(wanted));
    if (!fault && element.Part)
        fault = check(&tagElementOperand::Part, element.Class == ElemClass::U ? RangeOfClass(u"U") : RegisterBits);
    if (!fault && element.Index)
        fault = check(&tagElementOperand::Index, RangeOfClass(u"Z"));
    return fault;
}

COperandChecker::Fault COperandChecker::CheckWritable(const tagElementOperand& element, int count, int place) const
{
    if (element.Class != ElemClass::SM && element.Class != ElemClass::SD)
        return std::nullopt;
    // Every element of the block is tested, because a 32-bit write to SD10 also changes SD11. The
    // fault names the read-only element itself, which may differ from the operand as written.
    for (int offset = 0; offset < count; ++offset) {
        const QString address = ElemAddress(element.Class, element.Number + offset);
        if (m_hardware.IsElemReadOnly(address))
            return tagVerifyError{MessageCode::ReadOnly, address, place};
    }
    return std::nullopt;
}

COperandChecker::Fault COperandChecker::CheckInteger(const tagIntegerOperand& integer, const tagOperand& wanted,
                                                     int place)
{
    // A place for Real alone also takes integers, from the lowest DInt to the highest DWord:
    // -2147483648 to 4294967295.
    const DataTypes types = wanted.Types == DataType::Real ? DataType::DInt | DataType::DWord : wanted.Types;
    tagIntegerRange range = tagIntegerRange::Of(integer.Base == 10 ? types : WithUnsigned(types));
    // The instruction's own range replaces the one from the types and is not intersected with it.
    if (wanted.ConstantRange)
        range = {wanted.ConstantRange->Low, wanted.ConstantRange->High};
    if (range.Contains(integer.Value))
        return std::nullopt;
    return OutOfRange(integer.Text(), QString::number(range.Low), QString::number(range.High), place);
}

COperandChecker::Fault COperandChecker::CheckReal(const QString& text, double value, const tagOperand& wanted,
                                                  int place)
{
    // The form decides and not the value, so a constant written as a real is refused even if it is
    // whole.
    if (!wanted.Types.testFlag(DataType::Real))
        return tagVerifyError{MessageCode::NotAnInteger, text, place};
    return FitsReal(value) ? Fault() : OutOfRange(text, "-3.4E+38", "3.4E+38", place);
}

tagValueRange COperandChecker::RangeOfClass(QStringView name) const
{
    const tagAddressLimit limit = m_hardware.GetAddressLimitByName(name);
    // A class the model lacks gives 0 to -1, which holds no number and stays empty after any
    // Intersection.
    return limit ? tagValueRange{limit.First, limit.Last} : tagValueRange{0, -1};
}

tagValueRange COperandChecker::NumberRange(const tagElementOperand& element, const tagOperand& wanted) const
{
    // Blocks count from 0, so a MaxSpecModule of 8 allows U0 to U7.
    if (element.Class == ElemClass::U)
        return {0, m_limits.MaxSpecModule - 1};

    // The name selects the limit in the hardware data. Counters have separate entries, "C16" and
    // "C32", chosen by the width of the place; a place for both widths uses "C".
    QString name = ElemClassName(element.Class);
    if (element.IsPeripheral)
        name.prepend(u'P');
    else if (element.Class == ElemClass::C && Is16BitOnly(wanted.Types))
        name += u"16";
    else if (element.Class == ElemClass::C && Is32BitOnly(wanted.Types))
        name += u"32";
    const tagValueRange range = RangeOfClass(name);
    return Intersection(range, wanted.ElementRange(element.Class, m_limits).value_or(range));
}

tagVerifyError COperandChecker::WrongKind(const QString& text, const tagOperand& wanted, int place)
{
    QStringList kinds;
    for (int bit = 0; bit < OperandKindCount; ++bit) {
        // Each kind is one bit of the flags, so shifting through the bits lists the allowed kinds
        // in a fixed order.
        if (const auto kind = OperandKind(1U << bit); wanted.Kinds.testFlag(kind))
            kinds << (kind == OperandKind::Constant ? tr("a constant") : OperandKindName(kind));
    }
    return {MessageCode::WrongKind, tr("\"%1\" (allowed: %2)").arg(text, kinds.join(u", ")), place};
}

tagVerifyError COperandChecker::OutOfRange(const QString& text, const QString& lowest, const QString& highest,
                                           int place)
{
    // One arg() call fills in all three texts, so a "%2" inside the operand is not replaced in its
    // turn.
    return {MessageCode::OutOfRange, tr("\"%1\" (allowed: %2 to %3)").arg(text, lowest, highest), place};
}
