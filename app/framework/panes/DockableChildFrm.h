#pragma once

#include <QMdiSubWindow>

class CPaneContentHost;
class CQLDockablePane;
class QMdiArea;

/// Shows a pane as a document tab. It deletes itself when the pane leaves or ends; closing the tab puts the pane back
/// where it was.
class CDockableChildFrm : public QMdiSubWindow
{
    Q_OBJECT

public:
    enum class Place { AsBefore, Docked, Floating };

    /// Adds itself to the area and becomes its active tab.
    CDockableChildFrm(CQLDockablePane& pane, QMdiArea& area);

    /// Null once the pane has left.
    CQLDockablePane* GetPane() const;

    void ReturnPane(Place place);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnMDIActivate();
    void OnPaneGone();

    CPaneContentHost* m_host;
    bool m_closing = false;
};
