#include "app/framework/controls/MultiBaseSpin.h"

#include "platform/Numbers.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {
constexpr int ButtonWidth = 16;
constexpr int Octal = 8;
} // namespace

CMultiBaseSpin::CMultiBaseSpin(QLineEdit& buddy) : QWidget(&buddy), m_buddy(buddy)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    AddButton(Qt::UpArrow, 1);
    AddButton(Qt::DownArrow, -1);
    setCursor(Qt::ArrowCursor);

    buddy.setTextMargins(buddy.textMargins() + QMargins(0, 0, ButtonWidth, 0));
    buddy.installEventFilter(this);
    FitIntoBuddy();
}

void CMultiBaseSpin::AddButton(Qt::ArrowType arrow, int delta)
{
    auto* button = new QToolButton;
    button->setObjectName(delta > 0 ? "stepUp" : "stepDown");
    button->setAccessibleName(delta > 0 ? tr("Increase") : tr("Decrease"));
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(button, &QToolButton::clicked, this, [this, delta] { OnDeltaPos(delta); });
    layout()->addWidget(button);
}

void CMultiBaseSpin::FitIntoBuddy()
{
    setGeometry(m_buddy.width() - ButtonWidth - 1, 1, ButtonWidth, m_buddy.height() - 2);
}

void CMultiBaseSpin::SetRange(int lower, int upper)
{
    m_lower = std::min(lower, upper);
    m_upper = std::max(lower, upper);
}

int CMultiBaseSpin::GetPos() const
{
    return std::clamp(m_reader ? m_reader(m_buddy.text()) : LeadingInt(m_buddy.text()), m_lower, m_upper);
}

void CMultiBaseSpin::SetPos(int position)
{
    m_buddy.setText(QString::number(std::clamp(position, m_lower, m_upper)));
}

void CMultiBaseSpin::OnDeltaPos(int delta)
{
    if (m_buddy.isReadOnly())
        return;
    if (m_falling)
        delta = -delta;
    qint64 next = qint64{GetPos()} + delta;
    if (m_base == Octal && next >= m_lower && next <= m_upper)
        next = LeadingInt64(QString::number(LeadingInt64(QString::number(GetPos()), Octal) + delta, Octal));
    SetPos(static_cast<int>(std::clamp<qint64>(next, m_lower, m_upper)));
    emit stepped(GetPos());
}

bool CMultiBaseSpin::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        FitIntoBuddy();
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || isHidden() || !isEnabled())
        return false;
    OnDeltaPos(key == Qt::Key_Up ? 1 : -1);
    return true;
}
