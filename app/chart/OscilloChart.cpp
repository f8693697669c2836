/*
 * Connects a Qt widget to the view model that holds the chart's behaviour and to the renderer that
 * draws its scene. Input handlers pass positions, buttons and keys to m_model and turn its answers
 * into cursor, focus and timer changes; the model calls back through RequestRepaint,
 * NotifyDataChanged and EditDescription. Two single-shot timers pace the work: one gathers repaint
 * requests into a frame, the other holds back the read-out until the pointer rests. m_fullUpdate
 * carries the need for a full redraw from the request to paintEvent, which clears it.
 */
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

std::unique_ptr<CCairo> CreateFrameworkCairo(QWidget& window, RendererKind kind)
{
    return g_fCreateCairo(window, true, true, kind);
}

} // namespace

COscilloChart::COscilloChart(IPrompts& prompts, CCommandRouter& commands, QWidget* parent, CairoFactory createCairo)
    : QWidget(parent), m_commands(commands), m_model(*this, prompts, this)
{
    setObjectName("oscilloChart");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Qt no longer erases the background, so paintEvent has to fill the area itself, even when
    // there is no chart data.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(40, 40);

    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.setTimerType(Qt::PreciseTimer);
    m_repaintTimer.setInterval(RepaintDelayMs);
    connect(&m_repaintTimer, &QTimer::timeout, this, [this] { update(); });
    m_readOutTimer.setSingleShot(true);
    m_readOutTimer.setInterval(ReadOutDelayMs);
    connect(&m_readOutTimer, &QTimer::timeout, this, &COscilloChart::ReadOutNow);

    const bool accelerated = CConfigPersist::ReadFlag(Setting::Acceleration3D);
    const RendererKind kind = accelerated ? RendererKind::Accelerated : RendererKind::Raster;
    m_cairo = createCairo ? createCairo(*this, kind) : CreateFrameworkCairo(*this, kind);
    // The renderer may be null; the paint and resize handlers check for that too.
    if (m_cairo) {
        m_cairo->SetMaxTileSize(128);
        // One face for both languages: it has the Chinese characters too.
        const QString face = tr("Noto Sans CJK SC");
        m_model.Scene().SetFonts(m_cairo->CreateFont(10, face, false, false),
                                 m_cairo->CreateFont(11, face, false, false));
    }
    m_model.AddCommands(*this);
}

COscilloChart::~COscilloChart() = default;

void COscilloChart::SetChartData(CMonitChartData* data)
{
    m_model.SetChartData(data);
    m_fullUpdate = true;
}

void COscilloChart::RequestRepaint(bool full)
{
    m_fullUpdate = m_fullUpdate || full;
    // A running timer is left alone: restarting it on every request would let a steady stream of
    // them put off the frame for good.
    if (!m_repaintTimer.isActive())
        m_repaintTimer.start();
}

void COscilloChart::NotifyDataChanged(bool modified)
{
    // With this as the context object, Qt drops the posted call if the widget is destroyed before
    // it is delivered.
    QMetaObject::invokeMethod(
        this, [this, modified] { emit dataChanged(modified); }, Qt::QueuedConnection);
}

bool COscilloChart::EditDescription(tagTimeDescription& note)
{
    // The dialog runs its own event loop while it holds the reference, so the note must stay at
    // its place in memory until exec returns.
    CDlgMonitChartTimeDescription dialog(note, this);
    return dialog.exec() == QDialog::Accepted;
}

void COscilloChart::paintEvent(QPaintEvent* event)
{
    m_repaintTimer.stop();
    if (!m_cairo || !m_cairo->BeginPaint(event->rect())) {
        // A refused BeginPaint is still paired with EndPaint. The return comes before m_fullUpdate
        // is read, so a full repaint stays due.
        if (m_cairo)
            m_cairo->EndPaint();
        return;
    }
    const double start = g_fGetPerformanceTimeMs();
    // The flag is cleared before the scene is drawn, so a full repaint requested during painting
    // is kept for the next frame.
    const bool full = std::exchange(m_fullUpdate, false);
    if (m_model.GetChartData())
        m_model.Scene().Paint(*m_cairo, size(), full, m_model.Pointer(), start);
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

void COscilloChart::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && m_model.Press(event->position().toPoint()))
        setFocus();
}

void COscilloChart::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_model.Release(event->position().toPoint()))
        unsetCursor();
}

void COscilloChart::mouseMoveEvent(QMouseEvent* event)
{
    switch (m_model.MovePointer(event->position().toPoint(), event->buttons() & Qt::LeftButton, event->modifiers())) {
    case PointerMove::None:
        break;
    case PointerMove::RestartReadOut:
        // Starting a running timer begins its interval again, so the read-out waits until the
        // pointer has rested for ReadOutDelayMs.
        m_readOutTimer.start();
        break;
    case PointerMove::StopReadOut:
        m_readOutTimer.stop();
        break;
    case PointerMove::DragStarted:
        setCursor(Qt::SizeAllCursor);
        break;
    }
}

void COscilloChart::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_readOutTimer.stop();
    m_model.LeavePointer();
}

void COscilloChart::ReadOutNow()
{
    // Called directly, this also cancels the pending timer, which would otherwise bring a second
    // read-out.
    m_readOutTimer.stop();
    m_model.ReadOut();
}

void COscilloChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_model.DoubleClick(event->position().toPoint());
}

void COscilloChart::wheelEvent(QWheelEvent* event)
{
    if (!m_model.GetChartData())
        return;
    // Some systems turn the wheel sideways while Shift is held.
    const QPoint turn = event->angleDelta();
    const int delta = turn.y() != 0 ? turn.y() : turn.x();
    if (!m_model.Wheel(event->position().toPoint(), delta, event->modifiers())) {
        // The base class ignores the event, which lets Qt offer the wheel turn to the parent
        // widget.
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
}

bool COscilloChart::event(QEvent* event)
{
    // The chart's keys go to it before any shortcut of the same keys.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (COscilloViewModel::IsChartsKey(key->key(), key->modifiers())) {
            // Accepting the override makes Qt send the key as a normal key press, so it arrives in
            // keyPressEvent instead of triggering a shortcut.
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void COscilloChart::keyPressEvent(QKeyEvent* event)
{
    if (!m_model.HandleKey(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void COscilloChart::contextMenuEvent(QContextMenuEvent* event)
{
    ShowContextMenu(event->pos(), event->globalPos());
}

void COscilloChart::ShowContextMenu(QPoint point, QPoint globalPosition)
{
    const std::optional<tagMenuEntry> menu = m_model.ContextMenuAt(point);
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
    m_model.LoseFocus();
}
