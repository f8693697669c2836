#pragma once

#include "app/framework/panes/MaximizeCaptionButton.h"

#include <functional>

/// The caption of a pane: its title, and the buttons that suit a docked or a floating window.
class CPaneTitleBar : public QWidget
{
    Q_OBJECT

public:
    CPaneTitleBar(CQLDockablePane& pane, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* AddButton(CMaximizeCaptionButton::Kind kind, const QString& name, const std::function<void()>& press);
    void SetCaptionButtons();
    void ShowPositionMenu(QPoint globalPosition);
    void Place(bool floating);
    void ClosePane();
    bool IsInMainWindow() const;

    CQLDockablePane& m_pane;
    QWidget* m_menuButton;
    QWidget* m_autoHideButton;
    QList<QWidget*> m_floatingButtons;
    QWidget* m_closeButton;
};
