#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;

namespace probe {

struct tagNumberRange
{
    int lowest = 0;
    int highest = 0;
    int radix = 10;

    bool IsOctal() const { return radix == 8; }
    /// Nothing unless the whole text is a number of the range.
    std::optional<int> Parse(const QString& text) const;
};

/// A number field with step buttons; octal numbers wrap around, decimal ones stop at the ends of their range. Unlike
/// a QSpinBox it takes any text, so that the dialog can show that "18" is no octal number.
class CMultiBaseSpin : public QWidget
{
    Q_OBJECT

public:
    explicit CMultiBaseSpin(const QString& name, QWidget* parent = nullptr);

    const tagNumberRange& Range() const { return m_range; }
    void SetRange(const tagNumberRange& range) { m_range = range; }

    /// Without blanks around it.
    QString Text() const;

signals:
    void textChanged();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* CreateButton(const QString& name, Qt::ArrowType arrow, int step);
    void Step(int step);

    QLineEdit* m_edit;
    tagNumberRange m_range;
};

/// An edit for a number of up to five digits.
QLineEdit* CreateNumberEdit(const QString& name);

} // namespace probe
