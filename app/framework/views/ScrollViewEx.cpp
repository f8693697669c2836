/*
 * Maps between document and client coordinates and keeps the scroll bars in step with the document
 * and window sizes. The setters store sizes and modes, UpdateBars turns them into bar ranges, and
 * the bar values, less any centring margin, give the origin that the conversions use. Scrolling by
 * wheel, page step or call ends in the bars, whose changes come back through scrollContentsBy to
 * repaint the view and emit the signal.
 */
#include "app/framework/views/ScrollViewEx.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr int Percent = 100;
constexpr int LinesPerNotch = 3;

// A total of 2000 by 1500 with no page or line given makes a page of 200 by 150, and from that a
// line of 20 by 15.
QSize OrTenthOf(QSize size, QSize whole)
{
    return {size.width() ? size.width() : whole.width() / 10,
            size.height() ? std::abs(size.height()) : whole.height() / 10};
}

// The product is taken in 64 bits so that large coordinates don't overflow. Division drops the
// fraction, so a round trip can lose a pixel: at 150 percent 15 becomes 22, which comes back as
// 14. No extent of `from` may be 0.
QPoint Rescaled(QPoint point, QSize from, QSize to)
{
    return {static_cast<int>(qint64{point.x()} * to.width() / from.width()),
            static_cast<int>(qint64{point.y()} * to.height() / from.height())};
}

tagRect Spanning(QPoint topLeft, QPoint bottomRight)
{
    return {topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
}

/// The scroll position on one axis that shows the span, moving as little as possible.
int PositionToShow(int start, int end, int visibleStart, int visibleEnd, int lead)
{
    // A span too long for the window is shown from its start. With 100 to 300 visible, a span from
    // 50 to 80 and a lead of 10 give 40.
    if (end - start > visibleEnd - visibleStart || start < visibleStart)
        return start - lead;
    // With 100 to 300 visible, a span from 280 to 320 gives 121. A span already in view leaves the
    // position alone.
    return end > visibleEnd ? visibleStart + end - visibleEnd + 1 : visibleStart;
}

void SetBar(QScrollBar& bar, int total, int client, int line)
{
    bar.setRange(0, std::max(0, total - client));
    bar.setPageStep(client);
    bar.setSingleStep(line);
}

} // namespace

CScrollViewEx::CScrollViewEx(QWidget* parent) : QAbstractScrollArea(parent)
{
    // paintEvent fills the background itself, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::actionTriggered, this,
                [this, bar](int action) { ApplyPageStep(bar->orientation(), action); });
    }
}

void CScrollViewEx::SetScrollSizes(QSize total, QSize page, QSize line)
{
    m_total = {total.width(), std::abs(total.height())};
    m_page = OrTenthOf(page, m_total);
    m_line = OrTenthOf(line, m_page);
    // The bars may keep their values here, and then nothing else would repaint for the new scale
    // or margin.
    if (std::exchange(m_scaleToFit, false) || m_centered)
        viewport()->update();
    UpdateBars();
}

void CScrollViewEx::SetScaleToFitSize(QSize total)
{
    m_total = total;
    m_scaleToFit = true;
    UpdateBars();
    viewport()->update();
}

void CScrollViewEx::SetZoom(float zoom)
{
    m_zoom = zoom;
    viewport()->update();
}

void CScrollViewEx::SetCentered(bool centered)
{
    m_centered = centered;
    viewport()->update();
}

QPoint CScrollViewEx::GetScrollPosition() const
{
    return DeviceScrollPosition();
}

// Negative on an axis where a centred document leaves room: 600 pixels in a window of 800 give
// -100, which puts the document's left edge at client 100.
QPoint CScrollViewEx::DeviceScrollPosition() const
{
    if (m_scaleToFit)
        return {};
    const QSize spare = m_centered ? (viewport()->size() - m_total).expandedTo({0, 0}) : QSize(0, 0);
    return {horizontalScrollBar()->value() - spare.width() / 2, verticalScrollBar()->value() - spare.height() / 2};
}

void CScrollViewEx::ScrollToPosition(QPoint position)
{
    ScrollToDevicePosition(position.x(), position.y());
}

