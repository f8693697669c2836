#include "app/visualpanel/sheets/StateSelector.h"

#include <QComboBox>
#include <QPushButton>

CStateSelector::CStateSelector(QWidget* parent) : QWidget(parent), m_list(new QComboBox(this)), m_buttons{} {}

void CStateSelector::SetStateCount(int /*count*/) {}

int CStateSelector::GetStateCount() const
{
    return m_list->count();
}

int CStateSelector::GetState() const
{
    return m_list->currentIndex();
}

void CStateSelector::ChooseState(int /*state*/) {}

QString CStateSelector::StateText(int state)
{
    return tr("State %1").arg(state);
}
