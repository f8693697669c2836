/*
 * Plots monitored PLC values against time in a dockable pane, whose plot and list of curve cards
 * share one chart data object. SetMonitorMode switches the live part: it starts or stops sampling,
 * and showing or hiding the pane goes through it too. While sampling, one timer runs TakeSample,
 * which adds each curve's value from the monitor service as a point, and a second one moves the
 * time axis along with the clock. RebuildWatchList tells the monitor service which elements the
 * curves need. Data of another type leaves m_data null, and then nothing is sampled.
 */
#include "app/chart/MonitChartPane.h"

#include "app/chart/ChartScales.h"
#include "app/chart/MonitChartCommands.h"
#include "app/chart/MonitChartControlBarX.h"
#include "app/chart/OscilloChart.h"
#include "app/services/Services.h"
#include "app/services/commands/CommandRouter.h"
#include "app/services/commands/PaneBar.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/core/ErrorCenter.h"
#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/elements/ElemFunctions.h"
#include "datamodel/core/monitor/SoftAddrMap.h"
#include "datamodel/core/variables/GVTFileData.h"

#include <QBoxLayout>
#include <QEvent>
#include <QResizeEvent>
#include <QToolButton>

#include <cmath>

namespace {

// The plot goes above the list when the pane is at least this much taller than wide.
constexpr double TallRatio = 0.382;
// A follow-now repaint is merged by the chart into its frame rate.
constexpr int FollowPeriod = 15;

} // namespace

CMonitChartPane::CMonitChartPane(int fileId, const std::shared_ptr<CProFileData>& data, const tagServices& services)
    : CQLDockablePane(tr("Monitor Chart")), m_services(services),
      m_data(std::dynamic_pointer_cast<CMonitChartData>(data))
{
    SetFileID(fileId);
    BuildContent();
    AddPaneCommands();
    m_sampleTimer.callOnTimeout(this, &CMonitChartPane::TakeSample);
    m_followTimer.callOnTimeout(this, [this] {
        if (m_chart->Model().IsFollowingNow())
            FollowNow();
    });
    connect(this, &CQLDockablePane::showingChanged, this, [this](bool showing) {
        // A move into a document tab or out of one changes where the tool bar goes.
        LayOut(m_content->size());
        // A hidden pane leaves monitor mode and so stops sampling; when shown again it takes up
        // whatever the monitoring state then is.
        SetMonitorMode(showing && m_data && m_services.state.IsMonitoring());
    });
    m_eventSlot.Connect();
    CMonitChartPane::SetMonitorMode(m_data && services.state.IsMonitoring());
}

CMonitChartPane::~CMonitChartPane()
{
    // Events stop first, so that none can ask for a new watch list while the pane goes. The
    // elements registered under this pointer must not outlive it.
    m_eventSlot.DisConnect();
    m_services.monitor.RemoveMonitorElements(this);
}

void CMonitChartPane::BuildContent()
{
    m_content = new QWidget;
    m_content->setObjectName("monitorChart");
    m_chart = new COscilloChart(m_services.prompts, m_services.commands, m_content);
    m_chart->setObjectName("chartPlot");
    m_toolBar = new CPaneBar(m_services.commands, *this);
    m_toolBar->setParent(m_content);
    m_toolBar->setObjectName("chartToolBar");
    m_toolBar->setIconSize({16, 16});
    m_curveList = new CMonitChartControlBarX(m_content);
    m_chart->SetChartData(m_data.get());
    m_curveList->SetChartData(m_data.get());
    m_chart->Model().SetFollowNow(false);

    SyncSelection();
    connect(m_curveList, &CMonitChartControlBarX::selectionChanged, this, &CMonitChartPane::OnSelectionChanged);
    // The bar's requests run after its mouse event, as commands whose rules still hold.
    const auto runLater = [this](Command command) {
        QMetaObject::invokeMethod(
            this, [this, command] { ExecuteCommand(command); }, Qt::QueuedConnection);
    };
    // The press that begins a double click has already selected the card through the direct
    // connection above, so the queued command finds the right curve.
    connect(m_curveList, &CMonitChartControlBarX::editRequested, this, [=] { runLater(ChartPaneCommand::EditCurve); });
    connect(m_curveList, &CMonitChartControlBarX::addRequested, this, [=] { runLater(ChartPaneCommand::AddCurve); });
    connect(m_curveList, &CMonitChartControlBarX::contextMenuRequested, this, &CMonitChartPane::ShowCurveMenu);
    connect(m_chart, &COscilloChart::dataChanged, this, &CMonitChartPane::OnChartChanged);
    // No layout manager places the three children; the filter runs LayOut whenever the content is
    // resized.
    m_content->installEventFilter(this);
    setWidget(m_content);
    setFocusProxy(m_chart);
}

