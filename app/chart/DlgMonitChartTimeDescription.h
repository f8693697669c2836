#pragma once

#include <QDialog>

class QLineEdit;
struct tagTimeDescription;

/// Shows the moment of a note of the chart and edits its text. OK writes the text into the note.
class CDlgMonitChartTimeDescription : public QDialog
{
    Q_OBJECT

public:
    static constexpr int LongestText = 512;

    CDlgMonitChartTimeDescription(tagTimeDescription& note, QWidget* parent = nullptr);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    tagTimeDescription& m_note;
    QLineEdit* m_text;
};
