/*
 * Keeps a figure as a path of moves, lines and Bezier curves, scales it into the object's
 * rectangle for drawing, and lets its vertices and control points be dragged in the designer.
 * Prepare maps the stored path from the Content rectangle to the runtime rectangle and caches the
 * result with its flattened points and lengths. Code that changes the shape must call
 * ReleaseResources, since the cache notices only a changed rectangle. Draw records the handles it
 * paints, and Press tests the mouse against that list. Paths are saved as text with letters for
 * commands.
 */
#include "app/visualpanel/model/kinds/Polygon.h"

#include "app/framework/geometry/Bezier.h"
#include "app/visualpanel/model/Container.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

using Type = tagPathItem::Type;

constexpr int MinimumExtent = 16;
// The farthest a press may be from a vertex, along each axis separately, and still take hold of
// it.
constexpr int NearVertex = 3;
constexpr int EditMarkSize = 3;
constexpr tagColor Black{0};
constexpr tagColor HandleLineColor{0xFF8080};
constexpr tagColor SecondHandleColor{0x7D2CFF};

/// Point 1, 2 or 3 of an item.
QPoint PointOf(const tagPathItem& item, int index)
{
    switch (index) {
    case 1:
        return {item.x1, item.y1};
    case 2:
        return {item.x2, item.y2};
    default:
        return {item.x3, item.y3};
    }
}

// The counterpart of PointOf: any index other than 1 or 2 means point 3.
void SetPointOf(tagPathItem& item, int index, QPoint point)
{
    qint32& x = index == 1 ? item.x1 : index == 2 ? item.x2 : item.x3;
    qint32& y = index == 1 ? item.y1 : index == 2 ? item.y2 : item.y3;
    x = point.x();
    y = point.y();
}

/// How many points the item uses.
int PointCount(const tagPathItem& item)
{
    switch (item.type) {
    case Type::MoveTo:
    case Type::LineTo:
        return 1;
    case Type::BezierTo:
        return 3;
    case Type::None:
        break;
    }
    return 0;
}

template <typename Change>
void ForEachPoint(PathItems& items, Change change)
{
    // Only the points an item uses are changed, so an item of type None passes through untouched.
    for (tagPathItem& item : items) {
        for (int i = 1; i <= PointCount(item); ++i)
            SetPointOf(item, i, change(PointOf(item, i)));
    }
}

/// A figure's points lie this near the panel at most: far enough for any figure drawn on one, near enough that the
/// curves' sixteenths of a pixel and the sums of two coordinates stay within int.
constexpr int FarthestCoordinate = 1 << 20;

QPoint Bounded(QPoint point)
{
    // Each coordinate is limited on its own: (2000000, 5) becomes (1048576, 5).
    return {std::clamp(point.x(), -FarthestCoordinate, FarthestCoordinate),
            std::clamp(point.y(), -FarthestCoordinate, FarthestCoordinate)};
}

void SetEndPoint(tagPathItem& item, QPoint point)
{
    // A curve ends at its third point, after two control points; the other items have just the
    // first.
    SetPointOf(item, item.type == Type::BezierTo ? 3 : 1, point);
}

char LetterOf(Type type)
{
    // Type None would also come out as 'C', so callers must skip items without points first, as
    // FormatPathData does.
    return type == Type::MoveTo ? 'M' : type == Type::LineTo ? 'L' : 'C';
}

/// Both differences point the same way along their axis; zero counts as forward.
bool SameSense(int a, int b)
{
    return (a >= 0) == (b >= 0);
}

