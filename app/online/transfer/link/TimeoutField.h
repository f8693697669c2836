#pragma once

#include <QWidget>

#include <optional>

class QCheckBox;
class QLineEdit;

/// The user's own time-out for the PLC's replies. 0 leaves it to the link.
class CTimeoutField : public QWidget
{
    Q_OBJECT

public:
    static bool IsValid(qint64 timeoutMs) { return timeoutMs >= ShortestMs && timeoutMs <= LongestMs; }

    explicit CTimeoutField(quint32 timeoutMs, QWidget* parent = nullptr);

    /// Nothing, after a message, when the number is out of range.
    std::optional<quint32> Validate();

private:
    static constexpr int ShortestMs = 10;
    static constexpr int LongestMs = 180'000;

    void Show(bool own, quint32 timeoutMs);

    QCheckBox* m_own;
    QLineEdit* m_milliseconds;
};
