#include "app/online/transfer/DlgUpload.h"

#include "app/framework/link/PlcCalls.h"
#include "app/framework/passwords/DlgPassCode.h"
#include "app/online/transfer/DialogParts.h"
#include "app/services/Online.h"
#include "app/services/Prompts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>

using enum __EnumCommResult;

namespace {

__EnumCommResult Verify(const QString& password)
{
    return VerifyPassword(PlcCommand::VerifyUploadPassword, password);
}

void ReportCheck(__EnumCommResult result)
{
    AddCommMessage(result, CDlgUpload::tr("Checking the upload password"), {},
                   result == Done ? MessageLevel::Filed : MessageLevel::MessageBox);
}

QString Subject()
{
    return CDlgUpload::tr("Upload");
}

} // namespace

CDlgUpload::CDlgUpload(IPlcLink& link, QWidget* parent) : QDialog(parent), m_link(link)
{
    constexpr int MinimumWidth = 320;
    setWindowTitle(tr("Upload from PLC"));
    auto* group = new QGroupBox(tr("Parts to upload"));
    group->setMinimumWidth(MinimumWidth);
    auto* parts = new QVBoxLayout(group);
    m_program = AddCheckBox(*parts, "program", tr("&Program and global variables"));
    m_hardware = AddCheckBox(*parts, "hardware", tr("&System block"));
    m_dataBlock = AddCheckBox(*parts, "dataBlock", tr("Data &block"));
    const tagDialogButtons buttons = CreateButtons(*this, tr("&Upload"), Dismiss::Cancel);
    m_upload = buttons.action;

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(group);
    column->addWidget(buttons.box);

    connect(m_program, &QCheckBox::toggled, m_hardware, &QCheckBox::setChecked);
    for (QCheckBox* box : {m_program, m_hardware, m_dataBlock}) {
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &CDlgUpload::UpdateUploadButton);
    }
}

tagPartChoice CDlgUpload::GetChoice() const
{
    return {m_program->isChecked(), m_program->isChecked(), m_hardware->isChecked(), m_dataBlock->isChecked()};
}

void CDlgUpload::accept()
{
    if (ObtainAccess())
        QDialog::accept();
}

void CDlgUpload::UpdateUploadButton()
{
    m_upload->setEnabled(GetChoice() != tagPartChoice{});
}

bool CDlgUpload::ObtainAccess()
{
    if (const __EnumCommResult result = Verify({}); result != PasswordRejected) {
        if (result != Done)
            CMessagePrompts(this).Warn(DescribeFailedPasswordCheck(result, Subject()));
        return result == Done;
    }
    const auto remembered = [this] { return m_link.GetUploadPassword().value_or(QString()); };
    if (remembered().isEmpty() && !AskPassword())
        return false;

    const __EnumCommResult result = Verify(remembered());
    if (result == PasswordRejected)
        return AskPassword();
    if (result != Done)
        ReportCheck(result);
    return result == Done;
}

bool CDlgUpload::AskPassword()
{
    const std::optional<QString> password = CDlgPassCode::Ask(Subject(), this);
    if (!password)
        return false;
    const __EnumCommResult result = Verify(*password);
    if (result == Done)
        m_link.RememberUploadPassword(*password);
    if (result == PasswordRejected)
        CMessagePrompts(this).Warn(DescribeWrongPassword(Subject()));
    else
        ReportCheck(result);
    return result == Done;
}
