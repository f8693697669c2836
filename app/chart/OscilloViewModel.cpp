/*
 * Turns the chart window's pointer, wheel, key and menu input into changes of the ranges, the
 * notes and the scene's display flags. The event handlers work out what was hit with the scene's
 * hit tests, let the ranges do the zooming and panning, and then ask the host for a repaint or
 * tell it that data changed. Drags and arrow-key glides share one scheme: the ranges are saved
 * first, and later offsets count from that saved state. Pointer events form a sequence of press,
 * moves and release, held together by the capture flag, the drag mode and the drag's start point.
 * Glides and the double-click zoom run later, through the animation groups, which call back into
 * the same zoom and pan code.
 */
#include "app/chart/OscilloViewModel.h"

#include "app/chart/ChartScales.h"
#include "app/services/commands/CommandTarget.h"

#include <cmath>

namespace {

/// A press that moves no further is a click.
constexpr int DragThreshold = 5;
/// A double click in the plot zooms in this many steps over this time.
constexpr int DoubleClickZoomSteps = 7;
constexpr quint32 DoubleClickZoomMs = 220;
/// An arrow key glides the content by a share of the plot, a larger one with Ctrl or Shift.
constexpr quint32 GlideMs = 180;
// Divides the plot's size with integer division: a plot 640 pixels wide glides by 20, and by 53
// with Ctrl or Shift.
constexpr int GlideShare = 32;
constexpr int ChordGlideShare = 12;
/// The grid modes are the flags of the grid's lines; the command goes through every combination.
constexpr int LastGridMode = COscilloScene::GridLines | COscilloScene::GridAllDescriptions;

} // namespace

// Ties each animated value to its own group, whose id comes back in OnAnimationStep. The callbacks
// hold this, so the object must stay at one address while they can run.
COscilloViewModel::COscilloViewModel(IOscilloViewHost& host, IPrompts& prompts, QObject* owner)
    : m_host(host), m_notes(host, prompts, m_scene), m_animator(owner)
{
    for (auto [id, object] : {std::pair{ZoomAnimation, &m_zoomSteps}, std::pair{HorizontalPan, &m_horizontalPan},
                              std::pair{VerticalPan, &m_verticalPan}}) {
        // The animator is given the group itself, so each group lives on the heap and keeps its
        // address when the vector grows.
        auto& group = m_groups.emplace_back(
            std::make_unique<ns_vur::CAnimationGroup>(id, [this](int group) { OnAnimationStep(group); }));
        group->AddObject(*object);
        m_animator.AddGroup(*group);
    }
}

COscilloViewModel::~COscilloViewModel()
{
    // Stops the groups before any member is destroyed, as their steps use the scene, the ranges
    // and the host.
    m_animator.StopAll();
}

// The selected and the hovered note are indexes into the old data's list, so both are dropped with
// it. No repaint is requested here.
void COscilloViewModel::SetChartData(CMonitChartData* data)
{
    m_scene.SetChartData(data);
    m_notes.Select(-1);
    m_scene.hoveredMarker = -1;
}

void COscilloViewModel::ShowTimeDescriptions(bool show)
{
    // The exchange stores the new value and compares the old one, so setting the same state again
    // costs no layout.
    if (std::exchange(m_scene.showDescriptions, show) != show)
        m_host.RequestRepaint(true);
}

void COscilloViewModel::ShowValueAxis(bool show)
{
    if (std::exchange(m_scene.showValueAxis, show) != show)
        m_host.RequestRepaint(true);
}

void COscilloViewModel::SetMonitorMode(bool monitoring)
{
    if (std::exchange(m_monitorMode, monitoring) != monitoring)
        m_host.RequestRepaint(true);
}

void COscilloViewModel::CycleGrid()
{
    // Runs 0, 1, 2, 3 and back to 0, where 3 is both flags together. A value outside that range
    // also restarts at 0.
    m_scene.gridMode = m_scene.gridMode >= 0 && m_scene.gridMode < LastGridMode ? m_scene.gridMode + 1 : 0;
    m_host.RequestRepaint(true);
}

// Zooming, panning and scaling, which the ranges work out.

