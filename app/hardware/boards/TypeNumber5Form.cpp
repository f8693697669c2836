/*
 * Shows a single wrapped note and binds no record, so there is nothing here to fill or store.
 */
#include "app/hardware/boards/TypeNumber5Form.h"

#include <QLabel>

void CQLHDSetViewGM::Build()
{
    QLabel& note = AddLabel(Body(), "noSettings",
                            tr("This module has no settings of its own. The program reaches it through its U words, "
                               "which the list above shows."));
    note.setWordWrap(true);
}
