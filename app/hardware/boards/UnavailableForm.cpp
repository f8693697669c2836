/*
 * Shows one wrapped note and binds no control to the module's record.
 */
#include "app/hardware/boards/UnavailableForm.h"

#include <QLabel>

void CUnavailableModuleForm::Build()
{
    AddLabel(Body(), "notAvailable",
             tr("The settings of this module cannot be edited here yet. The module keeps the settings that it has."))
        .setWordWrap(true);
}
