/*
 * Draws register ranges as equally wide bars side by side and lets the mouse add, renumber and
 * remove them. LayOutRanges computes the rectangles of the bars and handles when the number of
 * ranges or the widget's size changes; paintEvent draws these stored rectangles and HitTest
 * searches them, so picture and mouse agree. A double click goes through HitTest to AddRange or
 * EditBound. A press, its moves and its release share m_pressed, m_pressPoint and m_dragging to
 * take a bar off the ruler.
 */
#include "app/chart/QMCFieldSelector.h"

#include <QInputDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <climits>

namespace {

// Each new range takes the first of these that no other range has, as 0x00BBGGRR.
constexpr quint32 RangeColors[] = {0x0000FF, 0x404080, 0x00FF00, 0xFF0000};
// The ruler keeps this much free at either end, for the labels of the outer handles.
constexpr int RulerMargin = 33;
constexpr int HandleSize = 16;
constexpr int BarHalfHeight = 2;
// How far the pointer moves before a press becomes a drag, and how far off the ruler a dropped bar goes.
constexpr int DragStartX = 5;
constexpr int DragStartY = 6;
constexpr int DropDistance = 10;
// A handle's number is written in a box of this width, centred on the handle.
constexpr int LabelWidth = 120;
constexpr QColor BarColor(220, 220, 220);

// A five-cornered arrow, 10 pixels wide and 12 high, whose tip lies on the handle's edge nearest
// the bar: the bottom edge for a start handle, the top edge for an end handle.
QPolygon Marker(const QRect& handle, bool pointsDown)
{
    const int c = handle.center().x();
    if (pointsDown) {
        const int tip = handle.bottom();
        return QPolygon({{c - 5, tip - 12}, {c - 5, tip - 5}, {c, tip}, {c + 5, tip - 5}, {c + 5, tip - 12}});
    }
    const int tip = handle.top();
    return QPolygon({{c - 5, tip + 12}, {c - 5, tip + 5}, {c, tip}, {c + 5, tip + 5}, {c + 5, tip + 12}});
}

} // namespace

CQMCFieldSelector::CQMCFieldSelector(QWidget* parent) : QWidget(parent)
{
    setObjectName("rangeSelector");
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    QFont label = font();
    // pixelSize() is -1 for a font sized in points, which therefore keeps its size; a font of 11
    // pixels becomes 13.
    if (label.pixelSize() > 0 && label.pixelSize() < 13)
        label.setPixelSize(13);
    setFont(label);
    m_numberInput = [this](const QString& caption, const QString& prompt, int value) -> std::optional<int> {
        bool ok = false;
        // getInt returns a number on cancel too, so ok alone tells whether the user accepted it.
        const int number = QInputDialog::getInt(this, caption, prompt, value, INT_MIN, INT_MAX, 1, &ok);
        return ok ? std::optional(number) : std::nullopt;
    };
}

QSize CQMCFieldSelector::sizeHint() const
{
    return {420, minimumSizeHint().height()};
}

QSize CQMCFieldSelector::minimumSizeHint() const
{
    // A handle and a label above the bar and below it.
    const int half = BarHalfHeight + 3 + HandleSize + fontMetrics().height() + 4;
    // With a font 15 pixels high, half is 2 + 3 + 16 + 15 + 4 = 40, which makes the minimum 186 by
    // 80.
    return {2 * RulerMargin + 120, 2 * half};
}

void CQMCFieldSelector::AddRange(int position, int start, int end)
{
    // The colour is chosen while the new range is still outside m_ranges, which NextFreeColor
    // searches.
    const tagRange range{start, end, NextFreeColor()};
    if (position < 0 || position >= int(m_ranges.size()))
        m_ranges.push_back(range);
    else
        m_ranges.insert(m_ranges.begin() + position, range);
    LayOutRanges();
    update();
}

std::vector<std::pair<int, int>> CQMCFieldSelector::GetRanges() const
{
    std::vector<std::pair<int, int>> ranges;
    for (const tagRange& range : m_ranges)
        ranges.emplace_back(range.start, range.end);
    return ranges;
}

tagColor CQMCFieldSelector::NextFreeColor() const
{
    // Goes by the colours in use, not by the count: when the second of three ranges is removed,
    // the next one added takes 0x404080 again and the others keep theirs.
    for (const quint32 color : RangeColors) {
        if (std::ranges::none_of(m_ranges, [color](const tagRange& range) { return range.color.value == color; }))
            return {color};
    }
    return {0};
}

void CQMCFieldSelector::LayOutRanges()
{
    // The share below divides by the number of ranges.
    if (m_ranges.empty())
        return;
    // The width doesn't depend on the registers: at 420 pixels three ranges share 354, so each
    // gets 118 and the bars start at 33, 151 and 269. A widget narrower than its margins gives a
    // share of 0, not a negative one.
    const int share = std::max(width() - 2 * RulerMargin, 0) / int(m_ranges.size());
    const int middle = height() / 2;
    for (int index = 0; tagRange & range : m_ranges) {
        const int left = RulerMargin + share * index++;
        range.bar = QRect(QPoint(left, middle - BarHalfHeight), QPoint(left + share - 1, middle + BarHalfHeight - 1));
        range.startHandle = QRect(left - HandleSize / 2, range.bar.top() - 3 - HandleSize, HandleSize, HandleSize);
        // right() is the bar's last pixel, so right() + 1 is where the next bar begins, and this
        // handle stands straight below the next range's start handle.
        range.endHandle = QRect(range.bar.right() + 1 - HandleSize / 2, range.bar.bottom() + 4, HandleSize, HandleSize);
    }
}

