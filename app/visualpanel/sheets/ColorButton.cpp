/*
 * Builds a button that shows its colour and drops down a palette. The swatches and the colour
 * dialog both end in Pick, which stores the colour through SetColor and then emits the signal. The
 * menu and its contents belong to the button through their Qt parents.
 */
#include "app/visualpanel/sheets/ColorButton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QWidgetAction>

#include <array>

namespace {

constexpr int PaletteColumns = 8;
constexpr int SwatchExtent = 18;

constexpr tagColor Rgb(quint8 red, quint8 green, quint8 blue)
{
    return tagColor::FromRgb(red, green, blue);
}

// In the order in which the palette shows them, row by row.
constexpr std::array<tagColor, 40> PaletteColors = {
    Rgb(0, 0, 0),       Rgb(165, 42, 0),    Rgb(0, 64, 64),     Rgb(0, 85, 0),      Rgb(0, 0, 94),
    Rgb(0, 0, 139),     Rgb(75, 0, 130),    Rgb(40, 40, 40),    Rgb(139, 0, 0),     Rgb(255, 104, 32),
    Rgb(139, 139, 0),   Rgb(0, 147, 0),     Rgb(56, 142, 142),  Rgb(0, 0, 255),     Rgb(123, 123, 192),
    Rgb(102, 102, 102), Rgb(255, 0, 0),     Rgb(255, 173, 91),  Rgb(50, 205, 50),   Rgb(60, 179, 113),
    Rgb(127, 255, 212), Rgb(125, 158, 192), Rgb(128, 0, 128),   Rgb(128, 128, 128), Rgb(255, 192, 203),
    Rgb(255, 215, 0),   Rgb(255, 255, 0),   Rgb(0, 255, 0),     Rgb(64, 224, 208),  Rgb(192, 255, 255),
    Rgb(72, 0, 72),     Rgb(192, 192, 192), Rgb(255, 228, 225), Rgb(210, 180, 140), Rgb(255, 255, 224),
    Rgb(152, 251, 152), Rgb(175, 238, 238), Rgb(104, 131, 139), Rgb(230, 230, 250), Rgb(255, 255, 255),
};

// The frame is drawn one less than the extent because the pen adds a pixel; at full extent its
// right and bottom sides would fall outside the pixmap.
QIcon Swatch(tagColor color)
{
    QPixmap pixmap(SwatchExtent, SwatchExtent);
    pixmap.fill(color.ToQColor());
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, SwatchExtent - 1, SwatchExtent - 1);
    return pixmap;
}

} // namespace

CXColorButton::CXColorButton(QWidget* parent) : QToolButton(parent)
{
    // A click opens the menu at once, with no separate action of the button itself.
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);

    auto* menu = new QMenu(this);
    auto* palette = new QWidget(menu);
    auto* grid = new QGridLayout(palette);
    grid->setSpacing(2);
    grid->setContentsMargins(4, 4, 4, 4);
    for (int index = 0; index < int(PaletteColors.size()); ++index) {
        const tagColor color = PaletteColors[index];
        auto* swatch = new QToolButton(palette);
        swatch->setObjectName(QString("color%1").arg(index));
        swatch->setIcon(Swatch(color));
        swatch->setAutoRaise(true);
        swatch->setToolTip(color.ToQColor().name());
        // A click on a widget inside a menu does not close the menu, so each handler does it. It
        // comes first, so that the menu is gone before any receiver or dialog runs.
        connect(swatch, &QToolButton::clicked, this, [this, menu, color] {
            menu->close();
            Pick(color);
        });
        // Fills row by row: index 10 goes to row 1, column 2.
        grid->addWidget(swatch, index / PaletteColumns, index % PaletteColumns);
    }
    auto* other = new QPushButton(tr("Other"), palette);
    other->setObjectName("otherColor");
    connect(other, &QPushButton::clicked, this, [this, menu] {
        menu->close();
        PickOther();
    });
    // The 40 colours fill rows 0 to 4 of 8 columns, so this button spans row 5. The row is fixed
    // and has to change with the number of colours.
    grid->addWidget(other, 5, 0, 1, PaletteColumns);
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(palette);
    menu->addAction(action);
    setMenu(menu);
}

std::span<const tagColor> CXColorButton::Palette()
{
    // The span refers to a constant of static lifetime, so callers may keep it.
    return PaletteColors;
}

void CXColorButton::SetColor(tagColor color)
{
    m_color = color;
    update();
}

// Emits even when the picked colour equals the current one.
void CXColorButton::Pick(tagColor color)
{
    SetColor(color);
    emit ColorPicked(color);
}

void CXColorButton::PickOther()
{
    const QColor chosen = QColorDialog::getColor(m_color.ToQColor(), this, tr("Colour"));
    // A cancelled dialog returns an invalid colour; the current one then stays and nothing is
    // emitted.
    if (chosen.isValid())
        Pick(tagColor::FromQColor(chosen));
}

QSize CXColorButton::sizeHint() const
{
    const QSize base = QToolButton::sizeHint();
    // Without icon or text the style's own hint can be very small, so 64 by 24 is the least.
    return {std::max(base.width(), 64), std::max(base.height(), 24)};
}

void CXColorButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Leaves just the frame and arrow to the style; the swatch is painted over them.
    option.icon = {};
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const int arrow = style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, this);
    // Keeps 5 pixels free on each side and the arrow's width on the right: a button 64 wide with
    // an arrow of 12 leaves 42.
    QRect swatch = rect().adjusted(5, 5, -5 - arrow, -5);
    painter.setPen(palette().color(QPalette::Dark));
    // A disabled button hides its colour behind the window colour, but GetColor still returns it.
    painter.setBrush(isEnabled() ? m_color.ToQColor() : palette().color(QPalette::Window));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
