/*
 * Borrows a pane's content widget for its own layout and hands it back on GiveBack or destruction;
 * m_pane is non-null exactly while the loan lasts.
 */
#include "app/framework/panes/PaneContentHost.h"

#include "app/framework/panes/QLDockablePane.h"

#include <QBoxLayout>

CPaneContentHost::CPaneContentHost(CQLDockablePane& pane, Role role, QWidget* parent)
    : QWidget(parent), m_pane(&pane), m_role(role)
{
    pane.LendContent(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    if (QWidget* content = pane.Content()) {
        layout->addWidget(content);
        content->show();
    }
}

CPaneContentHost::~CPaneContentHost()
{
    if (m_pane)
        m_pane->TakeContentBack();
}

void CPaneContentHost::SetShowing(bool showing)
{
    if (m_pane)
        m_pane->SetHostShowing(showing);
}

void CPaneContentHost::GiveBack()
{
    if (!m_pane)
        return;
    // Clearing m_pane first makes a repeated call return early and stops the destructor from
    // taking the content back again, perhaps from a later host.
    std::exchange(m_pane, nullptr)->TakeContentBack();
    emit contentGone();
}

CCommandTarget* CPaneContentHost::HostedTarget() const
{
    return Pane();
}
