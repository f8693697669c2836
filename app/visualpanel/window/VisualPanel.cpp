/*
 * Runs the widget of one panel, turning mouse, scroll and paint events into calls on its objects,
 * its current tool and its painter. Mouse positions pass through ClientToPanel first, so objects
 * and tools work in panel units whatever the zoom and scroll position. A mouse message is offered
 * to the objects by RouteMouse; what they leave goes to the tool in edit mode, or to focus and
 * hover handling while the panel runs. Repaints are throttled in Invalidate, and change signals
 * are merged in NotifyDataChanged. SetEditMode switches between the two modes and first drops
 * focus, hover, gesture and selection.
 */
#include "app/visualpanel/window/VisualPanel.h"

#include "app/framework/geometry/ShapePoints.h"
#include "app/visualpanel/sheets/kinds/ObjectSheets.h"
#include "app/visualpanel/window/PanelPainter.h"
#include "app/visualpanel/window/tools/PanelTools.h"
#include "datamodel/core/monitor/SoftAddrMap.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

namespace {

// In milliseconds: the shortest time between two invalidations that Invalidate lets through.
constexpr int RepaintInterval = 10;
constexpr int MaxTileSize = 256;

} // namespace

CVisualPanel::CVisualPanel(IPanelLink& link, const CVisualPanelResourceManager* images, QWidget* parent)
    : QWidget(parent), CVisualPanelContainer(nullptr, images), m_link(link), m_panel(this), m_document(m_panel),
      m_editor(m_panel), m_clipboard(m_editor), m_hBar(new QScrollBar(Qt::Horizontal, this)),
      m_vBar(new QScrollBar(Qt::Vertical, this))
{
    setObjectName("visualPanel");
    SetSettings(&m_panel);
    // Qt then does not erase the widget before a paint, so paintEvent has to cover the whole area
    // itself, which its Clear does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is down, and neither the hover
    // state nor the tool's cursor would follow the pointer.
    setMouseTracking(true);
    m_hBar->setObjectName("panelHorizontalBar");
    m_vBar->setObjectName("panelVerticalBar");
    m_hBar->hide();
    m_vBar->hide();
    connect(m_hBar, &QScrollBar::valueChanged, this, &CVisualPanel::OnScrolled);
    connect(m_vBar, &QScrollBar::valueChanged, this, &CVisualPanel::OnScrolled);
    connect(m_hBar, &QScrollBar::actionTriggered, this, [this](int action) { OnScrollAction(*m_hBar, action); });
    connect(m_vBar, &QScrollBar::actionTriggered, this, [this](int action) { OnScrollAction(*m_vBar, action); });
    connect(&m_editor, &CPanelEditor::objectsChanged, this, &CVisualPanel::OnObjectsChanged);
    connect(&m_editor, &CPanelEditor::selectionChanged, this, &CVisualPanel::OnSelectionChanged);
    m_renderer = g_fCreateCairo(*this, false, true, RendererKind::Raster);
    m_renderer->SetMaxTileSize(MaxTileSize);
    m_painter = std::make_unique<CPanelPainter>(m_panel, *m_renderer);
    m_tool = g_fMakePanelTool(ObjectType::None, *this);
    m_repaintTimer.setInterval(RepaintInterval);
    connect(&m_repaintTimer, &QTimer::timeout, this, &CVisualPanel::OnRepaintTimer);
    m_tickTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_tickTimer, &QTimer::timeout, this, &CVisualPanel::OnTick);
    // UpdateView and SetEditMode come last because they use the bars, the editor and the repaint
    // timer set up above.
    UpdateView(true);
    SetEditMode(true);
}

CVisualPanel::~CVisualPanel()
{
    // Going back to edit mode makes the focused and the hovered object let go while they still
    // exist, and stops the tick timer. The objects themselves are deleted last, after their
    // resources and the history.
    if (!m_editMode)
        SetEditMode(true);
    ReleaseObjectResources();
    m_editor.ClearHistory();
    m_panel.DeleteAllObjects();
}

