/*
 * Gives the monitor chart pane its commands: titles and icons, the conditions that enable them,
 * and the actions behind them. The actions find their curve through Selected and SelectedCurve,
 * which use the card list's index as an index into the curves of m_data, so both must stay in
 * step. Property dialogs and imports work on separate objects that reach the chart on acceptance.
 * Dialogs and PLC calls can let the pane close, so a QPointer is asked before the pane is used
 * again. Lookups of an element's rules take AddressOf, while requests to the PLC take
 * PlcAddressOf.
 */
#include "app/chart/MonitChartCommands.h"

#include "app/chart/DlgMonitChartAxisPropertiesX.h"
#include "app/chart/DlgMonitChartAxisPropertiesY.h"
#include "app/chart/DlgMonitChartExchange.h"
#include "app/chart/DlgMonitChartTimeDescription.h"
#include "app/chart/DlgMonitChartWriteElementValue.h"
#include "app/chart/DlgOscDataImportFromPLC.h"
#include "app/chart/MonitChartControlBarX.h"
#include "app/chart/MonitChartPane.h"
#include "app/chart/OscilloChart.h"
#include "app/framework/controls/WaitCursor.h"
#include "app/framework/documents/EditorRegistry.h"
#include "app/framework/elements/ForceWriteChecker.h"
#include "app/framework/elements/SoftAddrConversion.h"
#include "app/services/Services.h"
#include "app/services/commands/CommandRouter.h"
#include "app/services/commands/PaneBar.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/chart/MonitChartFile.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/variables/GVTFileData.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

using namespace ChartPaneCommand;
using enum tagCommandInfo::Trait;

// The texts are only marked for translation here. Checkable belongs to the two commands that are
// registered with a function for their checked state, FollowNow and Pause.
constexpr tagCommandInfo Rows[] = {
    {ClearSamples, QT_TRANSLATE_NOOP("Command", "C&lear Samples"), "edit-clear"},
    {DeleteCurve, QT_TRANSLATE_NOOP("Command", "&Delete Curve"), "list-remove"},
    {EditCurve, QT_TRANSLATE_NOOP("Command", "Curve &Properties..."), "document-properties"},
    {TimeAxis, QT_TRANSLATE_NOOP("Command", "&Time Axis..."), "chronometer"},
    {ResetStatistics, QT_TRANSLATE_NOOP("Command", "&Reset Statistics"), "view-refresh"},
    {FollowNow, QT_TRANSLATE_NOOP("Command", "&Follow Now"), "go-last", "", Checkable},
    {Pause, QT_TRANSLATE_NOOP("Command", "&Pause"), "media-playback-pause", "", Checkable},
    {SaveChart, QT_TRANSLATE_NOOP("Command", "&Export Chart..."), "document-export"},
    {OpenChart, QT_TRANSLATE_NOOP("Command", "&Import Chart..."), "document-open"},
    {MoveCurveDown, QT_TRANSLATE_NOOP("Command", "Move Curve Do&wn"), "go-down"},
    {MoveCurveUp, QT_TRANSLATE_NOOP("Command", "Move Curve &Up"), "go-up"},
    {AddCurve, QT_TRANSLATE_NOOP("Command", "&Add Curve..."), "list-add"},
    {AddTraceCurve, QT_TRANSLATE_NOOP("Command", "Add Curve from PLC T&race..."), "document-import"},
    {WriteElement, QT_TRANSLATE_NOOP("Command", "&Write Value..."), "document-edit"},
};

// The palette of new curves, as 0x00BBGGRR.
constexpr quint32 Palette[] = {0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF80, 0x80FF00, 0x3278FF, 0xDC8C28, 0x4ED7FF};

// Marked here and translated where ImportChart calls tr, so the context must stay the pane's class
// name.
constexpr const char* ChartFilter = QT_TRANSLATE_NOOP("CMonitChartPane", "Monitor Chart (*.qmc)");

