/*
 * Runs one grid row of fields in which an operand is chosen by kind and filled in. Show() fills
 * the kind list together with m_choices, whose indexes match the list's. A choice, made by the
 * user or through SetOperand(), resets the fields and shows those that the kind needs, with ranges
 * from the hardware description narrowed by the instruction's. BuildOperandText() reads the fields
 * back and joins them. Show() has to come before SetOperand(), which finds its kind among the
 * choices.
 */
#include "app/editors/ladder/dialogs/OperandRow.h"

#include "app/framework/controls/MultiBaseSpin.h"
#include "datamodel/core/DataCenter.h"
#include "platform/Numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int LongestValue = 64;
/// Thirty-two characters and their quotes.
constexpr int LongestText = 34;
// For a text that is typed without quotes.
constexpr int LongestBareText = 8;
constexpr tagValueRange ModuleSlots{0, 7};
// Digit counts of a bit group. A digit covers four bits, so four digits make up 16 bits, and 32
// bits take up to eight.
constexpr tagValueRange Groups16Bit{1, 4};
constexpr tagValueRange Groups32Bit{5, 8};

// The names are only marked for translation here; AddChoices() translates them when it fills the
// list.
struct tagConstantKind
{
    int base;
    const char* name;
};

constexpr tagConstantKind ConstantKinds[] = {
    {2, QT_TRANSLATE_NOOP("COperandRow", "Binary")},
    {8, QT_TRANSLATE_NOOP("COperandRow", "Octal")},
    {10, QT_TRANSLATE_NOOP("COperandRow", "Decimal")},
    {16, QT_TRANSLATE_NOOP("COperandRow", "Hexadecimal")},
};

// An operand that takes both widths, or neither, is not limited to one, so both callers answer
// false for it.
bool IsOnly(DataTypes types, DataTypes width, DataTypes otherWidth)
{
    return types.testAnyFlags(width) && !types.testAnyFlags(otherWidth);
}

bool IsOnly16Bit(DataTypes types)
{
    return IsOnly(types, DataTypes16Bit, DataTypes32Bit);
}

bool IsOnly32Bit(DataTypes types)
{
    return IsOnly(types, DataTypes32Bit, DataTypes16Bit);
}

void ShowField(QLabel& label, const QString& text, QLineEdit& edit)
{
    label.setText(text);
    label.show();
    edit.show();
}

} // namespace

// Each spin is built on its edit, so the edit has to stay declared before its spin in the class.
// The edits' names carry the row's number, which keeps them distinct within one dialog.
COperandRow::COperandRow(QGridLayout& grid, int row, const CDataCenter& dataCenter)
    : m_dataCenter(dataCenter), m_label(new QLabel), m_kind(new QComboBox), m_countLabel(new QLabel),
      m_count(CreateField(QString("count%1").arg(row), 2)), m_countSpin(new CMultiBaseSpin(*m_count)),
      m_valueLabel(new QLabel), m_value(CreateField(QString("value%1").arg(row), 14)),
      m_valueSpin(new CMultiBaseSpin(*m_value)), m_indexLabel(new QLabel),
      m_index(CreateField(QString("index%1").arg(row), 2)), m_indexSpin(new CMultiBaseSpin(*m_index))
{
    m_kind->setObjectName(QString("kind%1").arg(row));
    m_kind->setPlaceholderText(tr("Choose a kind"));
    m_kind->setMinimumContentsLength(14);
    m_kind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_kind->setMaxVisibleItems(OperandKindCount);
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_index->setToolTip(tr("The index register; leave it empty for none"));
    AcceptDigitsOnly(*m_count, true);
    AcceptDigitsOnly(*m_index, true);

    int column = 0;
    for (QWidget* field : std::initializer_list<QWidget*>{m_label, m_kind, m_countLabel, m_count, m_valueLabel, m_value,
                                                          m_indexLabel, m_index})
        grid.addWidget(field, row, column++);
    Hide();
    // activated is emitted for the user's choice only, not for setCurrentIndex(), which is why
    // SetOperand() calls the slot itself.
    connect(m_kind, &QComboBox::activated, this, &COperandRow::OnSelChangeOperandKind);
}

void COperandRow::Hide()
{
    m_label->hide();
    m_kind->hide();
    HideFields();
}

