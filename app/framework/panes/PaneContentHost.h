#pragma once

#include "app/services/commands/CommandTarget.h"

#include <QWidget>

class CQLDockablePane;

/// Shows a pane's content away from its dock. The content goes back when the host or the pane ends, or when another
/// host borrows it.
class CPaneContentHost : public QWidget, public ICommandHost
{
    Q_OBJECT

public:
    enum class Role { TabbedDocument, AutoHide };

    CPaneContentHost(CQLDockablePane& pane, Role role, QWidget* parent = nullptr);
    ~CPaneContentHost() override;

    /// Null once the content has gone back.
    CQLDockablePane* Pane() const { return m_pane; }
    CCommandTarget* HostedTarget() const override;
    Role GetRole() const { return m_role; }

    void SetShowing(bool showing);

    /// The pane stays hidden.
    void GiveBack();

signals:
    /// Someone wants to see the pane.
    void revealRequested();
    void contentGone();

private:
    CQLDockablePane* m_pane;
    Role m_role;
};
