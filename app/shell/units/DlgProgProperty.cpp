/*
 * Shows a unit's properties in a form, checks what the user enters, and hands the result back
 * without changing the unit. The constructor copies the unit, builds the form and fills it with
 * ShowUnit; an interrupt program gets an extra row whose button opens CDlgIntrSel. The number and
 * count chosen there live in m_first and m_count, not in a field, and CheckName uses both. On OK,
 * accept runs the name check and then the password check, and the caller reads GetProperties and
 * GetCount after the dialog was accepted.
 */
#include "app/shell/units/DlgProgProperty.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/framework/documents/UnitNames.h"
#include "app/framework/passwords/PasswordFields.h"
#include "app/services/Services.h"
#include "app/shell/project/UnitNumbers.h"
#include "app/shell/units/DlgIntrSel.h"
#include "datamodel/core/files/ProFileData.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPlainTextEdit>

namespace {

constexpr int LongestPassword = 16;

QString NameOf(const tagFileProp& unit)
{
    // An interrupt program's caption ends in a part made from its number. Building a caption from
    // an empty name yields that part alone, which is cut off here so that the user edits the bare
    // name; CheckName puts it back.
    const QString suffix = unit.ProgType == ProgType::Interrupt ? InterruptCaption({}, unit.POUID) : QString();
    return unit.Caption.endsWith(suffix) ? unit.Caption.chopped(suffix.size()) : unit.Caption;
}

} // namespace

CDlgProgProperty::CDlgProgProperty(const tagServices& services, const tagFileProp& unit, bool editable,
                                   const QString& title, QWidget* parent)
    : QDialog(parent), m_services(services), m_unit(unit), m_editable(editable), m_first(unit.POUID),
      m_name(new QLineEdit), m_author(new QLineEdit), m_description(new QPlainTextEdit),
      m_protected(new QCheckBox(tr("Pro&tect with a password"))),
      m_password(CreatePasswordEdit("password", LongestPassword)),
      m_confirmation(CreatePasswordEdit("confirmation", LongestPassword))
{
    setWindowTitle(title.isEmpty() ? unit.Caption : title);
    LayOutWithOkCancel(*this, {CreateForm()});
    findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->setEnabled(editable);
    // The box starts unchecked and signals only a change, so the fields must start disabled to be
    // right for a unit without a password. ShowUnit has to follow the connection, since ticking
    // the box there is what enables them.
    for (QLineEdit* field : {m_password, m_confirmation}) {
        field->setEnabled(false);
        connect(m_protected, &QCheckBox::toggled, field, &QWidget::setEnabled);
    }
    ShowUnit();
}

QFormLayout* CDlgProgProperty::CreateForm()
{
    m_name->setObjectName("name");
    m_author->setObjectName("author");
    m_description->setObjectName("description");
    m_protected->setObjectName("protected");
    m_name->setMinimumWidth(60 * fontMetrics().averageCharWidth());
    m_description->setTabChangesFocus(true);
    m_description->setFixedHeight(5 * fontMetrics().lineSpacing());

    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), m_name);
    form->addRow(tr("&Author:"), m_author);
    if (IsInterrupt())
        AddInterruptRow(*form);
    form->addRow(tr("&Description:"), m_description);
    form->addRow(QString(), m_protected);
    form->addRow(tr("&Password:"), m_password);
    form->addRow(tr("&Repeat password:"), m_confirmation);
    return form;
}

void CDlgProgProperty::AddInterruptRow(QFormLayout& form)
{
    m_interrupt = new QLineEdit;
    m_interrupt->setObjectName("interrupt");
    m_interrupt->setReadOnly(true);
    auto* choose = new QPushButton(tr("C&hoose..."));
    choose->setObjectName("chooseInterrupt");
    // Push buttons in a dialog are automatic defaults, so Enter could otherwise open the interrupt
    // list instead of pressing OK.
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &CDlgProgProperty::ChooseInterrupt);

    auto* row = new QHBoxLayout;
    row->addWidget(m_interrupt);
    row->addWidget(choose);
    form.addRow(tr("Interrupt:"), row);
    ShowInterrupt();
}