bool CVisualPanel::LoadFromXml(const QString& text, QString* error)
{
    const bool read = m_document.LoadFromXml(text, error);
    // Done after a failed read as well, so that the view and the bars fit whatever size the panel
    // has now; the origin returns to the top left.
    UpdateView(true);
    return read;
}

void CVisualPanel::ReportBrokenPicture(const QString& fullName)
{
    // A broken picture is met again at later paints; the set lets its name through the first time
    // and ends the call here afterwards.
    if (!m_brokenPictures.insert(fullName).second)
        return;
    m_brokenPicturesToTell << fullName;
    // The first name in the list posts the call, and names found before it runs just join the
    // list. The exchange empties the list, so the next new name posts again.
    if (m_brokenPicturesToTell.size() > 1)
        return;
    // Not from within the paint that found it: whoever shows the notice may run a modal loop.
    QMetaObject::invokeMethod(
        this, [this] { emit picturesBroken(std::exchange(m_brokenPicturesToTell, {})); }, Qt::QueuedConnection);
}

void CVisualPanel::RequestRepaint(const CControl* object)
{
    // Without an object the request concerns the whole panel and skips this test.
    if (object && !QualifiesForRepaint(object))
        return;
    Invalidate(std::nullopt);
}

void CVisualPanel::RequestRepaintArea(const tagRect& area)
{
    // The area is mapped by its two corners and then widened in client pixels, so the margin stays
    // the same on the screen at every zoom.
    const QRect client = QRect(PanelToClient(area.TopLeft()), PanelToClient({area.right, area.bottom})).normalized();
    Invalidate(client.adjusted(-PreviewMargin, -PreviewMargin, PreviewMargin, PreviewMargin));
}

// Requests merge: one invalidation now, and one more at the tick for those that came meanwhile.
void CVisualPanel::Invalidate(const std::optional<QRect>& area)
{
    // A full repaint is already on its way or waits for the tick, and nothing can be added to it.
    if (m_repaintPending && m_repaintAll)
        return;
    // Areas gather in m_dirty until one request asks for everything; from then on m_repaintAll
    // wins and the region is dropped.
    if (area && !m_repaintAll) {
        m_dirty += *area;
    } else {
        m_repaintAll = true;
        m_dirty = {};
    }
    m_repaintPending = true;
    // With requests at 0, 3 and 7 ms the first invalidates at once, the other two share the tick
    // at 10 ms, and the tick at 20 ms finds nothing and stops the timer.
    if (m_repaintTimer.isActive()) {
        m_repaintAgain = true;
        return;
    }
    FlushRepaint();
    m_repaintAgain = false;
    m_repaintTimer.start();
}

void CVisualPanel::FlushRepaint()
{
    if (m_repaintAll)
        update();
    else
        update(m_dirty);
}

// In edit mode every object repaints: what is designed shows whatever its run-time visibility says.
bool CVisualPanel::QualifiesForRepaint(const CControl* object) const
{
    if (m_editMode)
        return true;
    return object->GetFlags().testFlag(ControlFlag::OccupiesRect) && object->IsRuntimeVisible() && InView(*object);
}

void CVisualPanel::OnRepaintTimer()
{
    // After a flush the timer runs on, so that a request right behind it waits for the next tick
    // too.
    if (std::exchange(m_repaintAgain, false))
        FlushRepaint();
    else
        m_repaintTimer.stop();
}

void CVisualPanel::NotifyDataChanged(bool modified)
{
    // Changes made while no document is loaded, as when the constructor sets up the view, are no
    // changes of a document.
    if (!m_document.IsLoaded())
        return;
    if (modified)
        m_document.SetModified();
    // One queued signal speaks for all calls made before it runs, and a single real modification
    // among them is enough: a scroll followed by an edit gives one dataChanged(true).
    m_modifiedPosted = m_modifiedPosted || modified;
    if (std::exchange(m_changePosted, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Both flags are reset before or while the signal is emitted, so a change made by a
            // receiver posts a new one.
            m_changePosted = false;
            emit dataChanged(std::exchange(m_modifiedPosted, false));
        },
        Qt::QueuedConnection);
}