/// A free line keeps only the points where it turns: a point further along the same straight stroke replaces the
/// stroke's end.
PathItems Simplify(std::span<const tagPathItem> items)
{
    // Needs at least two items, which SetGeometryFromPath checks beforehand. Only point 1 of each
    // is read, so the input must hold no curves.
    PathItems kept(items.begin(), items.begin() + 2);
    for (const tagPathItem& item : items.subspan(2)) {
        const QPoint a = PointOf(kept[kept.size() - 2], 1);
        const QPoint b = PointOf(kept.back(), 1);
        const QPoint p = PointOf(item, 1);
        if (a == b) {
            // A stroke that has not moved yet goes where the mouse went next.
            kept.back() = item;
            continue;
        }
        bool online = false;
        bool alongY = false;
        // Here a and b are the start and end of the current stroke and p is the new point.
        // Horizontal and vertical strokes are handled apart because the slope below divides by the
        // difference in x.
        if (a.y() == b.y()) {
            online = p.y() == a.y() && SameSense(b.x() - a.x(), p.x() - a.x());
        } else if (a.x() == b.x()) {
            online = p.x() == a.x() && SameSense(b.y() - a.y(), p.y() - a.y());
            alongY = true;
        } else {
            // The division drops fractions, so a point within a pixel of the line can count as on
            // it: from (0, 0) through (4, 2), the point (9, 4) gives 9 * 2 / 4 = 4 and lies on the
            // stroke.
            const qint64 rise = qint64(p.x() - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
            online = a.y() + rise == p.y() && SameSense(b.x() - a.x(), p.x() - a.x());
        }
        if (!online) {
            kept.push_back(item);
            continue;
        }
        // Compares distances from the stroke's start. After (0, 0) and (10, 0), a point at (15, 0)
        // replaces the end, one at (10, 0) is dropped, and one at (6, 0) is added, so the tip of a
        // stroke that turns back is kept.
        const int reached = std::abs(alongY ? b.y() - a.y() : b.x() - a.x());
        const int next = std::abs(alongY ? p.y() - a.y() : p.x() - a.x());
        if (next > reached)
            kept.back() = item;
        else if (next < reached)
            kept.push_back(item);
    }
    return kept;
}

/// Widens a side shorter than the minimum on both sides.
void Widen(int& low, int& high)
{
    const int extent = high - low;
    if (extent >= MinimumExtent)
        return;
    // Rounds up so that the result is never short: an extent of 5 grows by 6 on each side to 17,
    // and one of 6 grows by 5 to 16.
    const int grow = (MinimumExtent + 1 - extent) / 2;
    low -= grow;
    high += grow;
}

} // namespace

CPolygon::CPolygon(CContainer* container, int objectId)
    : TControl(container, ObjectType::Polygon, objectId), m_brush(container, false)
{}

QString CPolygon::GetDefaultName() const
{
    return QString("PG_%1").arg(m_objectId);
}

void CPolygon::CollectReferences(std::set<QString>* images, std::set<QString>* elements) const
{
    CControl::CollectReferences(images, elements);
    m_brush.CollectReferences(elements);
}

QPoint CPolygon::EndPoint(const tagPathItem& item)
{
    // The last point in use is the end. An item without points answers (-1, -1), which callers
    // cannot tell from a real point there.
    const int count = PointCount(item);
    return count ? PointOf(item, count) : QPoint(-1, -1);
}

tagRect CPolygon::FigureBox() const
{
    PointList points;
    // The box encloses the flattened curve and not its control points, which may lie outside.
    // Widening gives even a straight horizontal line a box with some height.
    g_fFlattenPath(m_path, points);
    tagRect box = g_fBoundingRectOfPoints(points).Normalized();
    Widen(box.left, box.right);
    Widen(box.top, box.bottom);
    return box;
}

bool CPolygon::SetGeometryFromPath(ObjectType tool, std::span<const tagPathItem> items)
{
    // Fewer than two items make no figure, and the object is left as it was.
    if (items.size() < 2)
        return false;
    m_path = tool == ObjectType::FreeLine ? Simplify(items) : PathItems(items.begin(), items.end());
    const tagRect box = FigureBox();
    SetBoundingBox(box, true);
    // The stored path is relative to the box: if that begins at (50, 40), the point (60, 45) is
    // kept as (10, 5). Content is the matching source rectangle, so the two must change together.
    ForEachPoint(m_path, [&box](QPoint point) { return point - box.TopLeft(); });
    Content = {0, 0, box.Width(), box.Height()};
    ReleaseResources();
    return true;
}

