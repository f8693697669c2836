#pragma once

#include "platform/Color.h"

#include <QToolButton>

/// Shows a colour and offers others: the automatic one, a palette, or any through the colour dialog.
class CColorButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CColorButton(tagColor automatic, QWidget* parent = nullptr);

    tagColor GetColor() const { return m_color; }
    void SetColor(tagColor color);

private:
    QWidget* CreatePalette();
    void ChooseOtherColor();

    tagColor m_color;
};
