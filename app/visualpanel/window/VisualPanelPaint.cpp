/*
 * Paints the panel through m_renderer, either as it runs or with the aids of edit mode. paintEvent
 * sets up the mapping from panel to client coordinates and then hands over to PaintRunMode or
 * PaintEditMode. The edit view is built from the back to the front: background, grid, objects with
 * their frames and captions, handles, and the gesture in progress on top. The gesture is read from
 * the state that the mouse functions keep, and its rectangles come from the same DraggedRect and
 * NewObjectRect that place the real objects.
 */
#include "app/visualpanel/window/VisualPanel.h"

#include "app/framework/geometry/Bezier.h"
#include "app/framework/geometry/ShapePoints.h"

#include <QPaintEvent>
#include <QPalette>

namespace {

constexpr tagColor HandleColor{0x424242};
constexpr tagColor CaptionBackground{0x80DCDCDC};
constexpr int CaptionInset = 2;
// The top handles of a selected object reach this far above it.
constexpr int HandleReach = 6;

// A caption stands above its object, clear of the handles, so that it hides nothing of a small object; an object at
// the panel's top edge has no room there and carries it inside its top.
int CaptionTop(const tagRect& box, int textHeight)
{
    // For a text 12 high, a box at 30 has its caption at 30 - 6 - 4 - 12 = 8. A box at 20 would
    // need -2, so its caption goes inside, at 20.
    const int above = box.top - HandleReach - CaptionInset * 2 - textHeight;
    return above >= 0 ? above : box.top;
}
constexpr tagColor BlackColor{0x000000};
// The pen's path as drawn so far, the segment under the pointer and the handles of its curves.
constexpr tagColor DrawnColor{0x00FF00};
constexpr tagColor DrawingColor{0x0000FF};
constexpr tagColor HandleLineColor{0xFF8080};

} // namespace

void CVisualPanel::paintEvent(QPaintEvent* event)
{
    // Cleared before anything is drawn, so that a request made during the painting counts as a new
    // one.
    m_repaintPending = false;
    // Requests that wait for the throttle's tick are not painted yet.
    if (!m_repaintAgain) {
        m_dirty = {};
        m_repaintAll = false;
    }
    m_handles = {};
    if (rect().isEmpty() || !m_renderer)
        return;
    if (!m_renderer->BeginPaint(event->rect())) {
        // EndPaint is called even when BeginPaint fails, so the two stay paired on every way out.
        m_renderer->EndPaint();
        return;
    }
    // The caption font is made when it is first needed. The cached sizes were measured with an
    // earlier font, so they go with it.
    if (m_captionFont == CCairo::NoId) {
        m_captionFont = m_renderer->CreateFontIndirect(m_panel.ExtendedTextFont);
        m_captionSizes.clear();
    }
    const tagRect view = m_panel.viewRect;
    m_renderer->Clear(m_editMode ? m_panel.WorkSpaceColor : m_panel.BackColor);
    // m_zoom counts in thousandths: a view 800 wide at 1500 fills 1200 client pixels. The viewport
    // and the window together do the scaling, so the code below draws in panel coordinates.
    m_renderer->SetViewport(0, 0, view.Width() * m_zoom / 1000, view.Height() * m_zoom / 1000);
    m_renderer->SetWindow(view.left, view.right, view.bottom, view.top);
    if (m_editMode)
        PaintEditMode(PanelAreaOf(event->rect()));
    else
        PaintRunMode();
    m_renderer->EndPaint();
    // Sent after each completed paint, so a receiver that answers by always asking for a repaint
    // would keep the panel painting.
    emit stateChanged();
}

// Draws the visible objects in list order, later ones over earlier ones. The area of the paint
// event is not used to skip objects here, unlike in edit mode.
void CVisualPanel::PaintRunMode()
{
    m_renderer->FillRectARGB({0, 0, m_panel.sizeDocView.width(), m_panel.sizeDocView.height()}, m_panel.BackColor);
    for (const auto& object : m_panel.GetObjects()) {
        if (object->GetFlags().testFlag(ControlFlag::OccupiesRect) && object->IsRuntimeVisible() && InView(*object))
            object->Draw();
    }
}

