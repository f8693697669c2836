#include "app/visualpanel/sheets/DlgObjectStyleBar.h"

CDlgObjectStyleBar::CDlgObjectStyleBar(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName("objectStyleBar");
    setWindowTitle(tr("Object Style"));
    setModal(false);
    // A bar's room for the styles of one object.
    resize(240, 64);
}