/// Runs a modal dialog that the pane made for itself. Should the pane close meanwhile, the dialog goes with it: the
/// caller must then ask whether the pane is still there.
int RunDialog(QDialog* dialog)
{
    // Becomes null when the pane, as parent, has already destroyed the dialog. The delete below
    // then does nothing instead of freeing it twice.
    const QPointer<QDialog> open(dialog);
    const int result = dialog->exec();
    delete open.data();
    return result;
}

} // namespace

void AddMonitorChartCommands(CFeatureCommands& commands)
{
    commands.AddCommands(Rows);
}

void AddMonitorChartHelpPages(CFeatureHelp& help)
{
    help.AddPages({{HelpContext::MonitorChart, "monitor-chart.md"}});
    help.AddViewPage(ViewKind::MonitorChart, HelpContext::MonitorChart);
    help.AddPageOfDialogs<CDlgMonitChartAxisPropertiesX, CDlgMonitChartAxisPropertiesY, CDlgMonitChartExport,
                          CDlgMonitChartImport, CDlgMonitChartTimeDescription, CDlgMonitChartWriteElementValue,
                          CDlgOscDataImportFromPLC>("chart-dialogs.md");
}

// Hooks the chart into the application: commands, help pages and a factory that makes a pane from
// a file's properties. The factory keeps a reference to the services, so they must outlive the
// registry's use of it.
void RegisterMonitorChart(CEditorRegistry& registry, const tagServices& services)
{
    AddMonitorChartCommands(registry.commands);
    AddMonitorChartHelpPages(registry.help);
    registry.panes[FileType::MonitorChart] = [&services](const tagFileProp& item) {
        return std::make_unique<CMonitChartPane>(item.id, item.Data, services);
    };
}

void CMonitChartPane::AddPaneCommands()
{
    namespace Cmd = ChartPaneCommand;
    AddCommand(Command::ContextHelp, [this] { m_services.help.WinHelp(HelpContext::MonitorChart); });
    AddCurveCommands();
    AddSamplingCommands();
    AddFileCommands();
    AddWriteCommands();
    m_toolBar->AddButtons(
        {Cmd::AddCurve,      Cmd::AddTraceCurve,     Cmd::EditCurve,     Cmd::TimeAxis,     Cmd::DeleteCurve,
         Cmd::MoveCurveUp,   Cmd::MoveCurveDown,     Command::Separator, Cmd::Pause,        Cmd::FollowNow,
         Cmd::ClearSamples,  Cmd::ResetStatistics,   Command::Separator, Cmd::WriteElement, Command::Force,
         Command::FreeForce, Command::FreeAllForces, Command::Separator, Cmd::SaveChart,    Cmd::OpenChart});
}

// Registers each command with its action and the condition that enables it. The conditions read
// the pane's state when they are asked, so they need no update when the selection or the data
// changes.
void CMonitChartPane::AddCurveCommands()
{
    namespace Cmd = ChartPaneCommand;
    const auto has = [this] { return HasChart(); };
    const auto selected = [this] { return SelectedCurve() != nullptr; };
    const auto room = [this] { return m_data && m_data->GetCurves().size() < CMonitChartData::MaxCurves; };
    AddCommand(
        Cmd::EditCurve, [this] { EditCurve(); }, selected);
    AddCommand(
        Cmd::DeleteCurve, [this] { DeleteCurve(); }, selected);
    AddCommand(
        Cmd::AddCurve, [this] { AddCurve(false); }, room);
    // The condition copies `room`, a local of this method, because it is asked long after the
    // method has returned.
    AddCommand(
        Cmd::AddTraceCurve, [this] { AddCurve(true); }, [=, this] { return room() && IsOffline(); });
    AddCommand(
        Cmd::TimeAxis, [this] { EditTimeAxis(); }, has);
    // The last curve cannot go down: with three curves and index 2 chosen, 3 < 3 fails. Testing
    // SelectedCurve first makes sure that m_data is there.
    AddCommand(
        Cmd::MoveCurveDown, [this] { MoveCurve(1); },
        [this] { return SelectedCurve() && Selected() + 1 < int(m_data->GetCurves().size()); });
    AddCommand(
        Cmd::MoveCurveUp, [this] { MoveCurve(-1); }, [this] { return SelectedCurve() && Selected() > 0; });
}