tagRect CVisualPanel::PanelAreaOf(const QRect& client) const
{
    // Objects may draw a little beyond their rectangles, as a thick outline does.
    constexpr int Overhang = 16;
    const QPoint topLeft = ClientToPanel(client.topLeft());
    // The bottom right of a QRect is its last pixel, hence the added point; one more panel unit
    // below leaves room for rounding in the conversion. Where the conversion changes nothing, a
    // last pixel of 99 gives 101, and 117 with the overhang.
    const QPoint bottomRight = ClientToPanel(client.bottomRight() + QPoint(1, 1));
    return tagRect{topLeft.x(), topLeft.y(), bottomRight.x() + 1, bottomRight.y() + 1}.Inflated(Overhang, Overhang);
}

// Only the objects that meet the area draw: a moving preview repaints a small part of a large panel.
void CVisualPanel::PaintEditMode(const tagRect& area)
{
    const QSize size = m_panel.sizeDocView;
    if (m_panel.BackColor != m_panel.WorkSpaceColor)
        m_renderer->FillRectARGB({0, 0, size.width(), size.height()}, m_panel.BackColor);
    if (m_panel.ShowGrid)
        PaintGrid();
    int layer = -1;
    for (const auto& object : m_panel.GetObjects()) {
        // Counted before any object is skipped, so the number in the caption stays the object's
        // place in the list and does not depend on the painted area.
        ++layer;
        if (!object->IntersectsRect(area))
            continue;
        if (InView(*object))
            object->Draw();
        if (m_panel.ShowVirtualBorder && !object->GetFlags().testFlag(ControlFlag::DrawsOwnOutline))
            m_renderer->DrawDottedFrame(object->GetRect(true), m_panel.VirtualBorderColor, true);
        PaintCaption(*object, layer);
    }
    // Handles would stay behind at the old place while the frames move, so a body drag hides them.
    // A resize keeps them.
    const bool moving = m_captured && m_gesture.dragging && m_gesture.moved && m_gesture.hit == BodyHit;
    if (!moving)
        PaintHandles();
    PaintGesture();
}

// Draws the grid as lines or, when the visual mode is zero, as points, limited to the view.
void CVisualPanel::PaintGrid()
{
    const tagRect view = m_panel.viewRect;
    const QSize size = m_panel.sizeDocView;
    if (m_panel.GridVisualMode != 0) {
        m_renderer->SetPenColor(m_panel.GridColor);
        m_renderer->SetPenWidth(1);
        for (int k = 0; k * GridStep <= size.width(); ++k) {
            const int x = k * GridStep;
            if (x <= view.left || x > view.right)
                continue;
            // Line styles alternate, and the horizontal lines below use them the other way round.
            m_renderer->SetPenStyle(k % 2 == 0 ? PenStyle::Alternate : PenStyle::ShortDash);
            m_renderer->Line(x, view.top, x, view.bottom);
        }
        for (int k = 0; k * GridStep <= size.height(); ++k) {
            const int y = k * GridStep;
            if (y <= view.top || y >= view.bottom)
                continue;
            m_renderer->SetPenStyle(k % 2 == 0 ? PenStyle::ShortDash : PenStyle::Alternate);
            m_renderer->Line(view.left, y, view.right, y);
        }
        // The pen keeps its style between calls, so it is set back to solid for what is drawn
        // next.
        m_renderer->SetPenStyle(PenStyle::Solid);
        return;
    }
    std::vector<QPoint> points;
    // Starts at the grid line at or before the view's edge, so the points stay in place when the
    // view scrolls. With a step of 10 and a view from 25, the loop starts at 20, which the test
    // below leaves out, and the first column is 30.
    for (int x = view.left - view.left % GridStep; x <= view.right; x += GridStep) {
        for (int y = view.top - view.top % GridStep; y <= view.bottom; y += GridStep) {
            if (x >= view.left && y > view.top)
                points.emplace_back(x, y);
        }
    }
    m_renderer->SetPenColor(m_panel.GridPointColor);
    m_renderer->SetPointSize(1);
    m_renderer->DrawPoints(points);
}

