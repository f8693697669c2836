/*
 * Completes an instruction name while the owner is typed in. UpdateList looks up the first word
 * and leads through ShowCandidates and Select to ShowSelection, which repaints and places the tip.
 * The owner's keys arrive through a CEventWatch, while presses and wheel turns anywhere in the
 * application arrive through eventFilter, installed only from UpdateList until Hide. A choice ends
 * in Accept, whose listeners read GetSelectedText.
 */
#include "app/framework/completion/ACListBox.h"

#include "app/framework/completion/ACListBoxToolTip.h"
#include "catalogue/XMLInsQueryer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int ListWidth = 112;
constexpr int VisibleRows = 10;
constexpr int Border = 1;
constexpr int Gap = 2;
constexpr int CaretLineHeight = 20;
constexpr QMargins TextInset(6, 2, 6, 2);
constexpr QRgb Background = qRgb(246, 246, 246);

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsUpOrDown(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

bool Accepts(int key)
{
    return IsEnter(key) || key == Qt::Key_Tab || key == Qt::Key_Space;
}

/// Hands the events of the object it is installed on to a function.
class CEventWatch final : public QObject
{
public:
    // A child of the list, so it goes when the list does. Being a separate object, it keeps the
    // owner's events apart from the application's, which the list filters itself.
    CEventWatch(QObject& parent, std::function<bool(QEvent&)> handler) : QObject(&parent), m_handler(std::move(handler))
    {}

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_handler(*event); }

private:
    std::function<bool(QEvent&)> m_handler;
};

} // namespace

// The source is copied into m_instructions before the tip's initializer moves it away; this relies
// on the order in which the members are declared.
CACListBox::CACListBox(QWidget& owner, InsQueryerSource instructions)
    : CCompletionPopup(owner), m_instructions(instructions),
      m_tip(new CACListBoxToolTip(*this, std::move(instructions))), m_scrollBar(new QScrollBar(Qt::Vertical, this)),
      m_itemHeight(fontMetrics().height() + TextInset.top() + TextInset.bottom())
{
    setObjectName("completionList");
    setFixedWidth(ListWidth);
    m_scrollBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_scrollBar->setPageStep(VisibleRows);
    // Qt emits this after moving the slider but before taking its position as the value, so a page
    // click can still be cut from ten rows to one. The page step stays at ten for the size of the
    // handle.
    connect(m_scrollBar, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QScrollBar::SliderPageStepAdd || action == QScrollBar::SliderPageStepSub)
            m_scrollBar->setSliderPosition(m_scrollBar->value() + (action == QScrollBar::SliderPageStepAdd ? 1 : -1));
    });
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &CACListBox::ShowSelection);
    // On the owner itself, so that a filter the owner installs later sees its keys first.
    owner.installEventFilter(new CEventWatch(*this, [this](QEvent& event) { return OnOwnerEvent(event); }));
}

void CACListBox::UpdateList(const QString& line, int caret, QPoint position)
{
    // Cleared first, so that a scroll bar change during the new layout finds no selection and
    // leaves the tip alone.
    m_selection = -1;
    m_candidates.clear();
    const auto blank =
        std::ranges::find_if(line, [](QChar character) { return character == ' ' || character == '\t'; });
    // "ld x" gives "LD"; without a blank the whole line is the word, and a line that starts with a
    // blank gives an empty one, which hides everything.
    const QString word = line.left(blank - line.begin()).toUpper();
    const CXMLInsQueryer* instructions = m_instructions();
    if (!instructions || word.isEmpty() || word.contains("//")) {
        Hide();
        return;
    }
    // A click anywhere closes the windows, so for as long as they show every press is looked at.
    qApp->installEventFilter(this);
    // Only the list goes, by the plain hide(): Hide() would also remove the filter just installed,
    // and a click could no longer close the tip.
    if (blank != line.end()) {
        hide();
        m_tip->Show(line.toUpper(), caret, position);
        return;
    }
    m_candidates = instructions->GetAutoCompletionList(word);
    if (m_candidates.isEmpty())
        Hide();
    else
        ShowCandidates(position);
}

void CACListBox::Hide()
{
    // One removal is enough however often UpdateList ran, because Qt keeps a filter only once per
    // object.
    qApp->removeEventFilter(this);
    hide();
    m_tip->hide();
}

void CACListBox::ShowCandidates(QPoint position)
{
    const int count = static_cast<int>(m_candidates.size());
    const QSize size(ListWidth, m_itemHeight * std::min(count, VisibleRows) + 2 * Border);
    const QRect screen = ScreenAt(position);
    if (position.x() + size.width() > screen.x() + screen.width())
        position.setX(screen.x() + screen.width() - size.width() - Gap);
    // Goes above the caret's line instead. With a height of 192 and a screen ending at 1080, y =
    // 1000 becomes 788, and the list ends at 980, 20 above the old position.
    if (position.y() + size.height() > screen.y() + screen.height())
        position.ry() -= size.height() + CaretLineHeight;

    const int barWidth = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(size.width() - Border - barWidth, Border, barWidth, size.height() - 2 * Border);
    m_scrollBar->setRange(0, std::max(0, count - VisibleRows));
    m_scrollBar->setVisible(count > VisibleRows);
    // Shown before selecting, because the tip is placed by the list's position and visibility.
    ShowAt({position, size});
    Select(0);
}

