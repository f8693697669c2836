#pragma once

#include "app/framework/controls/NumberEdit.h"

class CMultiBaseSpin;

/// A number typed into a line edit, with step buttons inside it. Typed text is never clamped: whoever owns the field
/// checks the value against the range, and says so when it is outside. The buttons stay within the range.
///
/// A falling range (first above last) makes the up button count down. In octal the field shows and reads octal
/// digits, and the buttons step in octal. A minus sign stays only in front.
class CNumberField : public CNumberEdit
{
    Q_OBJECT

public:
    explicit CNumberField(QWidget* parent = nullptr);

    /// Both ends count. The order says which way the up button goes.
    void SetRange(int first, int last);
    int Lowest() const { return std::min(m_first, m_last); }
    int Highest() const { return std::max(m_first, m_last); }
    bool Accepts(qint64 value) const { return value >= Lowest() && value <= Highest(); }

    /// 10 at first, or 8.
    void SetBase(int base);
    int GetBase() const { return m_base; }

    /// The leading digits of the text, blanks and mask characters aside; 0 when there are none. 32-bit.
    int Value() const;
    /// The same number as typed, before it is bounded to 32 bits, so that too large a number can be refused.
    qint64 TypedValue() const;
    /// Whether the text begins with a number, after blanks and a sign. An empty field holds none, and is refused as a
    /// number outside the range is, never read as 0.
    bool HasNumber() const;
    /// Whether the text holds a number and it lies within the range.
    bool AcceptsTyped() const { return HasNumber() && Accepts(TypedValue()); }
    void SetValue(int value);

    CMultiBaseSpin& Spin() const { return *m_spin; }

    /// "Enter a number from 5 to 65535."
    QString RangeMessage() const;

signals:
    /// A step button changed the number. Typing does not raise it.
    void stepped(int value);

private:
    CMultiBaseSpin* m_spin;
    int m_first = 0;
    int m_last = 100;
    int m_base = 10;
};