void COperandRow::Show(const tagOperand& operand, const QString& label, bool quotesText)
{
    m_operand = operand;
    m_quotesText = quotesText;
    m_choices.clear();
    m_kind->clear();
    for (const OperandKind kind : KindsIn(operand.Kinds))
        AddChoices(kind);
    // With both indexes at -1, the next choice counts as a change, even when it is the first
    // entry, and sets its fields up.
    m_kind->setCurrentIndex(m_configuredChoice = -1);
    HideFields();

    m_label->setText(label);
    m_label->show();
    m_kind->show();
}

bool COperandRow::IsShown() const
{
    // isHidden() tells whether the row itself was hidden. isVisible() would also be false while
    // the dialog is not on the screen yet.
    return !m_kind->isHidden();
}

bool COperandRow::SetOperand(const tagOperandParts& parts)
{
    // The base takes part in the comparison, so a constant of base 16 finds the hexadecimal entry.
    // Other kinds have the default 10 on both sides.
    const auto choice = std::ranges::find(m_choices, tagChoice{parts.kind, parts.base});
    if (!IsShown() || choice == m_choices.end())
        return false;
    m_kind->setCurrentIndex(static_cast<int>(choice - m_choices.begin()));
    // Has to run before the texts are set, since it puts starting values into the fields.
    OnSelChangeOperandKind();
    m_count->setText(parts.count);
    m_value->setText(parts.value);
    m_index->setText(parts.index);
    return true;
}

QString COperandRow::BuildOperandText() const
{
    // No kind is chosen yet, so there is no entry in m_choices to read.
    if (m_configuredChoice < 0) {
        m_kind->setFocus();
        return {};
    }
    // A hidden field is one that the kind does not have, so it may be empty. The index is not
    // checked, because an empty one stands for no index register.
    for (QLineEdit* required : {m_count, m_value}) {
        if (!required->isHidden() && required->text().trimmed().isEmpty()) {
            required->setFocus();
            return {};
        }
    }
    const tagChoice choice = m_choices[m_configuredChoice];
    return tagOperandParts{choice.kind, choice.base, m_value->text().trimmed(), m_count->text(), m_index->text()}
        .Join();
}

void COperandRow::AddChoices(OperandKind kind)
{
    // A constant takes one entry for each base, where any other kind takes a single one.
    if (kind == OperandKind::Constant) {
        for (const tagConstantKind& constant : ConstantKinds) {
            m_choices.push_back({kind, constant.base});
            m_kind->addItem(tr(constant.name));
        }
        return;
    }
    QString text = kind == OperandKind::Text ? tr("Text") : OperandKindName(kind);
    // The limits are shown in the element's own number system: 0 to 15 in base 8 reads "(0~17)".
    // Without a range the name stands alone.
    if (const tagAddressLimit range = RangeOf(OperandKindName(kind)); range.Last > 0)
        text += QString("(%1~%2)").arg(FormatDigits(range.First, range.NumberSystem),
                                       FormatDigits(range.Last, range.NumberSystem));
    // Each choice is pushed along with its list entry; the index of one serves for the other.
    m_choices.push_back({kind});
    m_kind->addItem(text);
}

void COperandRow::OnSelChangeOperandKind()
{
    // Stores the new index and compares the old one with it. Choosing the same kind again thus
    // keeps what has been typed.
    if (std::exchange(m_configuredChoice, m_kind->currentIndex()) == m_kind->currentIndex())
        return;
    HideFields();
    // Lifts the shorter limit that a text may have left behind.
    m_value->setMaxLength(LongestValue);
    m_value->setText("0");
    m_index->clear();
    // Only ConfigureRegister() shows this spin again; constants and texts do without it.
    m_valueSpin->hide();

    const tagChoice choice = m_choices.at(m_configuredChoice);
    if (choice.kind == OperandKind::Constant)
        ConfigureConstant(choice.base);
    else if (choice.kind == OperandKind::Text)
        ConfigureText();
    else
        ConfigureRegister(choice.kind);
}

void COperandRow::HideFields()
{
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_countLabel, m_count, m_valueLabel, m_value, m_indexLabel, m_index})
        field->hide();
}

void COperandRow::ConfigureConstant(int base)
{
    // Digits alone will do for bases 2 and 8. Decimal and hexadecimal go without the validator,
    // which would keep out a minus sign and the letters A to F.
    AcceptDigitsOnly(*m_value, base < 10);
    ShowField(*m_valueLabel, tr("Value"), *m_value);
}

