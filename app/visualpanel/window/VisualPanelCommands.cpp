/*
 * Carries out the editing commands on the selected objects: aligning, spacing, moving, sizing,
 * ordering, deleting, undo and the clipboard. Changes to rectangles, and adding or removing
 * objects, run inside a CActionTransaction whose block closes before the repaint is requested, and
 * the command gives up if the transaction does not open. The drawing order is changed on m_panel
 * directly, so Reorder announces the change itself, as Undo and Redo do. The order of m_selection
 * matters: its last object is the reference for aligning, and distributing, reordering and copying
 * follow it. Copying sets m_pasteAnchor, from which each paste steps on.
 */
#include "app/visualpanel/window/VisualPanel.h"

#include "datamodel/core/xml/XmlLoader.h"
#include "datamodel/core/xml/XmlStorer.h"

#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>

#include <numeric>

namespace {

const QString ClipboardType = "VisualPanelCopy";
constexpr int NudgeStep = 2;
constexpr int ResizeStep = 2;
constexpr int SmallestKeyboardSize = 16;
constexpr int PasteOffset = 14;

} // namespace

// The object selected last is the reference R and stays where it is; the others are fitted to it,
// so fewer than two objects leave nothing to do.
void CVisualPanel::AlignSelection(Align align)
{
    if (m_selection.size() < 2)
        return;
    const tagRect R = m_selection.back()->GetRect(false);
    {
        CActionTransaction transaction = BeginTransaction();
        if (!transaction.IsOpen())
            return;
        for (CControl* object : m_selection) {
            if (object == m_selection.back())
                continue;
            const auto [l, t, r, b] = object->GetRect(false);
            const int w = r - l;
            const int h = b - t;
            // The centring cases subtract half the size and then add the whole size back, so an
            // odd size survives the integer division: with R from 100 to 200, cx is 150 and an
            // object 35 wide goes to 133 and 168.
            const int cx = (R.left + R.right) / 2;
            const int cy = (R.top + R.bottom) / 2;
            tagRect moved;
            switch (align) {
            case Align::Bottom:
                moved = {l, t + R.bottom - b, r, R.bottom};
                break;
            case Align::HorizontalCentre:
                moved = {cx - w / 2, t, cx - w / 2 + w, b};
                break;
            case Align::Left:
                moved = {R.left, t, R.left + w, b};
                break;
            case Align::VerticalCentre:
                moved = {l, cy - h / 2, r, cy - h / 2 + h};
                break;
            case Align::Right:
                moved = {l + R.right - r, t, R.right, b};
                break;
            case Align::Top:
                moved = {l, R.top, r, R.top + h};
                break;
            case Align::SameSize:
                moved = {l, t, l + R.Width(), t + R.Height()};
                break;
            case Align::SameHeight:
                moved = {l, t, r, t + R.Height()};
                break;
            case Align::SameWidth:
                moved = {l, t, l + R.Width(), b};
                break;
            }
            MoveObject(object, moved);
        }
    }
    RequestRepaint();
}

// The objects take their places in the order in which they were selected, not in that of their positions.
void CVisualPanel::DistributeSelection(bool horizontally)
{
    const int n = static_cast<int>(m_selection.size());
    if (n < 3)
        return;
    const auto centre = [horizontally](const CControl* object) {
        const tagRect r = object->GetRect(false);
        return horizontally ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2;
    };
    // The object with the smallest centre is the anchor and is not moved; on a tie it is the one
    // selected first.
    const auto anchor = std::ranges::min_element(m_selection, {}, centre);
    const int smallest = centre(*anchor);
    const int largest = centre(*std::ranges::max_element(m_selection, {}, centre));
    // The division drops the remainder: three centres from 10 to 111 give a step of 50, so the
    // last one lands on 110.
    const int step = (largest - smallest) / (n - 1);
    int position = smallest + step;
    {
        CActionTransaction transaction = BeginTransaction();
        if (!transaction.IsOpen())
            return;
        // With centres 10, 100 and 40 in the order of selection, the step is 45: the second object
        // goes to 55 and the third to 100, so these two change sides.
        for (CControl* object : m_selection) {
            if (object == *anchor)
                continue;
            const tagRect r = object->GetRect(false);
            if (horizontally)
                MoveObject(object, {position - r.Width() / 2, r.top, position - r.Width() / 2 + r.Width(), r.bottom});
            else
                MoveObject(object,
                           {r.left, position - r.Height() / 2, r.right, position - r.Height() / 2 + r.Height()});
            position += step;
        }
    }
    RequestRepaint();
}

