/*
 * Puts the auto-save fields into a small dialog of their own; they are stored only when it is
 * accepted, so Cancel leaves the settings alone.
 */
#include "app/shell/options/ConfigAutoSaveIntervalDlg.h"

#include "app/framework/dialogs/OkCancel.h"
#include "app/shell/options/AutoSaveFields.h"

CConfigAutoSaveIntervalDlg::CConfigAutoSaveIntervalDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Auto-Save"));
    auto* fields = new CAutoSaveFields;
    auto* note = new QLabel(tr("The copy lies beside the project file and is offered after a crash."));
    connect(this, &QDialog::accepted, fields, &CAutoSaveFields::Store);
    LayOutWithOkCancel(*this, {fields, note});
}
