#pragma once

#include "app/chart/ChartCommands.h"
#include "app/chart/OscilloScene.h"
#include "app/framework/animation/Animation.h"
#include "app/framework/render/Cairo.h"
#include "app/services/commands/CommandTarget.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CCommandRouter;
class IPrompts;

/// The plot of a monitor chart: the curves of its data over a time strip and a value strip, with markers and notes
/// at moments of time. The user reads values under the pointer, zooms, pans and scales, and edits the notes.
///
/// The window keeps no samples: it reads and changes the chart data that it is given. Every change that the user
/// makes is announced through dataChanged, after the current event; the owner repaints on it, and for a change that
/// should be saved marks the project modified. Repaint requests merge, so any number within one timer period cost
/// one frame.
class COscilloChart : public QWidget, public CCommandTarget
{
    Q_OBJECT

public:
    using CairoFactory = std::function<std::unique_ptr<CCairo>(QWidget& window, RendererKind kind)>;

    enum class DragMode { None = 0, Panning = 1, HoldingMarker = 2 };
    enum AnimationGroup { ZoomAnimation = 0, HorizontalPan = 1, VerticalPan = 2 };

    /// The context menus are the router's, which must know the chart's commands; they reach the chart as it takes the
    /// focus for them. Without a factory the renderer comes from the framework, of the kind that the settings choose.
    COscilloChart(IPrompts& prompts, CCommandRouter& commands, QWidget* parent = nullptr,
                  CairoFactory createCairo = {});
    ~COscilloChart() override;

    /// No repaint.
    void SetChartData(CMonitChartData* data);
    CMonitChartData* GetChartData() const { return m_scene.GetChartData(); }
    void SetFollowNow(bool follow) { m_scene.followNow = follow; }
    bool IsFollowingNow() const { return m_scene.followNow; }
    void SetActiveCurvesOnly(bool activeOnly) { m_activeCurvesOnly = activeOnly; }
    bool IsActiveCurvesOnly() const { return m_activeCurvesOnly; }
    void ShowTimeDescriptions(bool show);
    bool AreTimeDescriptionsShown() const { return m_scene.showDescriptions; }
    void ShowValueAxis(bool show);
    bool IsValueAxisShown() const { return m_scene.showValueAxis; }
    void SetMonitorMode(bool monitoring);
    int GetGridMode() const { return m_scene.gridMode; }

    /// A full repaint lays the chart out again and draws its static part anew; it stays due until a frame consumes it.
    void RequestRepaint(bool full);
    /// Appends a note at that time with the default text. No repaint and no notification.
    void AddTimeDescription(qint64 time);
    /// Posts dataChanged.
    void NotifyDataChanged(bool modified);

    // As the last frame laid the chart out.
    int TimeToX(qint64 time) const { return m_scene.TimeToX(time); }
    qint64 XToTime(int x) const { return m_scene.XToTime(x); }
    double YToValue(const COscilloAxisY& curve, int y) const { return m_scene.YToValue(curve, y); }
    int HitTestMarker(QPoint point) const { return m_scene.HitTestMarker(point); }
    const COscilloScene& Scene() const { return m_scene; }

    /// Around the client point. True when the view changed; all requested axes change, or none. No notification.
    bool ZoomIn(int x, int y, bool time, bool values, bool activeOnly);
    bool ZoomOut(int x, int y, bool time, bool values, bool activeOnly);
    /// Around the middle of the plot, with a notification when the view changed.
    bool ZoomAtCentre(bool in, bool time, bool values, bool activeOnly);
    /// Moves the content dx pixels right and dy up from the ranges that SaveRanges kept. With Ctrl only the values
    /// of active curves move.
    bool PanBy(int dx, int dy, Qt::KeyboardModifiers modifiers);
    void SaveRanges();
    /// The time window of all samples and notes; the time zoom steps are forgotten.
    void FitTimeAxis();
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    /// The keys that the chart takes before the frame's shortcuts.
    static bool IsChartsKey(int key, Qt::KeyboardModifiers modifiers);

    /// The index of the note that the commands act on; -1 for none.
    int SelectedDescription() const { return m_selectedDescription; }
    void SelectDescription(int index) { m_selectedDescription = index; }
    /// The moment that the last context menu of the time strip was opened at.
    qint64 ContextTime() const { return m_contextTime; }
    void SetContextTime(qint64 time) { m_contextTime = time; }
    /// Shows the plot's or the time strip's menu, as a right click there does.
    void ShowContextMenu(QPoint point, QPoint globalPosition);

    bool IsRepaintPending() const { return m_repaintTimer.isActive(); }
    /// The read-out that resting the pointer brings, at once.
    void ReadOutNow();
    ns_vur::CAnimationManager& Animator() { return m_animator; }

signals:
    /// The time window, the ranges, the notes or the samples changed. Queued.
    void dataChanged(bool modified);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void AddChartCommands();
    void AddDescriptionCommands();
    void AddScaleCommands();
    void AddZoomCommands();
    struct tagCurveZoom;
    bool Zoom(int x, int y, bool time, bool values, bool activeOnly, bool in);
    /// Where the time window goes, zooming about x; false when it would not change.
    bool ZoomTimeWindow(int x, bool in, qint64& newMin, qint64& newMax);
    /// Where each curve's range goes, zooming about y; false when one would not change.
    bool ZoomValueRanges(int y, bool activeOnly, bool in, std::vector<tagCurveZoom>& zooms);
    bool HasDescription(int index) const;
    COscilloAxisX& Axis() const { return GetChartData()->GetAxisX(); }
    CMonitChartData::Curves& Curves() const { return GetChartData()->GetCurves(); }

    bool EditDescription(tagTimeDescription& note);
    void BringToFront(int index);
    void DeleteDescription(int index);
    void AddDescriptionAtContextTime();
    void AddDescriptionOnTimeStrip(int x);
    void DiscardSamples(bool after);
    bool CanDiscardSamples(bool after) const;
    enum class Scaling { EachCurve, CommonRange, Bands };
    void AutoScale(Scaling scaling);
    void OnAnimationStep(int group);
    void StartPan(AnimationGroup group, int offset);

    void OnPointerMoved(QPoint point);
    void StartDrag(QPoint point);
    bool InTimeBand(QPoint point) const;

    IPrompts& m_prompts;
    CCommandRouter& m_commands;
    COscilloScene m_scene;
    std::unique_ptr<CCairo> m_cairo;

    bool m_activeCurvesOnly = false;
    bool m_monitorMode = false;
    QPoint m_dragStart;
    QPoint m_lastPosition;
    DragMode m_dragMode = DragMode::None;
    bool m_dragMoved = false;
    bool m_captured = false;
    std::optional<QPoint> m_pointer;

    ns_vur::CAnimationManager m_animator;
    ns_vur::CAnimationObjectLinear<int> m_zoomSteps;
    ns_vur::CAnimationObjectLinear<int> m_horizontalPan;
    ns_vur::CAnimationObjectLinear<int> m_verticalPan;
    std::vector<std::unique_ptr<ns_vur::CAnimationGroup>> m_groups;
    QPoint m_zoomCentre;

    QTimer m_repaintTimer;
    QTimer m_readOutTimer;
    bool m_fullUpdate = true;
    int m_selectedDescription = -1;
    qint64 m_contextTime = 0;
};
