/*
 * Draws a scrollable strip of cards for the curves of the attached chart data and turns mouse
 * input into selection changes and signals. Painting is also the layout step: paintEvent works out
 * the button and item areas, stores each drawn card's rectangle in its curve and counts the cards
 * that fit. HitTest, Scroll, BringSelectedIntoView and resizeEvent then work from what the last
 * paint left behind. The first shown and the selected index are clamped again at each paint, as
 * curves can come and go in between. Adding and editing curves is left to whoever receives the
 * signals.
 */
#include "app/chart/MonitChartControlBarX.h"

#include "app/framework/elements/PLCDataTypeHelper.h"
#include "datamodel/core/TextFunctions.h"
#include "datamodel/core/chart/MonitChartData.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QPainter>
#include <QStaticText>
#include <QWheelEvent>
#include <QtMath>

namespace {

// Faces and frames, as 0x00BBGGRR.
constexpr tagColor SelectedFill{0xFFE8D1};
constexpr tagColor HoveredFill{0xF7EFE8};
constexpr tagColor HighlightFrame{0xE5A360};
constexpr tagColor PlainFrame{0xACACAC};
constexpr tagColor DisabledFill{0xEFEFEF};
constexpr tagColor SwatchFrame{0xCACACA};
constexpr int ButtonLength = 22;
constexpr int RepaintDelay = 24;

QColor Color(tagColor color)
{
    return color.ToQColor();
}

} // namespace

CMonitChartControlBarX::CMonitChartControlBarX(QWidget* parent) : QWidget(parent)
{
    setObjectName("curveList");
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Qt no longer clears the background for this widget, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont cards = font();
    cards.setPointSize(10);
    setFont(cards);
    // A Chinese title or label comes in a fallback font that is taller than the cards' own: a line is as tall as it.
    QStaticText tallest(QStringLiteral(u"Ag\u5F53\u524D"));
    tallest.prepare({}, cards);
    m_lineHeight = std::max({fontMetrics().height(), qCeil(tallest.size().height()), 14});
    // Three lines plus 3 pixels above the first, between the lines and below the last: with lines
    // of 14 that is 42 + 12 = 54. DrawCard places its lines by the same gaps.
    m_cardHeight = 3 * m_lineHeight + 12;
    m_repaint.setSingleShot(true);
    m_repaint.setInterval(RepaintDelay);
    m_repaint.callOnTimeout(this, qOverload<>(&QWidget::update));
}

void CMonitChartControlBarX::SetChartData(CMonitChartData* data)
{
    m_data = data;
    // Clamp counts the curves of the new data, so m_data is set first. The -1 becomes 0 when there
    // are curves and stays -1 when there are none or the data is null.
    m_firstShown = m_hovered = m_selected = Clamp(-1);
    RequestRepaint();
}

void CMonitChartControlBarX::SetHorizontal(bool horizontal)
{
    if (std::exchange(m_horizontal, horizontal) != horizontal)
        updateGeometry();
}

void CMonitChartControlBarX::RequestRepaint()
{
    // A running timer is left alone: restarting it on every request would let a steady stream of
    // samples put the repaint off for ever.
    if (!m_repaint.isActive())
        m_repaint.start();
}

int CMonitChartControlBarX::GetCount() const
{
    return m_data ? int(m_data->GetCurves().size()) : 0;
}

// Gives the nearest index that has a curve, or -1 when there is none. With three curves 7 becomes
// 2 and a hit code such as -200 becomes 0, so a caller that must detect a wrong index has to
// compare the result with its input, as CardLines does.
int CMonitChartControlBarX::Clamp(int index) const
{
    const int count = GetCount();
    return count == 0 ? -1 : std::clamp(index, 0, count - 1);
}

int CMonitChartControlBarX::SetSelectedIndex(int index)
{
    const int previous = m_selected;
    index = Clamp(index);
    if (index != m_selected) {
        m_selected = index;
        RequestRepaint();
    }
    return previous;
}

// Falls back to the nearest curve for an index out of range; null means that there are no curves
// at all.
COscilloAxisY* CMonitChartControlBarX::GetCurveAt(int index) const
{
    const int clamped = Clamp(index);
    return clamped < 0 ? nullptr : m_data->GetCurves()[clamped].get();
}

bool CMonitChartControlBarX::CanScrollBack() const
{
    return m_firstShown != 0 && GetCount() > 0;
}

bool CMonitChartControlBarX::CanScrollForward() const
{
    // Relies on the count from the last paint. With ten curves, first shown 3 and four whole
    // cards, 3 + 4 < 10 allows scrolling; at first shown 6 it stops.
    return m_firstShown + m_fullyVisible < GetCount();
}

int CMonitChartControlBarX::CardLength() const
{
    return m_horizontal ? CardWidth : m_cardHeight;
}

