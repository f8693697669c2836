#pragma once

#include <QToolButton>

class CQLDockablePane;

/// A button in a pane's caption. Its picture and tool tip follow the pane's state.
class CMaximizeCaptionButton : public QToolButton
{
    Q_OBJECT

public:
    enum class Kind { Menu, AutoHide, Close, Minimize = 31, Maximize = 32, AlwaysOnTop = 33 };

    CMaximizeCaptionButton(Kind kind, const CQLDockablePane& pane, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString Purpose() const;

    Kind m_kind;
    const CQLDockablePane& m_pane;
};