void CMonitChartPane::AddSamplingCommands()
{
    namespace Cmd = ChartPaneCommand;
    const auto has = [this] { return HasChart(); };
    const auto any = [this] { return m_data && !m_data->GetCurves().empty(); };
    AddCommand(
        Cmd::ClearSamples, [this] { ClearSamples(); }, any);
    AddCommand(
        Cmd::ResetStatistics,
        [this] {
            for (const auto& curve : m_data->GetCurves())
                curve->ClearStatisticValue();
            Refresh(true, true);
        },
        any);
    // The last function reports the checked state. The action flips the flag and lets
    // UpdateFollowing apply it; Pause works the same way.
    AddCommand(
        Cmd::FollowNow,
        [this] {
            m_followNow = !m_followNow;
            UpdateFollowing();
        },
        has, [this] { return m_followNow; });
    AddCommand(
        Cmd::Pause,
        [this] {
            m_paused = !m_paused;
            UpdateFollowing();
        },
        has, [this] { return m_paused; });
    AddCommand(
        Command::ToggleBookmark,
        [this] {
            // The command is enabled whenever there is a chart, so the action itself has to ignore
            // it while nothing is being monitored.
            if (!m_monitoring)
                return;
            m_chart->Model().Notes().Add(CMonitChartData::GetCurrentTickTime());
            Refresh(true, false);
            MarkModified();
        },
        has);
}

void CMonitChartPane::AddFileCommands()
{
    namespace Cmd = ChartPaneCommand;
    const auto offline = [this] { return IsOffline(); };
    AddCommand(
        Cmd::SaveChart, [this] { ExportChart(); }, offline);
    AddCommand(
        Cmd::OpenChart, [this] { ImportChart(); }, offline);
}

// Every command here needs the pane online. ON, OFF and the edges also need a BOOL curve, whereas
// the write and force dialogs take any curve whose element may be written or forced.
void CMonitChartPane::AddWriteCommands()
{
    const auto online = [this] { return IsOnline(); };
    const auto isBool = [this] { return SelectedCurve() && SelectedCurve()->dataType == DataType::Bool; };
    AddCommand(
        Command::FreeAllForces, [this] { m_services.monitor.FreeAllForcedElements(); }, online);
    AddCommand(
        Command::ShowForces, [this] { m_services.tools.ShowDebugMonitorDlg(); }, online);
    AddCommand(
        Command::FreeForce, [this] { FreeSelectedForce(); },
        [this] {
            // The read-only check uses the element's own name, but the force table is asked with
            // the PLC's address and the type.
            const COscilloAxisY* curve = SelectedCurve();
            return IsOnline() && curve && !IsReadOnly(curve->elementName) &&
                   m_services.monitor.GetForceTable().IsCanFreeForce(PlcAddressOf(curve->elementName), curve->dataType);
        });
    const auto writableBool = [=, this] { return IsOnline() && CanWriteSelected(false) && isBool(); };
    AddCommand(
        Command::WriteOn, [this] { WriteSelected("ON"); }, writableBool);
    AddCommand(
        Command::WriteOff, [this] { WriteSelected("OFF"); }, writableBool);
    AddCommand(
        Command::WriteRisingEdge, [this] { WriteEdgeToSelected(ElementEdge::Rising); }, writableBool);
    AddCommand(
        Command::WriteFallingEdge, [this] { WriteEdgeToSelected(ElementEdge::Falling); }, writableBool);
    AddCommand(
        ChartPaneCommand::WriteElement, [this] { OpenWriteDialog(false); },
        [this] { return IsOnline() && CanWriteSelected(false); });
    AddCommand(
        Command::Force, [this] { OpenWriteDialog(true); }, [this] { return IsOnline() && CanWriteSelected(true); });
}

// Gives -1 without chart data, so that callers need a single test for no data and no selection.
int CMonitChartPane::Selected() const
{
    return m_data ? m_curveList->GetSelectedIndex() : -1;
}

