#include "app/visualpanel/sheets/ProfilePage.h"

#include "app/visualpanel/model/Control.h"

CDlgControlProfile::CDlgControlProfile(CDlgTabSheet& sheet, CControl& object)
    : CDlgTabPage(sheet, tr("Position")), m_object(object)
{}

bool CDlgControlProfile::Validate(bool /*checkOnly*/)
{
    return true;
}
