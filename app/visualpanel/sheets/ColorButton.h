#pragma once

#include "platform/Color.h"

#include <QToolButton>

#include <span>

/// The colour picker of the panel's property pages: a button that shows its colour and drops down a palette of 40
/// colours in 8 columns, with "Other" for any colour.
///
/// It guarantees that ColorPicked comes only from the user's choice, after the colour has been set; SetColor is silent.
class CXColorButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CXColorButton(QWidget* parent = nullptr);

    /// The colours of the palette, in order.
    static std::span<const tagColor> Palette();

    void SetColor(tagColor color);
    tagColor GetColor() const { return m_color; }

    QSize sizeHint() const override;

signals:
    void ColorPicked(tagColor color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Pick(tagColor color);
    void PickOther();

    tagColor m_color;
};
