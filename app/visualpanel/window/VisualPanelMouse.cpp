#include "app/visualpanel/window/VisualPanel.h"

#include <QMouseEvent>

namespace {

/// How far a press may wander and still be a click.
constexpr int ClickSlack = 3;
/// The size of an object placed with a click, before it is given its own.
constexpr QSize DefaultSize{80, 40};

int RoundTo(int value, int step)
{
    return (value >= 0 ? value + step / 2 : value - step / 2) / step * step;
}

tagPathItem ItemAt(tagPathItem::Type type, QPoint point)
{
    return {.type = type, .x1 = point.x(), .y1 = point.y()};
}

} // namespace

bool CVisualPanel::RouteMouse(MouseMessage message, QPoint point, Qt::KeyboardModifiers modifiers)
{
    CControl* focus = m_panel.focusObject;
    // A press on an object that is not shown reaches nothing, whatever holds the focus.
    const bool focusShown = m_editMode || focus == nullptr || !focus->GetFlags().testFlag(ControlFlag::OccupiesRect) ||
                            focus->IsRuntimeVisible();
    if (message != MouseMessage::LeftDoubleClick && focus && focusShown && focus->IsFocus() &&
        focus->HandleMouseMessage(message, point.x(), point.y(), modifiers))
        return true;
    CControl* object = ObjectAt(point.x(), point.y());
    return object && object != focus && object->GetFlags().testFlag(ControlFlag::TakesMouse) &&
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
        ReleaseFocus();
        return RequestRepaint();
    }
    EditPress(point, event->modifiers());
}

void CVisualPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = ClientToPanel(event->position().toPoint());
    if (RouteMouse(MouseMessage::Move, point, event->modifiers())) {
        m_objectDragged = m_objectDragged || (m_editMode && event->buttons().testFlag(Qt::LeftButton));
        return RequestRepaint();
    }
    if (m_editMode)
        EditMove(point);
    else
        RunMove(point);
}

void CVisualPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = ClientToPanel(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // A right click ends a path that is being drawn, and then offers no menu.
        if (m_editMode && m_gesture.drag == Drag::Create && IsPathTool())
            return FinishCreation();
        if (m_gesture.drag == Drag::None)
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
    if (m_editMode)
        EditRelease(point);
}

void CVisualPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = ClientToPanel(event->position().toPoint());
    if (m_editMode && m_gesture.drag == Drag::Create && IsPathTool())
        return FinishCreation();
    if (RouteMouse(MouseMessage::LeftDoubleClick, point, event->modifiers()))
        return RequestRepaint();
    CControl* object = ObjectAt(point.x(), point.y());
    if (!m_editMode || !object || m_gesture.drag == Drag::Create)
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
        std::exchange(m_panel.hoverObject, nullptr)->LeaveHover();
        RequestRepaint();
    }
}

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

QPoint CVisualPanel::Snapped(QPoint point) const
{
    if (!m_panel.SnapToGrid)
        return point;
    return {RoundTo(point.x(), SnapStep), RoundTo(point.y(), SnapStep)};
}

bool CVisualPanel::IsPathTool() const
{
    return m_tool == ObjectType::Line || m_tool == ObjectType::FreeLine || m_tool == ObjectType::LinkedLine ||
           m_tool == ObjectType::Polygon;
}

bool CVisualPanel::IsBoxTool() const
{
    return m_tool != ObjectType::None && !IsPathTool();
}

void CVisualPanel::ClearGesture()
{
    m_gesture = {};
    m_captured = false;
}

