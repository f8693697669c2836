#include "app/shell/options/ConfigAutoSaveIntervalDlg.h"

#include "app/shell/options/AutoSaveFields.h"

#include <QDialogButtonBox>

CConfigAutoSaveIntervalDlg::CConfigAutoSaveIntervalDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Auto-Save"));
    auto* fields = new CAutoSaveFields;
    auto* note = new QLabel(tr("The copy lies beside the project file and is offered after a crash."));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, fields, &CAutoSaveFields::Store);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(fields);
    column->addWidget(note);
    column->addWidget(buttons);
}
