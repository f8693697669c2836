#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

/// Asks for one whole number. A blank entry is 0.
class CDlgInputNumber : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgInputNumber(QWidget* parent = nullptr);

    void SetTexts(const QString& caption, const QString& prompt);
    void SetValue(int value);
    int GetValue() const { return m_value; }

    void accept() override;

protected:
    QLineEdit* m_edit;

private:
    QLabel* m_prompt;
    int m_value = 0;
};
