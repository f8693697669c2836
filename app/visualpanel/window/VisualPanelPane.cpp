#include "app/visualpanel/window/VisualPanelPane.h"

#include "app/framework/elements/PLCDataTypeHelper.h"
#include "app/framework/elements/SoftAddrConversion.h"
#include "app/framework/pictures/ImageDecoder.h"
#include "app/services/Services.h"
#include "app/services/commands/CommandRouter.h"
#include "app/services/commands/PaneBar.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/window/DlgVisualPanelWriteElementValue.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/monitor/SoftAddrMap.h"
#include "datamodel/core/panel/VisualPanelData.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "platform/Program.h"

#include <QDir>
#include <QPointer>
#include <QVBoxLayout>

CVisualPanelPane::CVisualPanelPane(int fileId, const std::shared_ptr<CProFileData>& data, const tagServices& services)
    : CQLDockablePane(tr("Visual Panel")), m_services(services),
      m_data(std::dynamic_pointer_cast<CVisualPanelData>(data))
{
    setObjectName("visualPanelPane");
    SetFileID(fileId);
    SetTabbedDocumentAllowed(true);
    m_content = new QWidget;
    m_content->setObjectName("visualPanelContent");
    m_panel = new CVisualPanel(*this, g_fGetVisualPanelResourceManager(services.module.GetDataCenter()));
    AddToolCommands();
    AddLayoutCommands();
    AddNudgeCommands();
    AddViewCommands();
    AddEditCommands();
    AddClipboardCommands();
    CreateToolBar();
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_panel, 1);
    setWidget(m_content);
    // The panel raises its menu itself, at the release of the right button.
    m_panel->setContextMenuPolicy(Qt::PreventContextMenu);
    m_content->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_content, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { ShowPaneMenu(m_content->mapToGlobal(at)); });
    setFocusProxy(m_panel);

    connect(m_panel, &CVisualPanel::dataChanged, this, &CVisualPanelPane::OnDataChanged);
    connect(m_panel, &CVisualPanel::contextMenuWanted, this, &CVisualPanelPane::ShowContextMenu);
    connect(m_panel, &CVisualPanel::zoomStepWanted, this, &CVisualPanelPane::StepZoom);
    connect(m_panel, &CVisualPanel::stateChanged, this, &CVisualPanelPane::ShowState);
    connect(m_panel, &CVisualPanel::picturesBroken, this, &CVisualPanelPane::TellOfBrokenPictures);
    connect(this, &CQLDockablePane::showingChanged, this, &CVisualPanelPane::OnShowingChanged);
    m_eventSlot.Connect();
    LoadPanel();
    ShowState();
}

// The text is stored before the panel goes: a pane may close without the project's asking first.
CVisualPanelPane::~CVisualPanelPane()
{
    m_eventSlot.DisConnect();
    // Run mode ends while the pane can still carry what it sends, such as a held switch's OFF.
    if (!m_panel->IsEditMode())
        m_panel->SetEditMode(true);
    // A change whose notice has not arrived yet must still reach the project.
    if (m_panel->IsModifiedNoticePending())
        m_services.project.SetModifiedFlag(true);
    StoreXml();
    m_services.monitor.RemoveMonitorElements(this);
}

void CVisualPanelPane::LoadPanel()
{
    if (!m_data)
        return;
    QString error;
    if (!m_panel->LoadFromXml(m_data->GetXml(), &error)) {
        const QString message = CVisualPanelDocument::LoadFailedMessage(error);
        QPointer<CVisualPanelPane> pane(this);
        // After the pane is in place, so that the message is not shown over nothing.
        QMetaObject::invokeMethod(
            this,
            [pane, message] {
                if (pane)
                    pane->m_services.prompts.ShowError(message);
            },
            Qt::QueuedConnection);
    }
    SetMonitorMode(m_services.state.IsMonitoring());
}

void CVisualPanelPane::StoreXml()
{
    if (!m_data)
        return;
    QString error;
    const std::optional<QString> text = m_panel->Document().TextToStore(&error);
    if (text)
        m_data->SetXml(*text);
    else if (!error.isEmpty())
        m_services.prompts.ShowError(CVisualPanelDocument::SaveFailedMessage(error));
}

void CVisualPanelPane::SetMonitorMode(bool monitoring)
{
    if (std::exchange(m_monitoring, monitoring) == monitoring)
        return;
    m_panel->SetEditMode(!monitoring);
    RequestWatchListRebuild();
    ShowState();
}

