#include "app/online/transfer/DlgDownload.h"

#include "app/online/transfer/DialogParts.h"
#include "app/online/transfer/DownloadParts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>

CDlgDownload::CDlgDownload(quint16 options, const CDataCenter& dataCenter, QWidget* parent)
    : QDialog(parent), m_existing(ExistingParts(dataCenter))
{
    setWindowTitle(tr("Download to PLC"));
    const tagDialogButtons buttons = CreateButtons(*this, tr("&Download"), Dismiss::Cancel);
    m_download = buttons.action;
    m_expand = buttons.box->addButton(QString(), QDialogButtonBox::ResetRole);
    m_expand->setObjectName("expand");
    m_expand->setAutoDefault(false);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(CreatePartGroup());
    column->addWidget(buttons.box);
    column->addWidget(m_options = CreateOptionGroup(options));

    connect(m_expand, &QPushButton::clicked, this, [this] { SetExpanded(m_options->isHidden()); });
    connect(m_program, &QCheckBox::toggled, this, &CDlgDownload::OnProgramToggled);
    connect(m_dataBlock, &QCheckBox::toggled, this, &CDlgDownload::UpdateDownloadButton);
    SetExpanded(false);
    UpdateDownloadButton();
}

tagPartChoice CDlgDownload::GetChoice() const
{
    return {m_program->isChecked(), m_globalVariables->isChecked(), m_hardware->isChecked(), m_dataBlock->isChecked()};
}

QWidget* CDlgDownload::CreatePartGroup()
{
    auto* group = new QGroupBox(tr("Parts to download"));
    auto* column = new QVBoxLayout(group);
    const auto addPart = [column](const char* name, const QString& text, bool exists) {
        QCheckBox* box = AddCheckBox(*column, name, text);
        box->setChecked(exists);
        box->setEnabled(exists);
        return box;
    };
    m_program = addPart("program", tr("&Program"), m_existing.program);
    m_hardware = addPart("hardware", tr("System block (always goes with the program)"), m_existing.hardware);
    m_hardware->setEnabled(false);
    m_globalVariables = addPart("globalVariables", tr("&Global variables"), m_existing.globalVariables);
    m_dataBlock = addPart("dataBlock", tr("Data &block"), m_existing.dataBlock);
    return group;
}

QWidget* CDlgDownload::CreateOptionGroup(quint16 options)
{
    constexpr std::pair<quint16, const char*> shown[] = {
        {DownloadOption::BoundToPlc, "boundToPlc"},
        {DownloadOption::FirstSecurityOption, "firstSecurityOption"},
        {DownloadOption::SecondSecurityOption, "secondSecurityOption"},
        {DownloadOption::HasDownloadPassword, "downloadPassword"},
        {DownloadOption::HasUploadPassword, "uploadPassword"},
        {DownloadOption::HasMonitorPassword, "monitorPassword"},
        {DownloadOption::HasProjectPassword, "projectPassword"},
    };
    auto* group = new QGroupBox(tr("Options (changed in the project's settings)"));
    group->setObjectName("options");
    auto* column = new QVBoxLayout(group);
    for (const auto& [bit, name] : shown) {
        QCheckBox* box = AddCheckBox(*column, name, DownloadOption::Label(bit));
        box->setChecked(options & bit);
        // Disabled, they could hardly be read.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
    return group;
}

void CDlgDownload::OnProgramToggled(bool chosen)
{
    m_hardware->setChecked(chosen);
    m_globalVariables->setEnabled(chosen && m_existing.globalVariables);
    if (!chosen)
        m_globalVariables->setChecked(false);
    UpdateDownloadButton();
}

void CDlgDownload::UpdateDownloadButton()
{
    const tagPartChoice choice = GetChoice();
    m_download->setEnabled(choice.program || choice.dataBlock || choice.hardware);
}

void CDlgDownload::SetExpanded(bool expanded)
{
    m_options->setVisible(expanded);
    m_expand->setText(expanded ? tr("Hide &Options") : tr("Show &Options"));
}
