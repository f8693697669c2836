#include "app/visualpanel/sheets/OutlinePage.h"

#include "app/visualpanel/model/parts/ControlBrush.h"

CDlgControlPenNT::CDlgControlPenNT(CDlgTabSheet& sheet, CControlBrush& brush, ObjectType objectType)
    : CDlgTabPage(sheet, tr("Outline")), m_brush(brush), m_objectType(objectType)
{}

bool CDlgControlPenNT::Validate(bool /*checkOnly*/)
{
    return true;
}
