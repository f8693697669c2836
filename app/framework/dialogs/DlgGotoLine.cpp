#include "app/framework/dialogs/DlgGotoLine.h"

#include <QLineEdit>
#include <QMessageBox>

CDlgGotoLine::CDlgGotoLine(QWidget* parent) : CDlgInputNumber(parent)
{
    SetTexts(tr("Go to Line"), tr("&Line number:"));
    m_edit->clear();
}

void CDlgGotoLine::accept()
{
    if (m_edit->text().trimmed().isEmpty())
        QMessageBox::warning(this, windowTitle(), tr("empty"));
    else
        CDlgInputNumber::accept();
}
