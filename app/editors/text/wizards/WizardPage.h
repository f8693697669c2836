#pragma once

#include <QWidget>

class CMultiBaseSpin;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

/// A whole number that the user types into a page, with its spin buttons. An optional one has a box that switches
/// its edit on and off; the box's text then says what the number is.
class CNumberRow
{
public:
    QCheckBox* box = nullptr;
    QLabel* label = nullptr;
    /// Shows the register that the number goes to.
    QLabel* target = nullptr;
    QLineEdit* edit = nullptr;
    CMultiBaseSpin* spin = nullptr;

    /// Text that is no number reads as 0.
    int Value() const;
    void SetValue(int value);
    bool Used() const;
    void SetUsed(bool used);
    void SetRange(int lower, int upper);
};

/// A page of a wizard: rows of numbers in a grid, each with what it means and its unit.
class CWizardPage : public QWidget
{
    Q_OBJECT

public:
    explicit CWizardPage(QWidget* parent = nullptr);

    /// A short text above the rows that says what the page is for.
    void SetIntroduction(const QString& text);

    struct tagRow
    {
        QString objectName;
        QString label;
        /// Such as "ms"; may be empty.
        QString unit;
        int lower = 0;
        int upper = 32767;
        bool optional = false;
    };
    /// With a column for the register when `showsTarget`.
    CNumberRow& AddNumber(const tagRow& row, bool showsTarget = false);
    /// Two numbers under one box: a first above a second, with their own labels.
    std::pair<CNumberRow*, CNumberRow*> AddPair(const QString& objectName, const QString& label, const tagRow& first,
                                                const tagRow& second);
    /// Spans the columns of the grid.
    void AddWidget(QWidget* widget);

protected:
    QGridLayout& Grid() { return *m_grid; }

private:
    CNumberRow& NewRow(const tagRow& row, QWidget* parentBox);

    QLabel* m_introduction;
    QGridLayout* m_grid;
    std::vector<std::unique_ptr<CNumberRow>> m_rows;
};

/// The register labels that pages show: "D26", and "D9  D8" for a pair, second first.
QString PairTargets(qint64 first, qint64 second);
