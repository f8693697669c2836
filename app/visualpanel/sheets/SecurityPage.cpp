#include "app/visualpanel/sheets/SecurityPage.h"

#include "app/visualpanel/model/Control.h"

CDlgControlSecurity::CDlgControlSecurity(CDlgTabSheet& sheet, CControl& object)
    : CDlgTabPage(sheet, tr("Operation")), m_object(object)
{}

bool CDlgControlSecurity::Validate(bool /*checkOnly*/)
{
    return true;
}
