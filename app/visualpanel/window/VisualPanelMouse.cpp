/*
 * Turns mouse events on the panel into object input, selection, drags and newly drawn objects. An
 * event is converted to panel coordinates and offered to the objects through RouteMouse; what they
 * decline goes to the Edit functions in edit mode, or to hover and focus handling while the panel
 * runs. A gesture lives in m_gesture from EditPress through EditMove to EditRelease, and
 * m_captured is true while the left button holds it. Creation tools may need several clicks, so
 * their gesture outlives a release and keeps its path until FinishGesture clears it. The panel's
 * contents change at the end of a gesture, inside a transaction, so a drag in progress is just a
 * preview computed from its start.
 */
#include "app/visualpanel/window/VisualPanel.h"

#include <QMouseEvent>

namespace {

/// How far the pointer goes before a press on an object becomes a drag.
constexpr int DragThreshold = 4;
/// How far it goes before a creation tool starts its box, or the pen a curve.
constexpr int BandThreshold = 10;
/// How near a press comes to a path's first point to close it.
constexpr int CloseSlack = 3;
/// The smallest object that a gesture makes or leaves.
constexpr int MinimumSize = 16;

// Rounds to the nearest grid line, a midpoint going up: were the step 8, 11 would give 8 and 12
// would give 16. Integer division truncates toward zero, so this holds for values from zero up;
// left and top edges are clamped to zero before they come here.
int Snap(int value)
{
    constexpr int Step = CVisualPanel::SnapStep;
    return Step * ((value + Step / 2) / Step);
}

/// On the grid when snapping, and not past `farthest` where the grid allows: rounded up past it, the value takes the
/// grid line before.
int SnappedWithin(int value, int farthest, bool snap)
{
    if (!snap)
        return value;
    const int snapped = Snap(value);
    // With a step of 8 and a limit of 100, the value 100 rounds to 104, passes the limit and falls
    // back to 96. The second test keeps the step back from going below zero.
    return snapped > farthest && snapped >= CVisualPanel::SnapStep ? snapped - CVisualPanel::SnapStep : snapped;
}

// Measures each axis on its own and not the diagonal, and the distance itself does not count as
// farther. Callers that want the threshold included pass one less.
bool FartherThan(QPoint a, QPoint b, int distance)
{
    return std::abs(a.x() - b.x()) > distance || std::abs(a.y() - b.y()) > distance;
}

tagPathItem ItemAt(tagPathItem::Type type, QPoint point)
{
    return {.type = type, .x1 = point.x(), .y1 = point.y()};
}

tagPathItem CurveTo(QPoint first, QPoint second, QPoint end)
{
    return {.type = tagPathItem::Type::BezierTo,
            .x1 = first.x(),
            .y1 = first.y(),
            .x2 = second.x(),
            .y2 = second.y(),
            .x3 = end.x(),
            .y3 = end.y()};
}

// The point where the item leaves the pen: a curve keeps it in its third pair, the other items in
// their first.
QPoint EndOf(const tagPathItem& item)
{
    return item.type == tagPathItem::Type::BezierTo ? QPoint(item.x3, item.y3) : QPoint(item.x1, item.y1);
}

QPoint SecondControlOf(const tagPathItem& item)
{
    return {item.x2, item.y2};
}

} // namespace

// Returns true when an object used the message, and the caller then does nothing else with it but
// repaint. The focus holder is asked first, wherever the pointer is, so that it can follow a drag
// beyond its own rectangle. The object under the pointer comes next, if it takes the mouse.
bool CVisualPanel::RouteMouse(MouseMessage message, QPoint point, Qt::KeyboardModifiers modifiers)
{
    CControl* focus = m_panel.focusObject;
    // A press on an object that is not shown reaches nothing, whatever holds the focus.
    const bool focusShown = m_editMode || focus == nullptr || !focus->GetFlags().testFlag(ControlFlag::OccupiesRect) ||
                            focus->IsRuntimeVisible();
    if (message != MouseMessage::LeftDoubleClick && focus && focusShown && focus->IsFocus() &&
        focus->HandleMouseMessage(message, point.x(), point.y(), modifiers))
        return true;
    // A double click has not been offered to the holder yet: it goes to the object under the pointer, holder or not.
    CControl* object = ObjectAt(point.x(), point.y());
    // The focus holder has declined by now, or was passed over as hidden, so it is not asked again
    // except for a double click.
    return object && (object != focus || message == MouseMessage::LeftDoubleClick) &&
           object->GetFlags().testFlag(ControlFlag::TakesMouse) &&
           object->HandleMouseMessage(message, point.x(), point.y(), modifiers);
}

