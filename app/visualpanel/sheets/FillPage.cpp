#include "app/visualpanel/sheets/FillPage.h"

#include "app/visualpanel/model/parts/ControlBrush.h"

CDlgControlBrushNT::CDlgControlBrushNT(CDlgTabSheet& sheet, CControlBrush& brush, ObjectType objectType)
    : CDlgTabPage(sheet, tr("Fill")), m_brush(brush), m_objectType(objectType)
{}

bool CDlgControlBrushNT::Validate(bool /*checkOnly*/)
{
    return true;
}

bool CDlgControlBrushNT::eventFilter(QObject* watched, QEvent* event)
{
    return CDlgTabPage::eventFilter(watched, event);
}
