/*
 * Creates the state selector without a parent, leaving its placing to the derived page, and passes
 * announced state counts on to it.
 */
#include "app/visualpanel/sheets/StatePage.h"

#include "app/visualpanel/sheets/StateSelector.h"

CDlgStatePage::CDlgStatePage(CDlgTabSheet& sheet, const QString& caption)
    : CDlgTabPage(sheet, caption), m_states(new CStateSelector)
{}

void CDlgStatePage::OnSiblingChanged(int code, int value)
{
    if (code == PageNotification::StateCountChanged)
        m_states->SetStateCount(value);
}