bool COscilloViewModel::ZoomAtCentre(bool in, bool time, bool values, bool activeOnly)
{
    // Returns true even when the ranges did not change, so a key that zooms counts as handled; the
    // host is told only of a real change.
    const QPoint centre = m_ranges.Centre();
    if (in ? m_ranges.ZoomIn(centre.x(), centre.y(), time, values, activeOnly)
           : m_ranges.ZoomOut(centre.x(), centre.y(), time, values, activeOnly))
        m_host.NotifyDataChanged(true);
    return true;
}

// Takes the whole offset since the ranges were saved, not the step since the last call. Positive
// dx follows a pointer moving right, positive dy one moving up.
void COscilloViewModel::PanBy(int dx, int dy, Qt::KeyboardModifiers modifiers)
{
    m_ranges.PanBy(dx, dy, m_activeCurvesOnly || modifiers & Qt::ControlModifier);
    m_host.NotifyDataChanged(true);
}

void COscilloViewModel::AutoScale(COscilloRanges::Scaling scaling)
{
    if (m_ranges.AutoScale(scaling))
        m_host.NotifyDataChanged(true);
}

// Animation and keys.

void COscilloViewModel::OnAnimationStep(int group)
{
    // The data may have been taken away while an animation was still running.
    if (!GetChartData())
        return;
    switch (group) {
    case ZoomAnimation:
        if (m_ranges.ZoomIn(m_zoomCentre.x(), m_zoomCentre.y(), true, true, false))
            m_host.NotifyDataChanged(true);
        break;
    case HorizontalPan:
        // Passes no modifiers, so a glide started with Ctrl still moves all curves unless the
        // active-curves mode is on; Ctrl only lengthens it.
        PanBy(m_horizontalPan.GetCurrent(), 0, {});
        break;
    case VerticalPan:
        PanBy(0, m_verticalPan.GetCurrent(), {});
        break;
    default:
        break;
    }
}

void COscilloViewModel::StartPan(AnimationGroup group, int offset)
{
    (group == HorizontalPan ? m_horizontalPan : m_verticalPan).Reset(GlideMs, 0, offset);
    m_animator.StartGroup(group);
}

// Tells which keys HandleKey may act on: arrows with any modifiers, the others only with Ctrl or
// Shift. A key added to the switch in HandleKey must be let through here too.
bool COscilloViewModel::IsChartsKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers chord = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    // Qt numbers the arrow keys in the order Left, Up, Right, Down without a gap, so one range
    // test covers them.
    if (key >= Qt::Key_Left && key <= Qt::Key_Down)
        return true;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_F2:
        return chord != Qt::NoModifier;
    case Qt::Key_D:
        // Ctrl+Shift+D stays the frame's: download, run and monitor.
        return chord == Qt::ControlModifier || chord == Qt::ShiftModifier;
    default:
        return false;
    }
}

bool COscilloViewModel::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!GetChartData() || !IsChartsKey(key, modifiers))
        return false;
    const bool chord = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    const tagRect& plot = m_scene.Plot();
    if (key >= Qt::Key_Left && key <= Qt::Key_Down) {
        // Makes the present view the new base, so a key pressed in mid-glide goes on from where
        // the chart stands. Both glides count from this one base, which is why both stop before
        // the new one starts.
        m_ranges.SaveRanges();
        m_animator.StopGroup(HorizontalPan);
        m_animator.StopGroup(VerticalPan);
        const int divisor = chord ? ChordGlideShare : GlideShare;
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            StartPan(HorizontalPan, key == Qt::Key_Left ? plot.Width() / divisor : -(plot.Width() / divisor));
        else
            StartPan(VerticalPan, key == Qt::Key_Up ? -(plot.Height() / divisor) : plot.Height() / divisor);
        return true;
    }
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomAtCentre(true, true, true, false);
    case Qt::Key_Minus:
        return ZoomAtCentre(false, true, true, false);
    case Qt::Key_D:
        m_scene.showDescriptions = !m_scene.showDescriptions;
        m_host.RequestRepaint(true);
        return true;
    case Qt::Key_F2:
        // Notes are added at the current time only in monitor mode, but the key is consumed either
        // way.
        if (m_monitorMode) {
            m_notes.Add(CMonitChartData::GetCurrentTickTime());
            m_host.RequestRepaint(true);
            m_host.NotifyDataChanged(true);
        }
        return true;
    default:
        return false;
    }
}

