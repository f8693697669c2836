/*
 * Fills the shared drawing resources and lends them to the ladder and SFC element classes; the
 * destructor takes the pointers back before the resources themselves are destroyed.
 */
#include "app/shell/frame/EditorEnvironment.h"

#include "datamodel/program/DrawingResources.h"
#include "datamodel/program/ladder/LDElement.h"
#include "datamodel/program/sfc/SFCElementBase.h"

CEditorEnvironment::CEditorEnvironment()
{
    LoadDrawingResources();
    CLDElement::SetGDIItems(&m_items);
    CSFCElementBase::SetGDIItems(&m_items);
}

CEditorEnvironment::~CEditorEnvironment()
{
    CLDElement::SetGDIItems(nullptr);
    CSFCElementBase::SetGDIItems(nullptr);
}

void CEditorEnvironment::LoadDrawingResources()
{
    ::LoadDrawingResources(m_items);
}