// Labels an object with its name, its layer or both: a name "Lamp" on layer 3 gives "Lamp:3", and
// without names just "3".
void CVisualPanel::PaintCaption(const CControl& object, int layer)
{
    QString caption;
    if (m_panel.ShowObjectName) {
        caption = object.GetDefaultName();
        if (caption.isEmpty())
            caption = "???";
    }
    if (m_panel.ShowLayerID)
        caption += (caption.isEmpty() ? QString() : QStringLiteral(":")) + QString::number(layer);
    if (caption.isEmpty() || m_captionFont == CCairo::NoId)
        return;
    // The font has to be selected before the text is measured, as the size depends on it.
    const int previous = m_renderer->SelectFont(m_captionFont);
    m_renderer->SetTextColor(m_panel.ExtendedTextColor);
    // Measured sizes are kept by caption text, so repeated paints of the same captions, as during
    // a drag, do not measure them again.
    auto measured = m_captionSizes.find(caption);
    if (measured == m_captionSizes.end())
        measured = m_captionSizes.insert(caption, m_renderer->MeasureText(caption));
    const QSize text = *measured;
    const tagRect box = object.GetRect(true);
    const int top = CaptionTop(box, text.height());
    m_renderer->FillRectARGB({box.left + CaptionInset, top + CaptionInset, box.left + CaptionInset + text.width(),
                              top + CaptionInset + text.height()},
                             CaptionBackground);
    tagRect at{box.left, top, box.left + text.width() + CaptionInset * 2, top + text.height() + CaptionInset * 2};
    m_renderer->DrawText(caption, at, TextFlag::SingleLine | TextFlag::NoClip);
    m_renderer->SelectFont(previous);
}

// Eight squares, 5 units wide, that stand 1 unit clear of the rectangle: a left edge at 100 puts
// the left ones at 94 to 99. Their order is what HandleAt returns, so the cursor table and the
// edge table of the mouse code must change with it.
std::array<tagRect, CVisualPanel::HandleCount> CVisualPanel::HandlesOf(const tagRect& r)
{
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    return {{{r.left - 6, r.top - 6, r.left - 1, r.top - 1},
             {cx - 2, r.top - 6, cx + 3, r.top - 1},
             {r.right + 1, r.top - 6, r.right + 6, r.top - 1},
             {r.left - 6, cy - 2, r.left - 1, cy + 3},
             {r.right + 1, cy - 2, r.right + 6, cy + 3},
             {r.left - 6, r.bottom + 1, r.left - 1, r.bottom + 6},
             {cx - 2, r.bottom + 1, cx + 3, r.bottom + 6},
             {r.right + 1, r.bottom + 1, r.right + 6, r.bottom + 6}}};
}

void CVisualPanel::PaintHandles()
{
    const tagColor face = tagColor::FromQColor(palette().color(QPalette::Button));
    for (const CControl* object : m_selection) {
        // The last object selected is marked as the reference by dark handles; the others get
        // framed ones in the button colour. The loop leaves the handles of that last object in
        // m_handles.
        const bool reference = object == m_selection.back();
        m_handles = HandlesOf(object->GetRect(true));
        for (const tagRect& handle : m_handles) {
            m_renderer->FillRectARGB(handle, reference ? HandleColor : face);
            if (!reference) {
                m_renderer->SetPenColor(HandleColor);
                m_renderer->SetPenWidth(1);
                m_renderer->DrawDottedFrame(handle, HandleColor, false);
            }
        }
    }
}

// The area that the moving frames cover, which EditMove uses to limit its repaints. It has to
// follow what PaintGesture draws for drags and bands, or old frames would remain on the panel. For
// creation tools it is empty.
tagRect CVisualPanel::PreviewArea() const
{
    const tagGesture& g = m_gesture;
    tagRect area;
    if (m_captured && g.dragging && g.moved) {
        for (const CControl* object : m_selection)
            area = area.United(DraggedRect(*object));
    } else if (m_captured && g.banding && m_tool == ObjectType::None) {
        const tagRect band = tagRect{g.press.x(), g.press.y(), g.current.x(), g.current.y()}.Normalized();
        area = NewObjectRect(band.left, band.top, band.right, band.bottom, false);
    }
    // A line of the frame lies on its right and bottom edges.
    return area.IsEmpty() ? area : tagRect{area.left, area.top, area.right + 1, area.bottom + 1};
}

