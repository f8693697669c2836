/*
 * Offers the states in a combo box, whose current index is the only record of the chosen state,
 * and on shortcut buttons. A pick in the list and a button's click both end in StateChosen.
 */
#include "app/visualpanel/sheets/StateSelector.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

CStateSelector::CStateSelector(QWidget* parent) : QWidget(parent), m_list(new QComboBox), m_buttons{}
{
    m_list->setObjectName("state");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    for (int state = 0; state < ButtonCount; ++state) {
        auto* button = new QPushButton(QString::number(state));
        button->setObjectName(QString("state%1").arg(state));
        button->setToolTip(StateText(state));
        button->setFixedWidth(button->fontMetrics().horizontalAdvance("0000") + 12);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, state] { ChooseState(state); });
        m_buttons[state] = button;
    }
    // QComboBox emits this for the user's picks only, not for setCurrentIndex, so ChooseState has
    // to emit StateChosen itself.
    connect(m_list, &QComboBox::activated, this, &CStateSelector::StateChosen);
}

void CStateSelector::SetStateCount(int count)
{
    count = std::max(count, 0);
    // Read before items are removed, since removing the current one changes the index.
    const int chosen = m_list->currentIndex();
    // Silences the list alone; StateChosen still goes out.
    QSignalBlocker quiet(m_list);
    while (m_list->count() > count)
        m_list->removeItem(m_list->count() - 1);
    while (m_list->count() < count)
        m_list->addItem(StateText(m_list->count()));
    for (int state = 0; state < ButtonCount; ++state)
        m_buttons[state]->setVisible(state < count);
    if (count == 0)
        return;
    // With state 5 chosen, a new count of 3 chooses state 2 and says so. A state that still exists
    // is kept without a signal.
    if (chosen < 0)
        ChooseState(0);
    else if (chosen >= count)
        ChooseState(count - 1);
    else
        m_list->setCurrentIndex(chosen);
}

int CStateSelector::GetStateCount() const
{
    return m_list->count();
}

int CStateSelector::GetState() const
{
    return m_list->currentIndex();
}

void CStateSelector::ChooseState(int state)
{
    if (state < 0 || state >= m_list->count())
        return;
    m_list->setCurrentIndex(state);
    emit StateChosen(state);
}

QString CStateSelector::StateText(int state)
{
    return tr("State %1").arg(state);
}