void CScrollViewEx::ScrollToDevicePosition(int x, int y)
{
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void CScrollViewEx::ScrollToShow(const tagRect& rect, QPoint lead)
{
    const tagRect visible = ClientToDoc(tagRect::FromQRect(viewport()->rect()));
    ScrollToPosition({PositionToShow(rect.left, rect.right, visible.left, visible.right, lead.x()),
                      PositionToShow(rect.top, rect.bottom, visible.top, visible.bottom, lead.y())});
}

bool CScrollViewEx::OnScrollBy(int dx, int dy)
{
    const QPoint before = DeviceScrollPosition();
    // Starts from the bar values, not from the position above, which may include the centring
    // margin. The bars clamp the sum, hence the comparison afterwards.
    ScrollToDevicePosition(horizontalScrollBar()->value() + dx, verticalScrollBar()->value() + dy);
    return DeviceScrollPosition() != before;
}

bool CScrollViewEx::ScrollLines(int columns, int rows)
{
    return OnScrollBy(columns * m_line.width(), rows * m_line.height());
}

// Zoom takes precedence over fitting. It is rounded to whole percent, so 1.256 counts as 126, and
// every extent is at least 1 because either side may become a divisor.
CScrollViewEx::tagScale CScrollViewEx::Scale(bool withZoom) const
{
    const QSize least(1, 1);
    if (withZoom) {
        const int percent = static_cast<int>(std::lround(m_zoom * Percent));
        return {{Percent, Percent}, QSize(percent, percent).expandedTo(least)};
    }
    if (m_scaleToFit)
        return {m_total.expandedTo(least), viewport()->size().expandedTo(least)};
    return {least, least};
}

// Scales first and then takes off the origin; ClientToDoc does the reverse. At a zoom of 1.5 and a
// scroll position of 30, document 100 is client 120.
QPoint CScrollViewEx::DocToClient(QPoint point, bool withOrigin, bool withZoom) const
{
    const tagScale scale = Scale(withZoom);
    return Rescaled(point, scale.document, scale.client) - (withOrigin ? DeviceScrollPosition() : QPoint());
}

QPoint CScrollViewEx::ClientToDoc(QPoint point, bool withOrigin, bool withZoom) const
{
    const tagScale scale = Scale(withZoom);
    return Rescaled(point + (withOrigin ? DeviceScrollPosition() : QPoint()), scale.client, scale.document);
}

tagRect CScrollViewEx::DocToClient(const tagRect& rect, bool withOrigin, bool withZoom) const
{
    return Spanning(DocToClient(rect.TopLeft(), withOrigin, withZoom),
                    DocToClient(QPoint(rect.right, rect.bottom), withOrigin, withZoom));
}

tagRect CScrollViewEx::ClientToDoc(const tagRect& rect, bool withOrigin, bool withZoom) const
{
    return Spanning(ClientToDoc(rect.TopLeft(), withOrigin, withZoom),
                    ClientToDoc(QPoint(rect.right, rect.bottom), withOrigin, withZoom));
}

void CScrollViewEx::ApplyZoom(QPainter& painter) const
{
    const double factor = static_cast<double>(Scale(true).client.width()) / Percent;
    painter.scale(factor, factor);
}

void CScrollViewEx::UpdateBars()
{
    const QSize total = m_scaleToFit ? QSize(0, 0) : m_total;
    const QSize bars(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
    // The room without any bars, so the result doesn't depend on which bars are showing now.
    const QSize room = maximumViewportSize();
    // Each bar takes room that may make the other one necessary.
    bool vertical = total.height() > room.height();
    const bool horizontal = total.width() > room.width() - (vertical ? bars.width() : 0);
    // With room for 300 by 200 and bars of 15, a document of 310 by 190 needs the horizontal bar,
    // which leaves a height of 185 and so calls for the vertical one as well.
    vertical = total.height() > room.height() - (horizontal ? bars.height() : 0);

    const QSize client = room - QSize(vertical ? bars.width() : 0, horizontal ? bars.height() : 0);
    SetBar(*horizontalScrollBar(), total.width(), std::max(0, client.width()), m_line.width());
    SetBar(*verticalScrollBar(), total.height(), std::max(0, client.height()), m_line.height());
}

// The bar's own page step also sizes its thumb, so it must stay the window's extent.
void CScrollViewEx::ApplyPageStep(Qt::Orientation orientation, int action)
{
    if (action != QScrollBar::SliderPageStepAdd && action != QScrollBar::SliderPageStepSub)
        return;
    QScrollBar* bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    const int page = orientation == Qt::Vertical ? m_page.height() : m_page.width();
    // Qt emits the signal before the value changes, so value() is still the old position and this
    // replaces the bar's own step.
    bar->setSliderPosition(bar->value() + (action == QScrollBar::SliderPageStepAdd ? page : -page));
}

void CScrollViewEx::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Clip and fill come before the zoom, as the event's rectangle is in client pixels.
    painter.setClipRect(event->rect().adjusted(-1, -1, 1, 1));
    painter.fillRect(event->rect(), palette().base());
    ApplyZoom(painter);
    OnDraw(painter);
}

void CScrollViewEx::resizeEvent(QResizeEvent*)
{
    UpdateBars();
}

void CScrollViewEx::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // One notch is 120 units: with a line of 20 it moves 60 pixels, backwards for a positive
    // delta, and never more than a page.
    const auto distance = [](int delta, int line, int page) {
        const int limit = std::abs(page);
        return std::clamp(-delta * LinesPerNotch * line / QWheelEvent::DefaultDeltasPerStep, -limit, limit);
    };
    const QPoint delta = event->angleDelta();
    // Where there is nothing to scroll vertically, the vertical wheel moves the view sideways.
    if (delta.y() != 0 && verticalScrollBar()->maximum() > 0)
        OnScrollBy(0, distance(delta.y(), m_line.height(), m_page.height()));
    else
        OnScrollBy(distance(delta.y() != 0 ? delta.y() : delta.x(), m_line.width(), m_page.width()), 0);
}

void CScrollViewEx::scrollContentsBy(int, int)
{
    viewport()->update();
    emit scrolled();
}