// Draws the drag frames, the selection band or the object being created. A creation preview needs
// no held button, since it also follows the pointer between two clicks.
void CVisualPanel::PaintGesture()
{
    const tagGesture& g = m_gesture;
    if (m_captured && g.dragging && g.moved) {
        for (const CControl* object : m_selection)
            m_renderer->DrawDottedFrame(DraggedRect(*object), m_panel.SelectionBorderColor, false);
        return;
    }
    if (!g.banding)
        return;
    if (m_tool == ObjectType::None) {
        const tagRect band = tagRect{g.press.x(), g.press.y(), g.current.x(), g.current.y()}.Normalized();
        m_renderer->DrawDottedFrame(NewObjectRect(band.left, band.top, band.right, band.bottom, false),
                                    m_panel.SelectionBorderColor, false);
        return;
    }
    // The tool has no first point yet, so there is nothing to span.
    if (g.path.empty())
        return;
    const QPoint first(g.path.front().x1, g.path.front().y1);
    // Normalized, because the pointer may be left of or above the first point.
    const tagRect spanned = tagRect{first.x(), first.y(), g.current.x(), g.current.y()}.Normalized();
    switch (m_tool) {
    case ObjectType::Arc:
    case ObjectType::Ellipse: {
        const PointList outline =
            m_tool == ObjectType::Ellipse
                ? g_fBuildEllipsePoints(spanned)
                : g_fBuildArcPoints(spanned, {spanned.right, spanned.top}, {spanned.left, spanned.bottom});
        m_renderer->SetPenColor(BlackColor);
        m_renderer->SetPenWidth(1);
        const PenStyle previous = m_renderer->SetPenStyle(PenStyle::Alternate);
        m_renderer->Polyline(outline);
        m_renderer->SetPenStyle(previous);
        break;
    }
    case ObjectType::Line:
    case ObjectType::FreeLine:
    case ObjectType::LinkedLine:
    case ObjectType::Polygon:
        PaintPenPreview();
        break;
    case ObjectType::Pie:
        break;
    default:
        // Uses the same minimum size as CreateFromPath, so even a tiny stroke shows the frame at
        // the size an object gets.
        m_renderer->DrawDottedFrame(NewObjectRect(spanned.left, spanned.top, spanned.right, spanned.bottom, true),
                                    m_panel.SelectionBorderColor, false);
        break;
    }
}

// Shows the path while it is drawn: the finished part, a straight segment to the pointer and the
// handles of the curves. The path must hold at least one item, which PaintGesture has checked.
void CVisualPanel::PaintPenPreview()
{
    const tagGesture& g = m_gesture;
    const auto square = [this](QPoint at) { m_renderer->Rectangle({at.x() - 3, at.y() - 3, at.x() + 4, at.y() + 4}); };
    const int brush = m_renderer->SelectBrush(CCairo::NoId);
    m_renderer->SetPenWidth(1);
    m_renderer->SetPenStyle(PenStyle::Solid);
    // The finished part of the path; a curve whose end or second handle is still to come is not drawn yet.
    const bool pending = g.pathState == PenState::PendingEnd || g.pathState == PenState::PendingHandle ||
                         g.pathState == PenState::PendingSmooth;
    // A pending curve is the last item and still holds -1 coordinates, which would otherwise be
    // flattened into a stray line toward the panel's corner.
    const std::span<const tagPathItem> finished(g.path.data(), g.path.size() - (pending ? 1 : 0));
    PointList done;
    g_fFlattenPath(finished, done);
    m_renderer->SetPenColor(DrawnColor);
    if (done.size() > 1)
        m_renderer->Polyline(done);
    for (const tagPathItem& item : g.path) {
        if (item.type == tagPathItem::Type::MoveTo)
            square({item.x1, item.y1});
    }
    // The segment that the pointer draws now.
    const tagPathItem& last = finished.empty() ? g.path.front() : finished.back();
    const QPoint end = last.type == tagPathItem::Type::BezierTo ? QPoint(last.x3, last.y3) : QPoint(last.x1, last.y1);
    m_renderer->SetPenColor(DrawingColor);
    // While the path is closing, the pointer stands for the first point, so no loose segment is
    // drawn.
    if (!g.closing) {
        const QPoint segment[] = {end, g.current};
        m_renderer->Polyline(segment);
    }
    // The handles of the curves, from their nodes.
    m_renderer->SetPenColor(HandleLineColor);
    QPoint node(g.path.front().x1, g.path.front().y1);
    for (const tagPathItem& item : g.path) {
        if (item.type != tagPathItem::Type::BezierTo) {
            node = {item.x1, item.y1};
            continue;
        }
        // Each curve has a handle from its start node and one from its end.
        for (const auto& [from, to] : {std::pair{node, QPoint(item.x1, item.y1)},
                                       std::pair{QPoint(item.x3, item.y3), QPoint(item.x2, item.y2)}}) {
            // A negative coordinate marks a point not given yet. After the first drag just the
            // handle at the start node is drawn; the other pair is skipped until its end and
            // handle are known.
            if (from.x() < 0 || to.x() < 0)
                continue;
            const QPoint handle[] = {from, to};
            m_renderer->Polyline(handle);
            square(to);
        }
        // The end of this curve is the node from which the next curve's first handle starts.
        node = {item.x3, item.y3};
    }
    // Gives back the brush that was selected on entry, so the drawing after this is not affected.
    m_renderer->SelectBrush(brush);
}
