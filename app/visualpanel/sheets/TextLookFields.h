#pragma once

#include <QCoreApplication>

class CAlignmentToolBar;
class CFontStyleButton;
class CXColorButton;
class QFormLayout;
class QLabel;
struct tagLabel;

/// The fields of a text's look on a page: its font, named beside the button that picks it, its colour and its
/// alignment. The alignment buttons write into the shown label at once; the font and the colour wait for Store.
class CTextLookFields
{
    Q_DECLARE_TR_FUNCTIONS(CTextLookFields)

public:
    /// The fields belong to no window until AddRows puts them on the page.
    CTextLookFields();

    /// The rows "Font:", "Colour:" and "Alignment:", at the end of the form.
    void AddRows(QFormLayout& form) const;
    /// Shows the look of `label`; without one the fields keep their defaults and the alignment writes nowhere.
    void Show(tagLabel* label);
    void Store(tagLabel& label) const;
    /// The alignment buttons show the label's values; for the page's UpdateControls.
    void UpdateChecks() const;

private:
    QLabel* m_fontName;
    CFontStyleButton* m_font;
    CXColorButton* m_color;
    CAlignmentToolBar* m_alignment;
};
