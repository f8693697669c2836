#pragma once

#include <QDialog>

/// A question that may come many times in a row: OK, Cancel, or OK without asking again.
class CDlgQuery : public QDialog
{
    Q_OBJECT

public:
    enum class Answer { None = -1, Ok = 0, Cancel = 1, ThirdChoice = 2 };

    CDlgQuery(const QString& caption, const QString& question, QWidget* parent = nullptr);

    Answer GetResult() const { return m_answer; }

    void accept() override;
    void reject() override;
    void OnThirdChoice();

private:
    Answer m_answer = Answer::None;
};