void CVisualPanel::EditPress(QPoint point, Qt::KeyboardModifiers modifiers)
{
    tagGesture& g = m_gesture;
    const bool polygonGoingOn =
        g.drag == Drag::Create && (m_tool == ObjectType::Polygon || m_tool == ObjectType::LinkedLine);
    if (polygonGoingOn) {
        g.path.push_back(ItemAt(tagPathItem::Type::LineTo, Snapped(point)));
        return RequestRepaint();
    }
    g = {.press = point, .current = point, .modifiers = modifiers};
    m_captured = true;
    if (m_tool != ObjectType::None) {
        g.drag = Drag::Create;
        if (IsPathTool())
            g.path.push_back(ItemAt(tagPathItem::Type::MoveTo, Snapped(point)));
        return RequestRepaint();
    }
    if (!m_selection.empty()) {
        const auto handles = HandlesOf(m_selection.back()->GetRect(true));
        const auto hit = std::ranges::find_if(handles, [point](const tagRect& r) { return r.Contains(point); });
        if (hit != handles.end() && !m_selection.back()->GetFlags().testFlag(ControlFlag::FixedSize)) {
            g.drag = Drag::Resize;
            g.handle = static_cast<int>(hit - handles.begin());
            return;
        }
    }
    CControl* object = ObjectAt(point.x(), point.y());
    if (!object) {
        if (!(modifiers & (Qt::ControlModifier | Qt::ShiftModifier)))
            m_selection.clear();
        g.drag = Drag::RubberBand;
        return RequestRepaint();
    }
    if (modifiers & Qt::ControlModifier) {
        if (IsSelected(object)) {
            std::erase(m_selection, object);
            g.drag = Drag::None;
            m_captured = false;
            return RequestRepaint();
        }
        m_selection.push_back(object);
    } else if (modifiers & Qt::ShiftModifier) {
        if (!IsSelected(object))
            m_selection.push_back(object);
    } else if (!IsSelected(object)) {
        m_selection = {object};
    }
    g.drag = Drag::Move;
    RequestRepaint();
}

void CVisualPanel::EditMove(QPoint point)
{
    tagGesture& g = m_gesture;
    if (!m_captured) {
        Qt::CursorShape shape = m_tool != ObjectType::None ? Qt::CrossCursor : Qt::ArrowCursor;
        if (m_tool == ObjectType::None && !m_selection.empty()) {
            static constexpr Qt::CursorShape HandleCursors[HandleCount] = {
                Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor};
            const auto handles = HandlesOf(m_selection.back()->GetRect(true));
            for (int i = 0; i < HandleCount; ++i) {
                if (handles[i].Contains(point))
                    shape = HandleCursors[i];
            }
            if (shape == Qt::ArrowCursor && ObjectAt(point.x(), point.y()))
                shape = Qt::SizeAllCursor;
        }
        setCursor(shape);
        if (g.drag == Drag::Create) {
            g.current = point;
            RequestRepaint();
        }
        return;
    }
    g.current = point;
    g.moved = g.moved || (point - g.press).manhattanLength() >= ClickSlack;
    if (g.drag == Drag::Move)
        g.delta = MoveDelta();
    if (g.drag == Drag::Create && m_tool == ObjectType::FreeLine && g.moved)
        g.path.push_back(ItemAt(tagPathItem::Type::LineTo, point));
    RequestRepaint();
}

void CVisualPanel::EditRelease(QPoint point)
{
    tagGesture& g = m_gesture;
    g.current = point;
    switch (g.drag) {
    case Drag::Create:
        // A polygon takes a point with each click until a double click ends it.
        if (m_tool == ObjectType::Polygon || m_tool == ObjectType::LinkedLine) {
            m_captured = false;
            return;
        }
        return FinishCreation();
    case Drag::Move:
    case Drag::Resize:
        return FinishMoveOrResize();
    case Drag::RubberBand:
        return FinishRubberBand();
    case Drag::None:
        break;
    }
    ClearGesture();
}

void CVisualPanel::FinishCreation()
{
    tagGesture& g = m_gesture;
    std::vector<tagPathItem> items;
    if (IsPathTool()) {
        items = g.path;
        if (m_tool == ObjectType::Line || (m_tool == ObjectType::FreeLine && items.size() < 2))
            items.push_back(ItemAt(tagPathItem::Type::LineTo, Snapped(g.current)));
    } else {
        QPoint a = Snapped(g.press);
        QPoint b = Snapped(g.current);
        if (!g.moved || a.x() == b.x() || a.y() == b.y())
            b = a + QPoint(DefaultSize.width(), DefaultSize.height());
        items = {ItemAt(tagPathItem::Type::MoveTo, a), ItemAt(tagPathItem::Type::LineTo, b)};
    }
    const ObjectType tool = m_tool;
    ClearGesture();
    const bool degenerate =
        items.size() < 2 || (items.size() == 2 && items[0].x1 == items[1].x1 && items[0].y1 == items[1].y1);
    std::unique_ptr<CControl> object = degenerate ? nullptr : m_panel.CreateObject(tool, ReserveObjectID());
    m_reservedIds.clear();
    if (!object || !object->SetGeometryFromPath(tool, items))
        return RequestRepaint();
    CControl* created = object.get();
    {
        CActionTransaction transaction = BeginTransaction();
        if (transaction.IsOpen())
            AddObject(object);
    }
    if (m_panel.GetLayer(created) >= 0)
        m_selection = {created};
    m_tool = ObjectType::None;
    RequestRepaint();
}

