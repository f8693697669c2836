#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;

/// Up and down buttons that step the number in an edit field, in decimal or octal, and stop at the limits. They sit
/// inside the field and belong to it, so they need no place in a layout.
///
/// The position and the range are always the digits read as a decimal number: an octal range of 0 to 377 is (0, 377).
class CMultiBaseSpin : public QWidget
{
    Q_OBJECT

public:
    explicit CMultiBaseSpin(QLineEdit& buddy);

    /// 10 at first, or 8.
    void SetBase(int base) { m_base = base; }
    int GetBase() const { return m_base; }
    /// 0 to 100 at first.
    void SetRange(int lower, int upper);
    /// Makes the up button count down, as for a range given from its high end.
    void SetFalling(bool falling) { m_falling = falling; }
    /// For a field that holds more than the digits: how to get the number from its text.
    void SetReader(std::function<int(const QString&)> reader) { m_reader = std::move(reader); }

    /// What the field holds now, brought into the range.
    int GetPos() const;
    void SetPos(int position);
    void OnDeltaPos(int delta);

signals:
    /// The user stepped; the field holds the new number.
    void stepped(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddButton(Qt::ArrowType arrow, int delta);
    void FitIntoBuddy();

    QLineEdit& m_buddy;
    std::function<int(const QString&)> m_reader;
    int m_base = 10;
    int m_lower = 0;
    int m_upper = 100;
    bool m_falling = false;
};
