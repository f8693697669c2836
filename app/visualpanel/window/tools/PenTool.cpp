/*
 * Builds a path node by node from presses, drags and releases, with PenState telling what the next
 * event adds. A plain click leads to Corner and lines; a drag leads to Smooth, where the next
 * segment is a curve that continues the last handle. Curves can enter the path before all their
 * points are known, and IsPending marks the states in which the last item is such a curve. Closing
 * the path or the right button turns it into an object, and PaintPath draws it until then.
 */
#include "app/visualpanel/window/tools/PenTool.h"

#include "app/framework/geometry/Bezier.h"
#include "app/framework/geometry/ShapePoints.h"
#include "app/visualpanel/window/VisualPanel.h"
#include "app/visualpanel/window/tools/PathItems.h"

using namespace PathItems;

namespace {

/// How near a press comes to a path's first point to close it.
constexpr int CloseSlack = 3;
/// A handle not yet pulled out.
constexpr QPoint NoPoint{-1, -1};
// The path as drawn so far, the segment under the pointer and the handles of its curves.
constexpr tagColor DrawnColor{0x00FF00};
constexpr tagColor DrawingColor{0x0000FF};
constexpr tagColor HandleLineColor{0xFF8080};

} // namespace

// In these states the last item still lacks its end or its second handle, so it must be neither
// flattened nor made part of an object.
bool CPenTool::IsPending(PenState state)
{
    return state == PenState::PendingEnd || state == PenState::PendingHandle || state == PenState::PendingSmooth;
}

void CPenTool::PressPath(QPoint point)
{
    if (!m_path.empty()) {
        const QPoint first = EndOf(m_path.front());
        // A press near the first point is moved onto it, so that the closed path ends exactly
        // where it began.
        m_closing = !FartherThan(point, first, CloseSlack);
        if (m_closing)
            m_press = m_current = point = first;
    }
    switch (m_state) {
    case PenState::Start:
        if (m_path.empty())
            m_path.push_back(At(tagPathItem::Type::MoveTo, point));
        break;
    case PenState::PendingEnd:
        // The first drag left a curve with only its first handle, and this press supplies its end.
        // The release then sets the second handle.
        m_path.back().x3 = point.x();
        m_path.back().y3 = point.y();
        m_state = PenState::PendingHandle;
        break;
    case PenState::Smooth: {
        const tagPathItem& last = m_path.back();
        // The new curve leaves the node opposite the last handle, which keeps the joint smooth.
        // With the node at (50, 50) and the handle at (40, 50), it starts towards (60, 50).
        const QPoint mirrored = 2 * EndOf(last) - SecondControlOf(last);
        m_path.push_back(CurveTo(mirrored, NoPoint, point));
        m_state = PenState::PendingSmooth;
        break;
    }
    // A corner adds nothing yet, as only the release can tell a line from a curve.
    default:
        break;
    }
}

void CPenTool::DragPath(QPoint point)
{
    // Small movements within the threshold still count as a click.
    if (!FartherThan(point, m_press, BandThreshold))
        return;
    // The change holds until the release, even if the pointer comes back to the press.
    if (m_state == PenState::Start)
        m_state = PenState::FirstDrag;
    else if (m_state == PenState::Corner)
        m_state = PenState::Drag;
}

CPanelTool::Outcome CPenTool::ReleasePath()
{
    const bool closed = m_closing;
    ReleaseNode();
    if (!closed) {
        m_panel.RequestRepaint();
        return Outcome::Continues;
    }
    CreateFromPendingPath();
    return Outcome::Finished;
}