void CVisualPanel::OnObjectsChanged()
{
    NotifyDataChanged(true);
    RequestRepaint();
}

void CVisualPanel::OnSelectionChanged()
{
    RequestRepaint();
    emit stateChanged();
}

void CVisualPanel::SetPanelSize(int width, int height)
{
    if (m_panel.sizeDocView == QSize(width, height))
        return;
    m_panel.sizeDocView = {width, height};
    UpdateView(true);
}

void CVisualPanel::SetZoom(int perMille)
{
    // The zoom is in thousandths, 1000 being full size. It is a divisor in UpdateView and
    // ClientToPanel, so zero must not get in.
    if (perMille <= 0 || perMille == m_zoom)
        return;
    m_zoom = perMille;
    UpdateView(false);
}

// Both bars are decided at once: each takes room that the other may then need.
void CVisualPanel::UpdateView(bool resetOrigin)
{
    const QSize panel = m_panel.sizeDocView;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const auto inPanel = [this](int pixels) { return static_cast<int>(pixels / (m_zoom / 1000.0)); };
    bool horizontal = false;
    bool vertical = false;
    // The second pass lets the first bar react to the second. In a window of 400 by 300 with bars
    // 16 thick, a panel of 390 by 500 at full size first needs just the vertical bar; that leaves
    // 384 of width, less than 390, and the horizontal bar follows.
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = inPanel(width() - (vertical ? extent : 0)) < panel.width();
        vertical = inPanel(height() - (horizontal ? extent : 0)) < panel.height();
    }
    const int w = inPanel(width() - (vertical ? extent : 0));
    const int h = inPanel(height() - (horizontal ? extent : 0));
    tagRect& view = m_panel.viewRect;
    if (resetOrigin)
        view.left = view.top = 0;
    view.right = view.left + w;
    view.bottom = view.top + h;
    // At the far edge the view moves back instead of showing space beyond the panel: 1000 wide,
    // with w at 400 and left at 700, it ends at 1000 and starts at 600. A panel narrower than the
    // window starts at 0, and the view is then just as wide as the panel.
    if (view.right >= panel.width()) {
        view.right = panel.width();
        view.left = std::max(0, panel.width() - w);
    }
    if (view.bottom >= panel.height()) {
        view.bottom = panel.height();
        view.top = std::max(0, panel.height() - h);
    }
    m_hBar->setVisible(horizontal);
    m_vBar->setVisible(vertical);
    m_hBar->setGeometry(0, height() - extent, width() - (vertical ? extent : 0), extent);
    m_vBar->setGeometry(width() - extent, 0, extent, height() - (horizontal ? extent : 0));
    // Must follow setVisible, because the ranges depend on which bars are shown.
    UpdateScrollBars();
    RequestRepaint();
}

void CVisualPanel::UpdateScrollBars()
{
    // OnScrolled reads both bars. A signal from the first one, set while the second still holds
    // its old value, would scroll the view back to that value.
    const QSignalBlocker blockH(m_hBar);
    const QSignalBlocker blockV(m_vBar);
    const tagRect view = m_panel.viewRect;
    const QSize panel = m_panel.sizeDocView;
    const int step = ScrollStep();
    const auto set = [step](QScrollBar& bar, int total, int page, int position) {
        // Asked relative to the parent, so that the answer is right even before the window itself
        // is shown.
        if (!bar.isVisibleTo(bar.parentWidget())) {
            bar.setRange(0, 0);
            return;
        }
        // The largest value is the last origin with a full view: 600 for a panel of 1000 and a
        // view of 400, the same limit that UpdateView keeps.
        bar.setRange(0, std::max(0, total - page));
        bar.setPageStep(page);
        bar.setSingleStep(step);
        bar.setValue(position);
    };
    set(*m_hBar, panel.width(), view.Width(), view.left);
    set(*m_vBar, panel.height(), view.Height(), view.top);
}

