/*
 * Only titles the window; the comment editing comes from CSFCElementDialog.
 */
#include "app/editors/ladder/sfc/DlgSFCTrans.h"

CDlgSFCTrans::CDlgSFCTrans(const QString& comment, QWidget* parent) : CSFCElementDialog(comment, true, parent)
{
    setWindowTitle(tr("Transition Properties"));
}
