/*
 * Supplies what the instruction dialogs share: the button row, help, and the way from a text line
 * to the ladder. A derived dialog builds its controls, passes them once to SetContent(), and calls
 * Place() from its accept(). Place() has the document verify the line and, if it passes, insert or
 * modify with the verified result.
 */
#include "app/editors/ladder/dialogs/EntryDialog.h"

#include "app/framework/dialogs/OkCancel.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QVBoxLayout>

void CEntryDialog::SetContent(QLayout* content)
{
    QDialogButtonBox* buttons = CreateOkCancel(*this);
    buttons->addButton(QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &CEntryDialog::OnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content, 1);
    layout->addWidget(buttons);
}

QStringList CEntryDialog::VerifiedOperands(const QString& line) const
{
    tagCompileResult result;
    return m_document.VerifyLine(line, result) ? result.Operands : QStringList();
}

bool CEntryDialog::Place(const QString& line, Placing placing)
{
    tagCompileResult result;
    if (m_document.VerifyLine(line, result))
        return placing == Placing::Insert ? m_document.InsertInstruction(result) : m_document.ModifyInstruction(result);
    // A line can fail without a listed error; the general message then ensures that the user still
    // sees why nothing happened.
    if (result.Errors.empty())
        ReportIncomplete();
    else
        m_document.ReportVerifyError(result);
    return false;
}

void CEntryDialog::ReportIncomplete()
{
    CMessagePrompts(this).Warn(tr("The instruction is not complete. Choose it and fill in each of its operands."));
}

void CEntryDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1)
        OnHelp();
    else
        QDialog::keyPressEvent(event);
}

void CEntryDialog::OnHelp() const
{
    if (const QString instruction = HelpInstruction(); instruction.isEmpty())
        Services().help.WinHelp(HelpContext::InstructionEntry);
    else
        Services().help.ShowInstructionHelp(instruction);
}
