#pragma once

#include "app/chart/ChartCommands.h"
#include "app/chart/OscilloNotes.h"
#include "app/chart/OscilloRanges.h"
#include "app/chart/OscilloScene.h"
#include "app/chart/OscilloViewHost.h"
#include "app/framework/animation/Animation.h"

#include <memory>
#include <optional>
#include <vector>

class CCommandTarget;
class IPrompts;

/// What the pointer did, for the window to follow with its cursor and read-out timer.
enum class PointerMove {
    /// Nothing the window need do.
    None,
    /// The pointer hovers elsewhere: the read-out waits for it to rest again.
    RestartReadOut,
    /// It hovers where nothing is read out.
    StopReadOut,
    /// A press became a drag.
    DragStarted
};

/// The monitor chart without its window: what the pointer's gestures, the chart's keys, its glides and its commands do
/// to the chart data. The scene draws what the model holds, the ranges work out the zooms, pans and scalings, and the
/// notes edit the notes and discard samples; the window hands the model its input, and repaints and notifies as the
/// host.
class COscilloViewModel
{
public:
    enum AnimationGroup { ZoomAnimation = 0, HorizontalPan = 1, VerticalPan = 2 };

    /// `owner`, where there is one, owns the timer of the glides and the double click's zoom.
    COscilloViewModel(IOscilloViewHost& host, IPrompts& prompts, QObject* owner = nullptr);
    ~COscilloViewModel();
    COscilloViewModel(const COscilloViewModel&) = delete;
    COscilloViewModel& operator=(const COscilloViewModel&) = delete;

    /// Forgets the selection and the hovered marker. No repaint.
    void SetChartData(CMonitChartData* data);
    CMonitChartData* GetChartData() const { return m_scene.GetChartData(); }
    COscilloScene& Scene() { return m_scene; }
    const COscilloScene& Scene() const { return m_scene; }
    COscilloRanges& Ranges() { return m_ranges; }
    COscilloNotes& Notes() { return m_notes; }

    void SetFollowNow(bool follow) { m_scene.followNow = follow; }
    bool IsFollowingNow() const { return m_scene.followNow; }
    void ShowTimeDescriptions(bool show);
    bool AreTimeDescriptionsShown() const { return m_scene.showDescriptions; }
    void ShowValueAxis(bool show);
    bool IsValueAxisShown() const { return m_scene.showValueAxis; }
    void SetMonitorMode(bool monitoring);
    int GetGridMode() const { return m_scene.gridMode; }

    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    /// The keys that the chart takes before the frame's shortcuts.
    static bool IsChartsKey(int key, Qt::KeyboardModifiers modifiers);

    // The pointer's gestures, in client coordinates; the buttons are the left one's.
    /// True when the press was the chart's, which then takes the focus.
    bool Press(QPoint point);
    /// True when it ended a press of the chart's.
    bool Release(QPoint point);
    PointerMove MovePointer(QPoint point, bool buttonDown, Qt::KeyboardModifiers modifiers);
    void DoubleClick(QPoint point);
    /// False when the point lies on no strip of the chart.
    bool Wheel(QPoint point, int delta, Qt::KeyboardModifiers modifiers);
    void LeavePointer();
    void LoseFocus();
    /// The read-out that resting the pointer brings.
    void ReadOut();
    /// The plot's or the time strip's menu, with the note under the point selected; none elsewhere.
    std::optional<tagMenuEntry> ContextMenuAt(QPoint point);
    tagPointerState Pointer() const { return {m_pointer, m_dragMoved}; }

    /// Answers the chart's commands on the target that the router finds for the chart.
    void AddCommands(CCommandTarget& target);
    ns_vur::CAnimationManager& Animator() { return m_animator; }

private:
    enum class DragMode { None = 0, Panning = 1, HoldingMarker = 2 };

    COscilloAxisX& Axis() const { return GetChartData()->GetAxisX(); }

    /// Around the middle of the plot, with a notification when the view changed.
    bool ZoomAtCentre(bool in, bool time, bool values, bool activeOnly);
    /// From the ranges that the press or the key kept, with a notification. With Ctrl only the values of active curves
    /// move.
    void PanBy(int dx, int dy, Qt::KeyboardModifiers modifiers);
    void AutoScale(COscilloRanges::Scaling scaling);
    void CycleGrid();

    void OnAnimationStep(int group);
    void StartPan(AnimationGroup group, int offset);
    void StartDrag(QPoint point);
    PointerMove Hover(QPoint point);
    bool InTimeBand(QPoint point) const;

    void AddScaleCommands(CCommandTarget& target);
    void AddZoomCommands(CCommandTarget& target);

    IOscilloViewHost& m_host;
    COscilloScene m_scene;
    COscilloRanges m_ranges{m_scene};
    COscilloNotes m_notes;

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
};
