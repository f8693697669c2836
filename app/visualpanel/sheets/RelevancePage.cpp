#include "app/visualpanel/sheets/RelevancePage.h"

#include "app/visualpanel/model/Control.h"

CDlgControlRelevance::CDlgControlRelevance(CDlgTabSheet& sheet, CControl& object)
    : CDlgTabPage(sheet, tr("Relations")), m_object(object)
{}

bool CDlgControlRelevance::Validate(bool /*checkOnly*/)
{
    return true;
}

void CDlgControlRelevance::paintEvent(QPaintEvent* /*event*/) {}

void CDlgControlRelevance::resizeEvent(QResizeEvent* /*event*/) {}
