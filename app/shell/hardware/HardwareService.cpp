/*
 * Carries changed project properties into the hardware data, the module description and the
 * workspace. OnProjectProperties asks the user and hands the answer to ApplyProjectSettings, which
 * treats a new series separately: documents are saved and windows closed before the new module is
 * entered. A false result means that the user declined, no project is open or the series could not
 * be changed.
 */
#include "app/shell/hardware/HardwareService.h"

#include "app/framework/documents/MDIDocument.h"
#include "app/shell/hardware/RetentiveRanges.h"
#include "app/shell/project/ModuleContext.h"
#include "app/shell/project/ProjectHost.h"
#include "app/shell/project/ProjectSession.h"
#include "datamodel/core/Events.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/hardware/HDSetData.h"

CHardwareService::CHardwareService(const tagServices& services, CProjectSession& session, CModuleContext& module,
                                   IProjectHost& host, IProjectQuestions& questions)
    : CModuleEditor(services), m_services(services), m_session(session), m_module(module), m_host(host),
      m_questions(questions)
{}

bool CHardwareService::OnProjectProperties()
{
    if (!m_session.HasOpenProject())
        return false;
    const std::optional<tagProjectProperties> properties =
        m_questions.AskProperties(ProjectMode::Existing, m_session.GetProperties());
    if (!properties)
        return false;
    // A copy, because a change of series renews the system block before the settings are written
    // back.
    const tagProjectSet settings = *m_module.GetDataCenter().GetHDSetDataPtr()->GetProjectSet();
    return ApplyProjectSettings(*properties, settings);
}

bool CHardwareService::ApplyProjectSettings(const tagProjectProperties& properties, const tagProjectSet& settings)
{
    // The series is compared without regard to case, so a different spelling alone does not close
    // the windows.
    const bool isNewSeries = properties.library.Name.compare(m_session.GetMainModuleName(), Qt::CaseInsensitive) != 0;
    if (isNewSeries && !ChangeSeries(properties))
        return false;
    m_session.GetProjectCenter()->SetModule(properties.library.Name, properties.description, properties.library.Path,
                                            properties.defaultEditor);

    // Fetched only after ChangeSeries has renewed the system block. The settings go in next, since
    // the retentive check may then correct them in place.
    CHDSetData& hardware = *m_module.GetDataCenter().GetHDSetDataPtr();
    *hardware.GetProjectSet() = settings;
    if (isNewSeries)
        ResetRetentiveRangesIfUnfit(properties, *hardware.GetProjectSet());

    // A module of the same type is kept as it is; just a missing or different one is replaced.
    if (!hardware.GetMainModule() || hardware.GetMainModule()->TypeNo != properties.mainModule.TypeNo) {
        ReplaceMainModule(properties.mainModule);
        ShowModule(0);
    }
    RenewSystemVariables();
    if (isNewSeries)
        m_session.SaveProjectFile();
    m_host.RefreshWorkspace();
    m_services.workspace.UpdateWorkspaceTab(true);
    return true;
}

// The steps that can fail come first: if saving or reading the description fails, the windows are
// still open and the system block is not renewed.
bool CHardwareService::ChangeSeries(const tagProjectProperties& properties)
{
    m_host.CommitGridEdit();
    if (!m_session.SaveAllDocuments())
        return false;
    if (!m_module.CreateQueryers(properties.library.Path)) {
        m_services.prompts.ShowError(
            tr("The description of the series %1 cannot be read. The project keeps the series %2.")
                .arg(properties.library.Name, m_session.GetMainModuleName()));
        return false;
    }
    m_host.CloseAllWindows();
    m_host.ClearWorkspace();
    m_module.GetDataCenter().RenewSysBlock(properties.mainModule);
    return true;
}

void CHardwareService::ResetRetentiveRangesIfUnfit(const tagProjectProperties& properties,
                                                   tagProjectSet& settings) const
{
    const CXMLHDSetQueryer& series = *m_module.GetHDSetQueryer();
    // Both tests must pass: the ranges against the series, and their total size against the limit
    // of this module. A total equal to the limit still fits.
    const bool fit =
        RetentiveRangesFit(settings, series) &&
        RetentiveBytes(settings) <= RetentiveByteLimit(properties.library.Name, properties.mainModule.TypeNo);
    tagProjectSet defaults;
    // If the series offers no defaults, the ranges stay unchanged and no warning appears.
    if (fit || !series.GetSystemProperties(defaults))
        return;
    // Takes over the ranges alone, so the user's other settings survive.
    CopyRetentiveRanges(defaults, settings);
    m_services.prompts.Warn(
        tr("%1 cannot keep the project's retentive ranges, so they are now its defaults. Check them "
           "in the PLC settings.")
            .arg(properties.mainModule.TypeName));
}

void CHardwareService::RenewSystemVariables()
{
    CGVTFileData& globals = *m_module.GetDataCenter().GetGVTData();
    globals.InitializeSDElem();
    globals.InitializeSMElem();
    globals.InitializeUElem();
    // Raised after all three groups are initialized, so that listeners do not read a half-renewed
    // table.
    CRHVEventManager::Instance().RaiseEvent(nullptr, CRHVEventGVTChanged());
}

void CHardwareService::ShowModule(int slot) const
{
    // Goes through the open documents and skips all but the hardware ones; with none open, nothing
    // happens. Slot 0 is row 1 of the list. The views are updated before the cursor moves, so that
    // it lands in the new contents.
    for (CMDIDocument* document : m_host.GetOpenDocuments()) {
        if (document->GetPOUID() != UnitId::Hardware)
            continue;
        document->UpdateAllViews();
        // Row 0 of the list is its header.
        if (CEditorView* list = document->GetMainView())
            list->GotoPosition({.cell = {slot + 1, 0}});
    }
}