void CVisualPanel::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = ClientToPanel(event->position().toPoint());
    if (RouteMouse(MouseMessage::LeftDown, point, event->modifiers()))
        return RequestRepaint();
    if (!m_editMode) {
        // While the panel runs, a press that no object wanted takes the focus away from its
        // holder.
        ReleaseFocus();
        return RequestRepaint();
    }
    EditPress(point, event->modifiers());
}

void CVisualPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = ClientToPanel(event->position().toPoint());
    if (RouteMouse(MouseMessage::Move, point, event->modifiers())) {
        // Remembers that an object used a move with the left button down in edit mode. The release
        // then reports one change for the whole drag instead of one for each move.
        m_objectDragged = m_objectDragged || (m_editMode && event->buttons().testFlag(Qt::LeftButton));
        return RequestRepaint();
    }
    if (m_editMode)
        EditMove(point, event->modifiers());
    else
        RunMove(point);
}

void CVisualPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = ClientToPanel(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // The right button ends what is being drawn, and then offers no menu.
        const bool drawing = m_editMode && m_gesture.banding;
        // EditRightRelease resets the gesture, so whether something was being drawn has to be read
        // before this call.
        if (m_editMode)
            EditRightRelease();
        if (!drawing)
            emit contextMenuWanted(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (RouteMouse(MouseMessage::LeftUp, point, event->modifiers())) {
        // A vertex or a handle that was dragged changed the figure; such a drag is no undo step.
        if (std::exchange(m_objectDragged, false) && m_editMode)
            NotifyDataChanged(true);
        return RequestRepaint();
    }
    m_objectDragged = false;
    // Without capture there is no gesture to end: the press went to an object, fell outside the
    // panel or merely toggled a selection with Shift.
    if (m_editMode && m_captured)
        EditRelease(point, event->modifiers());
}

void CVisualPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = ClientToPanel(event->position().toPoint());
    // Two quick clicks of a creation tool are two points.
    if (m_editMode && m_gesture.banding && m_tool != ObjectType::None)
        return EditPress(point, event->modifiers());
    if (RouteMouse(MouseMessage::LeftDoubleClick, point, event->modifiers()))
        return RequestRepaint();
    CControl* object = ObjectAt(point.x(), point.y());
    if (!m_editMode || !object || m_tool != ObjectType::None)
        return;
    // The object under the pointer may start editing its figure without taking the mouse while the panel runs.
    if (object->HandleMouseMessage(MouseMessage::LeftDoubleClick, point.x(), point.y(), event->modifiers()))
        return RequestRepaint();
    EditObjectProperties(object);
}

void CVisualPanel::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!m_editMode && m_panel.hoverObject) {
        // The hover object is cleared before it is told, so code that runs from LeaveHover already
        // finds none.
        std::exchange(m_panel.hoverObject, nullptr)->LeaveHover();
        RequestRepaint();
    }
}

// Moves the hover from one object to another. Returning early while the pointer stays on the same
// object gives one LeaveHover and one EnterHover per change, and no repaint for moves within an
// object.
void CVisualPanel::RunMove(QPoint point)
{
    CControl* object = ObjectAt(point.x(), point.y());
    if (object == m_panel.hoverObject)
        return;
    if (m_panel.hoverObject)
        m_panel.hoverObject->LeaveHover();
    m_panel.hoverObject = object;
    if (object)
        object->EnterHover();
    setCursor(object && object->GetFlags().testFlag(ControlFlag::TakesMouse) ? Qt::PointingHandCursor
                                                                             : Qt::ArrowCursor);
    RequestRepaint();
}