int CVisualPanel::ScrollStep() const
{
    // A step of about 30 pixels on the screen whatever the zoom: 15 panel units at 2000, 60 at
    // 500. The minimum of 1 keeps the bars moving at very high zooms.
    return std::max(1, MulDiv(30, 1000, m_zoom));
}

int CVisualPanel::PageMove(const QScrollBar& bar) const
{
    return &bar == m_vBar ? 3 * ScrollStep() : ScrollStep();
}

void CVisualPanel::OnScrollAction(QScrollBar& bar, int action)
{
    // Qt emits actionTriggered after it has moved the slider position but before the value
    // follows, so value() is still the old one and the position set here replaces Qt's page step.
    // The bar's page step itself stays the view's size, which gives the slider its length.
    if (action == QAbstractSlider::SliderPageStepAdd)
        bar.setSliderPosition(std::min(bar.maximum(), bar.value() + PageMove(bar)));
    else if (action == QAbstractSlider::SliderPageStepSub)
        bar.setSliderPosition(std::max(bar.minimum(), bar.value() - PageMove(bar)));
}

void CVisualPanel::OnScrolled()
{
    // A hidden bar means that the panel fits in that direction, so its origin is 0.
    ScrollTo(m_hBar->isVisibleTo(this) ? m_hBar->value() : 0, m_vBar->isVisibleTo(this) ? m_vBar->value() : 0);
}

void CVisualPanel::ScrollTo(int x, int y)
{
    tagRect& view = m_panel.viewRect;
    if (view.left == x && view.top == y)
        return;
    view = view.Translated(x - view.left, y - view.top);
    NotifyDataChanged(false);
    // Objects that have left the view give up their resources, so that a large panel holds those
    // of its visible part. This has to come after the view has moved.
    for (const auto& object : m_panel.GetObjects()) {
        if (!InView(*object))
            object->ReleaseResources();
    }
    RequestRepaint();
}

QPoint CVisualPanel::PanelToClient(QPoint point) const
{
    // At a zoom of 1500 with the view's left at 100, panel x 300 becomes client x 300, and
    // ClientToPanel gives 300 back. Below 1000 several panel points share a pixel, so the way back
    // may miss by a little.
    return {MulDiv(point.x() - m_panel.viewRect.left, m_zoom, 1000),
            MulDiv(point.y() - m_panel.viewRect.top, m_zoom, 1000)};
}

QPoint CVisualPanel::ClientToPanel(QPoint point) const
{
    return {MulDiv(point.x(), 1000, m_zoom) + m_panel.viewRect.left,
            MulDiv(point.y(), 1000, m_zoom) + m_panel.viewRect.top};
}

bool CVisualPanel::IsInsidePanel(int x, int y) const
{
    return x >= 0 && x < m_panel.sizeDocView.width() && y >= 0 && y < m_panel.sizeDocView.height();
}

bool CVisualPanel::InView(const CControl& object) const
{
    return object.IntersectsRect(m_panel.viewRect);
}