// Each object is held at the panel's edge by itself, so a group pushed against an edge can lose
// its spacing.
void CVisualPanel::NudgeSelection(int dx, int dy)
{
    const QSize panel = m_panel.sizeDocView;
    {
        CActionTransaction transaction = BeginTransaction();
        if (!transaction.IsOpen())
            return;
        for (CControl* object : m_selection) {
            const tagRect r = object->GetRect(false);
            // The distance is cut to the room that is left: with left at 1 and dx at -2 the object
            // moves by -1, and with left at 0 it stays.
            const int x = dx < 0 ? -std::min(r.left, -dx) : std::min(dx, panel.width() - r.right);
            const int y = dy < 0 ? -std::min(r.top, -dy) : std::min(dy, panel.height() - r.bottom);
            if (x != 0 || y != 0)
                MoveObject(object, r.Translated(x, y));
        }
    }
    RequestRepaint();
}

void CVisualPanel::ResizeSelection(bool rightEdge, int delta)
{
    const QSize panel = m_panel.sizeDocView;
    {
        CActionTransaction transaction = BeginTransaction();
        if (!transaction.IsOpen())
            return;
        for (CControl* object : m_selection) {
            tagRect r = object->GetRect(false);
            // A reference into r, so that adding delta changes the rectangle that is handed to
            // MoveObject.
            int& edge = rightEdge ? r.right : r.bottom;
            const int start = rightEdge ? r.left : r.top;
            const int limit = rightEdge ? panel.width() : panel.height();
            // The step is taken whole or not at all: a width of 17 with a delta of -2 would give
            // 15, below the smallest size of 16, so the object keeps its 17.
            edge += delta;
            // Shrinking keeps the smallest size, growing stays on the panel.
            if (delta < 0 ? edge - start >= SmallestKeyboardSize : edge <= limit)
                MoveObject(object, r);
        }
    }
    RequestRepaint();
}

// The selected objects go first in the list, in the order of their selection, and the rest follow
// in their present order.
void CVisualPanel::SendToBack()
{
    std::vector<CControl*> order(m_selection);
    for (const auto& object : m_panel.GetObjects()) {
        if (!IsSelected(object.get()))
            order.push_back(object.get());
    }
    Reorder(order);
}

void CVisualPanel::BringToFront()
{
    std::vector<CControl*> order;
    for (const auto& object : m_panel.GetObjects()) {
        if (!IsSelected(object.get()))
            order.push_back(object.get());
    }
    order.insert(order.end(), m_selection.begin(), m_selection.end());
    Reorder(order);
}

// Only the object selected first moves, changing places with its neighbour in the panel's order.
// At the end of the order nothing changes and no change is announced.
void CVisualPanel::StepInOrder(bool forward)
{
    if (m_selection.empty())
        return;
    std::vector<CControl*> order;
    for (const auto& object : m_panel.GetObjects())
        order.push_back(object.get());
    const auto at = std::ranges::find(order, m_selection.front());
    if (at == order.end() || (forward && at + 1 == order.end()) || (!forward && at == order.begin()))
        return;
    std::iter_swap(at, forward ? at + 1 : at - 1);
    Reorder(order);
}

// The drawing order is no undo step.
void CVisualPanel::Reorder(const std::vector<CControl*>& order)
{
    CControl* focus = m_panel.focusObject;
    CControl* hover = m_panel.hoverObject;
    // All the listed objects are taken out before the first is put back, so they return in exactly
    // the given order; meanwhile this vector owns them.
    std::vector<std::unique_ptr<CControl>> taken;
    for (CControl* object : order)
        taken.push_back(m_panel.RemoveObject(object));
    for (std::unique_ptr<CControl>& object : taken)
        m_panel.AddObject(object);
    // Put back so that focus and hover stay on the same objects, whatever taking these out did to
    // the two pointers.
    m_panel.focusObject = focus;
    m_panel.hoverObject = hover;
    NotifyDataChanged(true);
    RequestRepaint();
}

void CVisualPanel::DeleteSelection()
{
    // A copy, so that the loop does not depend on m_selection while objects are being removed.
    const std::vector<CControl*> removed = m_selection;
    {
        CActionTransaction transaction = BeginTransaction();
        if (!transaction.IsOpen())
            return;
        for (CControl* object : removed)
            RemoveObject(object);
    }
    RequestRepaint();
}

// The selection takes the panel's order, so the last object in that order becomes the reference
// for AlignSelection.
void CVisualPanel::SelectAll()
{
    m_selection.clear();
    for (const auto& object : m_panel.GetObjects())
        m_selection.push_back(object.get());
    RequestRepaint();
}

bool CVisualPanel::Undo()
{
    if (!m_history.Undo())
        return false;
    NotifyDataChanged(true);
    RequestRepaint();
    return true;
}

