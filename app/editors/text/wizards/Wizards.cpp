#include "app/editors/text/wizards/Wizards.h"

#include "app/editors/text/wizards/PIDGuide.h"
#include "app/editors/text/wizards/PTOGuide.h"
#include "app/editors/text/wizards/TPIDGuide.h"
#include "app/framework/documents/EditorRegistry.h"

namespace {

template <typename Wizard>
std::function<void(QWidget*)> Runner(const tagServices& services)
{
    return [&services](QWidget* parent) {
        Wizard wizard(services, parent);
        wizard.exec();
    };
}

} // namespace

void RegisterWizards(CEditorRegistry& registry, const tagServices& services)
{
    registry.wizards[Command::PidWizard] = Runner<CDlgPIDGuide>(services);
    registry.wizards[Command::PulseWizard] = Runner<CDlgPTOGuide>(services);
    registry.wizards[Command::TemperaturePidWizard] = Runner<CDlgTPIDGuide>(services);
}