void CVisualPanel::SetEditMode(bool edit)
{
    // The pointer is cleared before the object is told, so that the panel names no focus object
    // while LoseFocus runs; the hover object is handled the same way.
    if (m_panel.focusObject)
        std::exchange(m_panel.focusObject, nullptr)->LoseFocus();
    if (m_panel.hoverObject)
        std::exchange(m_panel.hoverObject, nullptr)->LeaveHover();
    StartTool(ObjectType::None);
    m_editor.Select({});
    for (const auto& object : m_panel.GetObjects())
        object->ResetRuntimeState();
    m_editMode = edit;
    if (edit) {
        m_tickTimer.stop();
    } else {
        const auto& objects = m_panel.GetObjects();
        // A starting panel gives the focus to the first object in the list that takes the mouse;
        // with none, nothing holds it.
        const auto input = std::ranges::find_if(
            objects, [](const auto& object) { return object->GetFlags().testFlag(ControlFlag::TakesMouse); });
        if (input != objects.end())
            SetFocusObject(input->get());
    }
    RequestRepaint();
}

void CVisualPanel::ReleaseObjectResources()
{
    // The painter makes its font again in the Prepare of the next paint.
    m_painter->ReleaseFont();
    for (const auto& object : m_panel.GetObjects())
        object->ReleaseResources();
}

void CVisualPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_renderer->Resize(width(), height());
    UpdateView(false);
    NotifyDataChanged(false);
}

CControl* CVisualPanel::ObjectAt(int x, int y) const
{
    constexpr int Grab = 6;
    if (m_editMode) {
        // Selected objects come first and with a margin of 6, so that their handles can be gripped
        // outside the rectangle and even where another object lies on top.
        for (CControl* object : m_editor.Selection()) {
            if (object->GetRect(true).Inflated(Grab, Grab).Contains({x, y}))
                return object;
        }
    }
    const auto& objects = m_panel.GetObjects();
    // Objects draw from first to last, so the search runs backwards to find the topmost one.
    // Hidden objects are passed over while the panel runs but can be hit in edit mode.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        const CControl& candidate = **object;
        if (!m_editMode && !(candidate.GetFlags().testFlag(ControlFlag::OccupiesRect) && candidate.IsRuntimeVisible()))
            continue;
        if (candidate.HitTest(x, y))
            return object->get();
    }
    return nullptr;
}

ObjectType CVisualPanel::GetTool() const
{
    return m_tool->Kind();
}

void CVisualPanel::SetTool(ObjectType tool)
{
    // Choosing the current tool again leaves a figure that is being drawn alone.
    if (tool == GetTool())
        return;
    StartTool(tool);
    RequestRepaint();
    emit stateChanged();
}

void CVisualPanel::StartTool(ObjectType kind)
{
    // A new tool object is what discards a gesture: points and band go with the old one. With the
    // preview area empty, the first drag after this repaints everything.
    m_tool = g_fMakePanelTool(kind, *this);
    m_captured = false;
    m_previewArea = {};
}

void CVisualPanel::ClearGesture()
{
    StartTool(GetTool());
}

void CVisualPanel::FinishGesture()
{
    // Read before StartTool, which replaces the tool that knows the position.
    const QPoint at = m_tool->Current();
    StartTool(ObjectType::None);
    RequestRepaint();
    UpdateCursor(at);
}

bool CVisualPanel::CanRemovePenPoint() const
{
    return m_tool->CanRemovePoint();
}

void CVisualPanel::RemoveLastPenPoint()
{
    m_tool->RemoveLastPoint();
}

CVisualPanel::PenState CVisualPanel::GetPenState() const
{
    return m_tool->GetPenState();
}

bool CVisualPanel::EditProperties(CControl& object)
{
    return g_fRunObjectSheet(object, m_link.GetSheetServices(), this);
}

bool CVisualPanel::EditObjectProperties(CControl* object)
{
    if (!object || !m_editMode)
        return false;
    ClearGesture();
    // The copy keeps the ObjectID, so that the sheet sees the panel's references to the object as its own.
    const std::unique_ptr<CControl> copy = object->Clone(this, object->GetObjectID());
    // Monitoring may have started under the modal sheet; a running panel takes no edits.
    if (!copy->EditProperties() || !m_editMode)
        return false;
    {
        CActionTransaction transaction = m_editor.BeginTransaction();
        if (!transaction.IsOpen())
            return false;
        // The sheet worked on the copy, so a cancelled sheet has left the object untouched; its
        // values reach the object here, inside one transaction that closes before the repaint.
        m_editor.ChangeObject(object, *copy);
    }
    RequestRepaint();
    return true;
}