bool CPolygon::ResetRuntimeState()
{
    m_brush.ResetValue();
    m_handles->clear();
    ClearEditState();
    return CControl::ResetRuntimeState();
}

void CPolygon::ClearEditState()
{
    // The mouse must be released before the reset, which clears the flag that says it was
    // captured.
    if (m_edit->captured && m_container)
        m_container->ReleaseCapture();
    m_edit.Reset();
}

void CPolygon::Prepare() const
{
    tagCache& cache = *m_cache;
    // A translate moves the rectangle without a release; the figure must follow it.
    if (cache.prepared && cache.rect == m_runtimeRect)
        return;
    cache = {};
    // Marked as prepared before the length check, so a path too short to draw is not tried again
    // at each call. Its cache stays empty, and readers must allow for that.
    cache.prepared = true;
    cache.rect = m_runtimeRect;
    if (m_path.size() < 2)
        return;
    cache.path = m_path;
    // The points are bounded again after mapping, because stretching can carry them past the limit
    // that held for the stored path.
    ForEachPoint(cache.path, [this](QPoint point) { return Bounded(g_fMapPoint(point, Content, m_runtimeRect)); });
    g_fFlattenPath(cache.path, cache.points);
    for (std::size_t i = 1; i < cache.points.size(); ++i) {
        const QPoint step = cache.points[i] - cache.points[i - 1];
        // Entry i of the lengths belongs to the step from point i to point i + 1. Fractions are
        // dropped, so (3, 4) counts 5 and (1, 1) counts 1; the total adds up the same rounded
        // values, which keeps GetPointAtProportion consistent.
        const auto length = static_cast<int>(std::sqrt(double(step.x()) * step.x() + double(step.y()) * step.y()));
        cache.lengths.push_back(length);
        cache.totalLength += length;
    }
}

void CPolygon::PrepareResources()
{
    CControl::PrepareResources();
    Prepare();
}

void CPolygon::ReleaseResources()
{
    CControl::ReleaseResources();
    // Besides freeing the cache, this is how a changed path gets recomputed. The recorded handles
    // go too, as they describe the old drawing.
    m_cache.Reset();
    m_handles->clear();
}

const PathItems& CPolygon::GetRuntimePath() const
{
    // The reference returned points into the cache, so it must be copied before anything releases
    // or recomputes that. It is empty for a path of fewer than two items.
    Prepare();
    return m_cache->path;
}

ControlFlags CPolygon::GetFlags() const
{
    ControlFlags flags = ControlFlag::TranslateTarget | ControlFlag::TranslatePath | ControlFlag::OccupiesRect;
    if (m_container && m_container->IsEditMode())
        flags |= ControlFlag::TakesMouse;
    return flags;
}

QPoint CPolygon::GetPointAtProportion(double total, double position) const
{
    Prepare();
    const tagCache& cache = *m_cache;
    // Written as a negation so that a total that is not a number is refused as well.
    if (cache.totalLength == 0 || !(total > 0))
        return {-1, -1};
    position = std::clamp(position, 0.0, total);
    // With a total of 100, position 25 and a path 200 long, the reach is 50. If the steps are 30
    // and 170 long, the point lies 20 into the second.
    const auto reach = static_cast<qint64>(std::trunc(cache.totalLength * (position / total)));
    qint64 before = 0;
    for (std::size_t i = 0; i < cache.lengths.size(); ++i) {
        const int length = cache.lengths[i];
        // The strict comparison passes over steps of length 0, so the divisions below never divide
        // by zero.
        if (reach < before + length) {
            const QPoint from = cache.points[i];
            const QPoint step = cache.points[i + 1] - from;
            const qint64 part = reach - before;
            return {from.x() + static_cast<int>(step.x() * part / length),
                    from.y() + static_cast<int>(step.y() * part / length)};
        }
        before += length;
    }
    // Position equal to the total reaches the full length, which no step satisfies, so the answer
    // is the last point.
    return cache.points.back();
}