void CQMCFieldSelector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutRanges();
}

void CQMCFieldSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int line = fontMetrics().height();
    for (const tagRange& range : m_ranges) {
        painter.fillRect(range.bar, BarColor);
        painter.setPen(Qt::white);
        painter.setBrush(range.color.ToQColor());
        painter.drawPolygon(Marker(range.startHandle, true));
        painter.drawPolygon(Marker(range.endHandle, false));
        painter.setPen(palette().color(QPalette::ButtonText));
        const QRect above(range.startHandle.center().x() - LabelWidth / 2, range.startHandle.top() - line, LabelWidth,
                          line);
        painter.drawText(above, Qt::AlignHCenter | Qt::AlignBottom, QString::number(range.start));
        const QRect below(range.endHandle.center().x() - LabelWidth / 2, range.endHandle.bottom() + 1, LabelWidth,
                          line);
        painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop, QString::number(range.end));
    }
}

std::optional<CQMCFieldSelector::tagHit> CQMCFieldSelector::HitTest(QPoint point) const
{
    for (int index = int(m_ranges.size()) - 1; index >= 0; --index) {
        const tagRange& range = m_ranges[index];
        // The bar is only 4 pixels high, so it also answers 3 pixels above and below. The handles
        // begin just beyond that, and their areas reach 10 pixels into the numbers.
        if (range.bar.adjusted(0, -3, 0, 3).contains(point))
            return tagHit{index, Part::Bar};
        if (range.startHandle.adjusted(-3, -10, 3, 0).contains(point))
            return tagHit{index, Part::Start};
        if (range.endHandle.adjusted(-3, 0, 3, 10).contains(point))
            return tagHit{index, Part::End};
    }
    return std::nullopt;
}

void CQMCFieldSelector::mouseDoubleClickEvent(QMouseEvent* event)
{
    const std::optional<tagHit> hit = HitTest(event->position().toPoint());
    if (!hit)
        return;
    if (hit->part == Part::Bar) {
        if (m_ranges.size() < MostRanges) {
            // The last int has no register after it.
            const int next = std::min(m_ranges[hit->range].end, INT_MAX - 1) + 1;
            // The new range holds a single register: after 0 to 99 comes 100 to 100.
            AddRange(hit->range + 1, next, next);
        }
        return;
    }
    EditBound(hit->range, hit->part);
}

void CQMCFieldSelector::EditBound(int index, Part part)
{
    const bool start = part == Part::Start;
    int& bound = start ? m_ranges[index].start : m_ranges[index].end;
    // bound only supplies the number that the question starts with. The answer is stored through a
    // fresh lookup, as a change to m_ranges meanwhile could leave the reference dangling.
    const std::optional<int> entered =
        start ? m_numberInput(tr("First Register"), tr("First D register of range %1:").arg(index), bound)
              : m_numberInput(tr("Last Register"), tr("Last D register of range %1:").arg(index), bound);
    // The ranges may have changed while the question was open.
    if (!entered || index >= int(m_ranges.size()))
        return;
    (start ? m_ranges[index].start : m_ranges[index].end) = *entered;
    update();
    emit dataChanged();
}

void CQMCFieldSelector::mousePressEvent(QMouseEvent* event)
{
    const std::optional<tagHit> hit = HitTest(event->position().toPoint());
    // m_pressed is set only here, so moves and releases after a press on a handle, or on a lone
    // range, change nothing.
    if (event->button() == Qt::LeftButton && hit && hit->part == Part::Bar && m_ranges.size() >= 2) {
        m_pressed = hit;
        m_pressPoint = event->position().toPoint();
        m_dragging = false;
    }
    QWidget::mousePressEvent(event);
}

void CQMCFieldSelector::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed && !m_dragging) {
        const QPoint moved = event->position().toPoint() - m_pressPoint;
        // Six pixels either way start the drag, and moving back to the press point doesn't undo
        // it.
        if (std::abs(moved.x()) > DragStartX || std::abs(moved.y()) >= DragStartY) {
            m_dragging = true;
            setCursor(Qt::SizeAllCursor);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void CQMCFieldSelector::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed && m_dragging && m_pressed->range < int(m_ranges.size())) {
        const QRect bar = m_ranges[m_pressed->range].bar;
        const int y = event->position().toPoint().y();
        // Only the height of the drop counts. In a widget 100 pixels high the bar fills rows 48 to
        // 51, so a drop at 37 or 62 removes the range and one at 38 or 61 keeps it.
        if (y < bar.top() - DropDistance || y > bar.bottom() + DropDistance) {
            m_ranges.erase(m_ranges.begin() + m_pressed->range);
            LayOutRanges();
            update();
            // The first range may have gone, and the element shown with it.
            emit dataChanged();
        }
    }
    // Qt sends a double click in place of the second press, so the release that follows it finds
    // m_pressed empty and removes nothing.
    m_pressed.reset();
    m_dragging = false;
    unsetCursor();
    QWidget::mouseReleaseEvent(event);
}
