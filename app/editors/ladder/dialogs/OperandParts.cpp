/*
 * Translates between the text of an operand and the pieces that the entry fields hold. Split() has
 * the address analyser take an address apart and treats everything else as a constant or a quoted
 * text; Join() picks the spelling by kind and puts the pieces together again. The other functions
 * read from a kind's name whether it has a digit count and which letters it is written with, and
 * prepare spins and edits.
 */
#include "app/editors/ladder/dialogs/OperandParts.h"

#include "app/framework/controls/MultiBaseSpin.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/elements/ElemAddressAnalyse.h"
#include "platform/Numbers.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

constexpr QStringView GroupPrefix = u"Kn";
constexpr int Decimal = 10;

// "16#1F" gives base 16 and value "1F". In "25" the mark is not found, so indexOf() returns -1,
// the base is 10 and the slice from 0 keeps the whole text. A quoted text keeps its quotes in the
// value.
tagOperandParts SplitConstant(const QString& operand)
{
    if (operand.startsWith(u'"'))
        return {.kind = OperandKind::Text, .value = operand};
    const qsizetype mark = operand.indexOf(u'#');
    return {.base = mark > 0 ? LeadingInt(operand) : Decimal, .value = operand.sliced(mark + 1)};
}

} // namespace

tagOperandParts tagOperandParts::Split(const QString& operand)
{
    CElemAddressAnalyse address;
    address.Analyse(operand, 0, true);
    if (!address.IsAddress())
        return SplitConstant(operand);

    // The OP suffix travels inside the number, so Join() need not know of it.
    const QString number = address.GetNumberText() + (address.HasOPSuffix() ? "OP" : "");
    const QString index = address.GetIndexText();
    // For a module the number is the slot and the bit text is the word: U3.12 gives count "3" and
    // value "12".
    if (address.GetRegIndex() == ElemClass::U)
        return {.kind = OperandKind::ModuleWord, .value = address.GetBitText(), .count = number, .index = index};
    if (!address.GetBitText().isEmpty())
        return {.kind = OperandKind::RegisterBit, .value = number + u'.' + address.GetBitText(), .index = index};

    // The name is looked up without its digits: K4M0 becomes "KnM", with "4" as the count and "0"
    // as the value.
    const QString name = (address.GetGroupText().isEmpty() ? QString() : GroupPrefix.toString()) + address.GetRegName();
    return {.kind = OperandKindFromName(name).value_or(OperandKind::Constant),
            .value = number,
            .count = address.GetGroupText(),
            .index = index};
}

QString tagOperandParts::Join() const
{
    if (kind == OperandKind::Text)
        return value;
    if (kind == OperandKind::Constant)
        return base == Decimal ? value : QString::number(base) + u'#' + value;

    // The index follows the whole value, also after a bit: "10.3" with index "2" becomes "10.3Z2".
    const QString indexed = index.isEmpty() ? value : value + u'Z' + index;
    if (kind == OperandKind::ModuleWord)
        return RegisterOf(kind) + count + u'.' + indexed;
    // Count "4", value "0" and index "1" of kind KnM give "K4M0Z1".
    return (IsBitGroup(kind) ? u'K' + count : QString()) + RegisterOf(kind) + indexed;
}

std::vector<OperandKind> KindsIn(OperandKinds kinds)
{
    std::vector<OperandKind> list;
    for (int bit = 0; bit < OperandKindCount; ++bit) {
        if (const auto kind = static_cast<OperandKind>(1U << bit); kinds.testFlag(kind))
            list.push_back(kind);
    }
    return list;
}

bool IsBitGroup(OperandKind kind)
{
    return OperandKindName(kind).startsWith(GroupPrefix);
}

QString RegisterOf(OperandKind kind)
{
    return OperandKindName(kind).remove(GroupPrefix.toString()).remove("n.b");
}

void SetSpinRange(CMultiBaseSpin& spin, const tagAddressLimit& range)
{
    const int base = range ? range.NumberSystem : Decimal;
    spin.SetBase(base);
    // The spin takes the digits as they are written, not the true number: 15 in base 8 is written
    // 17, and 17 is what it gets.
    spin.SetRange(LeadingInt(FormatDigits(range.First, base)), LeadingInt(FormatDigits(range.Last, base)));
}

void AcceptDigitsOnly(QLineEdit& edit, bool digitsOnly)
{
    // setValidator() does not delete the validator it replaces, so without this they would pile up
    // on the edit with every change of kind.
    delete edit.validator();
    edit.setValidator(digitsOnly ? new QRegularExpressionValidator(QRegularExpression("[0-9]*"), &edit) : nullptr);
}

QLineEdit* CreateField(const QString& name, int digits)
{
    constexpr int frameAndButtons = 30;
    // Made without a parent; the layout that takes it in provides one.
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(digits, u'0')) + frameAndButtons);
    return edit;
}