void COperandRow::ConfigureText()
{
    AcceptDigitsOnly(*m_value, false);
    ShowField(*m_valueLabel, tr("Text"), *m_value);
    // A bare text starts empty, so BuildOperandText() asks for it until something is typed.
    if (!m_quotesText) {
        m_value->setMaxLength(LongestBareText);
        m_value->clear();
        return;
    }
    m_value->setMaxLength(LongestText);
    m_value->setText("\"\"");
    m_value->setFocus();
    // Between the two quotes, so that what is typed lands inside them.
    m_value->setCursorPosition(1);
}

// A module's slot runs from 0 to 7. A bit group gets 1 to 4 digits for 16-bit operands, 5 to 8 for
// 32-bit ones and 1 to 8 where both are allowed. The instruction's own limits can only narrow
// that: with a minimum of 2 and a maximum of 4, the range 1 to 8 becomes 2 to 4.
void COperandRow::ConfigureCount(OperandKind kind)
{
    tagValueRange counts = ModuleSlots;
    if (IsBitGroup(kind)) {
        counts.Low = IsOnly32Bit(m_operand.Types) ? Groups32Bit.Low : Groups16Bit.Low;
        counts.High = IsOnly16Bit(m_operand.Types) ? Groups16Bit.High : Groups32Bit.High;
        // A maximum of 0 means that the instruction sets none.
        if (m_operand.nValueMax != 0)
            counts.High = std::min(counts.High, m_operand.nValueMax);
        counts.Low = std::max(counts.Low, m_operand.nValueMin);
    }
    m_countSpin->SetRange(counts.Low, counts.High);
    // Starts with the widest group, such as K4 for a 16-bit operand.
    m_count->setText(QString::number(counts.High));
    ShowField(*m_countLabel, IsBitGroup(kind) ? "K" : RegisterOf(kind), *m_count);
}

void COperandRow::ConfigureRegister(OperandKind kind)
{
    const bool isModuleWord = kind == OperandKind::ModuleWord;
    if (IsBitGroup(kind) || isModuleWord)
        ConfigureCount(kind);

    const bool hasBit = kind == OperandKind::RegisterBit;
    // A register's bit is typed as two numbers with a point, such as "10.3". The digit validator
    // would refuse the point, and the spin handles a single number, so both are left off.
    AcceptDigitsOnly(*m_value, !hasBit);
    // For a bit group this is the range of the bare register: KnM is limited as M is.
    SetSpinRange(*m_valueSpin, RangeOf(RegisterOf(kind)));
    m_valueSpin->SetPos(m_valueSpin->GetPos());
    m_valueSpin->setVisible(!hasBit);
    if (hasBit)
        m_value->setText("0.0");
    ShowField(*m_valueLabel, isModuleWord ? "b" : RegisterOf(kind), *m_value);

    // Kinds that the instruction does not index here keep the index field hidden.
    if (m_operand.IndexedKinds.testFlag(kind)) {
        SetSpinRange(*m_indexSpin, RangeOf("Z"));
        ShowField(*m_indexLabel, "Z", *m_index);
    }
}

tagAddressLimit COperandRow::RangeOf(const QString& name) const
{
    const CXMLHDSetQueryer* hardware = m_dataCenter.GetHDQueryer();
    // Without a hardware description or a module to look up there are no limits to tell, and
    // callers get an empty range.
    if (!hardware || m_dataCenter.GetModules().empty())
        return {};
    const ElemClass elemClass = ElemClassFromName(name);
    // Limits of C are looked up by width, as "C16" or "C32"; an operand that takes both widths
    // asks for plain "C".
    const char* width = IsOnly16Bit(m_operand.Types) ? "16" : IsOnly32Bit(m_operand.Types) ? "32" : "";
    tagAddressLimit range = hardware->GetAddressLimitByName(elemClass == ElemClass::C ? name + width : name);

    const tagProgLimit limits = hardware->GetProgLimit(m_dataCenter.GetModules().front().TypeNo);
    // The instruction's range replaces the bounds but keeps the number system, and counts only
    // where the hardware has the element at all.
    if (const std::optional<tagValueRange> special = m_operand.ElementRange(elemClass, limits); special && range)
        range = {special->Low, special->High, range.NumberSystem};
    return range;
}
