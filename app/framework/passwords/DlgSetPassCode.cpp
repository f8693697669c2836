/*
 * Lets the user replace one of five passwords, whose kind picks the title, the length limits and
 * the place where the password is kept. The constructor reads the stored password to tell setting
 * from changing. On OK, accept runs CheckEntries, and after it succeeds Store writes the new
 * password to the settings block, the project or the hardware data. A refused entry leaves the
 * dialog open and nothing stored.
 */
#include "app/framework/passwords/DlgSetPassCode.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/passwords/PasswordFields.h"
#include "app/services/Project.h"
#include "app/services/Prompts.h"
#include "datamodel/hardware/HDSetData.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int ShortLength = 8;
constexpr int LongLength = 16;

PasswordKind Known(PasswordKind kind)
{
    // A value outside the five kinds, such as 7, is treated as Download, so later code can rely on
    // a valid kind.
    return kind >= PasswordKind::Download && kind <= PasswordKind::Protection ? kind : PasswordKind::Download;
}

bool IsAllowed(QChar character)
{
    // The bound of 0x80 is needed because isLetterOrNumber accepts letters of other scripts too:
    // é, at 0xE9, is refused.
    return character == u' ' || (character.unicode() < 0x80 && character.isLetterOrNumber());
}

} // namespace

CDlgSetPassCode::CDlgSetPassCode(tagProjectSet& passwordBlock, PasswordKind kind, IProject& project,
                                 CHDSetData& hardware, QWidget* parent)
    : QDialog(parent), m_block(passwordBlock), m_kind(Known(kind)), m_project(project), m_hardware(hardware)
{
    // A protection password that was loaded from a PLC may be longer than a new one can be.
    const int fieldLength = m_kind >= PasswordKind::Project ? LongLength : ShortLength;
    m_old = CreatePasswordEdit("oldPassword", fieldLength);
    m_new = CreatePasswordEdit("newPassword", fieldLength);
    m_confirmation = CreatePasswordEdit("confirmation", fieldLength);

    auto* form = new QFormLayout;
    form->addRow(tr("C&urrent password:"), m_old);
    form->addRow(tr("&New password:"), m_new);
    form->addRow(tr("&Repeat new password:"), m_confirmation);
    form->addRow(new QLabel(
        tr("Up to %1 letters, digits or spaces.\nAn empty new password removes the protection.").arg(MaxLength())));
    LayOutWithOkCancel(*this, {form});

    const bool isSet = !StoredPassword().isEmpty();
    setWindowTitle(Title(isSet));
    // With no password stored there is no current one to type. The disabled field stays empty and
    // so equals the empty stored password in CheckEntries.
    m_old->setEnabled(isSet);
    form->labelForField(m_old)->setEnabled(isSet);
}

void CDlgSetPassCode::accept()
{
    if (!CheckEntries())
        return;
    Store(m_new->text());
    QDialog::accept();
}

QString CDlgSetPassCode::Title(bool isSet) const
{
    switch (m_kind) {
    case PasswordKind::Upload:
        return isSet ? tr("Change Upload Password") : tr("Set Upload Password");
    case PasswordKind::Monitor:
        return isSet ? tr("Change Monitor Password") : tr("Set Monitor Password");
    case PasswordKind::Project:
        return isSet ? tr("Change Project Password") : tr("Set Project Password");
    case PasswordKind::Protection:
        return isSet ? tr("Change Protection Password") : tr("Set Protection Password");
    default:
        return isSet ? tr("Change Download Password") : tr("Set Download Password");
    }
}

int CDlgSetPassCode::MaxLength() const
{
    // Protection differs here from the field length set in the constructor: its fields are made
    // for 16 characters, so that an old long password can be typed, but a new one may have 8.
    return m_kind == PasswordKind::Project ? LongLength : ShortLength;
}

QString& CDlgSetPassCode::PlcPassword() const
{
    // The reference lets Store assign through it. Callers sort out Project and Protection
    // beforehand, as those kinds would end at DownloadPw here.
    if (m_kind == PasswordKind::Upload)
        return m_block.UploadPw;
    return m_kind == PasswordKind::Monitor ? m_block.monitPw : m_block.DownloadPw;
}

QString CDlgSetPassCode::StoredPassword() const
{
    if (m_kind == PasswordKind::Project)
        return m_project.GetProjectPassword();
    return m_kind == PasswordKind::Protection ? m_hardware.GetProjSafePassWord() : PlcPassword();
}

void CDlgSetPassCode::Store(const QString& password)
{
    if (m_kind == PasswordKind::Project)
        m_project.SetProjectPassword(password);
    else if (m_kind == PasswordKind::Protection)
        m_hardware.SetProjSafePassWord(password);
    else
        PlcPassword() = password;
}

bool CDlgSetPassCode::CheckEntries()
{
    const QString password = m_new->text();
    if (m_old->text() != StoredPassword())
        return Refuse(m_old, tr("The password does not match the current one. Type it again."));
    // Once confirmed, an empty password goes on through the remaining checks: its size is 0,
    // all_of is true for no characters, and the repeated field must be empty too.
    if (password.isEmpty() && !CMessagePrompts(this).AskOkCancel(tr("The new password is empty. Go on without one?")))
        return false;
    if (password.size() > MaxLength())
        return Refuse(m_new, tr("This password can have at most %1 characters.").arg(MaxLength()));
    if (!std::ranges::all_of(password, IsAllowed))
        return Refuse(m_new, tr("A password can hold only the letters A to Z and a to z, digits and spaces."));
    if (password != m_confirmation->text())
        return Refuse(m_confirmation, tr("The repeated password does not match the new one. Type it again."));
    return true;
}

// The constant false result lets a check warn, select the entry to correct and fail in one return
// statement.
bool CDlgSetPassCode::Refuse(QLineEdit* field, const QString& message)
{
    CMessagePrompts(this).Warn(message);
    field->setFocus();
    field->selectAll();
    return false;
}
