#include "app/chart/OscilloChart.h"

#include "app/chart/DlgMonitChartTimeDescription.h"
#include "app/framework/SettingDefaults.h"
#include "app/services/commands/CommandRouter.h"
#include "datamodel/core/ConfigPersist.h"
#include "platform/Clock.h"

#include <QContextMenuEvent>
#include <QPaintEvent>

namespace {

constexpr int RepaintDelayMs = 16;
constexpr int ReadOutDelayMs = 200;
/// A press that moves no further is a click.
constexpr int DragThreshold = 5;

std::unique_ptr<CCairo> CreateFrameworkCairo(QWidget& window, RendererKind kind)
{
    return g_fCreateCairo(window, true, true, kind);
}

} // namespace

COscilloChart::COscilloChart(IPrompts& prompts, CCommandRouter& commands, QWidget* parent, CairoFactory createCairo)
    : QWidget(parent), m_prompts(prompts), m_commands(commands), m_animator(this)
{
    setObjectName("oscilloChart");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(40, 40);

    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.setTimerType(Qt::PreciseTimer);
    m_repaintTimer.setInterval(RepaintDelayMs);
    connect(&m_repaintTimer, &QTimer::timeout, this, [this] { update(); });
    m_readOutTimer.setSingleShot(true);
    m_readOutTimer.setInterval(ReadOutDelayMs);
    connect(&m_readOutTimer, &QTimer::timeout, this, &COscilloChart::ReadOutNow);

    for (auto [id, object] : {std::pair{ZoomAnimation, &m_zoomSteps}, std::pair{HorizontalPan, &m_horizontalPan},
                              std::pair{VerticalPan, &m_verticalPan}}) {
        auto& group = m_groups.emplace_back(
            std::make_unique<ns_vur::CAnimationGroup>(id, [this](int group) { OnAnimationStep(group); }));
        group->AddObject(*object);
        m_animator.AddGroup(*group);
    }

    const bool accelerated = CConfigPersist::ReadFlag(Setting::Acceleration3D);
    const RendererKind kind = accelerated ? RendererKind::Accelerated : RendererKind::Raster;
    m_cairo = createCairo ? createCairo(*this, kind) : CreateFrameworkCairo(*this, kind);
    if (m_cairo) {
        m_cairo->SetMaxTileSize(128);
        // One face for both languages: it has the Chinese characters too.
        const QString face = tr("Noto Sans CJK SC");
        m_scene.SetFonts(m_cairo->CreateFont(10, face, false, false), m_cairo->CreateFont(11, face, false, false));
    }
    AddChartCommands();
}

COscilloChart::~COscilloChart()
{
    m_animator.StopAll();
}

void COscilloChart::SetChartData(CMonitChartData* data)
{
    m_scene.SetChartData(data);
    m_fullUpdate = true;
    m_selectedDescription = -1;
    m_scene.hoveredMarker = -1;
}

void COscilloChart::ShowTimeDescriptions(bool show)
{
    if (std::exchange(m_scene.showDescriptions, show) != show)
        RequestRepaint(true);
}

void COscilloChart::ShowValueAxis(bool show)
{
    if (std::exchange(m_scene.showValueAxis, show) != show)
        RequestRepaint(true);
}

void COscilloChart::SetMonitorMode(bool monitoring)
{
    if (std::exchange(m_monitorMode, monitoring) != monitoring)
        RequestRepaint(true);
}

void COscilloChart::RequestRepaint(bool full)
{
    m_fullUpdate = m_fullUpdate || full;
    if (!m_repaintTimer.isActive())
        m_repaintTimer.start();
}

void COscilloChart::AddTimeDescription(qint64 time)
{
    if (GetChartData())
        Axis().timeDescriptions.push_back({time, tr("Description"), {}, {}});
}

void COscilloChart::NotifyDataChanged(bool modified)
{
    QMetaObject::invokeMethod(
        this, [this, modified] { emit dataChanged(modified); }, Qt::QueuedConnection);
}

void COscilloChart::paintEvent(QPaintEvent* event)
{
    m_repaintTimer.stop();
    if (!m_cairo || !m_cairo->BeginPaint(event->rect())) {
        if (m_cairo)
            m_cairo->EndPaint();
        return;
    }
    const double start = g_fGetPerformanceTimeMs();
    const bool full = std::exchange(m_fullUpdate, false);
    if (GetChartData())
        m_scene.Paint(*m_cairo, size(), full, {m_pointer, m_dragMoved}, start);
    else
        m_cairo->Clear(tagColor{0xFFFFFF});
    m_cairo->EndPaint();
}

void COscilloChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_cairo)
        m_cairo->Resize(width(), height());
    RequestRepaint(true);
}

bool COscilloChart::InTimeBand(QPoint point) const
{
    return point.y() >= 0 && point.y() < m_scene.TimeStrip().bottom;
}

void COscilloChart::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !GetChartData())
        return;
    const QPoint point = event->position().toPoint();
    m_dragMode = DragMode::None;
    m_dragMoved = false;
    m_selectedDescription = -1;
    auto& notes = Axis().timeDescriptions;
    if (m_scene.Plot().Contains(point)) {
        if (m_scene.showDescriptions) {
            if (const int hit = m_scene.HitTestLabel(point); hit >= 0) {
                BringToFront(hit);
                setFocus();
                return;
            }
        }
        StartDrag(point);
        m_dragMode = DragMode::Panning;
        SaveRanges();
    } else if (const int hit = HitTestMarker(point); hit >= 0) {
        std::rotate(notes.begin() + hit, notes.begin() + hit + 1, notes.end());
        StartDrag(point);
        m_dragMode = DragMode::HoldingMarker;
        m_scene.markerLabel = true;
        m_selectedDescription = m_scene.hoveredMarker = static_cast<int>(notes.size()) - 1;
    }
    RequestRepaint(true);
    setFocus();
}