// The curve stays owned by m_data. The index is not compared with the number of curves, so whoever
// changes the curves must bring the card list into step before this is called again.
COscilloAxisY* CMonitChartPane::SelectedCurve() const
{
    const int index = Selected();
    return index < 0 ? nullptr : m_data->GetCurves()[index].get();
}

// The default differs by source: a U register without global variables counts as read-only, while
// another element without hardware information does not. An empty name is not read-only.
bool CMonitChartPane::IsReadOnly(const QString& element) const
{
    if (element.isEmpty())
        return false;
    // Every U register is judged by the global variables, whatever follows the letter.
    const QString address = AddressOf(element);
    if (address.startsWith(u'U')) {
        const CGVTFileData* globals = m_services.module.GetDataCenter().GetGVTData();
        return !globals || globals->IsUElementReadOnly(address);
    }
    const CXMLHDSetQueryer* hardware = m_services.module.GetHDSetQueryer();
    return hardware && hardware->IsElemReadOnly(address);
}

// `force` is passed on because an element can be judged differently for forcing than for writing.
bool CMonitChartPane::CanWriteSelected(bool force) const
{
    const COscilloAxisY* curve = SelectedCurve();
    return curve && !IsReadOnly(curve->elementName) && g_fCanForceOrWrite(AddressOf(curve->elementName), force, 0);
}

// The writes of ON, OFF and edges have no room on the tool bar: they are in the menu of the cards and in the Debug
// menu, which reach the pane while it has the focus.
void CMonitChartPane::ShowCurveMenu(QPoint position)
{
    namespace Cmd = ChartPaneCommand;
    using enum Command;
    // During monitoring the menu offers writes, forces and the control of following; otherwise it
    // offers arranging, deleting, clearing and the chart files.
    if (m_monitoring)
        m_services.commands.ShowMenu(*this, position,
                                     {Cmd::WriteElement, Force, WriteOn, WriteOff, WriteRisingEdge, WriteFallingEdge,
                                      FreeForce, FreeAllForces, Separator, Cmd::Pause, Cmd::FollowNow, Separator,
                                      Cmd::EditCurve, Cmd::AddCurve});
    else
        m_services.commands.ShowMenu(*this, position,
                                     {Cmd::AddCurve, Cmd::AddTraceCurve, Cmd::EditCurve, Cmd::DeleteCurve, Separator,
                                      Cmd::MoveCurveUp, Cmd::MoveCurveDown, Separator, Cmd::ClearSamples,
                                      Cmd::ResetStatistics, Separator, Cmd::SaveChart, Cmd::OpenChart});
}

// Sets the card list, then runs the selection handler itself and redraws. An index of -1 means no
// selection, as after the last curve is deleted.
void CMonitChartPane::Select(int index)
{
    m_curveList->SetSelectedIndex(index);
    OnSelectionChanged(index);
    Refresh(true, true);
}

// Prepares a curve with a free title and a little-used colour, lets a dialog complete it, and adds
// it to the chart only on acceptance. Until then the curve belongs to this method, so cancelling
// or a failed read leaves the chart alone.
void CMonitChartPane::AddCurve(bool fromTrace)
{
    auto curve = std::make_unique<COscilloAxisY>();
    curve->dataType = DataType::Int;
    const auto& curves = m_data->GetCurves();
    const auto taken = [&curves](const QString& title) {
        return std::ranges::any_of(curves, [&](const auto& other) { return other->name == title; });
    };
    // Tries "New Line", then "New Line1", "New Line2" and so on until no curve has that title. The
    // loop ends because the number of curves is finite.
    curve->name = tr("New Line");
    for (int number = 1; taken(curve->name); ++number)
        curve->name = tr("New Line%1").arg(number);
    const auto uses = [&curves](quint32 color) {
        return std::ranges::count_if(curves, [color](const auto& other) { return other->color.value == color; });
    };
    // Takes the palette colour that the fewest curves use, the first one on a tie. With one curve
    // in 0x0000FF, the next gets 0xFF0000; once all eight are used equally, it starts again at the
    // front.
    curve->color = tagColor{*std::ranges::min_element(Palette, {}, uses)};
    // A trace is read, and every dialog runs, with the events running: the pane may close meanwhile.
    const QPointer<CMonitChartPane> alive(this);
    const bool accepted = (fromTrace ? ImportTrace(*curve) : EditNewCurve(*curve));
    if (!alive)
        return;
    ShowPane();
    // The data and the number of curves are checked again, since both may have changed while the
    // dialog was open.
    if (!accepted || !m_data || m_data->GetCurves().size() >= CMonitChartData::MaxCurves)
        return;
    // Has to come before the push below, which moves the curve away and leaves `curve` empty.
    if (fromTrace)
        ShowTimesOf(*curve);
    m_data->GetCurves().push_back(std::move(curve));
    Select(int(m_data->GetCurves().size()) - 1);
    MarkModified();
    RequestWatchListRebuild();
}

