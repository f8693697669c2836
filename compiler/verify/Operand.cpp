/*
 * Turns the text of one operand into a typed value and back into text, and gives the numeric
 * limits of constants. ParseOperand lets the address analyser sort the text: an address becomes a
 * tagElementOperand, a number a tagIntegerOperand or a double. Kind and Text work from the parsed
 * fields alone, so an element whose fields were changed can still be classified and printed.
 * Whether a PLC model has the element is not decided here.
 */
#include "compiler/verify/Operand.h"

#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace {

std::optional<int> NumberIfWritten(const QString& digits)
{
    return digits.isEmpty() ? std::nullopt : std::optional(LeadingInt(digits));
}

std::optional<ParsedOperand> ElementOf(const CElemAddressAnalyse& analyser)
{
    const tagElementOperand element{.Class = analyser.GetRegIndex(),
                                    .Number = analyser.GetRegOffset(),
                                    .GroupDigits = NumberIfWritten(analyser.GetGroupText()),
                                    .Part = NumberIfWritten(analyser.GetBitText()),
                                    .Index = NumberIfWritten(analyser.GetIndexText()),
                                    .IsPeripheral = analyser.GetElemState() == OperandForm::Peripheral,
                                    .HasOP = analyser.HasOPSuffix()};
    // A block without a word, such as "U1", is no operand. COperandChecker relies on this and
    // reads Part of a U without testing it.
    if (element.Class == ElemClass::U && !element.Part)
        return std::nullopt;
    return element;
}

/// A number too large for 64 bits stops at their limit, which no operand takes.
tagIntegerOperand IntegerOf(QStringView text)
{
    // Without a '#' the index is -1, so the slice below starts at 0 and takes the whole text in
    // base 10. "16#FF" gives base 16 and the value 255.
    const qsizetype hash = text.indexOf(u'#');
    const int base = hash < 0 ? 10 : text.first(hash).toInt();
    return {LeadingInt64(text.sliced(hash + 1), base), base};
}

} // namespace

OperandKind tagElementOperand::Kind() const
{
    using enum OperandKind;
    // Both tables are indexed by the value of ElemClass, so their order must follow that
    // enumeration. A class beyond the end of its table makes at() throw.
    constexpr std::array plainKinds = {X, Y, M, LM, S, SM, T, C, D, V, Z, SD, ModuleWord};
    constexpr std::array groupKinds = {KnX, KnY, KnM, KnLM, KnS, KnSM};
    if (IsPeripheral)
        return Class == ElemClass::X ? PX : PY;
    if (GroupDigits)
        return groupKinds.at(size_t(Class));
    // D10.3 becomes RegisterBit, while U1.20 also has a Part but stays a ModuleWord.
    return Class == ElemClass::D && Part ? RegisterBit : plainKinds.at(size_t(Class));
}

QString tagElementOperand::Text() const
{
    QString text = ElemAddress(Class, Number);
    if (IsPeripheral)
        text.prepend(u'P');
    if (GroupDigits)
        text.prepend(u'K' + QString::number(*GroupDigits));
    if (Part)
        text += u'.' + QString::number(*Part);
    if (Index)
        text += u'Z' + QString::number(*Index);
    return HasOP ? text + "OP" : text;
}

QString tagIntegerOperand::Text() const
{
    return Base == 10 ? QString::number(Value) : QString::number(Base) + u'#' + FormatDigits(quint64(Value), Base);
}

std::optional<ParsedOperand> ParseOperand(QStringView text, bool moreOPCounters)
{
    CElemAddressAnalyse analyser;
    const OperandForm form = analyser.Analyse(text, 8, moreOPCounters);
    if (analyser.IsAddress())
        return ElementOf(analyser);
    if (form == OperandForm::Integer)
        return IntegerOf(text);
    if (form == OperandForm::Real)
        return LeadingDouble(text);
    return std::nullopt;
}

tagIntegerRange tagIntegerRange::Of(DataTypes types)
{
    // The range starts as 0 to 0 and each type present widens it: Word and Int together give
    // -32768 to 65535. With no integer type only 0 fits.
    tagIntegerRange range;
    // The second parameter only tells the compiler which Integer to take the limits from; its
    // value is not used.
    const auto include = [&]<typename Integer>(DataType type, Integer) {
        if (types.testFlag(type)) {
            range.Low = std::min<qint64>(range.Low, std::numeric_limits<Integer>::min());
            range.High = std::max<qint64>(range.High, std::numeric_limits<Integer>::max());
        }
    };
    include(DataType::Bool, bool());
    include(DataType::Word, quint16());
    include(DataType::Int, qint16());
    include(DataType::DWord, quint32());
    include(DataType::DInt, qint32());
    return range;
}

// The bound is midway between the largest float and 2^128. It is itself excluded because a tie
// rounds to infinity; NaN fails the comparison too.
bool FitsReal(double value)
{
    // Up to half a step beyond the largest float still rounds to it.
    return std::abs(value) < 0x1.ffffffp127;
}