int CMonitChartControlBarX::ItemsLength() const
{
    return m_horizontal ? m_items.width() : m_items.height();
}

void CMonitChartControlBarX::LayOutParts()
{
    const int w = width();
    const int h = height();
    if (m_horizontal) {
        m_back = QRect(0, 0, ButtonLength, h);
        m_forward = QRect(w - ButtonLength, 0, ButtonLength, h);
        m_items = QRect(ButtonLength + 2, 0, w - 2 * (ButtonLength + 2), h);
    } else {
        m_back = QRect(0, 0, w, ButtonLength);
        m_forward = QRect(0, h - ButtonLength, w, ButtonLength);
        m_items = QRect(0, ButtonLength + 2, w, h - 2 * (ButtonLength + 2));
    }
}

QStringList CMonitChartControlBarX::CardLines(int index) const
{
    const COscilloAxisY* curve = GetCurveAt(index);
    if (!curve || Clamp(index) != index)
        return {};
    QString value;
    if (const tagChartPoint* last = curve->GetReverseDataPtr()) {
        value = curve->dataType == DataType::Bool ? QString(last->value != 0 ? "ON" : "OFF")
                                                  : FormatLooksBestNumber(curve->decimals, last->value);
    }
    return {QStringLiteral("[%1] %2").arg(index).arg(curve->name), curve->elementName,
            CPLCDataTypeHelper::NameFromType(curve->dataType), tr("Cur: %1").arg(value)};
}

void CMonitChartControlBarX::paintEvent(QPaintEvent*)
{
    m_repaint.stop();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    m_items = m_back = m_forward = m_add = {};
    m_fullyVisible = 0;
    m_addShown = false;
    if (!m_data)
        return;
    // Curves that are scrolled out keep an empty rectangle from here; an old one would let HitTest
    // find a card that is no longer on screen.
    for (const auto& curve : m_data->GetCurves())
        curve->cardRect = {};
    if (rect().isEmpty())
        return;
    m_selected = Clamp(m_selected);
    // Curves may have come or gone since the last paint.
    m_firstShown = Clamp(m_firstShown);
    LayOutParts();
    // Runs before the buttons are drawn, because CanScrollForward needs the count of whole cards
    // made here.
    DrawCards(painter);
    const bool horizontal = m_horizontal;
    DrawButton(painter, m_back, m_hovered == HitBack, CanScrollBack(), horizontal ? "go-previous" : "go-up");
    DrawButton(painter, m_forward, m_hovered == HitForward, CanScrollForward(), horizontal ? "go-next" : "go-down");
}

void CMonitChartControlBarX::DrawCards(QPainter& painter)
{
    auto& curves = m_data->GetCurves();
    const int count = int(curves.size());
    const int length = CardLength();
    std::vector<int> drawn;
    int position = 0;
    for (int index = std::max(m_firstShown, 0); index < count && position < ItemsLength(); ++index) {
        const QRect card = m_horizontal ? QRect(m_items.left() + position, m_items.top(), length, m_items.height())
                                        : QRect(m_items.left(), m_items.top() + position, m_items.width(), length);
        // Neighbours overlap by one pixel so that their frames share a line. The new position is
        // also the card's last pixel, so the next test counts whole cards only. With 444 pixels,
        // cards 148 long at 0, 147 and 294 are whole, while a fourth at 441 is drawn cut off and
        // not counted.
        position += length - 1;
        if (position < ItemsLength())
            ++m_fullyVisible;
        // The whole card, although the items area shows only part of it: so a click shows where it lies.
        curves[index]->cardRect = tagRect::FromQRect(card);
        drawn.push_back(index);
    }
    painter.save();
    painter.setClipRect(m_items);
    // The hovered and the selected card come last, so that their frames lie on top of their neighbours'.
    for (const int index : drawn) {
        if (index != m_hovered && index != m_selected)
            DrawCard(painter, curves[index]->cardRect.ToQRect(), index);
    }
    // m_hovered may be a negative hit code or the index of a curve since removed; only an index
    // found here is used to reach a curve.
    const auto wasDrawn = [&drawn](int index) { return std::ranges::find(drawn, index) != drawn.end(); };
    if (wasDrawn(m_hovered))
        DrawCard(painter, curves[m_hovered]->cardRect.ToQRect(), m_hovered);
    if (m_selected != m_hovered && wasDrawn(m_selected))
        DrawCard(painter, curves[m_selected]->cardRect.ToQRect(), m_selected);
    painter.restore();
    // Room can be left over only when the loop ran out of curves, so the button always follows the
    // last card.
    if (position < ItemsLength() && count < CMonitChartData::MaxCurves) {
        m_add = m_horizontal ? QRect(m_items.left() + position + 3, m_items.top(), ButtonLength, m_items.height())
                             : QRect(m_items.left(), m_items.top() + position + 3, m_items.width(), ButtonLength);
        m_add = m_add.intersected(m_items);
        DrawButton(painter, m_add, m_hovered == HitAdd, true, "list-add");
        m_addShown = true;
    }
}