// A trace lies at times from 0, far from the live curves: the window moves onto it, or it would be lost from sight.
void CMonitChartPane::ShowTimesOf(const COscilloAxisY& curve)
{
    const auto points = curve.GetPoints();
    if (points.empty())
        return;
    COscilloAxisX& axis = m_data->GetAxisX();
    const qint64 first = points.front().time;
    const qint64 last = points.back().time;
    // Computed before minBound is overwritten, as it may need the old width. Points at 0 to 100000
    // show exactly that span; a single point at 0 in a window 60000 wide shows 0 to 60000.
    const qint64 width = last > first ? last - first : axis.maxBound - axis.minBound;
    axis.minBound = first;
    axis.maxBound = first + width;
    axis.ClearZoomRanges();
}

bool CMonitChartPane::EditNewCurve(COscilloAxisY& curve)
{
    return RunDialog(new CDlgMonitChartAxisPropertiesY(curve, m_services.module.GetDataCenter(), this)) ==
           QDialog::Accepted;
}

// Without hardware information the last register is -1, which makes the dialog's check refuse
// every range.
bool CMonitChartPane::ImportTrace(COscilloAxisY& curve)
{
    const CXMLHDSetQueryer* hardware = m_services.module.GetHDSetQueryer();
    const int lastRegister = hardware ? hardware->GetAddressLimitByName(u"D").Last : -1;
    return RunDialog(new CDlgOscDataImportFromPLC(curve, m_services.module.GetDataCenter(), lastRegister,
                                                  m_services.link, this)) == QDialog::Accepted;
}

// The dialog edits a copy without samples, so cancelling changes nothing and the old element and
// type are still there to compare with.
void CMonitChartPane::EditCurve()
{
    COscilloAxisY* curve = SelectedCurve();
    if (!curve)
        return;
    COscilloAxisY edited;
    edited.CopyWithoutData(*curve);
    const QPointer<CMonitChartPane> alive(this);
    const bool accepted = RunDialog(new CDlgMonitChartAxisPropertiesY(edited, m_services.module.GetDataCenter(),
                                                                      this)) == QDialog::Accepted;
    if (!alive)
        return;
    ShowPane();
    if (!accepted || !m_data)
        return;
    // Samples of another element would be mistaken for this one's.
    if (edited.elementName != curve->elementName || edited.dataType != curve->dataType)
        curve->EmptyLine();
    // Comes after the comparison above, which would otherwise find no difference. The settings are
    // copied without data, so samples survive a change of, say, the title or colour.
    curve->CopyWithoutData(edited);
    Refresh(true, true);
    MarkModified();
    RequestWatchListRebuild();
}