void CVisualPanel::paintEvent(QPaintEvent* event)
{
    // From here on a new request counts as a new one, even if it comes during this paint.
    m_repaintPending = false;
    // Requests that wait for the throttle's tick are not painted yet.
    if (!m_repaintAgain) {
        m_dirty = {};
        m_repaintAll = false;
    }
    if (rect().isEmpty() || !m_renderer)
        return;
    if (!m_renderer->BeginPaint(event->rect())) {
        m_renderer->EndPaint();
        return;
    }
    m_painter->Prepare();
    const tagRect view = m_panel.viewRect;
    m_renderer->Clear(m_editMode ? m_panel.WorkSpaceColor : m_panel.BackColor);
    // The viewport is in pixels and the window in panel units, and their ratio is the zoom: a view
    // 200 wide at 2000 fills 400 pixels.
    m_renderer->SetViewport(0, 0, view.Width() * m_zoom / 1000, view.Height() * m_zoom / 1000);
    m_renderer->SetWindow(view.left, view.right, view.bottom, view.top);
    if (m_editMode) {
        const tagColor face = tagColor::FromQColor(palette().color(QPalette::Button));
        m_painter->PaintEditMode(PanelAreaOf(event->rect()), m_editor.Selection(), !m_tool->HidesHandles(), face);
        // After the painter, so that the tool's preview lies over objects and handles.
        m_tool->Paint(*m_renderer);
    } else {
        m_painter->PaintRunMode();
    }
    m_renderer->EndPaint();
    // Sent at the end of a completed paint, so a receiver that asks for a repaint every time would
    // keep the panel painting.
    emit stateChanged();
}

tagRect CVisualPanel::PanelAreaOf(const QRect& client) const
{
    // Objects may draw a little beyond their rectangles, as a thick outline does.
    constexpr int Overhang = 16;
    const QPoint topLeft = ClientToPanel(client.topLeft());
    // QRect's bottomRight is the last pixel inside, hence the added point; the further 1 below
    // makes up for rounding. At full size and origin 0, pixels 50 to 149 give 50 to 151, and 34 to
    // 167 with the overhang.
    const QPoint bottomRight = ClientToPanel(client.bottomRight() + QPoint(1, 1));
    return tagRect{topLeft.x(), topLeft.y(), bottomRight.x() + 1, bottomRight.y() + 1}.Inflated(Overhang, Overhang);
}

tagRect CVisualPanel::PreviewArea() const
{
    const tagRect area = m_tool->PreviewArea();
    // A line of the frame lies on its right and bottom edges.
    return area.IsEmpty() ? area : tagRect{area.left, area.top, area.right + 1, area.bottom + 1};
}

bool CVisualPanel::RouteMouse(MouseMessage message, QPoint point, Qt::KeyboardModifiers modifiers)
{
    CControl* focus = m_panel.focusObject;
    // A press on an object that is not shown reaches nothing, whatever holds the focus.
    const bool focusShown = m_editMode || focus == nullptr || !focus->GetFlags().testFlag(ControlFlag::OccupiesRect) ||
                            focus->IsRuntimeVisible();
    // The focus holder is asked first wherever the pointer is, so that a drag that leaves its
    // rectangle still reaches it.
    if (message != MouseMessage::LeftDoubleClick && focus && focusShown && focus->IsFocus() &&
        focus->HandleMouseMessage(message, point.x(), point.y(), modifiers))
        return true;
    // A double click has not been offered to the holder yet: it goes to the object under the pointer, holder or not.
    CControl* object = ObjectAt(point.x(), point.y());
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
    // A press that no object took drops the focus while the panel runs; in edit mode it goes to
    // the tool.
    if (!m_editMode) {
        ReleaseFocus();
        return RequestRepaint();
    }
    EditPress(point, event->modifiers());
}