void CMonitChartControlBarX::DrawLine(QPainter& painter, const QRect& box, const QString& text)
{
    // Titles, elements and types stay as they are from paint to paint: their elided layouts are kept.
    if (m_texts.size() > 256)
        m_texts.clear();
    // The width is part of the key because it decides where the text is cut. Sample values pass
    // through here too, so new keys keep coming.
    const QString key = QString::number(box.width()) + u' ' + text;
    auto found = m_texts.find(key);
    if (found == m_texts.end()) {
        QStaticText line(fontMetrics().elidedText(text, Qt::ElideRight, box.width()));
        // A name containing something like <b> must appear as typed; by default QStaticText may
        // take it for rich text.
        line.setTextFormat(Qt::PlainText);
        line.prepare({}, font());
        found = m_texts.emplace(key, std::move(line)).first;
    }
    painter.drawStaticText(box.left(), box.top() + (box.height() - qCeil(found->second.size().height())) / 2,
                           found->second);
}

void CMonitChartControlBarX::DrawCard(QPainter& painter, const QRect& card, int index)
{
    const COscilloAxisY& curve = *m_data->GetCurves()[index];
    const bool selected = index == m_selected;
    const bool hovered = index == m_hovered;
    const QColor fill = selected  ? Color(SelectedFill)
                        : hovered ? Color(HoveredFill)
                                  : QApplication::palette().color(QPalette::Button);
    painter.fillRect(card, fill);
    painter.setPen(Color(selected || hovered ? HighlightFrame : PlainFrame));
    painter.drawRect(card.adjusted(0, 0, -1, -1));
    painter.setPen(curve.visible ? Qt::black : QColor(0x80, 0x80, 0x80));

    const QStringList lines = CardLines(index);
    const QFontMetrics metrics = fontMetrics();
    const int line = m_lineHeight;
    const int inner = card.width() - 8;
    const QRect first(card.left() + 4, card.top() + 3, inner, line);
    DrawLine(painter, first, lines[0]);

    const int second = card.top() + line + 6;
    // One pixel more than the text needs, or the elision may cut a text that fits.
    const int elementWidth = std::min(metrics.horizontalAdvance(lines[1]) + 1, inner - 20);
    DrawLine(painter, QRect(card.left() + 4, second, elementWidth, line), lines[1]);
    const QRect swatch(card.left() + elementWidth + 8, second + (line - 14) / 2, 14, 14);
    painter.fillRect(swatch, Qt::white);
    painter.save();
    painter.setPen(Color(SwatchFrame));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.restore();
    painter.fillRect(swatch.adjusted(2, 2, -2, -2), curve.color.ToQColor());
    const int typeLeft = swatch.right() + 5;
    // What the element and the swatch leave over. In a card 148 wide at 0, an element width of 41
    // puts the swatch at 49 to 62 and the type at 67, 77 wide; an element at its limit of 120
    // pushes the type to 146 and its width to 0.
    const int typeWidth = std::max(card.right() - 3 - typeLeft, 0);
    DrawLine(painter, QRect(typeLeft, second, typeWidth, line), lines[2]);

    const QRect third(card.left() + 4, second + line + 3, inner, line);
    DrawLine(painter, third, lines[3]);
}

void CMonitChartControlBarX::DrawButton(QPainter& painter, const QRect& button, bool hovered, bool enabled,
                                        const char* icon)
{
    if (button.isEmpty())
        return;
    const QColor fill = !enabled  ? Color(DisabledFill)
                        : hovered ? Color(HoveredFill)
                                  : QApplication::palette().color(QPalette::Button);
    painter.fillRect(button, fill);
    painter.setPen(Color(enabled && hovered ? HighlightFrame : PlainFrame));
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    // A theme's icon is looked up once; the icon keeps its pixmaps.
    auto found = m_icons.find(icon);
    // The map's keys are views and copy no text, so a name passed as icon must outlive the widget;
    // the callers pass string literals.
    if (found == m_icons.end())
        found = m_icons.emplace(icon, QIcon::fromTheme(icon)).first;
    const QPixmap image = found->second.pixmap(16, 16, enabled ? QIcon::Normal : QIcon::Disabled);
    const QSize size = image.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(button.center() - QPoint(size.width() / 2, size.height() / 2), size), image);
}