// Works on a copy of the axis. OK with the same tick and point count ends without redrawing or
// marking the chart as modified.
void CMonitChartPane::EditTimeAxis()
{
    COscilloAxisX& axis = m_data->GetAxisX();
    COscilloAxisX edited;
    edited.CopyWithoutData(axis);
    const QPointer<CMonitChartPane> alive(this);
    const bool accepted = RunDialog(new CDlgMonitChartAxisPropertiesX(edited, this)) == QDialog::Accepted;
    if (!alive)
        return;
    ShowPane();
    if (!accepted || (edited.tick == axis.tick && edited.pointCount == axis.pointCount))
        return;
    axis.CopyWithoutData(edited);
    // A running timer would keep its old interval, so it is restarted with the new tick. When no
    // sampling is going on, it is left stopped.
    if (IsSampling())
        m_sampleTimer.start(int(axis.tick));
    Refresh(true, false);
    MarkModified();
}

void CMonitChartPane::DeleteCurve()
{
    const int index = Selected();
    if (index < 0)
        return;
    auto& curves = m_data->GetCurves();
    const COscilloAxisY& curve = *curves[index];
    const QPointer<CMonitChartPane> alive(this);
    // The pane is checked after the answer, because it may close while the question is open. The
    // texts are taken from the curve beforehand, as the erase below destroys it.
    if (!m_services.prompts.AskYesNo(
            tr("Delete the curve of %1, \"%2\", with its samples?").arg(curve.elementName, curve.name)) ||
        !alive)
        return;
    curves.erase(curves.begin() + index);
    MarkModified();
    // The curve that moved up into the gap is selected, or the new last one. Deleting index 2 of
    // three gives min(2, 1) = 1; deleting the only curve gives -1.
    Select(std::min(index, int(curves.size()) - 1));
    RequestWatchListRebuild();
}

// Swaps the chosen curve with its neighbour, `by` being 1 for down and -1 for up, and keeps it
// selected. The watch list needs no rebuild, since the set of elements stays the same.
void CMonitChartPane::MoveCurve(int by)
{
    const int index = Selected();
    auto& curves = m_data->GetCurves();
    const int other = index + by;
    // The index needs its own test: with nothing selected, -1 + 1 would give 0, a valid neighbour.
    if (index < 0 || other < 0 || other >= int(curves.size()))
        return;
    std::swap(curves[index], curves[other]);
    MarkModified();
    Select(other);
}

// Empties the curves but keeps them and their settings. The descriptions on the time axis go with
// the samples they refer to.
void CMonitChartPane::ClearSamples()
{
    for (const auto& curve : m_data->GetCurves())
        curve->EmptyLine();
    m_data->GetAxisX().ClearTimeDescriptions();
    Refresh(true, true);
}

// Runs the value through CForceWriteChecker, which sorts it into accepted or refused. Nothing is
// sent unless it was accepted; the accepted map is then turned into the parallel lists of a write
// request.
void CMonitChartPane::WriteSelected(const QString& value)
{
    const COscilloAxisY* curve = SelectedCurve();
    if (!curve)
        return;
    CSoftAddrMap accepted;
    CSoftAddrMap refused;
    CForceWriteChecker(accepted, refused).AddElement(PlcAddressOf(curve->elementName), curve->dataType, value);
    if (accepted.IsEmpty())
        return;
    __PLC_WriteElements_In_struct request;
    g_fSoftAddrMapToWriteVectors(accepted, request.elements, request.values);
    m_services.monitor.WriteElements(request);
}

// Goes straight to the link and not through the monitor, and sends the kind of edge together with
// the element and its type.
void CMonitChartPane::WriteEdgeToSelected(ElementEdge edge)
{
    const COscilloAxisY* curve = SelectedCurve();
    if (!curve)
        return;
    const __PLC_WriteElementEdge_In_struct request{static_cast<quint32>(edge),
                                                   {PlcAddressOf(curve->elementName), ToLinkType(curve->dataType)}};
    // The PLC's answer to an edge is not reported. The pane may be gone when the call returns.
    m_services.link.WriteElementEdge(request);
}