void CVisualPanel::EditPress(QPoint point, Qt::KeyboardModifiers modifiers)
{
    // A tool that accepts the press gets the following moves as Drag instead of Hover, until the
    // release or a new tool.
    if (m_tool->Press(point, modifiers))
        m_captured = true;
}

void CVisualPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = ClientToPanel(event->position().toPoint());
    if (RouteMouse(MouseMessage::Move, point, event->modifiers())) {
        // Remembered until the button comes up, where mouseReleaseEvent reports the change once
        // for the whole drag.
        m_objectDragged = m_objectDragged || (m_editMode && event->buttons().testFlag(Qt::LeftButton));
        return RequestRepaint();
    }
    if (m_editMode)
        EditMove(point, event->modifiers());
    else
        RunMove(point);
}

void CVisualPanel::EditMove(QPoint point, Qt::KeyboardModifiers modifiers)
{
    if (!m_captured) {
        UpdateCursor(point);
        m_tool->Hover(point);
        return;
    }
    m_tool->Drag(point, modifiers);
    // Once the preview shows, only where it was and where it is now changes.
    const tagRect preview = PreviewArea();
    // A preview that moves from 10 to 50 on to 20 to 60 repaints 10 to 60, which also wipes the
    // old one. If it has just appeared or vanished, the whole panel repaints.
    if (!preview.IsEmpty() && !m_previewArea.IsEmpty())
        RequestRepaintArea(preview.United(m_previewArea));
    else
        RequestRepaint();
    m_previewArea = preview;
}

void CVisualPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = ClientToPanel(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // The right button ends what is being drawn, and then offers no menu.
        const bool drawing = m_editMode && m_tool->IsBanding();
        if (m_editMode) {
            // In edit mode a right click ends with the select tool, even if nothing was being
            // drawn.
            m_tool->EndWithRightButton();
            FinishGesture();
        }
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
    if (!m_editMode || !m_captured)
        return;
    // An outcome other than Finished keeps the tool and its points, so that the next press can
    // continue the figure.
    m_captured = false;
    if (m_tool->Release(point, event->modifiers()) == CPanelTool::Outcome::Finished)
        FinishGesture();
}

void CVisualPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = ClientToPanel(event->position().toPoint());
    // Two quick clicks of a creation tool are two points.
    if (m_editMode && m_tool->IsDrawing())
        return EditPress(point, event->modifiers());
    if (RouteMouse(MouseMessage::LeftDoubleClick, point, event->modifiers()))
        return RequestRepaint();
    CControl* object = ObjectAt(point.x(), point.y());
    // The properties open for the select tool in edit mode alone; a running panel stops here.
    if (!m_editMode || !object || GetTool() != ObjectType::None)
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
    // Moves within one object change nothing, so enter and leave are called, and a repaint
    // requested, just when the pointer crosses to another object or to none.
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
    // Qt sets WA_SetCursor with the first setCursor, so the first call goes through even if it
    // asks for the value m_cursor already has.
    if (cursor == m_cursor && testAttribute(Qt::WA_SetCursor))
        return;
    m_cursor = cursor;
    // The result of the search is used directly, so a new PanelCursor value needs its row in
    // Shapes.
    setCursor(std::ranges::find(Shapes, cursor, &tagShape::cursor)->shape);
}

void CVisualPanel::UpdateCursor(QPoint point)
{
    if (!m_editMode)
        return SetPanelCursor(PanelCursor::Default);
    // An object that is being edited in itself, such as a path's vertices, shows the arrow.
    if (m_panel.focusObject && m_panel.focusObject->HandleMessage(ControlMessage::SetCursor))
        return SetPanelCursor(PanelCursor::Default);
    SetPanelCursor(m_tool->CursorAt(point));
}
