/*
 * Creates the font, colour and alignment widgets once, places them as form rows and moves a
 * label's look in and out of them. Show fills the widgets from a label. Store copies back only the
 * font and the colour, because the alignment bar edits the shown label itself.
 */
#include "app/visualpanel/sheets/TextLookFields.h"

#include "app/visualpanel/model/parts/ControlLabel.h"
#include "app/visualpanel/sheets/AlignmentToolBar.h"
#include "app/visualpanel/sheets/ColorButton.h"
#include "app/visualpanel/sheets/FontStyleButton.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

CTextLookFields::CTextLookFields()
    : m_fontName(new QLabel), m_font(new CFontStyleButton(m_fontName)), m_color(new CXColorButton),
      m_alignment(new CAlignmentToolBar)
{
    m_fontName->setObjectName("fontName");
    m_font->setObjectName("font");
    m_color->setObjectName("textColor");
    m_alignment->setObjectName("alignment");
}

void CTextLookFields::AddRows(QFormLayout& form) const
{
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_fontName, 1);
    fontRow->addWidget(m_font);
    form.addRow(tr("Font:"), fontRow);
    form.addRow(tr("&Colour:"), m_color);
    form.addRow(tr("Alignment:"), m_alignment);
}

void CTextLookFields::Show(tagLabel* label)
{
    // Done before the null check, so that a null label also detaches the bar from the label shown
    // earlier.
    m_alignment->SetLabel(label);
    if (!label)
        return;
    m_font->SetFont(label->LogFont);
    m_color->SetColor(label->TextColor);
}

void CTextLookFields::Store(tagLabel& label) const
{
    label.LogFont = m_font->GetFont();
    label.TextColor = m_color->GetColor();
}

void CTextLookFields::UpdateChecks() const
{
    m_alignment->UpdateChecks();
}
