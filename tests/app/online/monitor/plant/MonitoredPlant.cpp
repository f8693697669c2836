/*
 * Starts the whole program for tests and points its link at a simulated PLC. With a ladder given,
 * it also makes a project in a temporary folder, opens it and fills the main program. The open
 * functions then hand out references to windows that the program itself owns.
 */
#include "tests/app/online/monitor/plant/MonitoredPlant.h"

#include "app/Features.h"
#include "app/shell/frame/SplashWnd.h"
#include "app/shell/project/ProjectLoader.h"
#include "tests/support/ladder/LadderPicture.h"

#include <stdexcept>

namespace {

bool CreateProject(const QString& path)
{
    // A library or main module that cannot be found makes value() throw, so that case does not
    // come back as false.
    const tagProjectProperties properties{
        .library = g_FindModuleLib("RI2D").value(),
        .mainModule = g_CreateModuleQueryer("RI2D").Hardware->GetMainModuleProByNO(0x8C44).value(),
        .path = path};
    CModuleContext module;
    CProjectDialogs questions;
    CMessagePrompts prompts;
    return static_cast<bool>(CProjectLoader(module, questions, prompts).Create(properties, true));
}

} // namespace

CMonitoredPlant::CMonitoredPlant()
{
    RegisterFeatures(app.Registry(), app.Services());
    app.InitInstance();
    CSplashWnd::HideSplash();
    app.Services().link.SetCommConfig(UdpConfigFor(plc));
}

// The other constructor has finished by the time this body runs, so the destructor still runs when
// the body throws.
CMonitoredPlant::CMonitoredPlant(const QStringList& ladder) : CMonitoredPlant()
{
    const QString path = folder.filePath("Plant.qlpj");
    if (!CreateProject(path) || !app.Session().OpenProject(path))
        throw std::runtime_error("No project");

    // The main program is opened and closed again, so that its data is filled while no window
    // shows it. The window opened at the end then starts from the new ladder.
    app.Services().windows.CloseWindow(OpenLadder());
    FillLadder(dynamic_cast<CLDFileData&>(*app.Session().GetFileProp(UnitId::FirstMainProgram)->Data), ladder);
    app.Session().SetModifiedFlag(true);
    OpenLadder();
}

CMDIDocument& CMonitoredPlant::OpenLadder()
{
    return *app.Services().windows.OpenFileById(UnitId::FirstMainProgram);
}

CMonitTablePane& CMonitoredPlant::OpenTable()
{
    // Takes the first element table in the list. The result is used without a check, so a project
    // that has such a table must be open.
    const int id =
        std::ranges::find(app.Session().GetProjectFileList(), FileType::ElementMonitor, &tagFileProp::FileType)->id;
    app.Services().windows.OpenFileById(id);
    return dynamic_cast<CMonitTablePane&>(*app.Windows().Panes().FindPaneItem(id));
}
