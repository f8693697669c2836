/*
 * Shows the password buttons, the binding code and two security options, and writes the options
 * and the code to the working copy on leaving. The passwords take another path: each button opens
 * CDlgSetPassCode, which is given the working copy and the session, so OnKillActive has nothing to
 * store for them. Whether the page is locked is settled once, in the constructor; both groups and
 * OnKillActive go by it.
 */
#include "app/shell/settings/ProSafe.h"

#include "app/framework/link/OnlineDialogs.h"
#include "app/services/Services.h"
#include "app/shell/project/ProjectSession.h"
#include "datamodel/core/DataCenter.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>

namespace {

// Two free digits, then 01 to 12, then one digit from 1 to 5, then four free ones. 240310001
// passes; 241310001 fails on its 13 and 240360001 on its 6. An empty code fails too.
bool IsValidBindingCode(const QString& code)
{
    static const QRegularExpression form("^[0-9]{2}(0[1-9]|1[0-2])[1-5][0-9]{4}$");
    return form.match(code).hasMatch();
}

QFormLayout* CreateCompactForm(QGroupBox* box)
{
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

} // namespace

// An empty SafePw leaves the page open. The comparison is made only here, so a password entered
// later counts when the sheet is next built.
CProSafe::CProSafe(tagSheetContext& context)
    : CProjectSetPage(context),
      m_locked(!Settings().SafePw.isEmpty() && Settings().SafePw != context.session.GetEnteredProtectionPassword())
{
    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* group : {CreatePasswords(), CreateOptions()}) {
        // Disabling a group disables the widgets in it too, so the binding code is locked even
        // when its own box is ticked.
        group->setEnabled(!m_locked);
        layout->addWidget(group);
    }
    if (m_locked) {
        auto* notice = new QLabel(tr("These settings are protected. To change them, first choose Enter Protection "
                                     "Password in the Project menu."));
        notice->setWordWrap(true);
        layout->addWidget(notice);
    }
    layout->addStretch();
}

QGroupBox* CProSafe::CreatePasswords()
{
    auto* box = new QGroupBox(tr("Passwords"));
    QFormLayout* form = CreateCompactForm(box);
    // The bit serves only to look up the caption. It gets no check box, so StoreOptions leaves the
    // password bits alone.
    const auto addRow = [form](quint16 bit, QPushButton* button) {
        form->addRow(tr("%1:").arg(DownloadOption::Label(bit)), button);
    };
    addRow(DownloadOption::HasUploadPassword,
           CreatePasswordButton(PasswordKind::Upload, "uploadPassword", &Settings().UploadPw));
    addRow(DownloadOption::HasDownloadPassword,
           CreatePasswordButton(PasswordKind::Download, "downloadPassword", &Settings().DownloadPw));
    addRow(DownloadOption::HasMonitorPassword,
           CreatePasswordButton(PasswordKind::Monitor, "monitorPassword", &Settings().monitPw));
    addRow(DownloadOption::HasProjectPassword, CreatePasswordButton(PasswordKind::Project, "projectPassword", nullptr));
    return box;
}

// plcPassword points into the working copy, which must outlive the button. Null stands for the
// project password, which the session holds.
QPushButton* CProSafe::CreatePasswordButton(PasswordKind kind, const QString& objectName, const QString* plcPassword)
{
    auto* button = new QPushButton;
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    // Runs again after each accepted dialog, long after this method has returned, so it captures
    // the pointer and the button by value and reads the password afresh.
    const auto showState = [=, this] {
        const QString password = plcPassword ? *plcPassword : m_context.session.GetProjectPassword();
        button->setText(password.isEmpty() ? tr("Set...") : tr("Change..."));
    };
    connect(button, &QPushButton::clicked, this, [=, this] {
        CHDSetData& hardware = *m_context.services.module.GetDataCenter().GetHDSetDataPtr();
        if (CDlgSetPassCode(Settings(), kind, m_context.session, hardware, this).exec() != QDialog::Accepted)
            return;
        // The project password is not part of the working copy, so Cancel in the sheet does not
        // take it back. The project therefore counts as modified at once.
        if (kind == PasswordKind::Project)
            m_context.session.SetModifiedFlag(true);
        showState();
    });
    showState();
    return button;
}

QGroupBox* CProSafe::CreateOptions()
{
    const auto option = [this](quint16 bit, const QString& objectName) {
        return CreateOption(bit, objectName, DownloadOption::Label(bit));
    };
    m_bound = option(DownloadOption::BoundToPlc, "boundToPlc");
    m_bindingCode = new QLineEdit(Settings().BindingCode);
    m_bindingCode->setObjectName("bindingCode");
    // Keeps out letters and a tenth digit, but lets a short or empty code stand while typing. The
    // full check waits for OnKillActive.
    m_bindingCode->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,9}"), this));
    // The toggled signal reports only later changes, so the first state is set by hand.
    m_bindingCode->setEnabled(m_bound->isChecked());
    connect(m_bound, &QCheckBox::toggled, m_bindingCode, &QWidget::setEnabled);

    auto* box = new QGroupBox(tr("Protection in the PLC"));
    QFormLayout* form = CreateCompactForm(box);
    form->addRow(m_bound);
    form->addRow(tr("&Binding code:"), m_bindingCode);
    form->addRow(option(DownloadOption::FirstSecurityOption, "firstSecurityOption"));
    form->addRow(option(DownloadOption::SecondSecurityOption, "secondSecurityOption"));
    auto* notice = new QLabel(tr("The PLC gets the protection bits as they are, in its option word with each "
                                 "download; the manual of the PLC model says what they do."));
    notice->setWordWrap(true);
    form->addRow(notice);
    return box;
}

bool CProSafe::OnKillActive()
{
    // A locked page neither checks nor writes. Otherwise a stored code that fails the check would
    // hold the user on a page that cannot be edited.
    if (m_locked)
        return true;
    if (m_bound->isChecked() && !IsValidBindingCode(m_bindingCode->text())) {
        return Refuse(*m_bindingCode, tr("The binding code must have nine digits: the third and fourth from 01 to 12, "
                                         "and the fifth from 1 to 5."));
    }
    // Comes after the check, so a refused code leaves the working copy untouched. Without the
    // binding, the next line drops the code.
    StoreOptions();
    Settings().BindingCode = m_bound->isChecked() ? m_bindingCode->text() : QString();
    return true;
}
