/*
 * Works out new rectangles or a new drawing order for the selected objects and hands them to
 * CPanelEditor. Aligning, distributing, nudging and resizing each give MoveEach a function from an
 * object to its new place, which it runs over the selection inside one transaction. The order
 * commands pass a full list of the panel's objects to Reorder, which records no undo step. The
 * order of selection matters: it picks the reference for aligning, the places when distributing
 * and the stacking at the back or front.
 */
#include "app/visualpanel/model/PanelArranger.h"

#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/PanelEditor.h"
#include "app/visualpanel/model/VisualPanelCtx.h"

#include <algorithm>

namespace {

constexpr int SmallestKeyboardSize = 16;

} // namespace

void CPanelArranger::MoveEach(const std::function<std::optional<tagRect>(const CControl&)>& where)
{
    // While the transaction is open MoveObject only records, so `where` sees every object at its
    // old place and the selection holds still during the loop.
    CActionTransaction transaction = m_editor.BeginTransaction();
    if (!transaction.IsOpen())
        return;
    for (CControl* object : m_editor.Selection()) {
        if (const std::optional<tagRect> rect = where(*object))
            m_editor.MoveObject(object, *rect);
    }
}

void CPanelArranger::AlignSelection(Align align)
{
    const std::vector<CControl*>& selection = m_editor.Selection();
    if (selection.size() < 2)
        return;
    const CControl* reference = selection.back();
    const tagRect R = reference->GetRect(false);
    MoveEach([&](const CControl& object) -> std::optional<tagRect> {
        if (&object == reference)
            return std::nullopt;
        return Aligned(object.GetRect(false), R, align);
    });
}

tagRect CPanelArranger::Aligned(const tagRect& rect, const tagRect& R, Align align)
{
    const auto [l, t, r, b] = rect;
    const int w = r - l;
    const int h = b - t;
    // The centred cases add the full size to the new left or top, so halving an odd size does not
    // change it: a width of 15 centred on 50 runs from 50 - 7 = 43 to 58.
    const int cx = (R.left + R.right) / 2;
    const int cy = (R.top + R.bottom) / 2;
    switch (align) {
    case Align::Bottom:
        return {l, t + R.bottom - b, r, R.bottom};
    case Align::HorizontalCentre:
        return {cx - w / 2, t, cx - w / 2 + w, b};
    case Align::Left:
        return {R.left, t, R.left + w, b};
    case Align::VerticalCentre:
        return {l, cy - h / 2, r, cy - h / 2 + h};
    case Align::Right:
        return {l + R.right - r, t, R.right, b};
    case Align::Top:
        return {l, R.top, r, R.top + h};
    case Align::SameSize:
        return {l, t, l + R.Width(), t + R.Height()};
    case Align::SameHeight:
        return {l, t, r, t + R.Height()};
    case Align::SameWidth:
        return {l, t, l + R.Width(), b};
    }
    return rect;
}

// The objects take their places in the order in which they were selected, not in that of their positions.
void CPanelArranger::DistributeSelection(bool horizontally)
{
    const std::vector<CControl*>& selection = m_editor.Selection();
    const int n = static_cast<int>(selection.size());
    if (n < 3)
        return;
    const auto centre = [horizontally](const CControl* object) {
        const tagRect r = object->GetRect(false);
        return horizontally ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2;
    };
    const CControl* anchor = *std::ranges::min_element(selection, {}, centre);
    const int smallest = centre(anchor);
    const int largest = centre(*std::ranges::max_element(selection, {}, centre));
    // Centres at 10, 50 and 95 give a step of 85 / 2 = 42, so the objects other than the anchor go
    // to 52 and 94; the dropped remainder can leave the last one short of the largest centre.
    const int step = (largest - smallest) / (n - 1);
    int position = smallest + step;
    MoveEach([&](const CControl& object) -> std::optional<tagRect> {
        if (&object == anchor)
            return std::nullopt;
        const tagRect r = object.GetRect(false);
        // Advances once per moved object, which relies on MoveEach going through the selection in
        // order.
        const int at = std::exchange(position, position + step);
        if (horizontally)
            return tagRect{at - r.Width() / 2, r.top, at - r.Width() / 2 + r.Width(), r.bottom};
        return tagRect{r.left, at - r.Height() / 2, r.right, at - r.Height() / 2 + r.Height()};
    });
}

void CPanelArranger::NudgeSelection(int dx, int dy)
{
    const QSize panel = m_editor.Panel().sizeDocView;
    MoveEach([&](const CControl& object) -> std::optional<tagRect> {
        const tagRect r = object.GetRect(false);
        // Each object is held back on its own: with its right edge at 95 on a panel 100 wide, a dx
        // of 8 moves it by 5, while others may go the full way.
        const int x = dx < 0 ? -std::min(r.left, -dx) : std::min(dx, panel.width() - r.right);
        const int y = dy < 0 ? -std::min(r.top, -dy) : std::min(dy, panel.height() - r.bottom);
        if (x == 0 && y == 0)
            return std::nullopt;
        return r.Translated(x, y);
    });
}

void CPanelArranger::ResizeSelection(bool rightEdge, int delta)
{
    const QSize panel = m_editor.Panel().sizeDocView;
    MoveEach([&](const CControl& object) -> std::optional<tagRect> {
        // A change that would cross a limit is dropped, not shortened: an object 20 wide with a
        // delta of -5 would be 15, below 16, and stays as it is.
        tagRect r = object.GetRect(false);
        int& edge = rightEdge ? r.right : r.bottom;
        const int start = rightEdge ? r.left : r.top;
        const int limit = rightEdge ? panel.width() : panel.height();
        edge += delta;
        // Shrinking keeps the smallest size, growing stays on the panel.
        if (delta < 0 ? edge - start >= SmallestKeyboardSize : edge <= limit)
            return r;
        return std::nullopt;
    });
}

std::vector<CControl*> CPanelArranger::Unselected() const
{
    std::vector<CControl*> objects;
    for (const auto& object : m_editor.Panel().GetObjects()) {
        if (!m_editor.IsSelected(object.get()))
            objects.push_back(object.get());
    }
    return objects;
}

void CPanelArranger::SendToBack()
{
    // The selection goes in as it was chosen, so the object selected first ends at the very
    // bottom.
    std::vector<CControl*> order(m_editor.Selection());
    std::ranges::copy(Unselected(), std::back_inserter(order));
    m_editor.Reorder(order);
}

void CPanelArranger::BringToFront()
{
    std::vector<CControl*> order = Unselected();
    // Here the object selected last ends on top.
    std::ranges::copy(m_editor.Selection(), std::back_inserter(order));
    m_editor.Reorder(order);
}

void CPanelArranger::StepInOrder(bool forward)
{
    if (m_editor.Selection().empty())
        return;
    std::vector<CControl*> order;
    for (const auto& object : m_editor.Panel().GetObjects())
        order.push_back(object.get());
    // Only the first selected object moves, trading places with one neighbour; at the end of the
    // order nothing happens.
    const auto at = std::ranges::find(order, m_editor.Selection().front());
    if (at == order.end() || (forward && at + 1 == order.end()) || (!forward && at == order.begin()))
        return;
    std::iter_swap(at, forward ? at + 1 : at - 1);
    m_editor.Reorder(order);
}
