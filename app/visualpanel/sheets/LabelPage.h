#pragma once

#include "app/visualpanel/sheets/StatePage.h"

class CAlignmentToolBar;
class CControlLabel;
class CFontStyleButton;
class CLabelTextEdit;
class CXColorButton;
class QCheckBox;
class QLabel;
class QPushButton;
struct tagLabel;

/// The texts of an object's states: whether it shows them, and for each its content, font, colour and alignment.
/// Choosing another state stores the one shown first; the alignment buttons write into it at once. It never refuses.
class CDlgControlLabel : public CDlgStatePage
{
    Q_OBJECT

public:
    CDlgControlLabel(CDlgTabSheet& sheet, CControlLabel& labels, int stateCount);

    bool Validate(bool checkOnly) override;
    void UpdateControls() override;

    /// -1 while none.
    int GetCurrentLabel() const { return m_current; }

private:
    void ApplyVisibility();
    void ShowLabel(int state);
    void StoreCurrent();
    void CopyToAll();
    tagLabel* CurrentLabel() const;

    CControlLabel& m_labels;
    int m_current = -1;
    QLabel* m_usedHint;
    QLabel* m_unusedHint;
    QCheckBox* m_useLabel;
    QWidget* m_editor;
    QLabel* m_fontName;
    CFontStyleButton* m_font;
    CAlignmentToolBar* m_alignment;
    CXColorButton* m_color;
    CLabelTextEdit* m_content;
    QPushButton* m_copyToAll;
};