// Moving between dock, window and tab hides and shows the dock: only a pane that is closed stops running.
void CVisualPanelPane::OnShowingChanged(bool showing)
{
    if (showing)
        SetMonitorMode(m_data && m_services.state.IsMonitoring());
    else if (isHidden() && !IsTabbedDocument() && !IsAutoHidden())
        SetMonitorMode(false);
    RequestWatchListRebuild();
}

void CVisualPanelPane::TellOfBrokenPictures(const QStringList& fullNames)
{
    if (g_fIsPictureMakerMissing()) {
        m_services.prompts.ShowError(tr("The panel cannot draw its pictures: the program PictureMaker is missing from "
                                        "%1 or cannot be run. Install the program again.")
                                         .arg(QDir::toNativeSeparators(ProgramFolder())));
        return;
    }
    QStringList lines;
    for (const QString& fullName : fullNames) {
        const CVisualPanelImageInfo* image = m_panel->GetImage(fullName);
        lines << (image && !image->Name.isEmpty() ? tr("%1 (%2)").arg(fullName, image->Name) : fullName);
    }
    m_services.prompts.ShowError(
        tr("The panel shows a broken-picture mark where it cannot draw the pictures of these images:\n%1\n\n"
           "A picture may be damaged, or too large or too complex to draw in time. Load another picture into the "
           "image under Image Libraries.")
            .arg(lines.join('\n')));
}

void CVisualPanelPane::OnDataChanged(bool modified)
{
    if (modified)
        m_services.project.SetModifiedFlag(true);
    RequestWatchListRebuild();
    ShowState();
}

bool CVisualPanelPane::OnRHVEvent(const CRHVEvent& event)
{
    if (const auto* update = event.As<CRHVEventUpdateMonitBuffer>()) {
        if (!update->HasNewValues())
            RequestWatchListRebuild();
        else if (m_services.windows.IsPaneShowing(*this))
            m_panel->RefreshObjects();
    } else if (event.Is<CRHVEventFloatPaneSaveData>()) {
        StoreXml();
    }
    return true;
}

void CVisualPanelPane::RebuildWatchList()
{
    CSoftAddrMap watched;
    if (m_services.windows.IsPaneShowing(*this))
        m_panel->CollectWatchSet(watched);
    watched.OctToDec();
    std::vector<_PLCElementTag> elements;
    for (const auto& [key, element] : watched)
        elements.push_back({element.Name, element.Type});
    m_services.monitor.SetMonitorElements(this, elements);
}

std::optional<QString> CVisualPanelPane::GetValue(const _PLCElementTag& element) const
{
    return m_services.monitor.GetMonitorValue(element);
}

bool CVisualPanelPane::HasValue(const _PLCElementTag& element) const
{
    return m_services.monitor.HasMonitorValue(element);
}

bool CVisualPanelPane::IsMonitoring() const
{
    return m_services.state.IsMonitoring();
}

void CVisualPanelPane::Write(const _PLCElementTag& element, const QString& value)
{
    CSoftAddrMap elements;
    elements.Add({.Name = element.name, .Value = value, .Type = element.type});
    __PLC_WriteElements_In_struct request;
    g_fSoftAddrMapToWriteVectors(elements, request.elements, request.values);
    m_services.monitor.WriteElements(request);
}

QString CVisualPanelPane::AddressOf(const QString& name) const
{
    QString address;
    const CGVTFileData* globals = m_services.module.GetDataCenter().GetGVTData();
    return globals && globals->FindAddressByName(name, address) && !address.isEmpty() ? address : name;
}

DataTypes CVisualPanelPane::GetAllowedTypes(const QString& element) const
{
    return CPLCDataTypeHelper(m_services.module.GetDataCenter()).GetAllowedTypes(element);
}

// Monitoring may stop while the dialog is open; what it sends then goes nowhere, and the panel is designed again.
void CVisualPanelPane::OpenWriteDialog(CNumeric& numeric, const _PLCElementTag& element, QWidget* parent)
{
    if (!m_services.state.IsMonitoring())
        return;
    CDlgVisualPanelWriteElementValue dialog(numeric, element, m_services.monitor, m_services.state, parent);
    dialog.exec();
    if (!m_services.state.IsMonitoring())
        SetMonitorMode(false);
}
