#include "app/visualpanel/sheets/ImagePage.h"

#include "app/visualpanel/model/parts/ControlShape.h"

CDlgControlShape::CDlgControlShape(CDlgTabSheet& sheet, CControlShape& shape, CControl& object, int stateCount)
    : CDlgTabPage(sheet, tr("Image")), m_shape(shape), m_object(object), m_stateCount(stateCount)
{}

bool CDlgControlShape::Validate(bool /*checkOnly*/)
{
    return true;
}

void CDlgControlShape::OnSiblingChanged(int /*code*/, int /*value*/) {}
