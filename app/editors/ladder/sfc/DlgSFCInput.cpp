/*
 * Lets the user type a step, a jump or reset target, or a block name, and holds the dialog open
 * until the text is usable or the user cancels. Typed text is brought to one address form before
 * it is compared or checked, so a symbol and its address count as the same. On accepting, an
 * unchanged address skips the checks; otherwise the check for the element's kind returns a refusal
 * text, and an empty one closes the dialog.
 */
#include "app/editors/ladder/sfc/DlgSFCInput.h"

#include "app/editors/ladder/sfc/SFCDoc.h"
#include "app/framework/controls/MultiBaseSpin.h"
#include "datamodel/program/sfc/SFCStringChecker.h"
#include "platform/Numbers.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

constexpr int LongestAddress = 16;

} // namespace

CDlgSFCInput::CDlgSFCInput(const CSFCDoc& document, SFCKind kind, Mode mode, const QString& address,
                           const QString& comment, QWidget* parent)
    : CSFCElementDialog(comment, kind != SFCKind::Jump && kind != SFCKind::Reset, parent), m_document(document),
      m_kind(kind), m_mode(mode), m_initialAddress(address), m_initialComment(comment), m_address(new QLineEdit)
{
    setWindowTitle(mode == Mode::New ? tr("New Element") : tr("Element Properties"));
    m_address->setObjectName("address");
    // A longer symbol must not be cut by merely opening the dialog.
    m_address->setMaxLength(std::max(LongestAddress, static_cast<int>(address.size())));
    m_address->setText(address.isEmpty() ? ProposedAddress() : address);
    Form().insertRow(0, AddressLabel(), m_address);
    // Both widgets must be in the same window for this, so it follows the insertion into the form.
    setTabOrder(m_address, &CommentEdit());
    CommentEdit().setEnabled(IsStep());
    // A block name is free text, so it gets neither the spin nor the S that is put before numbers.
    // The signal is connected after the first text is set, which therefore stays as given.
    if (kind != SFCKind::LadderBlock) {
        AddNumberSpin();
        connect(m_address, &QLineEdit::textChanged, this, &CDlgSFCInput::OnChangeAddress);
    }
    m_address->selectAll();
    m_address->setFocus();
}

QString CDlgSFCInput::AddressLabel() const
{
    if (IsStep())
        return tr("&Step:");
    if (m_kind == SFCKind::LadderBlock)
        return tr("&Name:");
    return m_kind == SFCKind::Jump ? tr("Jump to &step:") : tr("Reset &step:");
}

QString CDlgSFCInput::ProposedAddress() const
{
    if (m_kind == SFCKind::LadderBlock)
        return {};
    // Jumps and resets start from S0. For a step, a negative number means that none is free; the
    // empty text that results makes exec() reject.
    const int number = IsStep() ? m_document.GetChart().GetFirstUnuseID(m_kind, m_document.GetGlobals()) : 0;
    return number < 0 ? QString() : QString("S%1").arg(number);
}

tagValueRange CDlgSFCInput::NumberRange() const
{
    const auto [first, last] =
        CSFCStringChecker::GetSFCRange(m_document.Services().module.GetHDSetQueryer()).value_or(tagValueRange{});
    // Initial steps end just below FirstNormalStep and normal ones begin there, so the two ranges
    // never overlap. Jumps and resets can lead to either kind and get the whole range.
    return {m_kind == SFCKind::Step ? CSFCElementBase::FirstNormalStep : first,
            m_kind == SFCKind::InitialStep ? CSFCElementBase::FirstNormalStep - 1 : last};
}

void CDlgSFCInput::AddNumberSpin()
{
    const auto [first, last] = NumberRange();
    auto* spin = new CMultiBaseSpin(*m_address);
    spin->SetRange(first, last);
    // Going through AsAddress lets the spin count on from a step that is entered as a symbol.
    spin->SetReader([this](const QString& text) { return CSFCStringChecker::GetSFCStepNumber(AsAddress(text)); });
}

void CDlgSFCInput::OnChangeAddress()
{
    const QString text = m_address->text();
    // Text with anything but digits is left alone. This also ends the recursion, since setText
    // below emits textChanged again, now with the S in front.
    if (!text.isEmpty() && !IsDigits(text))
        return;
    const int caret = m_address->cursorPosition();
    m_address->setText(u'S' + text);
    // Keeps the caret behind the character just typed: "5" with the caret at 1 becomes "S5" with
    // the caret at 2, and an emptied field becomes "S" with the caret at 1. A caret in front of
    // digits stays at 0.
    m_address->setCursorPosition(caret > 0 || text.isEmpty() ? caret + 1 : 0);
}

QString CDlgSFCInput::AsAddress(const QString& text) const
{
    if (m_kind == SFCKind::LadderBlock)
        return text;
    // Text that is no known step symbol goes on as typed, and StepRefusal then judges it.
    return CSFCStringChecker::NormalizeStep(
        CSFCStringChecker::Get_S_String(text, m_document.GetGlobals()).value_or(text));
}

QString CDlgSFCInput::GetAddress() const
{
    return AsAddress(m_address->text());
}

int CDlgSFCInput::exec()
{
    return IsStep() && m_address->text().isEmpty() ? Rejected : QDialog::exec();
}

QString CDlgSFCInput::StepRefusal() const
{
    const QString address = GetAddress();
    if (!CSFCElementBase::IsStepString(address))
        return tr("\"%1\" is no step. Enter S and a number, or the symbol of a step.").arg(address);
    // Several jumps and resets may lead to the same step, so their target is checked for its form
    // only, not for being unique, in range or present in the chart.
    if (!IsStep())
        return {};
    if (m_document.GetChart().GetFirstBlockbyName(address))
        return tr("The chart already has a step %1. Choose another number.").arg(address);
    if (CSFCStringChecker::CheckIDInRange(CSFCStringChecker::GetSFCStepNumber(address), m_kind,
                                          m_document.Services().module.GetHDSetQueryer()))
        return {};
    const auto [first, last] = NumberRange();
    return tr("%1 is out of range. This kind of step is one of S%2 to S%3.").arg(address).arg(first).arg(last);
}

QString CDlgSFCInput::BlockRefusal() const
{
    const QString name = GetAddress();
    const BlockNameCheck check = CSFCStringChecker::IsLADString(name, m_document.GetGlobals());
    if (check == BlockNameCheck::Taken)
        return tr("\"%1\" is a symbol or the address of an element. Choose another name.").arg(name);
    if (check == BlockNameCheck::BadCharacter)
        return tr("\"%1\" is no valid name. Use letters, digits and underscores.").arg(name);
    if (m_document.GetChart().GetFirstBlockbyName(name))
        return tr("The chart already has a block \"%1\". Choose another name.").arg(name);
    return {};
}

void CDlgSFCInput::accept()
{
    // The element itself is in the chart, so checking its own unchanged address would report it as
    // a duplicate. Here only the comment decides, and Rejected tells the caller that there is
    // nothing to change.
    if (m_mode == Mode::Modify && GetAddress().compare(AsAddress(m_initialAddress), Qt::CaseInsensitive) == 0)
        return done(GetComment() == m_initialComment ? Rejected : Accepted);

    const QString refusal = m_kind == SFCKind::LadderBlock ? BlockRefusal() : StepRefusal();
    if (refusal.isEmpty())
        return QDialog::accept();
    CMessagePrompts(this).Warn(refusal);
    m_address->selectAll();
    m_address->setFocus();
}
