#include "app/framework/dialogs/DlgInputNumber.h"

#include "app/framework/dialogs/OkCancel.h"
#include "platform/Numbers.h"

#include <QLabel>
#include <QLineEdit>

CDlgInputNumber::CDlgInputNumber(QWidget* parent) : QDialog(parent), m_edit(new QLineEdit), m_prompt(new QLabel)
{
    constexpr int FieldWidth = 260;
    m_edit->setObjectName("number");
    m_edit->setMinimumWidth(FieldWidth);
    m_prompt->setObjectName("prompt");
    m_prompt->setBuddy(m_edit);
    LayOutWithOkCancel(*this, {m_prompt, m_edit});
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