void CDlgProgProperty::ShowUnit()
{
    const QString password = m_unit.Data ? m_unit.Data->GetPassword() : QString();
    m_name->setText(NameOf(m_unit));
    m_author->setText(m_unit.Author);
    m_description->setPlainText(m_unit.FileDesc);
    m_password->setText(password);
    m_confirmation->setText(password);
    m_protected->setChecked(!password.isEmpty());
}

void CDlgProgProperty::ShowInterrupt()
{
    const QString source = CDlgIntrSel::Description(m_services.module.GetHDSetQueryer(), m_first);
    // The number goes in before the description, so that a percent sign followed by a digit in the
    // description is not taken for a place marker.
    m_interrupt->setText(m_first == CDlgIntrSel::NoInterrupt ? source : QString("%1: %2").arg(m_first).arg(source));
    m_interrupt->setCursorPosition(0);
}

void CDlgProgProperty::ChooseInterrupt()
{
    CDlgIntrSel dialog(m_services, windowTitle(), m_first, m_count, this);
    if (dialog.exec() != Accepted)
        return;
    m_first = dialog.GetFirst();
    m_count = dialog.GetCount();
    ShowInterrupt();
    // A name the user has typed is kept; only an empty one takes the source's description.
    if (m_name->text().isEmpty())
        m_name->setText(CDlgIntrSel::Description(m_services.module.GetHDSetQueryer(), m_first));
}

tagUnitProperties CDlgProgProperty::GetProperties() const
{
    // Unticking the protection drops the password, even though its text is still in the disabled
    // field. The name is trimmed here, and CheckName tests this same trimmed form.
    return {.name = m_name->text().trimmed(),
            .author = m_author->text(),
            .description = m_description->toPlainText(),
            .password = m_protected->isChecked() ? m_password->text() : QString(),
            .interruptNumber = m_first};
}

void CDlgProgProperty::accept()
{
    // The checks stop at the first fault, so the user sees one warning at a time.
    if (m_editable && CheckName() && CheckPassword())
        QDialog::accept();
}

bool CDlgProgProperty::CheckName()
{
    const QString name = GetProperties().name;
    if (name.isEmpty())
        return Refuse(*m_name, tr("Enter a name for the program."));
    if (const QString fault = UnitNameFault(name, m_unit.ProgType); !fault.isEmpty())
        return Refuse(*m_name, fault);

    // Each routine of the run gets a caption of its own, and all must be free: from 72 with a
    // count of 3, those for 72, 73 and 74 are compared. Other programs keep the count of 1, so the
    // loop runs once with the plain name.
    for (int source = m_first; source < m_first + m_count; ++source) {
        const QString caption = IsInterrupt() ? InterruptCaption(name, source) : name;
        const auto hasCaption = [&](const tagFileProp& other) {
            return other.ProgType != ProgType::None && other.id != m_unit.id &&
                   other.Caption.compare(caption, Qt::CaseInsensitive) == 0;
        };
        if (std::ranges::any_of(m_services.project.GetProjectFileList(), hasCaption))
            return Refuse(*m_name, tr("Another program is already named %1. Choose another name.").arg(caption));
    }
    return true;
}

bool CDlgProgProperty::CheckPassword()
{
    if (!m_protected->isChecked())
        return true;
    const QString password = m_password->text();
    if (password.isEmpty())
        return Refuse(*m_password, tr("Enter a password, or switch the protection off."));
    if (std::ranges::any_of(password, [](QChar character) { return character < u' ' || character > u'~'; }))
        return Refuse(*m_password, tr("A password can hold only English letters, digits, spaces and punctuation."));
    return m_confirmation->text() == password ||
           Refuse(*m_confirmation, tr("The two passwords differ. Enter the same one twice."));
}

// Returns false so that a check can warn and fail in one statement. The rejected text is selected,
// ready to be typed over.
bool CDlgProgProperty::Refuse(QLineEdit& field, const QString& message)
{
    CMessagePrompts(this).Warn(message);
    field.setFocus();
    field.selectAll();
    return false;
}
