#include "modbus/probe/MultiBaseSpin.h"

#include "platform/Numbers.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace probe {

std::optional<int> tagNumberRange::Parse(const QString& text) const
{
    const std::optional<qint64> number = IsDigits(text, radix) ? ParseInt(text, radix) : std::nullopt;
    if (!number || *number < lowest || *number > highest)
        return std::nullopt;
    return static_cast<int>(*number);
}

QLineEdit* CreateNumberEdit(const QString& name)
{
    constexpr int mostDigits = 5;
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaxLength(mostDigits);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(mostDigits + 2, u'0')));
    return edit;
}

CMultiBaseSpin::CMultiBaseSpin(const QString& name, QWidget* parent) : QWidget(parent), m_edit(CreateNumberEdit(name))
{
    m_edit->setText("0");
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, &CMultiBaseSpin::textChanged);
    setFocusProxy(m_edit);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_edit, 0, 0, 2, 1);
    layout->addWidget(CreateButton(name + "Up", Qt::UpArrow, 1), 0, 1);
    layout->addWidget(CreateButton(name + "Down", Qt::DownArrow, -1), 1, 1);
}

QString CMultiBaseSpin::Text() const
{
    return m_edit->text().trimmed();
}

bool CMultiBaseSpin::eventFilter(QObject*, QEvent* event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    Step(key == Qt::Key_Up ? 1 : -1);
    return true;
}

QWidget* CMultiBaseSpin::CreateButton(const QString& name, Qt::ArrowType arrow, int step)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setToolTip(step > 0 ? tr("Next element") : tr("Previous element"));
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    const int height = m_edit->sizeHint().height();
    button->setFixedSize(height * 3 / 4, height / 2);
    connect(button, &QToolButton::clicked, this, [this, step] { Step(step); });
    return button;
}

void CMultiBaseSpin::Step(int step)
{
    int number = LeadingInt(Text(), m_range.radix) + step;
    if (!m_range.IsOctal())
        number = std::clamp(number, m_range.lowest, m_range.highest);
    else if (number < m_range.lowest)
        number = m_range.highest;
    else if (number > m_range.highest)
        number = m_range.lowest;
    m_edit->setText(FormatDigits(number, m_range.radix));
}

} // namespace probe