bool CMonitChartPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize)
        LayOut(static_cast<QResizeEvent*>(event)->size());
    return CQLDockablePane::eventFilter(watched, event);
}

void CMonitChartPane::LayOut(QSize size)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= 0 || height <= 0)
        return;
    const int bar = m_toolBar->sizeHint().height();
    // Compares the height left beside the tool bar with the width. At 1000 wide with a bar of 30,
    // a height of 500 gives 469 / 1000 = 0.469 and a row of cards below the plot; a height of 400
    // gives 0.369 and a column beside it.
    const bool tall = double(height - bar - 1) / width > TallRatio;
    m_curveList->SetHorizontal(tall);
    m_curveList->SetMonitorMode(m_monitoring);
    QSize list = m_curveList->GetPreferredSize();
    if (width < 440 && height < 280)
        list = {0, 0};
    m_curveList->setVisible(!list.isEmpty());
    m_toolBar->setGeometry(0, 0, width, bar);
    if (tall) {
        // Height 500, bar 30 and cards 54 leave 500 - 54 - 30 - 2 = 414 for the plot. Bar and plot
        // only swap places in a tab, so the cards start at 30 + 414 + 2 = 446 either way and end
        // at 500.
        const int chart = std::max(height - list.height() - bar - 2, 0);
        // As a document tab the tool bar sits between the plot and its curves.
        if (IsTabbedDocument()) {
            m_chart->setGeometry(0, 0, width, chart);
            m_toolBar->setGeometry(0, chart + 1, width, bar);
        } else {
            m_chart->setGeometry(0, bar + 1, width, chart);
        }
        m_curveList->setGeometry(0, bar + chart + 2, width, list.height());
    } else {
        const int below = std::max(height - bar - 1, 0);
        const int chart = std::max(width - list.width() - 1, 0);
        m_chart->setGeometry(0, bar + 1, chart, below);
        m_curveList->setGeometry(chart + 1, bar + 1, list.width(), below);
    }
    // Buttons show their texts as the pane grows wide enough for them.
    const std::pair<Command, int> texts[] = {{ChartPaneCommand::TimeAxis, 700},
                                             {ChartPaneCommand::AddCurve, 780},
                                             {ChartPaneCommand::AddTraceCurve, 860},
                                             {ChartPaneCommand::DeleteCurve, 940}};
    for (const auto& [command, least] : texts) {
        if (QToolButton* button = m_toolBar->Button(command))
            button->setToolButtonStyle(width > least ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    }
}

void CMonitChartPane::SetMonitorMode(bool monitoring)
{
    // A repeated call changes nothing, so it cannot restart the timers or run the clean-up in
    // StartSampling again.
    if (std::exchange(m_monitoring, monitoring) == monitoring)
        return;
    m_chart->Model().SetMonitorMode(monitoring);
    m_curveList->SetMonitorMode(monitoring);
    RequestWatchListRebuild();
    if (monitoring)
        StartSampling();
    else
        StopSampling();
    m_toolBar->UpdateButtons();
}

bool CMonitChartPane::OnRHVEvent(const CRHVEvent& event)
{
    // New values are sampled on the pane's own tick; anything else may have changed what a symbol stands for.
    const auto* update = event.As<CRHVEventUpdateMonitBuffer>();
    if (update && !update->HasNewValues())
        RequestWatchListRebuild();
    return true;
}

