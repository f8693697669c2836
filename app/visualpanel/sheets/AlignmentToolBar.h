#pragma once

#include <QToolBar>

struct tagLabel;

/// Six buttons that set where a label's text sits: bottom, centre, left, vertical centre, right and top. A click writes
/// into the label at once; the buttons show the label's values as checked.
///
/// Without a label (SetLabel with null) the buttons do nothing.
class CAlignmentToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit CAlignmentToolBar(QWidget* parent = nullptr);

    void SetLabel(tagLabel* label);
    /// Checks the buttons of the label's values; a page calls it from CDlgTabPage::UpdateControls.
    void UpdateChecks();

signals:
    /// After a button has written into the label.
    void AlignmentChanged();

private:
    tagLabel* m_label = nullptr;
};
