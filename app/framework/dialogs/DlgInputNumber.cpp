#include "app/framework/dialogs/DlgInputNumber.h"

#include "platform/Numbers.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>

CDlgInputNumber::CDlgInputNumber(QWidget* parent) : QDialog(parent), m_edit(new QLineEdit), m_prompt(new QLabel)
{
    constexpr int FieldWidth = 260;
    m_edit->setObjectName("number");
    m_edit->setMinimumWidth(FieldWidth);
    m_prompt->setObjectName("prompt");
    m_prompt->setBuddy(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(m_prompt);
    column->addWidget(m_edit);
    column->addWidget(buttons);
    SetValue(0);
}

void CDlgInputNumber::SetTexts(const QString& caption, const QString& prompt)
{
    setWindowTitle(caption);
    m_prompt->setText(prompt);
}

void CDlgInputNumber::SetValue(int value)
{
    m_value = value;
    m_edit->setText(QString::number(value));
    m_edit->selectAll();
}

void CDlgInputNumber::accept()
{
    m_value = LeadingInt(m_edit->text().trimmed());
    QDialog::accept();
}