void CMonitChartPane::StartSampling()
{
    if (IsSampling() || !m_data)
        return;
    COscilloAxisX& axis = m_data->GetAxisX();
    m_sampleTimer.start(int(axis.tick));
    const qint64 now = CMonitChartData::GetCurrentTickTime();
    // pointCount serves as a length of time here: with the clock at 1,000,000 and a pointCount of
    // 60,000, whatever is older than 940,000 has left the history.
    const qint64 threshold = std::max<qint64>(now - axis.pointCount, 0);
    std::erase_if(axis.timeDescriptions, [threshold](const auto& note) { return note.time < threshold; });
    m_refusingSamples.clear();
    for (const auto& curve : m_data->GetCurves()) {
        // A curve that slept longer than its history starts afresh, rather than with a line across the gap.
        if (curve->GetDataLength() > 1 && curve->GetReverseDataPtr()->time < threshold)
            curve->EmptyLine();
        else
            ClearPointsAhead(*curve, now);
    }
    UpdateFollowing();
    m_followTimer.start(FollowPeriod);
}

void CMonitChartPane::ClearPointsAhead(COscilloAxisY& curve, qint64 now)
{
    // Points later than the clock, from a computer whose clock ran ahead or from before this one was turned back,
    // would keep every live sample out until the clock passed them.
    const tagChartPoint* last = curve.GetReverseDataPtr();
    if (!last || last->time <= now)
        return;
    ReportToOutput(tr("Monitor chart %1: the points of %2 (%3) run to %4, ahead of the clock, which reads %5. They "
                      "were cleared, so that the curve takes the live samples.")
                       .arg(ChartName(), curve.elementName, curve.name, FormatChartDateTime(last->time),
                            FormatChartDateTime(now)));
    // Comes after the report, which still reads the time through the pointer to the last point.
    curve.EmptyLine();
}

QString CMonitChartPane::ChartName() const
{
    const std::optional<tagFileProp> item = m_services.project.GetFileProp(GetFileID());
    return item ? item->Caption : windowTitle();
}

void CMonitChartPane::ReportToOutput(const QString& text) const
{
    CErrorCenter::AddFormattedMessage({.Text = text, .Page = MessagePage::Communication});
}

void CMonitChartPane::StopSampling()
{
    if (!IsSampling())
        return;
    m_sampleTimer.stop();
    // Follows the timer's stop, so that UpdateFollowing finds sampling over and turns following
    // off.
    UpdateFollowing();
    m_followTimer.stop();
}

QString CMonitChartPane::AddressOf(const QString& element) const
{
    QString address = element;
    if (const CGVTFileData* globals = m_services.module.GetDataCenter().GetGVTData())
        globals->FindAddressByName(element, address);
    return address.toUpper();
}

// TakeSample looks values up by this decimal form, and RebuildWatchList registers them after
// OctToDec; the two forms must match for a value to be found.
QString CMonitChartPane::PlcAddressOf(const QString& element) const
{
    return g_fDecimalAddress(AddressOf(element));
}

std::optional<double> CMonitChartPane::SampleOf(const COscilloAxisY& curve, const QString& text)
{
    // For Bool, text other than ON counts as 0, so such a curve never refuses a sample here.
    if (curve.dataType == DataType::Bool)
        return text == u"ON" ? 1.0 : 0.0;
    bool number = false;
    const double value = text.toDouble(&number);
    if (!number || !std::isfinite(value))
        return std::nullopt;
    // The sample keeps only the decimals that the curve shows, as the file does.
    return FormatLooksBestNumber(curve.decimals, value).toDouble();
}

void CMonitChartPane::TakeSample()
{
    if (!IsSampling() || !m_monitoring || m_paused || !m_data)
        return;
    const qint64 now = CMonitChartData::GetCurrentTickTime();
    std::set<const COscilloAxisY*> refusing;
    for (const auto& curve : m_data->GetCurves()) {
        const std::optional<QString> text =
            m_services.monitor.GetMonitorValue({PlcAddressOf(curve->elementName), curve->dataType});
        if (!text)
            continue;
        const std::optional<double> sample = SampleOf(*curve, *text);
        // Only a usable sample may clear points: a refused text leaves the old curve standing.
        if (sample)
            ClearPointsAhead(*curve, now);
        if (sample && curve->AddPoint({now, *sample}))
            continue;
        // Said once for each stretch of refused samples, not on every tick.
        refusing.insert(curve.get());
        // Looks in the previous tick's set, while this tick's is collected apart. A curve reading
        // "ABC", "ABC", 5, "ABC" is reported at the first and the fourth tick. The pointers are
        // only compared, never followed.
        if (!m_refusingSamples.contains(curve.get())) {
            ReportToOutput(tr("Monitor chart %1: %2 (%3) reads \"%4\", which is no number that the chart can draw. "
                              "The curve takes no sample until the element reads one again.")
                               .arg(ChartName(), curve->elementName, curve->name, *text));
        }
    }
    m_refusingSamples = std::move(refusing);
    ClipToHistory(std::max<qint64>(now - m_data->GetAxisX().pointCount, 0));
    const COscilloAxisX& axis = m_data->GetAxisX();
    if (m_followNow) {
        FollowNow();
        Refresh(false, true);
    } else {
        // A user looking at an earlier stretch sees no change from this sample, so the plot is
        // repainted only when now lies in the visible range. The list shows the latest value
        // regardless.
        Refresh(axis.minBound <= now && now <= axis.maxBound, true);
    }
}