void CACListBox::Select(int candidate)
{
    // Thus Up on the first row, Down on the last and a click below the rows change nothing.
    if (candidate < 0 || candidate >= m_candidates.size())
        return;
    m_selection = candidate;
    // Scrolls just far enough: candidate 12 with 0 on top allows 3 to 12, so 3 comes on top and 12
    // is the last row in sight.
    m_scrollBar->setValue(std::clamp(m_scrollBar->value(), candidate - VisibleRows + 1, candidate));
    // Needed even after setValue, which signals nothing when the value stays the same.
    ShowSelection();
}

void CACListBox::ShowSelection()
{
    if (m_selection < 0)
        return;
    update();
    // A selection scrolled out of sight keeps its tip at the first or last row.
    const int row = std::clamp(m_selection - m_scrollBar->value(), 0, VisibleRows - 1);
    m_tip->Show(GetSelectedText(), 0, pos() + QPoint(width() + Gap, row * m_itemHeight));
}

void CACListBox::Accept()
{
    // Hiding keeps the candidates and the selection, so listeners can still read the chosen text.
    Hide();
    emit accepted();
}

bool CACListBox::TakesKey(int key) const
{
    if (isVisible())
        return Accepts(key) || IsUpOrDown(key) || key == Qt::Key_Escape;
    return m_tip->isVisible() && key == Qt::Key_Escape;
}

bool CACListBox::OnOwnerKey(int key)
{
    // Asked before Hide, which changes the answer: Escape would otherwise count as not taken and
    // go on to the owner.
    const bool taken = TakesKey(key);
    // With only the tip showing, Enter, Up and Down close it but still reach the owner.
    if (key == Qt::Key_Escape || (!isVisible() && (IsEnter(key) || IsUpOrDown(key))))
        Hide();
    else if (taken && IsUpOrDown(key))
        Select(m_selection + (key == Qt::Key_Up ? -1 : 1));
    else if (taken)
        Accept();
    return taken;
}

bool CACListBox::OnPointerEvent(const QWidget& target, QEvent& event)
{
    if (event.type() == QEvent::Wheel && isVisible()) {
        wheelEvent(static_cast<QWheelEvent*>(&event));
        return true;
    }
    // A press on the scroll bar counts as inside, its window being the list. With the list open, a
    // press on the tip closes both.
    const QWidget* shown = isVisible() ? static_cast<QWidget*>(this) : m_tip;
    if (event.type() == QEvent::MouseButtonPress && target.window() != shown)
        Hide();
    return false;
}

bool CACListBox::OnOwnerEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override makes Qt deliver the key as a KeyPress instead of triggering a
        // shortcut, so OnOwnerKey gets it next.
        if (!TakesKey(static_cast<QKeyEvent&>(event).key()))
            return false;
        event.accept();
        return true;
    case QEvent::KeyPress:
        return OnOwnerKey(static_cast<QKeyEvent&>(event).key());
    case QEvent::FocusOut:
    case QEvent::Hide:
        Hide();
        return false;
    default:
        return false;
    }
}

bool CACListBox::eventFilter(QObject* watched, QEvent* event)
{
    const bool isPointer = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel;
    // The application's filter also sees objects that are no widgets, so the type is checked
    // before the cast.
    return isPointer && watched->isWidgetType() && OnPointerEvent(*static_cast<QWidget*>(watched), *event);
}

void CACListBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(Background));
    const int top = m_scrollBar->value();
    const int rowWidth = (m_scrollBar->isVisible() ? m_scrollBar->x() : width() - Border) - Border;
    for (int row = 0; row < VisibleRows && top + row < m_candidates.size(); ++row) {
        const QRect rowRect(Border, Border + row * m_itemHeight, rowWidth, m_itemHeight);
        const bool selected = top + row == m_selection;
        if (selected)
            painter.fillRect(rowRect, palette().brush(QPalette::Active, QPalette::Highlight));
        painter.setPen(selected ? palette().color(QPalette::Active, QPalette::HighlightedText) : QColor(Qt::black));
        painter.drawText(rowRect - TextInset, Qt::AlignVCenter, m_candidates[top + row]);
    }
    DrawFrame(painter);
}

void CACListBox::mousePressEvent(QMouseEvent* event)
{
    // With rows 19 high and candidate 3 on top, y = 40 gives 39 / 19 = 2, hence candidate 5.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        Select((event->position().toPoint().y() - Border) / m_itemHeight + m_scrollBar->value());
}

void CACListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Accept();
}

void CACListBox::wheelEvent(QWheelEvent* event)
{
    const int turned = event->angleDelta().y();
    if (turned == 0)
        return;
    // A fine wheel sends a notch in many small parts; each whole notch moves one row.
    const int direction = turned > 0 ? 1 : -1;
    // Turning back drops what was left of the other direction.
    if (m_wheelTurned * direction < 0)
        m_wheelTurned = 0;
    constexpr int Notch = QWheelEvent::DefaultDeltasPerStep;
    // With a notch of 120, three parts of 50 move one row and leave 30. Turning up is positive and
    // lowers the value.
    for (m_wheelTurned += turned; m_wheelTurned * direction >= Notch; m_wheelTurned -= direction * Notch)
        m_scrollBar->setValue(m_scrollBar->value() - direction);
}
