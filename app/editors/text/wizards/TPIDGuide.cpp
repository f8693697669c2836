#include "app/editors/text/wizards/TPIDGuide.h"

#include "app/editors/text/wizards/TPIDPages.h"

CDlgTPIDGuide::CDlgTPIDGuide(const tagServices& services, QWidget* parent)
    : CLoopGuide(services, HelpContext::TemperaturePIDWizard, parent)
{
    setObjectName("tpidWizard");
    setWindowTitle(tr("Temperature PID Wizard"));
    AddLoopPage(new CDlgTPIDPage1, tr("Operands"));
    AddLoopPage(new CDlgTPIDPage2, tr("Action and tuning"));
    AddLoopPage(new CDlgTPIDPage3, tr("Dead band, offset and heater output"));
    AddLoopPage(new CDlgTPIDPage4, tr("Limits"));
    Start();
}

QString CDlgTPIDGuide::CancelQuestion() const
{
    return tr("Leave the temperature PID wizard? No subroutine will be written.");
}