void CVisualPanel::SetPanelCursor(PanelCursor cursor)
{
    struct tagShape
    {
        PanelCursor cursor;
        Qt::CursorShape shape;
    };
    static constexpr tagShape Shapes[] = {
        {PanelCursor::Default, Qt::ArrowCursor},          {PanelCursor::OverObject, Qt::SizeAllCursor},
        {PanelCursor::Create, Qt::CrossCursor},           {PanelCursor::Copy, Qt::DragCopyCursor},
        {PanelCursor::Move, Qt::ClosedHandCursor},        {PanelCursor::SizeRising, Qt::SizeBDiagCursor},
        {PanelCursor::SizeVertical, Qt::SizeVerCursor},   {PanelCursor::SizeFalling, Qt::SizeFDiagCursor},
        {PanelCursor::SizeHorizontal, Qt::SizeHorCursor},
    };
    // The widget attribute is not set until a cursor has been given to the widget, so the first
    // call goes through even if m_cursor already has the wanted value.
    if (cursor == m_cursor && testAttribute(Qt::WA_SetCursor))
        return;
    m_cursor = cursor;
    // The search result is used unchecked, so a value added to PanelCursor needs a row in the
    // table above.
    setCursor(std::ranges::find(Shapes, cursor, &tagShape::cursor)->shape);
}

// Gives the index of the handle under the point in the order of HandlesOf, or -1. Handles work for
// a single selected object; with several selected, a press near one of them is treated as a press
// on whatever lies there.
int CVisualPanel::HandleAt(QPoint point) const
{
    if (m_selection.size() != 1)
        return -1;
    const auto handles = HandlesOf(m_selection.front()->GetRect(true));
    const auto hit = std::ranges::find_if(handles, [point](const tagRect& r) { return r.Contains(point); });
    return hit == handles.end() ? -1 : static_cast<int>(hit - handles.begin());
}

void CVisualPanel::UpdateCursor(QPoint point)
{
    // One cursor per handle in the order of HandlesOf: top left, top, top right, left, right,
    // bottom left, bottom, bottom right. The Moves table in DraggedRect relies on the same order.
    static constexpr PanelCursor HandleCursors[HandleCount] = {
        PanelCursor::SizeFalling,    PanelCursor::SizeVertical, PanelCursor::SizeRising,   PanelCursor::SizeHorizontal,
        PanelCursor::SizeHorizontal, PanelCursor::SizeRising,   PanelCursor::SizeVertical, PanelCursor::SizeFalling};
    if (!m_editMode)
        return SetPanelCursor(PanelCursor::Default);
    // An object that is being edited in itself, such as a path's vertices, shows the arrow.
    if (m_panel.focusObject && m_panel.focusObject->HandleMessage(ControlMessage::SetCursor))
        return SetPanelCursor(PanelCursor::Default);
    // The order of these tests, tool before handle before object, is that of EditPress, so the
    // cursor announces what a press would do.
    if (m_tool != ObjectType::None)
        return SetPanelCursor(IsInsidePanel(point.x(), point.y()) ? PanelCursor::Create : PanelCursor::Default);
    if (const int handle = HandleAt(point); handle >= 0)
        return SetPanelCursor(HandleCursors[handle]);
    SetPanelCursor(ObjectAt(point.x(), point.y()) ? PanelCursor::OverObject : PanelCursor::Default);
}

bool CVisualPanel::IsPenTool() const
{
    return m_tool == ObjectType::FreeLine || m_tool == ObjectType::LinkedLine || m_tool == ObjectType::Polygon;
}

// How many path items a tool other than a pen collects before EditRelease creates its object. A
// drag supplies two of them, its start and its end.
int CVisualPanel::PointsNeeded() const
{
    return m_tool == ObjectType::Pie ? 4 : 2;
}