QPoint CVisualPanel::MoveDelta() const
{
    const tagGesture& g = m_gesture;
    QPoint delta = g.current - g.press;
    if (m_selection.empty())
        return delta;
    if (m_panel.SnapToGrid) {
        const QPoint reference = m_selection.back()->GetRect(false).TopLeft();
        delta = Snapped(reference + delta) - reference;
    }
    tagRect bounds;
    for (const CControl* selected : m_selection)
        bounds = bounds.United(selected->GetRect(false));
    const QSize panel = m_panel.sizeDocView;
    delta.rx() = std::clamp(delta.x(), -bounds.left, std::max(-bounds.left, panel.width() - bounds.right));
    delta.ry() = std::clamp(delta.y(), -bounds.top, std::max(-bounds.top, panel.height() - bounds.bottom));
    return delta;
}

tagRect CVisualPanel::DraggedRect(const CControl& object) const
{
    const tagGesture& g = m_gesture;
    const tagRect box = object.GetRect(false);
    if (g.drag == Drag::Move)
        return box.Translated(g.delta.x(), g.delta.y());
    const QPoint reference = Snapped(g.current);
    const tagRect anchor = m_selection.empty() ? box : m_selection.back()->GetRect(false);
    const int dl = reference.x() - anchor.left;
    const int dt = reference.y() - anchor.top;
    const int dr = reference.x() - anchor.right;
    const int db = reference.y() - anchor.bottom;
    tagRect r = box;
    switch (g.handle) {
    case 0:
        r.left += dl, r.top += dt;
        break;
    case 1:
        r.top += dt;
        break;
    case 2:
        r.right += dr, r.top += dt;
        break;
    case 3:
        r.left += dl;
        break;
    case 4:
        r.right += dr;
        break;
    case 5:
        r.left += dl, r.bottom += db;
        break;
    case 6:
        r.bottom += db;
        break;
    case 7:
        r.right += dr, r.bottom += db;
        break;
    default:
        break;
    }
    r = r.Normalized();
    r.right = std::max(r.right, r.left + 1);
    r.bottom = std::max(r.bottom, r.top + 1);
    return r;
}

void CVisualPanel::FinishMoveOrResize()
{
    if (m_gesture.drag == Drag::Move)
        m_gesture.delta = MoveDelta();
    std::vector<std::pair<CControl*, tagRect>> moves;
    if (m_gesture.moved) {
        for (CControl* object : m_selection) {
            const tagRect rect = DraggedRect(*object);
            if (rect != object->GetRect(false))
                moves.emplace_back(object, rect);
        }
    }
    ClearGesture();
    if (!moves.empty()) {
        CActionTransaction transaction = BeginTransaction();
        if (transaction.IsOpen()) {
            for (const auto& [object, rect] : moves)
                MoveObject(object, rect);
        }
    }
    RequestRepaint();
}

void CVisualPanel::FinishRubberBand()
{
    const tagGesture g = m_gesture;
    ClearGesture();
    const tagRect band = tagRect{g.press.x(), g.press.y(), g.current.x(), g.current.y()}.Normalized();
    if (!g.moved || band.IsEmpty())
        return RequestRepaint();
    const bool deselect = g.modifiers & Qt::ControlModifier;
    for (const auto& object : m_panel.GetObjects()) {
        const tagRect r = object->GetRect(true);
        if (band.Intersected(r) != r)
            continue;
        if (deselect)
            std::erase(m_selection, object.get());
        else if (!IsSelected(object.get()))
            m_selection.push_back(object.get());
    }
    RequestRepaint();
}
