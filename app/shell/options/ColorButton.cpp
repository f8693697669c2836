/*
 * Builds a tool button whose icon is the current colour and whose menu offers the automatic
 * colour, a palette of swatches and the colour dialog. All three ways of choosing end in SetColor,
 * which keeps the stored colour, the icon and the tooltip in step. Nothing is written to the
 * settings here; the owner reads the choice with GetColor.
 */
#include "app/shell/options/ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QWidgetAction>

namespace {

constexpr int PaletteColumns = 10;
// For palette rows 1 to 4. Row 0 holds the greys, so PaletteColor looks up row - 1.
constexpr int PaletteLightness[] = {225, 175, 128, 70};
constexpr QSize ButtonSwatch{56, 14};
constexpr QSize PaletteSwatch{14, 14};

QIcon Swatch(QColor color, QSize size)
{
    QPixmap pixmap(size);
    // Shows through as a frame one pixel wide, since the colour is painted one pixel in from each
    // edge.
    pixmap.fill(Qt::darkGray);
    QPainter(&pixmap).fillRect(pixmap.rect().adjusted(1, 1, -1, -1), color);
    return pixmap;
}

/// A row of greys, then each hue from light to dark.
QColor PaletteColor(int row, int column)
{
    // Column 0 gives lightness 0, black, and column 9 gives 9 * 255 / 9 = 255, white.
    if (row == 0)
        return QColor::fromHsl(0, 0, column * 255 / (PaletteColumns - 1));
    // Hues lie 36 degrees apart. The last is 324, so red, at 0, does not come again as 360.
    return QColor::fromHsl(column * 360 / PaletteColumns, 255, PaletteLightness[row - 1]);
}

} // namespace

CColorButton::CColorButton(tagColor automatic, QWidget* parent) : QToolButton(parent)
{
    auto* choices = new QMenu(this);
    choices
        ->addAction(Swatch(automatic.ToQColor(), PaletteSwatch), tr("&Automatic"), this,
                    [this, automatic] { SetColor(automatic); })
        ->setObjectName("automaticColor");
    auto* swatches = new QWidgetAction(choices);
    swatches->setDefaultWidget(CreatePalette());
    choices->addAction(swatches);
    choices->addAction(tr("&More Colours..."), this, &CColorButton::ChooseOtherColor);

    setMenu(choices);
    setPopupMode(InstantPopup);
    setIconSize(ButtonSwatch);
    setMinimumWidth(ButtonSwatch.width() + 28);
    SetColor(automatic);
}

void CColorButton::SetColor(tagColor color)
{
    m_color = color;
    setIcon(Swatch(color.ToQColor(), ButtonSwatch));
    setToolTip(color.ToQColor().name());
}

QWidget* CColorButton::CreatePalette()
{
    auto* swatches = new QWidget;
    auto* grid = new QGridLayout(swatches);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(0);
    // The <= makes room for the row of greys: four lightnesses give rows 0 to 4.
    for (int row = 0; row <= std::ssize(PaletteLightness); ++row) {
        for (int column = 0; column < PaletteColumns; ++column) {
            const QColor color = PaletteColor(row, column);
            auto* button = new QToolButton;
            button->setAutoRaise(true);
            button->setIcon(Swatch(color, PaletteSwatch));
            button->setToolTip(color.name());
            connect(button, &QToolButton::clicked, this, [this, color] {
                SetColor(tagColor::FromQColor(color));
                // A click on a button inside a widget action does not close the menu by itself.
                menu()->close();
            });
            grid->addWidget(button, row, column);
        }
    }
    return swatches;
}

void CColorButton::ChooseOtherColor()
{
    // Cancelling the dialog yields an invalid colour, and the current one stays.
    if (const QColor color = QColorDialog::getColor(m_color.ToQColor(), this); color.isValid())
        SetColor(tagColor::FromQColor(color));
}
