#include "app/visualpanel/sheets/LabelPage.h"

#include "app/visualpanel/model/parts/ControlLabel.h"

CDlgControlLabel::CDlgControlLabel(CDlgTabSheet& sheet, CControlLabel& labels, int stateCount)
    : CDlgTabPage(sheet, tr("Labels")), m_labels(labels), m_stateCount(stateCount)
{}

bool CDlgControlLabel::Validate(bool /*checkOnly*/)
{
    return true;
}

void CDlgControlLabel::OnSiblingChanged(int /*code*/, int /*value*/) {}

void CDlgControlLabel::UpdateControls() {}