// Opens the same dialog for writing and forcing, told apart by `force`. The range of a special
// register is looked up by the element's own address, while the dialog receives the PLC's address
// to send to; without hardware information no range is passed.
void CMonitChartPane::OpenWriteDialog(bool force)
{
    const COscilloAxisY* curve = SelectedCurve();
    if (!curve)
        return;
    // The dialog may outlive the pane's data only as long as it is open, and it is modal.
    const auto data = m_data;
    const QPointer<CMonitChartPane> alive(this);
    const CXMLHDSetQueryer* hardware = m_services.module.GetHDSetQueryer();
    RunDialog(new CDlgMonitChartWriteElementValue(
        *curve, PlcAddressOf(curve->elementName), force, m_services.monitor, m_services.state,
        hardware ? hardware->GetSpecRegRange(AddressOf(curve->elementName)) : std::nullopt, this));
    if (alive)
        ShowPane();
}

void CMonitChartPane::FreeSelectedForce()
{
    const COscilloAxisY* curve = SelectedCurve();
    if (!curve)
        return m_services.prompts.Warn(tr("Choose the curve whose element is to be released."));
    CSoftAddrMap elements;
    // The value is left empty, since releasing a force needs none. The map is used only to turn
    // the element into the link's form, and the list of values is not passed on.
    elements.Add({PlcAddressOf(curve->elementName), {}, curve->dataType});
    __PLC_WriteElements_In_struct request;
    g_fSoftAddrMapToWriteVectors(elements, request.elements, request.values);
    m_services.monitor.FreeForcedElements({.elements = request.elements});
}

void CMonitChartPane::ExportChart()
{
    const std::optional<tagFileProp> item = m_services.project.GetFileProp(GetFileID());
    if (!item)
        return;
    const CDataCenter& center = m_services.module.GetDataCenter();
    // Holds the chart data for as long as the dialog refers to it, even if the pane closes
    // meanwhile.
    const auto data = m_data;
    const QPointer<CMonitChartPane> alive(this);
    RunDialog(new CDlgMonitChartExport(*data, center.GetProjectName() + "_" + item->Caption, center.GetProjectPath(),
                                       m_services.prompts, this));
    if (alive)
        ShowPane();
}

// Loads the file into a chart of its own, shows it for confirmation, and only then exchanges the
// contents. A file that cannot be read or a cancelled dialog therefore leaves the current chart as
// it was.
void CMonitChartPane::ImportChart()
{
    const QPointer<CMonitChartPane> alive(this);
    const QString path = m_services.prompts.ChooseFileToOpen(
        tr("Import Chart"), m_services.module.GetDataCenter().GetProjectPath(), tr(ChartFilter));
    if (!alive)
        return;
    ShowPane();
    if (path.isEmpty())
        return;
    CMonitChartData read;
    read.Clear();
    QString error;
    bool loaded = false;
    {
        // The inner block ends the wait cursor before an error message or the import dialog
        // appears.
        const CWaitCursor wait;
        loaded = CMonitChartFile::Load(path, read, &error);
    }
    if (!loaded)
        return m_services.prompts.ShowError(
            tr("%1 is no monitor chart that can be read: %2").arg(QDir::toNativeSeparators(path), error));
    const bool accepted =
        RunDialog(new CDlgMonitChartImport(path, read, m_services.prompts, this)) == QDialog::Accepted;
    if (!alive)
        return;
    ShowPane();
    if (!accepted || !m_data)
        return;
    // Swapping hands the old axis and curves to `read`, which frees them when the method returns.
    std::swap(m_data->GetAxisX(), read.GetAxisX());
    std::swap(m_data->GetCurves(), read.GetCurves());
    // m_data is still the same object but holds other curves. Both views are given it again before
    // the selection is synchronised and the chart redrawn, so that they do not go on with the
    // replaced curves.
    m_chart->SetChartData(m_data.get());
    m_curveList->SetChartData(m_data.get());
    SyncSelection();
    Refresh(true, true);
    MarkModified();
    RequestWatchListRebuild();
    // Comes last, when the chart is complete: nothing after the message uses the pane, so it does
    // not matter if the pane closes while the message is open.
    m_services.prompts.Inform(tr("The chart of %1 is imported.").arg(QDir::toNativeSeparators(path)));
}