void CPenTool::ReleaseNode()
{
    // The pointer may have moved since the closing press. Putting it back on the node makes the
    // far test fail and any mirrored handle fall on the node itself.
    if (m_closing)
        m_current = EndOf(m_path.front());
    switch (m_state) {
    case PenState::Start:
        m_state = PenState::Corner;
        break;
    case PenState::Corner:
        m_path.push_back(At(tagPathItem::Type::LineTo, m_current));
        break;
    case PenState::FirstDrag:
        // The path holds only its first point here, so the release point becomes the first handle
        // of a curve whose other points are still to come.
        m_path.push_back(CurveTo(m_current, NoPoint, NoPoint));
        m_state = PenState::PendingEnd;
        break;
    case PenState::Drag:
        // The curve starts without a handle of its own at the old corner, ends at the press and
        // has its second handle opposite the pointer. Press at (50, 50), release at (60, 50), and
        // the handle is (40, 50).
        m_path.push_back(CurveTo(EndOf(m_path.back()), 2 * m_press - m_current, m_press));
        m_state = PenState::Smooth;
        break;
    case PenState::PendingHandle:
    case PenState::PendingSmooth: {
        // A handle pulled out makes the node smooth; a plain click leaves a corner.
        const bool far = FartherThan(m_current, m_press, BandThreshold);
        const QPoint handle = far ? 2 * m_press - m_current : m_press;
        m_path.back().x2 = handle.x();
        m_path.back().y2 = handle.y();
        m_state = far ? PenState::Smooth : PenState::Corner;
        break;
    }
    case PenState::Smooth:
    case PenState::PendingEnd:
        break;
    }
}

void CPenTool::EndWithRightButton()
{
    if (IsDrawing())
        CreateFromPendingPath();
}

void CPenTool::CreateFromPendingPath()
{
    if (IsPending(m_state))
        m_path.pop_back();
    // A single item is just the starting point and makes no object.
    if (m_path.size() >= 2)
        CreateFromPath();
}

void CPenTool::PaintPreview(CCairo& renderer, const tagRect&) const
{
    PaintPath(renderer, m_path, m_state, m_closing, m_current);
}

// The path must hold at least one item, because its front is read for the handles.
void CPenTool::PaintPath(CCairo& renderer, const std::vector<tagPathItem>& path, PenState state, bool closing,
                         QPoint pointer)
{
    const auto square = [&renderer](QPoint at) {
        renderer.Rectangle({at.x() - 3, at.y() - 3, at.x() + 4, at.y() + 4});
    };
    const int brush = renderer.SelectBrush(CCairo::NoId);
    renderer.SetPenWidth(1);
    renderer.SetPenStyle(PenStyle::Solid);
    // A curve whose end or second handle is still to come is not drawn yet.
    const std::span<const tagPathItem> finished(path.data(), path.size() - (IsPending(state) ? 1 : 0));
    PointList done;
    g_fFlattenPath(finished, done);
    renderer.SetPenColor(DrawnColor);
    if (done.size() > 1)
        renderer.Polyline(done);
    for (const tagPathItem& item : path) {
        if (item.type == tagPathItem::Type::MoveTo)
            square({item.x1, item.y1});
    }
    renderer.SetPenColor(DrawingColor);
    if (!closing) {
        const QPoint segment[] = {EndOf(finished.empty() ? path.front() : finished.back()), pointer};
        renderer.Polyline(segment);
    }
    // The handles of the curves, from their nodes.
    renderer.SetPenColor(HandleLineColor);
    // Each curve's first handle belongs to the node where the item before it ended, so that node
    // is carried along.
    QPoint node(path.front().x1, path.front().y1);
    for (const tagPathItem& item : path) {
        if (item.type != tagPathItem::Type::BezierTo) {
            node = {item.x1, item.y1};
            continue;
        }
        for (const auto& [from, to] : {std::pair{node, QPoint(item.x1, item.y1)},
                                       std::pair{QPoint(item.x3, item.y3), QPoint(item.x2, item.y2)}}) {
            // NoPoint has a negative x, so a pending curve shows only the handle that is already
            // known.
            if (from.x() < 0 || to.x() < 0)
                continue;
            const QPoint handle[] = {from, to};
            renderer.Polyline(handle);
            square(to);
        }
        node = {item.x3, item.y3};
    }
    renderer.SelectBrush(brush);
}
