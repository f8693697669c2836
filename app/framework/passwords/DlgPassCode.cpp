/*
 * Builds a small dialog with a prompt and one password field; Ask runs it modally and returns what
 * was typed. The password is not compared with anything here.
 */
#include "app/framework/passwords/DlgPassCode.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/passwords/PasswordFields.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int MaxLength = 8;

} // namespace

CDlgPassCode::CDlgPassCode(const QString& subject, QWidget* parent)
    : QDialog(parent), m_password(CreatePasswordEdit("password", MaxLength))
{
    setWindowTitle(tr("Password"));
    auto* prompt = new QLabel(tr("%1: a password is required.").arg(subject));
    prompt->setObjectName("prompt");

    auto* form = new QFormLayout;
    form->addRow(prompt);
    form->addRow(tr("&Password:"), m_password);
    LayOutWithOkCancel(*this, {form});
}

std::optional<QString> CDlgPassCode::Ask(const QString& subject, QWidget* parent)
{
    CDlgPassCode dialog(subject, parent);
    // An accepted empty field gives an empty string, which callers can tell apart from the nullopt
    // of a cancelled dialog.
    return dialog.exec() == Accepted ? std::optional(dialog.GetPassword()) : std::nullopt;
}

QString CDlgPassCode::GetPassword() const
{
    return m_password->text();
}
