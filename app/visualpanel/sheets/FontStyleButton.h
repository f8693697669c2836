#pragma once

#include "platform/Font.h"

#include <QPushButton>

class QLabel;

/// The button that picks a label font. Its buddy shows the face and the size ("Courier New, 11") in that face, at the
/// dialog's own height so that it fits. Cancel in the font dialog keeps the font.
class CFontStyleButton : public QPushButton
{
    Q_OBJECT

public:
    /// `buddy` may be null; the button then only keeps the font.
    explicit CFontStyleButton(QLabel* buddy, QWidget* parent = nullptr);

    void SetFont(const tagFont& font);
    const tagFont& GetFont() const { return m_font; }

signals:
    /// After the user has chosen a font.
    void FontPicked();

private:
    void ChooseFont();

    QLabel* m_buddy;
    tagFont m_font;
};
