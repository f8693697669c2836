/*
 * Enters a contact or coil with one operand: a kind, a number and, where the kind allows it, an
 * index. The mnemonic selects the instruction description, whose first operand supplies the kinds
 * on offer. A change of kind resets number, index and range, and any change of the operand loads
 * its comment anew. On OK the instruction is placed first and the comment stored after it. Without
 * a description no kind is listed, so BuildOperand() stays empty and accept() stops before it uses
 * m_instruction.
 */
#include "app/editors/ladder/dialogs/DlgSimpleIns.h"

#include "app/editors/ladder/dialogs/OperandComments.h"
#include "app/framework/controls/MultiBaseSpin.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "catalogue/XMLInsQueryer.h"
#include "datamodel/core/DataCenter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

using enum OperandKind;

// The likeliest first. A kind that is not named goes in front of them all.
const std::vector<OperandKind> ContactOrder{X, M, SM, C, T, Y, LM, S, RegisterBit, PX, PY};
const std::vector<OperandKind> CoilOrder{Y, M, S, LM, SM, RegisterBit, PY};

/// The descriptions hold the operand kinds of these dialogs under names of their own, such as "LDCI".
QString InstructionKey(const QString& name)
{
    // LD becomes LDCI, while LDP and LDF are looked up as they are.
    if (name.contains("STL"))
        return "STL";
    return name.contains(u'P') || name.contains(u'F') ? name : name + "CI";
}

} // namespace

CDlgSimpleIns::CDlgSimpleIns(const QString& text, ElemKind kind, CLDDoc& document, QWidget* parent)
    : CEntryDialog(document, parent), m_kind(new QComboBox), m_number(CreateField("number", 8)),
      m_numberSpin(new CMultiBaseSpin(*m_number)), m_indexLabel(new QLabel(tr("Index &Z"))),
      m_index(CreateField("index", 3)), m_indexSpin(new CMultiBaseSpin(*m_index)), m_range(new QLabel),
      m_comment(new QLineEdit)
{
    if (const CXMLInsQueryer* instructions = Services().module.GetInsQueryer())
        m_instruction = instructions->FindInstruction(InstructionKey(text.section(u' ', 0, 0).toUpper()));
    // FillKinds needs the connected controls and the description found above. ShowOperand comes
    // last, because it replaces the defaults that FillKinds sets.
    CreateControls();
    FillKinds(kind);
    if (const QStringList operands = VerifiedOperands(text); !operands.isEmpty())
        ShowOperand(operands.front());
}

void CDlgSimpleIns::accept()
{
    const QString operand = BuildOperand();
    if (operand.isEmpty())
        return ReportIncomplete();
    if (!Place(m_instruction->Name + u' ' + operand))
        return;
    // Only a placed instruction changes the variable table, so a refused line leaves the comments
    // alone. A system element's comment is read-only and is not written back.
    if (!m_comment->isReadOnly())
        StoreOperandComment(operand, m_comment->text(), Services());
    CEntryDialog::accept();
}

QString CDlgSimpleIns::HelpInstruction() const
{
    return m_instruction ? m_instruction->BaseName : QString();
}

void CDlgSimpleIns::CreateControls()
{
    m_kind->setObjectName("kind");
    m_range->setObjectName("range");
    m_comment->setObjectName("comment");
    m_comment->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    AcceptDigitsOnly(*m_index, true);
    m_indexLabel->setBuddy(m_index);
    m_indexLabel->hide();
    m_index->hide();

    auto* operand = new QHBoxLayout;
    for (QWidget* field : std::initializer_list<QWidget*>{m_kind, m_number, m_indexLabel, m_index})
        operand->addWidget(field);
    operand->addStretch();
    auto* operandLabel = new QLabel(tr("&Element:"));
    operandLabel->setBuddy(m_kind);

    auto* form = new QFormLayout;
    form->addRow(operandLabel, operand);
    form->addRow(tr("Range:"), m_range);
    form->addRow(tr("Co&mment:"), m_comment);
    SetContent(form);

    connect(m_kind, &QComboBox::activated, this, &CDlgSimpleIns::OnSelChangeKind);
    connect(m_number, &QLineEdit::textChanged, this, &CDlgSimpleIns::UpdateComment);
    connect(m_index, &QLineEdit::textChanged, this, &CDlgSimpleIns::UpdateComment);
}

