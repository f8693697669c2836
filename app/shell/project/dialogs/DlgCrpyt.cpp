/*
 * Compares what the user types with a password that the caller passes in, and stays open until
 * they match or the user cancels. The check sits in accept(), so the dialog cannot be accepted
 * around it, and the caller needs only the result.
 */
#include "app/shell/project/dialogs/DlgCrpyt.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/services/Prompts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

CDlgCrpyt::CDlgCrpyt(const QString& itemName, const QString& password, QWidget* parent)
    : QDialog(parent), m_password(password), m_entry(new QLineEdit(this))
{
    constexpr int longestPassword = 16;
    setWindowTitle(tr("Enter Password"));
    m_entry->setObjectName("password");
    m_entry->setEchoMode(QLineEdit::Password);
    m_entry->setMaxLength(longestPassword);

    auto* prompt = new QLabel(tr("\"%1\" is protected. Enter its password to open it.").arg(itemName), this);
    // An item name may contain characters that Qt would otherwise take for markup.
    prompt->setTextFormat(Qt::PlainText);

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->setVerticalSpacing(fontMetrics().height());
    form->addRow(prompt);
    form->addRow(tr("&Password:"), m_entry);
    form->addRow(CreateOkCancel(*this));
}

void CDlgCrpyt::accept()
{
    const QString entered = m_entry->text();
    // An empty entry is refused even if the expected password is empty too.
    if (!entered.isEmpty() && entered == m_password) {
        CMessagePrompts(this).Inform(tr("The password is correct."));
        QDialog::accept();
        return;
    }
    CMessagePrompts(this).Warn(entered.isEmpty() ? tr("Enter the password.")
                                                 : tr("The password is wrong. Capital and small letters differ."));
    m_entry->setFocus();
    // With the text selected, the next attempt replaces the wrong one.
    m_entry->selectAll();
}