bool CVisualPanel::Redo()
{
    if (!m_history.Redo())
        return false;
    NotifyDataChanged(true);
    RequestRepaint();
    return true;
}

// Gives an empty string when the selection's bounds are empty and nullopt when an object could not
// be stored; CopySelection turns these into Nothing and Failed.
std::optional<QString> CVisualPanel::SelectionText() const
{
    const tagRect bounds = GetSelectionBounds();
    if (bounds.IsEmpty())
        return QString();
    CXmlStorer storer;
    {
        const auto document = storer.SaveScope("document");
        {
            const auto head = storer.SaveScope("head");
            storer.SaveValue("version", CVisualPanelDocument::Version);
            storer.SaveProperty("type", ClipboardType);
            // PasteText measures the items' places from the corner of this rectangle.
            storer.SaveValue("ControlRect", bounds);
        }
        const auto content = storer.SaveScope("content");
        for (const CControl* object : m_selection) {
            const auto item = storer.SaveScope("item");
            if (!m_panel.SaveItem(storer, *object))
                return std::nullopt;
        }
    }
    return storer.GetXmlResult();
}

CVisualPanel::CopyResult CVisualPanel::CopySelection()
{
    const std::optional<QString> text = SelectionText();
    if (!text)
        return CopyResult::Failed;
    if (text->isEmpty())
        return CopyResult::Nothing;
    // Set only once the text is complete, so a copy that fails leaves both the anchor and the
    // clipboard as they were.
    m_pasteAnchor = GetSelectionBounds().TopLeft();
    QApplication::clipboard()->setText(*text);
    return CopyResult::Copied;
}

// Every item is read before the first is added: a transaction cannot be taken back, so a paste that fails must not
// have begun.
bool CVisualPanel::PasteText(const QString& text)
{
    if (text.isEmpty())
        return true;
    CXmlLoader loader;
    if (!loader.LoadFromStream(text))
        return false;
    const auto document = loader.LoadScope("document");
    if (!document) {
        Select({});
        return true;
    }
    tagRect bounds;
    {
        const auto head = loader.LoadScope("head");
        if (head)
            loader.LoadValue("ControlRect", bounds);
    }
    std::vector<std::unique_ptr<CControl>> objects;
    {
        const auto content = loader.LoadScope("content");
        if (content && !LoadItems(loader, objects))
            return false;
    }
    const QSize panel = m_panel.sizeDocView;
    // With the anchor at (100, 50), pastes go to (114, 64), then (128, 78). A group 200 wide with
    // its anchor at x 440 would end at 654, so on a panel 640 wide it starts again at x 0, 28
    // below the anchor; a group too low for the panel goes to the top, 14 further right.
    QPoint at = m_pasteAnchor + QPoint(PasteOffset, PasteOffset);
    if (at.x() + bounds.Width() > panel.width())
        at = {0, m_pasteAnchor.y() + 2 * PasteOffset};
    if (at.y() + bounds.Height() > panel.height())
        at = {at.x() + PasteOffset, 0};
    m_pasteAnchor = at;
    std::vector<CControl*> pasted;
    {
        CActionTransaction transaction = BeginTransaction();
        if (!transaction.IsOpen())
            return false;
        for (std::unique_ptr<CControl>& object : objects) {
            // One shift for all items keeps their arrangement: an object at 130 in a group that
            // began at 100 lands on 144 when the group goes to 114.
            object->SetBoundingBox(object->GetRect(false).Translated(at.x() - bounds.left, at.y() - bounds.top), true);
            // The plain pointer is noted before AddObject is given the owning one.
            pasted.push_back(object.get());
            AddObject(object);
        }
    }
    // Objects without a layer in the panel are dropped, so that only those really on it become
    // selected.
    std::erase_if(pasted, [this](const CControl* object) { return m_panel.GetLayer(object) < 0; });
    Select(pasted);
    return true;
}

bool CVisualPanel::LoadItems(CXmlLoader& loader, std::vector<std::unique_ptr<CControl>>& objects)
{
    // Clears the reserved IDs on every way out, also when an item cannot be read, so none carry
    // over to the next paste.
    const auto release = qScopeGuard([this] { m_reservedIds.clear(); });
    for (auto item = loader.LoadScope("item"); item; item.NextSibling()) {
        std::unique_ptr<CControl> object;
        // On failure the items read so far stay in the caller's vector, and PasteText lets them go
        // without having touched the panel.
        if (!m_panel.LoadItem(loader, object))
            return false;
        // The items that follow must take other ObjectIDs.
        if (m_reservedIds.contains(object->GetObjectID()))
            object->SetObjectID(ReserveObjectID());
        m_reservedIds.insert(object->GetObjectID());
        objects.push_back(std::move(object));
    }
    return true;
}