// Sorts the kinds of the first operand by their place in the order for contacts or coils. If
// KindsIn gives S, M, X, a contact lists X, M, S. Kinds missing from the order get rank -1 and
// lead the list, in reverse of the order KindsIn gave, as the sort is stable.
void CDlgSimpleIns::FillKinds(ElemKind elementKind)
{
    if (!m_instruction || m_instruction->Operands.empty())
        return;
    const std::vector<OperandKind>& order = elementKind == ElemKind::Out ? CoilOrder : ContactOrder;
    const auto rank = [&order](OperandKind kind) {
        const auto place = std::ranges::find(order, kind);
        return place == order.end() ? -1 : place - order.begin();
    };
    std::vector<OperandKind> kinds = KindsIn(m_instruction->Operands.front().Kinds);
    std::ranges::reverse(kinds);
    std::ranges::stable_sort(kinds, {}, rank);
    for (const OperandKind kind : kinds)
        m_kind->addItem(OperandKindName(kind), static_cast<uint>(kind));

    // A coil starts at Y even when an unranked kind stands before it. If Y is not offered,
    // findText gives -1, which max turns into the first entry.
    m_kind->setCurrentIndex(elementKind == ElemKind::Out ? std::max(0, m_kind->findText(OperandKindName(Y))) : 0);
    OnSelChangeKind();
}

void CDlgSimpleIns::ShowOperand(const QString& operand)
{
    const tagOperandParts parts = tagOperandParts::Split(operand);
    m_kind->setCurrentIndex(m_kind->findData(static_cast<uint>(parts.kind)));
    // This resets the number and clears the index, so both texts are set only afterwards.
    OnSelChangeKind();
    m_number->setText(parts.value);
    m_number->selectAll();
    m_index->setText(parts.index);
}

void CDlgSimpleIns::OnSelChangeKind()
{
    const CXMLHDSetQueryer* hardware = Services().module.GetHDSetQueryer();
    if (m_kind->currentIndex() < 0 || !hardware)
        return;
    const auto kind = static_cast<OperandKind>(m_kind->currentData().toUInt());
    const QString name = RegisterOf(kind);
    const tagAddressLimit range = hardware->GetAddressLimitByName(name);
    const bool hasBit = kind == RegisterBit;

    // A register bit is written as a number, a point and a bit, so its field must take more than
    // digits, and the spin control, which steps a single number, is disabled.
    AcceptDigitsOnly(*m_number, !hasBit);
    m_number->setText(hasBit ? "0.0" : "0");
    m_numberSpin->setEnabled(!hasBit);
    SetSpinRange(*m_numberSpin, range);
    const tagAddressLimit written = hardware->GetAddressLimitByName(name, 8);
    // With the name D and limits 0 and 99, a bit kind shows "D0.0 ~ D99.15" and any other "D0 ~
    // D99".
    m_range->setText(
        QString(hasBit ? "%1%2.0 ~ %1%3.15" : "%1%2 ~ %1%3").arg(name).arg(written.First).arg(written.Last));

    const bool indexed = m_instruction->Operands.front().IndexedKinds.testFlag(kind);
    SetSpinRange(*m_indexSpin, hardware->GetAddressLimitByName(u"Z"));
    // An index left from the previous kind would otherwise return as soon as an indexed kind is
    // chosen.
    m_index->clear();
    m_index->setVisible(indexed);
    m_indexLabel->setVisible(indexed);

    m_number->selectAll();
    m_number->setFocus();
    // Setting a number that is already "0" emits no textChanged, although the operand has a new
    // kind, so the comment is refreshed explicitly.
    UpdateComment();
}

void CDlgSimpleIns::UpdateComment()
{
    const QString operand = BuildOperand();
    const CGVTFileData* globals = Services().module.GetDataCenter().GetGVTData();
    // The field follows the operand: text typed for one address is replaced when the number, index
    // or kind changes, and so cannot be stored under another address.
    m_comment->setText(globals ? OperandComment(operand, *globals) : QString());
    m_comment->setReadOnly(IsSystemElement(operand));
}

QString CDlgSimpleIns::BuildOperand() const
{
    if (m_kind->currentIndex() < 0)
        return {};
    // isHidden() rather than isVisible(), because this already runs in the constructor, when no
    // child of the unshown dialog is visible yet.
    return tagOperandParts{.kind = static_cast<OperandKind>(m_kind->currentData().toUInt()),
                           .value = m_number->text(),
                           .index = m_index->isHidden() ? QString() : m_index->text()}
        .Join();
}