void CMonitChartPane::ClipToHistory(qint64 threshold)
{
    // One point older than the history stays, so that the line reaches the left edge.
    for (const auto& curve : m_data->GetCurves()) {
        const auto points = curve->GetPoints();
        const auto later =
            std::ranges::find_if(points, [threshold](const auto& point) { return point.time > threshold; });
        if (later == points.end())
            continue;
        // With points at 100, 200, 300 and 400 and a threshold of 250, the first later point has
        // index 2 and start is 1: 200 to 400 stay. A curve with no later point was skipped above.
        const int start = std::max(int(later - points.begin()) - 1, 0);
        if (start > 0)
            curve->ClipPoints(start, curve->GetDataLength() - start);
    }
}

void CMonitChartPane::FollowNow()
{
    COscilloAxisX& axis = m_data->GetAxisX();
    const qint64 now = CMonitChartData::GetCurrentTickTime();
    // The span is taken before maxBound changes: 1000 to 5000 with the clock at 9000 becomes 5000
    // to 9000. With the two assignments swapped, minBound would keep its old value.
    axis.minBound = now - (axis.maxBound - axis.minBound);
    axis.maxBound = now;
    Refresh(true, false);
}

// m_followNow is the wish and outlives a pause; the plot's flag is worked out from it. Call this
// after a change to the wish, the pause or the sampling.
void CMonitChartPane::UpdateFollowing()
{
    m_chart->Model().SetFollowNow(m_followNow && !m_paused && IsSampling());
}

void CMonitChartPane::Refresh(bool chart, bool list)
{
    if (!m_services.windows.IsPaneShowing(*this))
        return;
    if (chart)
        m_chart->RequestRepaint(true);
    if (list)
        m_curveList->RequestRepaint();
}

void CMonitChartPane::RebuildWatchList()
{
    CSoftAddrMap watched;
    // The pane's own test: a minimised frame keeps the curves sampling, only a real hide stops them.
    if (m_data && IsPaneShowing()) {
        for (const auto& curve : m_data->GetCurves()) {
            const QString address = AddressOf(curve->elementName);
            if (!address.isEmpty())
                watched.Add({address, {}, curve->dataType});
        }
    }
    watched.OctToDec();
    std::vector<_PLCElementTag> elements;
    for (const auto& [key, element] : watched)
        elements.push_back({element.Name, element.Type});
    // With the pane hidden or no curves the list is empty, and it is handed over all the same.
    m_services.monitor.SetMonitorElements(this, elements);
}

// The first active curve gives the selection; with none active the list keeps the card it has.
// SetSelectedIndex emits no signal, so this does not come back through OnSelectionChanged.
void CMonitChartPane::SyncSelection()
{
    if (!m_data)
        return;
    const auto& curves = m_data->GetCurves();
    const auto active = std::ranges::find_if(curves, [](const auto& curve) { return curve->active; });
    if (active != curves.end())
        m_curveList->SetSelectedIndex(int(active - curves.begin()));
}

void CMonitChartPane::OnSelectionChanged(int index)
{
    if (!m_data)
        return;
    for (int i = 0; const auto& curve : m_data->GetCurves())
        curve->active = i++ == index;
    m_toolBar->UpdateButtons();
    Refresh(true, true);
}

void CMonitChartPane::OnChartChanged(bool modified)
{
    Refresh(true, false);
    if (modified)
        MarkModified();
}

void CMonitChartPane::MarkModified()
{
    // The flag belongs to the project as a whole, not to this chart's file.
    m_services.project.SetModifiedFlag(true);
}
