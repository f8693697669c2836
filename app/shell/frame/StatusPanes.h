#pragma once

#include <QStatusBar>

#include <memory>

class QLabel;

/// The status bar: a hint, the PLC's run state, the link, the overwrite mode and the cursor's position.
class CStatusPanes : public QStatusBar
{
    Q_OBJECT

public:
    explicit CStatusPanes(QWidget* parent = nullptr);

    /// The lamp beside the text is left out for an invalid colour.
    void SetPlcState(const QString& text, QColor lamp = {});
    void SetLinkText(const QString& text);
    /// Nothing for a window that has no such mode.
    void SetOverwriteMode(std::optional<bool> overwrite);
    void SetPositionText(const QString& text);
    /// Shows the text in place of the hint once the wait has lasted half a second, until what it returns is gone.
    std::shared_ptr<void> ShowWait(const QString& text);

private:
    QLabel* AddPane(const char* name, const QString& toolTip, int width);

    QLabel* m_plcState;
    QLabel* m_link;
    QLabel* m_overwrite;
    QLabel* m_position;
};