// The pointer.

bool COscilloViewModel::InTimeBand(QPoint point) const
{
    // Checks only the height, so unlike TimeStrip().Contains it also takes points left or right of
    // the strip.
    return point.y() >= 0 && point.y() < m_scene.TimeStrip().bottom;
}

void COscilloViewModel::StartDrag(QPoint point)
{
    m_dragStart = m_lastPosition = point;
    m_captured = true;
}

// Starts a pan in the plot or holds a marker, and drops the former selection. Elsewhere nothing is
// captured, though the press still counts as handled.
bool COscilloViewModel::Press(QPoint point)
{
    if (!GetChartData())
        return false;
    m_dragMode = DragMode::None;
    m_dragMoved = false;
    m_notes.Select(-1);
    auto& notes = Axis().timeDescriptions;
    if (m_scene.Plot().Contains(point)) {
        if (m_scene.showDescriptions) {
            if (const int hit = m_scene.HitTestLabel(point); hit >= 0) {
                // Returns before StartDrag, so pressing a label neither pans nor captures the
                // pointer.
                m_notes.BringToFront(hit);
                return true;
            }
        }
        StartDrag(point);
        m_dragMode = DragMode::Panning;
        m_ranges.SaveRanges();
    } else if (const int hit = m_scene.HitTestMarker(point); hit >= 0) {
        // Moves the pressed note to the end and keeps the order of the rest: with A, B, C, D and a
        // hit on 1 the list becomes A, C, D, B. The hit tests prefer the last note, so it now wins
        // over those it overlaps. Its index is now the last one, which the hover and the selection
        // below must use.
        std::rotate(notes.begin() + hit, notes.begin() + hit + 1, notes.end());
        StartDrag(point);
        m_dragMode = DragMode::HoldingMarker;
        m_scene.markerLabel = true;
        m_scene.hoveredMarker = static_cast<int>(notes.size()) - 1;
        m_notes.Select(m_scene.hoveredMarker);
    }
    m_host.RequestRepaint(true);
    return true;
}

bool COscilloViewModel::Release(QPoint point)
{
    // Without a capture there is no drag to end, as after a press on a label or a loss of focus.
    if (!m_captured)
        return false;
    m_captured = false;
    // Remembering the release point keeps a move reported at the same place from counting as a
    // hover.
    m_dragStart = m_lastPosition = point;
    m_dragMode = DragMode::None;
    m_dragMoved = false;
    m_notes.Select(-1);
    m_host.RequestRepaint(true);
    return true;
}

// Hovers, or carries on a drag. DragStarted is returned once, on the move that passes the
// threshold.
PointerMove COscilloViewModel::MovePointer(QPoint point, bool buttonDown, Qt::KeyboardModifiers modifiers)
{
    m_pointer = point;
    if (!m_captured || m_dragMode == DragMode::None)
        return Hover(point);
    if (!buttonDown)
        return PointerMove::None;
    PointerMove move = PointerMove::None;
    if (!m_dragMoved) {
        // Each axis is tested by itself: a move of (5, 5) is still a click, one of (6, 0) is a
        // drag. Once set, the flag stays until the next press or release, so coming back to the
        // start does not end the drag.
        m_dragMoved = std::abs(point.x() - m_dragStart.x()) > DragThreshold ||
                      std::abs(point.y() - m_dragStart.y()) > DragThreshold;
        if (!m_dragMoved)
            return PointerMove::None;
        move = PointerMove::DragStarted;
    }
    // Holding a marker passes the threshold too but pans nothing.
    if (m_dragMode == DragMode::Panning)
        PanBy(point.x() - m_dragStart.x(), m_dragStart.y() - point.y(), modifiers);
    return move;
}