void CMonitChartControlBarX::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int count = GetCount();
    if (count == 0 || rect().isEmpty())
        return;
    // Growing the bar shows as many of the last cards as now fit, rather than space after them.
    const int client = m_horizontal ? width() : height();
    const int buttons = m_horizontal ? m_back.width() + m_forward.width() : m_back.height() + m_forward.height();
    const int add = m_horizontal ? m_add.width() : m_add.height();
    // Takes off the buttons as last painted, the two gaps of 2 and the add button with its gap. A
    // row 800 wide without an add button leaves 800 - 44 - 4 = 752, room for 752 / 147 = 5 cards;
    // with seven curves and first shown 4, the position drops to 2.
    const int free = client - buttons - 4 - (add > 0 ? add + 2 : 0);
    const int fit = free / (CardLength() - 1);
    if (m_firstShown + fit >= count)
        m_firstShown = std::max(count - fit, 0);
    RequestRepaint();
}

int CMonitChartControlBarX::HitTest(QPoint point) const
{
    if (m_back.contains(point))
        return HitBack;
    if (m_forward.contains(point))
        return HitForward;
    if (m_add.contains(point))
        return HitAdd;
    // A cut-off card's rectangle reaches past the items area, so the point must lie in the area
    // before the cards are asked.
    if (m_data && m_items.contains(point)) {
        for (int index = 0; const auto& curve : m_data->GetCurves()) {
            if (curve->cardRect.Contains(point))
                return index;
            ++index;
        }
    }
    return HitNothing;
}

bool CMonitChartControlBarX::Scroll(int by)
{
    if (by < 0 ? !CanScrollBack() : !CanScrollForward())
        return false;
    m_firstShown = Clamp(m_firstShown + by);
    return true;
}

// Moves by one card at most. If 500 pixels hold cards at 0, 147, 294 and 441, the fourth ends at
// 589; after one step it starts at 294 and ends at 442, whole.
void CMonitChartControlBarX::BringSelectedIntoView()
{
    const COscilloAxisY* curve = GetCurveAt(m_selected);
    if (!curve)
        return;
    const QRect card = curve->cardRect.ToQRect();
    if (m_items.contains(card))
        return;
    const int before = m_horizontal ? card.left() - m_items.left() : card.top() - m_items.top();
    const int after =
        m_horizontal ? card.left() + CardWidth - m_items.left() : card.top() + m_cardHeight - m_items.top();
    if (before < 0 || card.isEmpty())
        m_firstShown = Clamp(m_firstShown - 1);
    else if (ItemsLength() < after)
        m_firstShown = Clamp(m_firstShown + 1);
}

void CMonitChartControlBarX::mousePressEvent(QMouseEvent* event)
{
    const int hit = HitTest(event->position().toPoint());
    // A right press selects as well, so that a menu opened by it finds the card under the pointer
    // selected. Buttons and empty space have negative codes and leave the selection alone.
    if (hit >= 0 && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        m_selected = m_hovered = hit;
        BringSelectedIntoView();
        emit selectionChanged(hit);
    }
    setFocus(Qt::MouseFocusReason);
    RequestRepaint();
    QWidget::mousePressEvent(event);
}

void CMonitChartControlBarX::mouseReleaseEvent(QMouseEvent* event)
{
    // Scrolling and adding wait for the release. Qt sends a double click as press, release, double
    // click, release, so two quick clicks on an arrow scroll twice.
    const int hit = HitTest(event->position().toPoint());
    if (hit == HitBack || hit == HitForward)
        Scroll(hit == HitBack ? -1 : 1);
    else if (hit == HitAdd && m_addShown)
        emit addRequested();
    RequestRepaint();
    QWidget::mouseReleaseEvent(event);
}

void CMonitChartControlBarX::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int hit = HitTest(event->position().toPoint());
    if (hit >= 0)
        emit editRequested();
    else if (hit == HitNothing)
        emit addRequested();
    QWidget::mouseDoubleClickEvent(event);
}

void CMonitChartControlBarX::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held the pointer belongs to what it pressed.
    if (event->buttons() == Qt::NoButton) {
        const int hit = HitTest(event->position().toPoint());
        if (std::exchange(m_hovered, hit) != hit)
            RequestRepaint();
    }
    QWidget::mouseMoveEvent(event);
}

void CMonitChartControlBarX::leaveEvent(QEvent* event)
{
    if (std::exchange(m_hovered, HitNothing) != HitNothing)
        RequestRepaint();
    QWidget::leaveEvent(event);
}

void CMonitChartControlBarX::wheelEvent(QWheelEvent* event)
{
    if (Scroll(event->angleDelta().y() > 0 ? -1 : 1))
        RequestRepaint();
    // Accepted even at either end of the list, so that a parent does not scroll instead.
    event->accept();
}

void CMonitChartControlBarX::contextMenuEvent(QContextMenuEvent* event)
{
    emit contextMenuRequested(event->globalPos());
}
