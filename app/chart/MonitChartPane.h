#pragma once

#include "app/framework/panes/QLDockablePane.h"
#include "comm/link/Element.h"
#include "datamodel/core/Events.h"

#include <QTimer>

#include <memory>
#include <set>

class CMonitChartControlBarX;
class CMonitChartData;
class CProFileData;
class COscilloAxisY;
class COscilloChart;
class QBoxLayout;
class CPaneBar;
struct tagServices;

/// One monitor chart of the project: its plot, a tool bar and the list of its curves. While the PLC is monitored and
/// the pane is showing, every curve gains a sample of the watch cycle's latest value on each tick of the time axis,
/// and keeps the samples of its history span.
class CMonitChartPane : public CQLDockablePane
{
    Q_OBJECT

public:
    /// With data that is no monitor chart the pane stays empty.
    CMonitChartPane(int fileId, const std::shared_ptr<CProFileData>& data, const tagServices& services);
    ~CMonitChartPane() override;

    void SetMonitorMode(bool monitoring) override;
    bool OnRHVEvent(const CRHVEvent& event);

    bool IsSampling() const { return m_sampleTimer.isActive(); }
    bool IsPaused() const { return m_paused; }
    bool IsFollowingNow() const { return m_followNow; }
    COscilloChart& Chart() const { return *m_chart; }
    CMonitChartControlBarX& CurveList() const { return *m_curveList; }
    CPaneBar& ToolBar() const { return *m_toolBar; }
    CMonitChartData* ChartData() const { return m_data.get(); }

    /// One tick of sampling, as the timer takes it.
    void TakeSample();
    /// The address that a curve's element stands for, a symbol resolved, with X and Y in octal.
    QString AddressOf(const QString& element) const;
    /// The same as the PLC names it, with X and Y in decimal.
    QString PlcAddressOf(const QString& element) const;

protected:
    void RebuildWatchList() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // MonitChartPane.cpp: layout, sampling and the watch list.
    void BuildContent();
    void LayOut(QSize size);
    void StartSampling();
    void StopSampling();
    void FollowNow();
    /// The plot follows the clock while it is sampled, unless paused or told not to.
    void UpdateFollowing();
    void ClipToHistory(qint64 threshold);
    /// Nothing for a text that is no finite number.
    static std::optional<double> SampleOf(const COscilloAxisY& curve, const QString& text);
    /// Says so in the output, since the samples would otherwise be refused without a word.
    void ClearPointsAhead(COscilloAxisY& curve, qint64 now);
    QString ChartName() const;
    void ReportToOutput(const QString& text) const;
    void Refresh(bool chart, bool list);
    /// The bar selects the active curve of data it is given.
    void SyncSelection();
    void OnSelectionChanged(int index);
    void ShowCurveMenu(QPoint position);
    void OnChartChanged(bool modified);
    void MarkModified();

    // MonitChartCommands.cpp
    void AddPaneCommands();
    void AddCurveCommands();
    void AddSamplingCommands();
    void AddFileCommands();
    void AddWriteCommands();
    /// What the commands ask before they are offered.
    bool HasChart() const { return m_data != nullptr; }
    bool IsOffline() const { return m_data && !m_monitoring; }
    bool IsOnline() const { return m_data && m_monitoring; }
    int Selected() const;
    COscilloAxisY* SelectedCurve() const;
    bool IsReadOnly(const QString& element) const;
    bool CanWriteSelected(bool force) const;
    void AddCurve(bool fromTrace);
    bool EditNewCurve(COscilloAxisY& curve);
    bool ImportTrace(COscilloAxisY& curve);
    void ShowTimesOf(const COscilloAxisY& curve);
    void EditCurve();
    void EditTimeAxis();
    void DeleteCurve();
    void MoveCurve(int by);
    void Select(int index);
    void ClearSamples();
    void WriteSelected(const QString& value);
    void WriteEdgeToSelected(ElementEdge edge);
    void OpenWriteDialog(bool force);
    void FreeSelectedForce();
    void ExportChart();
    void ImportChart();

    const tagServices& m_services;
    const std::shared_ptr<CMonitChartData> m_data;
    COscilloChart* m_chart = nullptr;
    CPaneBar* m_toolBar = nullptr;
    CMonitChartControlBarX* m_curveList = nullptr;
    QWidget* m_content = nullptr;
    QTimer m_sampleTimer;
    QTimer m_followTimer;
    bool m_monitoring = false;
    bool m_paused = false;
    bool m_followNow = true;
    /// The curves whose last sample was refused; never dereferenced.
    std::set<const COscilloAxisY*> m_refusingSamples;
    CRHVEventSlotT<CMonitChartPane> m_eventSlot{this};
};

class CEditorRegistry;
class CFeatureHelp;

/// The pages of the monitor chart and of its dialogs.
void AddMonitorChartHelpPages(CFeatureHelp& help);

/// The chart pane for the project's monitor charts, with its commands.
void RegisterMonitorChart(CEditorRegistry& registry, const tagServices& services);