void CPolygon::UpdateRuntimeState()
{
    CControl::UpdateRuntimeState();
    if (m_brush.UpdateValue())
        Repaint();
}

void CPolygon::Draw()
{
    CControl::Draw();
    Prepare();
    // Cleared before any early return, so that Press cannot hit handles that are no longer drawn.
    m_handles->clear();
    CCairo* cairo = m_container ? m_container->GetRenderer() : nullptr;
    if (!cairo || m_cache->path.empty())
        return;
    const int path = cairo->CreatePath(m_cache->path);
    const auto figure = [cairo, path] { cairo->DrawPath(path); };
    // The interior comes first, so that the outline and the marks lie over it.
    if (m_brush.UseInterior)
        m_brush.DrawInterior(*cairo, m_runtimeRect, figure);
    // The designer draws the outline even when it is switched off, which keeps a figure without an
    // interior visible.
    if (m_container->IsEditMode() || m_brush.UseOutline) {
        m_brush.DrawOutline(*cairo, figure);
        cairo->SetPenWidth(1);
        if (m_focus || m_brush.UseVertices)
            DrawVertices(*cairo);
    }
    if (m_focus)
        DrawHandles(*cairo);
    // The callback refers to the path by its number, so the path is deleted only after the last
    // use of it.
    cairo->DeletePath(path);
}

void CPolygon::DrawVertices(CCairo& cairo) const
{
    const int size = m_focus ? EditMarkSize : m_brush.PointSize;
    cairo.SetPenColor(m_focus ? Black : m_brush.PointColor);
    cairo.SetPointSize(size);
    cairo.SetOutlineAndFill(true, false);
    for (const tagPathItem& item : m_cache->path) {
        const QPoint end = EndPoint(item);
        // The start of each part is marked by a hollow square, the other vertices by points.
        if (item.type == Type::MoveTo)
            cairo.Rectangle({end.x() - size, end.y() - size, end.x() + size + 1, end.y() + size + 1});
        else if (item.type != Type::None)
            cairo.DrawPoints(std::span(&end, 1));
    }
}

bool CPolygon::IsBezier(int item) const
{
    // Accepts any index, so callers can ask about the neighbours of the first and last items
    // without checking bounds.
    return item >= 0 && item < static_cast<int>(m_path.size()) && m_path[item].type == Type::BezierTo;
}

QPoint CPolygon::Anchor(int item, bool first) const
{
    // The first control point belongs to the vertex where the curve starts, which is the end of
    // the item before; the second belongs to the curve's own end. The item must be a valid index.
    return first ? (item > 0 ? EndPoint(m_path[item - 1]) : QPoint(-1, -1)) : EndPoint(m_path[item]);
}

void CPolygon::DrawHandle(CCairo& cairo, int item, bool first)
{
    if (!IsBezier(item))
        return;
    const QPoint control = PointOf(m_path[item], first ? 1 : 2);
    const QPoint anchor = Anchor(item, first);
    // A control point lying on its vertex is neither drawn nor recorded, so it cannot be grabbed.
    if (control == anchor)
        return;
    cairo.SetPenColor(HandleLineColor);
    cairo.Line(anchor.x(), anchor.y(), control.x(), control.y());
    cairo.SetPenColor(first ? Black : SecondHandleColor);
    cairo.SetPointSize(EditMarkSize);
    cairo.DrawPoints(std::span(&control, 1));
    cairo.SetOutlineAndFill(true, false);
    const tagRect around{control.x() - EditMarkSize, control.y() - EditMarkSize, control.x() + EditMarkSize,
                         control.y() + EditMarkSize};
    cairo.Ellipse(around);
    m_handles->push_back({item, first, around});
}