void COscilloChart::StartDrag(QPoint point)
{
    m_dragStart = m_lastPosition = point;
    m_captured = true;
}

void COscilloChart::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (!m_captured || event->button() != Qt::LeftButton)
        return;
    m_captured = false;
    m_dragStart = m_lastPosition = event->position().toPoint();
    m_dragMode = DragMode::None;
    m_dragMoved = false;
    m_selectedDescription = -1;
    unsetCursor();
    RequestRepaint(true);
}

void COscilloChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    m_pointer = point;
    if (!m_captured || m_dragMode == DragMode::None) {
        OnPointerMoved(point);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (!m_dragMoved) {
        m_dragMoved = std::abs(point.x() - m_dragStart.x()) > DragThreshold ||
                      std::abs(point.y() - m_dragStart.y()) > DragThreshold;
        if (!m_dragMoved)
            return;
        setCursor(Qt::SizeAllCursor);
    }
    if (m_dragMode == DragMode::Panning)
        PanBy(point.x() - m_dragStart.x(), m_dragStart.y() - point.y(), event->modifiers());
}

void COscilloChart::OnPointerMoved(QPoint point)
{
    if (point == m_lastPosition)
        return;
    m_lastPosition = point;
    m_scene.markerLabel = false;
    m_scene.readOut.clear();
    m_scene.hoveredMarker = -1;
    m_readOutTimer.stop();
    if (m_scene.Plot().Contains(point) || (!m_scene.showDescriptions && InTimeBand(point)))
        m_readOutTimer.start();
    RequestRepaint(false);
}

void COscilloChart::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_pointer.reset();
    m_readOutTimer.stop();
    RequestRepaint(false);
}

void COscilloChart::ReadOutNow()
{
    m_readOutTimer.stop();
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
        m_scene.hoveredMarker = HitTestMarker(point);
        if (m_scene.hoveredMarker >= 0)
            m_scene.markerLabel = true;
    }
    if (!m_scene.readOut.isEmpty() || m_scene.hoveredMarker >= 0)
        RequestRepaint(false);
}

void COscilloChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !GetChartData())
        return;
    const QPoint point = event->position().toPoint();
    auto& notes = Axis().timeDescriptions;
    if (m_scene.Plot().Contains(point)) {
        const int hit = m_scene.showDescriptions ? m_scene.HitTestLabel(point) : -1;
        if (hit >= 0) {
            if (EditDescription(notes[static_cast<size_t>(hit)]))
                NotifyDataChanged(true);
            return;
        }
        m_zoomCentre = point;
        m_zoomSteps.Reset(220, 0, 7);
        m_animator.StartGroup(ZoomAnimation);
        return;
    }
    m_scene.readOut.clear();
    if (const int hit = HitTestMarker(point); hit >= 0) {
        if (EditDescription(notes[static_cast<size_t>(hit)]))
            NotifyDataChanged(true);
    } else if (InTimeBand(point)) {
        AddDescriptionOnTimeStrip(point.x());
    }
}

void COscilloChart::wheelEvent(QWheelEvent* event)
{
    if (!GetChartData())
        return;
    const QPoint point = event->position().toPoint();
    const Qt::KeyboardModifiers keys = event->modifiers();
    const bool activeOnly = m_activeCurvesOnly || keys & Qt::ControlModifier;
    bool time = false;
    bool values = false;
    if (m_scene.Plot().Contains(point)) {
        time = keys & Qt::ShiftModifier || !activeOnly;
        values = !(keys & Qt::ShiftModifier);
    } else if (m_scene.TimeStrip().Contains(point)) {
        time = true;
    } else if (m_scene.ValueStrip().Contains(point)) {
        values = true;
    } else {
        QWidget::wheelEvent(event);
        return;
    }
    // Some systems turn the wheel sideways while Shift is held.
    const QPoint turn = event->angleDelta();
    const int delta = turn.y() != 0 ? turn.y() : turn.x();
    const bool changed = delta > 0 ? ZoomIn(point.x(), point.y(), time, values, activeOnly)
                                   : ZoomOut(point.x(), point.y(), time, values, activeOnly);
    if (changed)
        NotifyDataChanged(true);
    event->accept();
}

bool COscilloChart::event(QEvent* event)
{
    // The chart's keys go to it before any shortcut of the same keys.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsChartsKey(key->key(), key->modifiers())) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void COscilloChart::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void COscilloChart::contextMenuEvent(QContextMenuEvent* event)
{
    ShowContextMenu(event->pos(), event->globalPos());
}

void COscilloChart::ShowContextMenu(QPoint point, QPoint globalPosition)
{
    if (!GetChartData())
        return;
    m_scene.readOut.clear();
    m_selectedDescription = -1;
    m_scene.hoveredMarker = -1;
    std::optional<tagMenuEntry> menu;
    if (m_scene.Plot().Contains(point)) {
        menu = PlotMenu();
    } else if (m_scene.TimeStrip().Contains(point)) {
        m_selectedDescription = HitTestMarker(point);
        m_contextTime = m_selectedDescription < 0 ? XToTime(point.x()) : 0;
        menu = TimeStripMenu();
    }
    if (!menu)
        return;
    // The router's actions act on the focus.
    setFocus();
    m_commands.ShowMenu(*this, globalPosition, *menu, {});
}

void COscilloChart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_readOutTimer.stop();
    m_scene.markerLabel = false;
    m_scene.readOut.clear();
    m_captured = false;
    RequestRepaint(true);
}

bool COscilloChart::EditDescription(tagTimeDescription& note)
{
    CDlgMonitChartTimeDescription dialog(note, this);
    return dialog.exec() == QDialog::Accepted;
}
