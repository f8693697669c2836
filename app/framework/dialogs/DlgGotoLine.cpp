#include "app/framework/dialogs/DlgGotoLine.h"

#include "app/services/Prompts.h"

#include <QLineEdit>

CDlgGotoLine::CDlgGotoLine(QWidget* parent) : CDlgInputNumber(parent)
{
    SetTexts(tr("Go to Line"), tr("&Line number:"));
    m_edit->clear();
}

void CDlgGotoLine::accept()
{
    if (m_edit->text().trimmed().isEmpty())
        CMessagePrompts(this).Warn(tr("empty"));
    else
        CDlgInputNumber::accept();
}
