#include "app/Features.h"

#include "app/chart/MonitChartPane.h"
#include "app/chart/Oscilloscope.h"
#include "app/editors/ladder/LadderEditor.h"
#include "app/editors/text/source/SourceEditors.h"
#include "app/editors/text/tables/TableEditors.h"
#include "app/editors/text/wizards/Wizards.h"
#include "app/framework/render/opengl/CairoOGL.h"
#include "app/hardware/HardwareEditor.h"
#include "app/online/monitor/MonitorTools.h"
#include "app/online/transfer/RegisterOnlineDialogs.h"
#include "app/visualpanel/window/VisualPanelFeature.h"

// One line for each feature; its library goes into CMakeLists.txt. Entries that features put at one place of a menu,
// and their tool bars, stand in this order.
void RegisterFeatures(CEditorRegistry& registry, const tagServices& services)
{
    g_fRegisterAcceleratedCairo(&CarioOGLLib::CCairoOGL::Create);
    RegisterHardwareEditor(registry, services);
    RegisterLadderEditor(registry, services);
    RegisterMonitorChart(registry, services);
    RegisterMonitorTools(registry, services);
    RegisterOnlineDialogs(registry, services);
    RegisterOscilloscope(registry, services);
    RegisterSourceEditors(registry, services);
    RegisterTableEditors(registry, services);
    RegisterVisualPanels(registry, services);
    RegisterWizards(registry, services);
}
