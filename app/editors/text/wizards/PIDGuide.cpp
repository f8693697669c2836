#include "app/editors/text/wizards/PIDGuide.h"

CDlgPIDGuide::CDlgPIDGuide(const tagServices& services, QWidget* parent)
    : CLoopGuide(services, HelpContext::PIDWizard, parent)
{
    setObjectName("pidWizard");
    setWindowTitle(tr("PID Wizard"));
    AddLoopPage(new CDlgPIDPage1, tr("Operands"));
    AddLoopPage(new CDlgPIDPage2, tr("Action, gains and times"));
    AddLoopPage(new CDlgPIDPage3, tr("Dead band and outputs"));
    AddLoopPage(new CDlgPIDPage4, tr("Alarms and limits"));
    Start();
}

QString CDlgPIDGuide::CancelQuestion() const
{
    return tr("Leave the PID wizard? No subroutine will be written.");
}
