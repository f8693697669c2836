/*
 * Keeps a label font, shows its description in the buddy label and lets the user replace it
 * through the font dialog; FontPicked follows only a choice by the user, not SetFont.
 */
#include "app/visualpanel/sheets/FontStyleButton.h"

#include "app/framework/geometry/PanelDrawing.h"

#include <QFontDialog>
#include <QLabel>

CFontStyleButton::CFontStyleButton(QLabel* buddy, QWidget* parent) : QPushButton(tr("&Font..."), parent), m_buddy(buddy)
{
    setObjectName("font");
    connect(this, &QPushButton::clicked, this, &CFontStyleButton::ChooseFont);
}

void CFontStyleButton::SetFont(const tagFont& font)
{
    m_font = font;
    if (!m_buddy)
        return;
    QFont shown = font.ToQFont();
    // Only the size of the sample changes, not the kept font: a 24-point font in a 9-point dialog
    // is described with 24 but drawn at 9.
    shown.setPointSizeF(m_buddy->parentWidget() ? m_buddy->parentWidget()->font().pointSizeF() : QFont().pointSizeF());
    m_buddy->setFont(shown);
    m_buddy->setText(g_fFormatFontDescription(font));
}

void CFontStyleButton::ChooseFont()
{
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, m_font.ToQFont(), this, tr("Font"));
    if (!accepted)
        return;
    tagFont font = tagFont::FromQFont(chosen);
    // What the panel keeps beyond the face, size and style stays as it was.
    font.charSet = m_font.charSet;
    font.quality = m_font.quality;
    SetFont(font);
    emit FontPicked();
}