void CPolygon::DrawHandles(CCairo& cairo)
{
    const tagEditState& edit = *m_edit;
    // Editing works on the path as drawn, so the path and the drawing share their coordinates.
    if (edit.segmentSelected && edit.selectedSegment >= 0) {
        // Segment s joins vertices s - 1 and s. These calls show the control points on both sides
        // of the two.
        const int s = edit.selectedSegment;
        if (s >= 2)
            DrawHandle(cairo, s - 1, false);
        DrawHandle(cairo, s, true);
        DrawHandle(cairo, s, false);
        DrawHandle(cairo, s + 1, true);
    } else if (edit.vertexSelected && edit.selectedVertex >= 0) {
        // Shows the control points on both sides of the selected vertex and of its two neighbours,
        // which takes in items v - 1 to v + 2.
        const int v = edit.selectedVertex;
        if (v >= 2)
            DrawHandle(cairo, v - 1, false);
        for (int item : {v, v + 1}) {
            DrawHandle(cairo, item, true);
            DrawHandle(cairo, item, false);
        }
        DrawHandle(cairo, v + 2, true);
    }
}

bool CPolygon::HandleMessage(ControlMessage message)
{
    return message == ControlMessage::SetCursor && m_focus;
}

bool CPolygon::HandleMouseMessage(MouseMessage message, int x, int y, Qt::KeyboardModifiers modifiers)
{
    if (!m_container || !m_container->IsEditMode())
        return false;
    switch (message) {
    case MouseMessage::LeftDoubleClick:
        // Control must be the only one of the three modifiers held.
        return (modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier &&
               StartEditing();
    case MouseMessage::LeftDown:
        return m_focus && Press({x, y});
    case MouseMessage::Move:
        return m_focus && m_edit->captured && Drag({x, y});
    case MouseMessage::LeftUp:
        if (!m_focus)
            return false;
        if (m_edit->captured)
            m_container->ReleaseCapture();
        // Releasing the button ends the drag but keeps the selection, so the handles stay visible
        // for the next press.
        m_edit->captured = m_edit->draggingVertex = m_edit->draggingHandle = false;
        return true;
    }
    return false;
}

bool CPolygon::StartEditing()
{
    ClearEditState();
    m_handles->clear();
    // The path takes on the coordinates it is drawn in, and Content becomes the rectangle it was
    // mapped to. Mouse positions can then be stored in the path directly, and the cached figure
    // still matches.
    m_path = GetRuntimePath();
    Content = m_runtimeRect;
    if (!m_focus)
        m_container->SetFocusObject(this);
    Repaint();
    return true;
}

bool CPolygon::Press(QPoint point)
{
    tagEditState& edit = *m_edit;
    if (!edit.captured) {
        m_container->SetCapture();
        edit.captured = true;
    }
    edit.draggingVertex = edit.draggingHandle = false;
    edit.handleItem = -1;
    // Handles are tested before vertices and segments, so a handle that overlaps one of those can
    // still be grabbed.
    if (edit.vertexSelected) {
        for (const tagHandle& handle : *m_handles) {
            if (!handle.rect.Contains(point))
                continue;
            edit.draggingHandle = true;
            edit.handleItem = handle.item;
            edit.handleIsFirst = handle.first;
            // The control point on the other side of the vertex is the second one of the item
            // before, or the first one of the item after.
            const int across = handle.first ? handle.item - 1 : handle.item + 1;
            edit.oppositeLength = 0;
            if (IsBezier(across)) {
                const QPoint vertex = Anchor(handle.item, handle.first);
                const QPoint opposite = PointOf(m_path[across], handle.first ? 2 : 1);
                // Measured once at the press. Measuring at each move would let the rounding to
                // whole pixels change the length bit by bit.
                edit.oppositeLength = std::hypot(double(opposite.x() - vertex.x()), double(opposite.y() - vertex.y()));
            }
            return true;
        }
    }
    edit.vertexSelected = edit.segmentSelected = false;
    edit.selectedVertex = edit.selectedSegment = -1;
    for (int i = 0; i < static_cast<int>(m_path.size()); ++i) {
        const QPoint end = EndPoint(m_path[i]);
        // The search runs from the start, so in a closed figure vertex 0 is found before the last
        // item that ends on the same spot, and DragVertex can move both.
        if (std::abs(end.x() - point.x()) <= NearVertex && std::abs(end.y() - point.y()) <= NearVertex) {
            edit.vertexSelected = edit.draggingVertex = true;
            edit.selectedVertex = i;
            Repaint();
            return true;
        }
    }
    for (int i = 1; i < static_cast<int>(m_path.size()); ++i) {
        const tagPathItem& item = m_path[i];
        const QPoint from = EndPoint(m_path[i - 1]);
        const bool hit = item.type == Type::LineTo ? g_fHitTestSegment(from, PointOf(item, 1), point)
                         : item.type == Type::BezierTo
                             ? g_fHitTestBezier(from, PointOf(item, 1), PointOf(item, 2), PointOf(item, 3), point)
                             : false;
        if (hit) {
            // Setting vertexSelected as well lets the next press test the handles shown for this
            // segment. DrawHandles looks at segmentSelected first, and selectedVertex stays -1.
            edit.segmentSelected = edit.vertexSelected = true;
            edit.selectedSegment = i;
            Repaint();
            return true;
        }
    }
    // A press that hits nothing ends editing. It is still reported as handled.
    StopEditing();
    return true;
}

void CPolygon::StopEditing()
{
    ReleaseResources();
    ClearEditState();
    m_container->ReleaseFocus();
    Repaint();
}

void CPolygon::DragVertex(int vertex, QPoint to)
{
    tagPathItem& item = m_path[vertex];
    const QPoint from = EndPoint(item);
    const QPoint shift = to - from;
    // The control points on both sides move with the vertex and so keep their offset: a vertex
    // dragged from (10, 10) to (15, 12) shifts them by (5, 2).
    if (IsBezier(vertex + 1))
        SetPointOf(m_path[vertex + 1], 1, PointOf(m_path[vertex + 1], 1) + shift);
    if (item.type == Type::BezierTo)
        SetPointOf(item, 2, PointOf(item, 2) + shift);
    // A closed figure stays closed.
    if (vertex == 0 && m_path.size() > 1 && EndPoint(m_path.back()) == from)
        SetEndPoint(m_path.back(), to);
    SetEndPoint(item, to);
}

void CPolygon::DragHandle(int item, bool first, QPoint to)
{
    SetPointOf(m_path[item], first ? 1 : 2, to);
    const int across = first ? item - 1 : item + 1;
    if (!IsBezier(across))
        return;
    // The control point across the vertex turns with the handle and keeps its distance, so the curve stays smooth.
    const QPoint vertex = Anchor(item, first);
    const QPoint direction = to - vertex;
    if (direction.x() == 0 || direction.y() == 0)
        return;
    // For a vertex at (0, 0), a handle at (30, 40) and an opposite length of 25, the scale is 25 /
    // 50, which puts the opposite point at (-15, -20).
    const double scale = m_edit->oppositeLength / std::hypot(double(direction.x()), double(direction.y()));
    SetPointOf(
        m_path[across], first ? 2 : 1,
        {vertex.x() - static_cast<int>(direction.x() * scale), vertex.y() - static_cast<int>(direction.y() * scale)});
}

bool CPolygon::Drag(QPoint point)
{
    const tagEditState& edit = *m_edit;
    if (edit.draggingVertex && edit.selectedVertex >= 0 && edit.selectedVertex < static_cast<int>(m_path.size()))
        DragVertex(edit.selectedVertex, point);
    else if (edit.draggingHandle && IsBezier(edit.handleItem))
        DragHandle(edit.handleItem, edit.handleIsFirst, point);
    // Content and the bounding box get the same rectangle, so path coordinates remain those of the
    // drawing during the drag.
    Content = FigureBox();
    SetBoundingBox(Content, true);
    // Clears the recorded handles as well. The drag goes on regardless, because the grabbed item
    // is kept in the edit state.
    ReleaseResources();
    Repaint();
    return true;
}

QString CPolygon::FormatPathData(std::span<const tagPathItem> items)
{
    QStringList tokens;
    Type previous = Type::None;
    for (const tagPathItem& item : items) {
        const int count = PointCount(item);
        if (!count)
            continue;
        // The letter is written only when the type changes: a move to (0, 0) and lines to (10, 0)
        // and (10, 10) give "M 0 0 L 10 0 10 10".
        if (item.type != previous)
            tokens << QString(LetterOf(item.type));
        previous = item.type;
        for (int i = 1; i <= count; ++i) {
            const QPoint point = PointOf(item, i);
            tokens << QString::number(point.x()) << QString::number(point.y());
        }
    }
    return tokens.join(' ');
}

void CPolygon::ParsePathData(const QString& text, PathItems& items)
{
    Type command = Type::None;
    tagPathItem item;
    int read = 0;
    for (const QStringView token : QStringView(text).split(' ', Qt::SkipEmptyParts)) {
        if (token == u"M" || token == u"L" || token == u"C") {
            command = token == u"M" ? Type::MoveTo : token == u"L" ? Type::LineTo : Type::BezierTo;
            read = 0;
            continue;
        }
        const std::optional<qint64> number = ParseInt(token);
        // Numbers before the first command and tokens that are no integers are passed over.
        if (command == Type::None || !number)
            continue;
        // Numbers fill x and y in turn: in a curve, the fourth one has read = 3, so it goes to y
        // of point 2.
        const int index = read / 2 + 1;
        qint32& coordinate = read % 2 == 0 ? (index == 1   ? item.x1
                                              : index == 2 ? item.x2
                                                           : item.x3)
                                           : (index == 1   ? item.y1
                                              : index == 2 ? item.y2
                                                           : item.y3);
        coordinate = static_cast<qint32>(std::clamp<qint64>(*number, INT_MIN, INT_MAX));
        // An item is added only once it has all its numbers, so an incomplete one at the end of
        // the text is dropped.
        if (++read < (command == Type::BezierTo ? 6 : 2))
            continue;
        item.type = command;
        // A curve needs a point to start from, so one at the very beginning is reduced to a move
        // to its end point.
        if (items.empty() && command == Type::BezierTo)
            item = {Type::MoveTo, item.x3, item.y3};
        items.push_back(item);
        item = {};
        read = 0;
        // Further pairs after a move are lines: "M 0 0 10 0" gives a move to (0, 0) and a line to
        // (10, 0).
        if (command == Type::MoveTo)
            command = Type::LineTo;
    }
}

void g_fStoreSetting(CXmlStorer& storer, const CContainer*, const tagFieldKey& key, const PathItems& path)
{
    storer.SaveProperty(key.name, CPolygon::FormatPathData(path));
}

void g_fLoadSetting(const CXmlLoader& loader, const tagFieldKey& key, PathItems& path)
{
    QString text;
    // The path text is preferred; "Vertices" is read only when that is absent or empty. Both ways
    // append, so the path should be empty beforehand.
    if (loader.LoadProperty(key.name, text) && !text.isEmpty()) {
        CPolygon::ParsePathData(text, path);
    } else if (loader.LoadProperty("Vertices", text)) {
        const QList<QStringView> numbers = QStringView(text).split(' ', Qt::SkipEmptyParts);
        // Plain pairs of coordinates become a move followed by lines. An odd number left at the
        // end is ignored.
        for (qsizetype i = 0; i + 1 < numbers.size(); i += 2) {
            const auto type = path.empty() ? tagPathItem::Type::MoveTo : tagPathItem::Type::LineTo;
            path.push_back({type, LeadingInt(numbers[i]), LeadingInt(numbers[i + 1])});
        }
    }
}

void CPolygon::OnSettingsLoaded()
{
    // Parsing accepts any 32-bit coordinate, so the path and Content are brought within range
    // before anything computes with them.
    ForEachPoint(m_path, Bounded);
    const QPoint topLeft = Bounded(Content.TopLeft());
    const QPoint bottomRight = Bounded({Content.right, Content.bottom});
    Content = {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
    // The figure computed for drawing was of the path before.
    ReleaseResources();
}
