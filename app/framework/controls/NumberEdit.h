#pragma once

#include <QLineEdit>

#include <limits>

/// Takes typed digits, and one minus sign when the minimum is negative; any other character gets a message. Pasted
/// text is not filtered and the limits are not enforced: the owner checks the value.
class CNumberEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CNumberEdit(QWidget* parent = nullptr);
    CNumberEdit(int minimum, int maximum, QWidget* parent = nullptr);

    int GetMinimum() const { return m_minimum; }
    int GetMaximum() const { return m_maximum; }

    /// From now on a minus sign that the user types or pastes anywhere but in front is taken out again.
    void KeepMinusInFront();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_minimum;
    int m_maximum;
};