// Forgets the gesture and its preview but leaves the tool and the selection as they are.
void CVisualPanel::ClearGesture()
{
    m_gesture = {};
    m_captured = false;
    m_previewArea = {};
}

// Decides what a left press begins: a point of a creation tool, a resize by a handle, a change of
// selection, a drag of the selected objects or a selection band. Every case that needs the release
// sets dragging or banding, which leads to the capture below.
void CVisualPanel::EditPress(QPoint point, Qt::KeyboardModifiers modifiers)
{
    tagGesture& g = m_gesture;
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool inside = IsInsidePanel(point.x(), point.y());
    g.press = g.current = point;
    // Snapping is reset for a new gesture, but a path with points in it keeps the setting of its
    // last move, so a later click without a move does not lose it.
    if (g.path.empty())
        g.snap = false;
    if (m_tool != ObjectType::None) {
        if (!inside)
            return;
        if (!ctrl && !shift && !alt)
            m_selection.clear();
        g.banding = true;
    } else if (g.hit = HandleAt(point); g.hit >= 0) {
        g.dragging = true;
    } else if (CControl* object = ObjectAt(point.x(), point.y()); object && shift && !ctrl && !alt) {
        if (IsSelected(object))
            std::erase(m_selection, object);
        else
            m_selection.push_back(object);
    } else if (object) {
        // Ctrl alone adds the object; otherwise an unselected object replaces the selection. An
        // object that is already selected changes nothing here, so that a group can be dragged by
        // any of its members; EndDrag narrows the selection if no drag follows.
        if (!IsSelected(object) && ctrl && !shift && !alt)
            m_selection.push_back(object);
        else if (!IsSelected(object))
            m_selection = {object};
        g.hit = BodyHit;
        g.dragging = true;
        g.moved = false;
    } else if (inside) {
        if (!ctrl && !shift && !alt)
            m_selection.clear();
        g.banding = true;
    }
    if (g.dragging)
        g.dragRect = GetSelectionBounds();
    if (g.dragging || g.banding) {
        if (IsPenTool())
            PenPress(point);
        m_captured = true;
    }
    RequestRepaint();
}

void CVisualPanel::EditMove(QPoint point, Qt::KeyboardModifiers modifiers)
{
    tagGesture& g = m_gesture;
    g.current = point;
    // No button holds the gesture, either because there is none or because a creation tool waits
    // for its next click.
    if (!m_captured) {
        UpdateCursor(point);
        // The segment that the next click adds follows the pointer.
        if (g.banding)
            RequestRepaint();
        return;
    }
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (g.dragging && g.hit >= 0) {
        // With a threshold of 4, a move of 3 is still a click and a move of 4 starts the drag.
        // Once moved is set, coming back near the press does not turn the drag into a click again.
        if (!g.moved && !FartherThan(point, g.press, DragThreshold - 1))
            return RequestRepaint();
        if (!g.moved)
            StartDrag(modifiers);
    } else if (g.banding && point != g.press) {
        g.moved = true;
        if (!IsPenTool()) {
            // A drag with a box tool records its start here, and its release adds the opposite
            // corner: two points from one stroke. A plain click records its first point on release
            // instead.
            if (g.path.empty() && FartherThan(point, g.press, BandThreshold - 1)) {
                g.path.push_back(ItemAt(tagPathItem::Type::MoveTo, g.press));
                g.pathState = PenState::Corner;
            }
        } else if (m_tool == ObjectType::FreeLine) {
            // The free line takes a point from every move while the button is down; PenPress has
            // put its start in the path.
            if (!g.path.empty())
                g.path.push_back(ItemAt(tagPathItem::Type::LineTo, point));
        } else if (FartherThan(point, g.press, BandThreshold)) {
            // Pulling beyond the threshold marks the segment as a curve; PenRelease then works out
            // its handles. The state is not set back if the pointer returns.
            if (g.pathState == PenState::Start)
                g.pathState = PenState::FirstDrag;
            else if (g.pathState == PenState::Corner)
                g.pathState = PenState::Drag;
        }
        // While banding, Alt is read anew at each move, unlike in a drag.
        g.snap = m_panel.SnapToGrid && !alt;
    }
    // Once the preview shows, only where it was and where it is now changes.
    const tagRect preview = PreviewArea();
    // The first preview repaints everything, which also removes the handles that are hidden during
    // a body drag. Creation tools have an empty preview area, so each of their moves repaints the
    // whole panel.
    if (!preview.IsEmpty() && !m_previewArea.IsEmpty())
        RequestRepaintArea(preview.United(m_previewArea));
    else
        RequestRepaint();
    m_previewArea = preview;
}