PointerMove COscilloViewModel::Hover(QPoint point)
{
    // A repeated event at the same place must not wipe the read-out or restart the wait for it.
    if (point == m_lastPosition)
        return PointerMove::None;
    m_lastPosition = point;
    m_scene.markerLabel = false;
    m_scene.readOut.clear();
    m_scene.hoveredMarker = -1;
    // Over the time band there is something to read out only while the descriptions are hidden,
    // matching the branches of ReadOut.
    const bool readOut = m_scene.Plot().Contains(point) || (!m_scene.showDescriptions && InTimeBand(point));
    m_host.RequestRepaint(false);
    return readOut ? PointerMove::RestartReadOut : PointerMove::StopReadOut;
}

void COscilloViewModel::LeavePointer()
{
    // With no position, a read-out that comes due afterwards shows nothing.
    m_pointer.reset();
    m_host.RequestRepaint(false);
}

void COscilloViewModel::LoseFocus()
{
    m_scene.markerLabel = false;
    m_scene.readOut.clear();
    // Ends the drag as well, because MovePointer checks the capture before the drag mode.
    m_captured = false;
    m_host.RequestRepaint(true);
}

// Fills the box for the place where the pointer last was: the nearest sample in the plot, or a
// marker's label outside it while the descriptions are hidden. A repaint is asked for only if
// there is something to show.
void COscilloViewModel::ReadOut()
{
    m_scene.hoveredMarker = -1;
    if (!GetChartData() || !m_pointer)
        return;
    const QPoint point = *m_pointer;
    if (m_scene.Plot().Contains(point)) {
        if (m_scene.showDescriptions && m_scene.HitTestLabel(point) >= 0)
            return;
        m_scene.readOut = m_scene.ReadOutAt(point);
        if (!m_scene.readOut.isEmpty())
            m_scene.markerLabel = false;
    } else if (!m_scene.showDescriptions) {
        m_scene.hoveredMarker = m_scene.HitTestMarker(point);
        if (m_scene.hoveredMarker >= 0)
            m_scene.markerLabel = true;
    }
    if (!m_scene.readOut.isEmpty() || m_scene.hoveredMarker >= 0)
        m_host.RequestRepaint(false);
}

void COscilloViewModel::DoubleClick(QPoint point)
{
    if (!GetChartData())
        return;
    if (m_scene.Plot().Contains(point)) {
        const int hit = m_scene.showDescriptions ? m_scene.HitTestLabel(point) : -1;
        if (hit >= 0) {
            m_notes.Edit(hit);
            return;
        }
        // The zoom steps run after this event, so the point they zoom around has to be kept.
        m_zoomCentre = point;
        m_zoomSteps.Reset(DoubleClickZoomMs, 0, DoubleClickZoomSteps);
        m_animator.StartGroup(ZoomAnimation);
        return;
    }
    m_scene.readOut.clear();
    // An existing marker is tried first, so a double click on it edits that note instead of adding
    // another at the same place.
    if (const int hit = m_scene.HitTestMarker(point); hit >= 0)
        m_notes.Edit(hit);
    else if (InTimeBand(point))
        m_notes.AddOnTimeStrip(point.x());
}

// Returns true whenever the point lies in the plot or a strip, even if the ranges could not
// change; only a point elsewhere is left unhandled.
bool COscilloViewModel::Wheel(QPoint point, int delta, Qt::KeyboardModifiers modifiers)
{
    const bool activeOnly = m_activeCurvesOnly || modifiers & Qt::ControlModifier;
    bool time = false;
    bool values = false;
    if (m_scene.Plot().Contains(point)) {
        // In the plot a plain wheel zooms time and values, Shift only time, Ctrl only the active
        // curves' values. The active-curves mode makes the plain wheel act as with Ctrl. Shift
        // wins when both keys are held.
        time = modifiers & Qt::ShiftModifier || !activeOnly;
        values = !(modifiers & Qt::ShiftModifier);
    } else if (m_scene.TimeStrip().Contains(point)) {
        time = true;
    } else if (m_scene.ValueStrip().Contains(point)) {
        values = true;
    } else {
        return false;
    }
    const bool changed = delta > 0 ? m_ranges.ZoomIn(point.x(), point.y(), time, values, activeOnly)
                                   : m_ranges.ZoomOut(point.x(), point.y(), time, values, activeOnly);
    if (changed)
        m_host.NotifyDataChanged(true);
    return true;
}

std::optional<tagMenuEntry> COscilloViewModel::ContextMenuAt(QPoint point)
{
    if (!GetChartData())
        return std::nullopt;
    m_scene.readOut.clear();
    m_notes.Select(-1);
    m_scene.hoveredMarker = -1;
    if (m_scene.Plot().Contains(point))
        return PlotMenu();
    if (m_scene.TimeStrip().Contains(point)) {
        const int hit = m_scene.HitTestMarker(point);
        m_notes.Select(hit);
        // On a free spot the time under the pointer is kept for the menu's commands; on a marker,
        // which is selected instead, it is 0.
        m_notes.SetContextTime(hit < 0 ? m_scene.XToTime(point.x()) : 0);
        return TimeStripMenu();
    }
    return std::nullopt;
}

// The commands.

void COscilloViewModel::AddCommands(CCommandTarget& target)
{
    m_notes.AddCommands(target);
    AddScaleCommands(target);
    AddZoomCommands(target);
}

void COscilloViewModel::AddScaleCommands(CCommandTarget& target)
{
    using namespace ChartCommand;
    const auto hasData = [this] { return GetChartData() != nullptr; };
    using Scaling = COscilloRanges::Scaling;
    const std::pair<Command, Scaling> scalings[] = {{ScaleEachCurve, Scaling::EachCurve},
                                                    {ScaleToCommonRange, Scaling::CommonRange},
                                                    {StackCurves, Scaling::Bands}};
    // The handlers run long after this array is gone, so the scaling is captured by value.
    for (const auto& [command, scaling] : scalings)
        target.AddCommand(
            command, [this, scaling] { AutoScale(scaling); }, hasData);
    target.AddCommand(
        ChartCommand::CycleGrid, [this] { CycleGrid(); }, hasData);
    target.AddCommand(
        ChartCommand::ShowTimeDescriptions, [this] { ShowTimeDescriptions(!AreTimeDescriptionsShown()); }, hasData,
        [this] { return AreTimeDescriptionsShown(); });
    target.AddCommand(
        ChartCommand::ShowValueAxis, [this] { ShowValueAxis(!IsValueAxisShown()); }, hasData,
        [this] { return IsValueAxisShown(); });
    target.AddCommand(
        ActiveCurvesOnly,
        [this] {
            m_activeCurvesOnly = !m_activeCurvesOnly;
            m_host.RequestRepaint(false);
        },
        hasData, [this] { return m_activeCurvesOnly; });
}

void COscilloViewModel::AddZoomCommands(CCommandTarget& target)
{
    using namespace ChartCommand;
    struct tagZoomCommand
    {
        Command in;
        Command out;
        bool time;
        bool values;
    };
    const tagZoomCommand zooms[] = {{ChartCommand::ZoomIn, ChartCommand::ZoomOut, true, true},
                                    {ZoomInTime, ZoomOutTime, true, false},
                                    {ZoomInValues, ZoomOutValues, false, true}};
    const auto hasData = [this] { return GetChartData() != nullptr; };
    for (const tagZoomCommand& zoom : zooms) {
        for (const bool in : {true, false}) {
            // Captures a copy of the table row, since the table ends with this method.
            target.AddCommand(
                in ? zoom.in : zoom.out,
                [this, zoom, in] {
                    // The active-curves mode limits only the zoom of values alone; a zoom that
                    // includes time takes in every curve.
                    const bool activeOnly = !zoom.time && m_activeCurvesOnly;
                    ZoomAtCentre(in, zoom.time, zoom.values, activeOnly);
                },
                hasData);
        }
    }
    for (const bool in : {true, false}) {
        target.AddCommand(
            in ? ZoomInActiveCurves : ZoomOutActiveCurves,
            [this, in] {
                if (m_activeCurvesOnly)
                    ZoomAtCentre(in, false, true, true);
            },
            hasData);
    }
}