// What Ctrl and Alt say when a drag starts holds for the rest of it.
void CVisualPanel::StartDrag(Qt::KeyboardModifiers modifiers)
{
    tagGesture& g = m_gesture;
    g.moved = true;
    if (g.hit == BodyHit) {
        g.copyDrag = modifiers.testFlag(Qt::ControlModifier);
        SetPanelCursor(g.copyDrag ? PanelCursor::Copy : PanelCursor::Move);
    }
    g.snap = m_panel.SnapToGrid && !modifiers.testFlag(Qt::AltModifier);
}

// Ends the stroke, though not always the gesture: a creation tool that needs more points returns
// early with its path kept and the capture gone. The other ways reach FinishGesture.
void CVisualPanel::EditRelease(QPoint point, Qt::KeyboardModifiers modifiers)
{
    tagGesture& g = m_gesture;
    g.current = point;
    m_captured = false;
    if (g.dragging) {
        EndDrag(point, modifiers);
    } else if (g.banding && m_tool == ObjectType::None) {
        // Holding Ctrl or Shift at the release of a creation tool skips both branches, so
        // FinishGesture drops the path without making an object.
        SelectByBand(modifiers);
    } else if (g.banding && !(modifiers & (Qt::ControlModifier | Qt::ShiftModifier))) {
        if (!IsPenTool()) {
            // Two clicks on a box tool add a MoveTo at the first and a LineTo at the second, which
            // makes the two points needed. After a drag the MoveTo is already there, and this
            // single release completes the pair.
            g.path.push_back(g.path.empty() ? ItemAt(tagPathItem::Type::MoveTo, g.press)
                                            : ItemAt(tagPathItem::Type::LineTo, g.current));
            g.pathState = PenState::Corner;
            // The next click goes on with the object.
            if (static_cast<int>(g.path.size()) < PointsNeeded())
                return RequestRepaint();
            CreateFromPath();
        } else {
            // PenPress found the press close to the first point. PenRelease still has to add the
            // last segment before the object can be made.
            const bool closed = g.closing;
            PenRelease();
            if (!closed)
                return RequestRepaint();
            CreateFromPendingPath();
        }
    }
    FinishGesture();
}

// Commits a resize or a move if the pointer went far enough, and otherwise treats the gesture as a
// click.
void CVisualPanel::EndDrag(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const tagGesture& g = m_gesture;
    if (g.hit >= 0 && g.hit < BodyHit) {
        if (g.moved && m_selection.size() == 1)
            CommitDrag(false);
    } else if (g.moved) {
        CommitDrag(g.copyDrag);
    } else if (m_selection.size() >= 2 && !(modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier))) {
        // A click on one of several selected objects keeps that one alone.
        if (CControl* object = ObjectAt(point.x(), point.y()))
            m_selection = {object};
    }
}

// Adds the objects that the band meets, or removes them when Ctrl is the only modifier. A plain
// band amounts to a new selection because EditPress has emptied the old one.
void CVisualPanel::SelectByBand(Qt::KeyboardModifiers modifiers)
{
    const tagGesture& g = m_gesture;
    const tagRect band = tagRect{g.press.x(), g.press.y(), g.current.x(), g.current.y()}.Normalized();
    const bool deselect =
        (modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
    for (const auto& object : m_panel.GetObjects()) {
        if (!object->IntersectsRect(band))
            continue;
        if (deselect)
            std::erase(m_selection, object.get());
        else if (!IsSelected(object.get()))
            m_selection.push_back(object.get());
    }
}

// The right button completes a pen path but abandons everything else, including a drag in progress
// and the box of another tool. It puts away the chosen tool even if nothing was begun.
void CVisualPanel::EditRightRelease()
{
    if (m_gesture.banding && IsPenTool())
        CreateFromPendingPath();
    m_captured = false;
    FinishGesture();
}

// Fixes where the next node goes, while PenRelease settles its handles once it is known whether
// the pointer was pulled. Coordinates of -1 stand for a curve's points that are still to come.
void CVisualPanel::PenPress(QPoint point)
{
    tagGesture& g = m_gesture;
    if (!g.path.empty()) {
        const QPoint first = EndOf(g.path.front());
        g.closing = !FartherThan(point, first, CloseSlack);
        // The press is moved exactly onto the first point, so that the figure closes without a
        // gap.
        if (g.closing)
            g.press = g.current = point = first;
    }
    switch (g.pathState) {
    case PenState::Start:
        if (g.path.empty())
            g.path.push_back(ItemAt(tagPathItem::Type::MoveTo, point));
        break;
    case PenState::PendingEnd:
        // The first drag left a curve with nothing but its first handle; this press supplies its
        // end.
        g.path.back().x3 = point.x();
        g.path.back().y3 = point.y();
        g.pathState = PenState::PendingHandle;
        break;
    case PenState::Smooth: {
        const tagPathItem& last = g.path.back();
        // Reflects the last curve's second handle through its node, so that the path passes
        // without a kink: a node at (50, 50) with its handle at (40, 50) gives (60, 50).
        const QPoint mirrored = 2 * EndOf(last) - SecondControlOf(last);
        g.path.push_back(CurveTo(mirrored, {-1, -1}, point));
        g.pathState = PenState::PendingSmooth;
        break;
    }
    // After a corner nothing is added yet, since the release decides between a line and a curve.
    default:
        break;
    }
}

void CVisualPanel::PenRelease()
{
    tagGesture& g = m_gesture;
    // With the pointer put back on the first point, where the press already is, a pull on the
    // closing node gives no handle.
    if (g.closing)
        g.current = EndOf(g.path.front());
    switch (g.pathState) {
    case PenState::Start:
        g.pathState = PenState::Corner;
        break;
    case PenState::Corner:
        g.path.push_back(ItemAt(tagPathItem::Type::LineTo, g.current));
        break;
    case PenState::FirstDrag:
        // The first node was pulled, so the pointer gives the first handle of a curve whose other
        // points follow with the next press.
        g.path.push_back(CurveTo(g.current, {-1, -1}, {-1, -1}));
        g.pathState = PenState::PendingEnd;
        break;
    case PenState::Drag:
        // The curve leaves the previous corner without a handle of its own and arrives with one
        // opposite the pointer. Pressed at (100, 100) and released at (120, 100), its second
        // handle is (80, 100), and the next curve's mirrored handle is (120, 100), where the
        // pointer was.
        g.path.push_back(CurveTo(EndOf(g.path.back()), 2 * g.press - g.current, g.press));
        g.pathState = PenState::Smooth;
        break;
    case PenState::PendingHandle:
    case PenState::PendingSmooth: {
        // A handle pulled out makes the node smooth; a plain click leaves a corner.
        const bool far = FartherThan(g.current, g.press, BandThreshold);
        const QPoint handle = far ? 2 * g.press - g.current : g.press;
        g.path.back().x2 = handle.x();
        g.path.back().y2 = handle.y();
        g.pathState = far ? PenState::Smooth : PenState::Corner;
        break;
    }
    case PenState::Smooth:
    // PenPress takes both of these states on to a pending one, so a release that follows it has
    // nothing to do here.
    case PenState::PendingEnd:
        break;
    }
}

void CVisualPanel::RemoveLastPenPoint()
{
    tagGesture& g = m_gesture;
    if (!CanRemovePenPoint())
        return;
    g.path.pop_back();
    if (g.path.empty())
        g.pathState = PenState::Start;
    else
        g.pathState = g.path.back().type == tagPathItem::Type::BezierTo ? PenState::Smooth : PenState::Corner;
    RequestRepaint();
}

// Drops a last curve whose end or handle was never given, since its -1 coordinates must not reach
// the object. A path with fewer than two items left makes nothing.
void CVisualPanel::CreateFromPendingPath()
{
    tagGesture& g = m_gesture;
    const PenState state = g.pathState;
    if (state == PenState::PendingEnd || state == PenState::PendingHandle || state == PenState::PendingSmooth)
        g.path.pop_back();
    if (g.path.size() >= 2)
        CreateFromPath();
}

// Builds the object for the current tool from the collected path and selects it. It reads m_tool
// and the gesture, so it has to run before FinishGesture. An object that cannot take the path is
// dropped.
void CVisualPanel::CreateFromPath()
{
    const tagGesture& g = m_gesture;
    std::unique_ptr<CControl> object = m_panel.CreateObject(m_tool, ReserveObjectID());
    if (!object || !object->SetGeometryFromPath(m_tool, g.path))
        return;
    const tagRect box = object->GetRect(false);
    // The path may reach outside the panel or be tiny, so its box is fitted to the panel and to
    // the minimum size.
    object->SetBoundingBox(NewObjectRect(box.left, box.top, box.right, box.bottom, true), true);
    CControl* created = object.get();
    {
        // The transaction ends with this block, so the layer test below sees what really stayed in
        // the panel and selects nothing else.
        CActionTransaction transaction = BeginTransaction();
        if (transaction.IsOpen())
            AddObject(object);
    }
    if (m_panel.GetLayer(created) >= 0)
        m_selection = {created};
}

// Fits a box into the panel by moving it rather than cutting it: from -10 to 30 becomes 0 to 40.
// With the minimum size, 390 to 395 in a panel 400 wide grows to 16 and is pushed back to 384 to
// 400.
tagRect CVisualPanel::NewObjectRect(int x1, int y1, int x2, int y2, bool minimumSize) const
{
    const QSize panel = m_panel.sizeDocView;
    int w = std::min(x2 - x1, panel.width());
    int h = std::min(y2 - y1, panel.height());
    if (minimumSize) {
        w = std::max(w, std::min(MinimumSize, panel.width()));
        h = std::max(h, std::min(MinimumSize, panel.height()));
    }
    int x = std::max(x1, 0);
    int y = std::max(y1, 0);
    if (m_gesture.snap) {
        x = Snap(x), w = std::min(Snap(w), panel.width());
        y = Snap(y), h = std::min(Snap(h), panel.height());
    }
    // This comes after the snapping, so staying inside the panel wins over lying on the grid.
    if (x + w > panel.width())
        x = panel.width() - w;
    if (y + h > panel.height())
        y = panel.height() - h;
    return {x, y, x + w, y + h};
}

// Where the object would be if the gesture ended now. The preview and CommitDrag both use it, so
// the object lands where its frame was shown.
tagRect CVisualPanel::DraggedRect(const CControl& object) const
{
    const tagGesture& g = m_gesture;
    const QSize panel = m_panel.sizeDocView;
    const int dx = g.current.x() - g.press.x();
    const int dy = g.current.y() - g.press.y();
    const tagRect box = object.GetRect(true);
    if (g.hit == BodyHit) {
        const tagRect& from = g.dragRect;
        // The selection stops where each of its objects would be stopped, so that it moves as one.
        const auto place = [snap = g.snap](int start, int delta, int extent, int panelExtent) {
            // If the farthest edge is 400, a selection 50 wide may start at 350 at most: from 300,
            // a pull of 80 stops there and moves its objects by 50.
            const int farthest = CControl::FarthestEdge(panelExtent) - extent;
            int moved = start + delta;
            if (moved < 0)
                moved = 0;
            else if (moved > farthest)
                moved = farthest;
            return SnappedWithin(moved, farthest, snap);
        };
        const int left = place(from.left, dx, from.Width(), panel.width());
        const int top = place(from.top, dy, from.Height(), panel.height());
        // The bounds of the selection are what snaps, and each object gets the same shift, so the
        // distances between them stay as they were.
        return box.Translated(left - from.left, top - from.top);
    }
    // The edges that each handle moves: left, top, right, bottom.
    static constexpr bool Moves[HandleCount][4] = {{true, true, false, false},  {false, true, false, false},
                                                   {false, true, true, false},  {true, false, false, false},
                                                   {false, false, true, false}, {true, false, false, true},
                                                   {false, false, false, true}, {false, false, true, true}};
    const auto snapped = [snap = g.snap](int edge) { return snap ? Snap(edge) : edge; };
    tagRect r = box;
    // The clamp keeps the index inside the table whatever the hit says.
    const bool* moves = Moves[std::clamp(g.hit, 0, HandleCount - 1)];
    if (moves[0])
        r.left = snapped(std::max(std::min(box.left + dx, box.right - MinimumSize), 0));
    if (moves[1])
        r.top = snapped(std::max(std::min(box.top + dy, box.bottom - MinimumSize), 0));
    // A far edge stops where the object would be stopped, which would otherwise move it whole.
    const int farRight = CControl::FarthestEdge(panel.width());
    const int farBottom = CControl::FarthestEdge(panel.height());
    if (moves[2])
        r.right = SnappedWithin(std::min(std::max(box.right + dx, box.left + MinimumSize), farRight), farRight, g.snap);
    if (moves[3]) {
        r.bottom =
            SnappedWithin(std::min(std::max(box.bottom + dy, box.top + MinimumSize), farBottom), farBottom, g.snap);
    }
    return r;
}

// Writes the drag into the panel as one transaction, either as moved or resized objects or as
// copies that leave the originals where they are.
void CVisualPanel::CommitDrag(bool copy)
{
    if (copy) {
        std::vector<CControl*> copies;
        {
            CActionTransaction transaction = BeginTransaction();
            if (!transaction.IsOpen())
                return;
            for (CControl* original : m_selection) {
                std::unique_ptr<CControl> clone = original->Clone(original->GetContainer(), ReserveObjectID());
                clone->SetBoundingBox(DraggedRect(*original), true);
                CControl* added = clone.get();
                if (AddObject(clone))
                    copies.push_back(added);
            }
        }
        m_reservedIds.clear();
        // Checked after the transaction has closed, so that the new selection holds no copy that
        // did not stay in the panel.
        std::erase_if(copies, [this](CControl* copy) { return m_panel.GetLayer(copy) < 0; });
        m_selection = std::move(copies);
        return;
    }
    std::vector<std::pair<CControl*, tagRect>> moves;
    // The changed rectangles are gathered first, so that a drag which ends where it began opens no
    // transaction.
    for (CControl* object : m_selection) {
        if (const tagRect rect = DraggedRect(*object); rect != object->GetRect(false))
            moves.emplace_back(object, rect);
    }
    if (moves.empty())
        return;
    CActionTransaction transaction = BeginTransaction();
    if (transaction.IsOpen()) {
        for (const auto& [object, rect] : moves)
            MoveObject(object, rect);
    }
}

// Returns to plain selecting after each gesture, so a creation tool makes one object per choice.
void CVisualPanel::FinishGesture()
{
    // The pointer's place is read before the gesture is cleared, and the tool is reset before
    // UpdateCursor, which would otherwise still show the creation cross.
    const QPoint at = m_gesture.current;
    ClearGesture();
    m_tool = ObjectType::None;
    RequestRepaint();
    UpdateCursor(at);
}
