/*
 * Turns one row of a fixed table into the Qt style, palette and icon theme of the whole program.
 * ApplyLook finds the row by id, derives the colours the row does not give, and stores the id for
 * StoredLook to read back at a later start. The lightness of the row's window colour decides
 * whether it counts as dark, and text, links and icons all follow that one decision.
 */
#include "app/shell/frame/Looks.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/controls/WaitCursor.h"
#include "datamodel/core/ConfigPersist.h"

#include <QProxyStyle>

namespace {

// FindLook falls back on this id, so a row with it must stay in the table: without one, the
// fallback would call itself without end.
constexpr int BlueLook = 10505;
constexpr double DisabledOpacity = 0.3;

// The ids are what the setting holds, so a changed id orphans a stored choice. The rows can be
// reordered freely for the lookup, which searches by id.
constexpr tagLook Table[] = {
    {10511, QT_TRANSLATE_NOOP("Look", "&Plain"), "fusion", 0xEFF0F1, 0xFFFFFF, 0x1B4F7A},
    {10512, QT_TRANSLATE_NOOP("Look", "&Classic"), "windows", 0xD4D0C8, 0xFFFFFF, 0x0A246A},
    {10507, QT_TRANSLATE_NOOP("Look", "Pap&er"), "fusion", 0xFAF7EE, 0xFFFEFA, 0x8A6D3B},
    {10508, QT_TRANSLATE_NOOP("Look", "Sa&nd"), "fusion", 0xE6DCC3, 0xFFFFFF, 0xB5651D},
    {10502, QT_TRANSLATE_NOOP("Look", "S&ky"), "fusion", 0xD6E8FB, 0xFFFFFF, 0xD9730D},
    {BlueLook, QT_TRANSLATE_NOOP("Look", "&Blue"), "fusion", 0xB9CFEA, 0xFBFDFF, 0x173F7A},
    {10503, QT_TRANSLATE_NOOP("Look", "&Aqua"), "fusion", 0xC6E3E0, 0xFAFFFE, 0x247776},
    {10510, QT_TRANSLATE_NOOP("Look", "&Frost"), "fusion", 0xF4F9FD, 0xFFFFFF, 0x0B5A73},
    {10509, QT_TRANSLATE_NOOP("Look", "&Lavender"), "fusion", 0xDFDCEE, 0xFFFFFF, 0x6A55B0},
    {10506, QT_TRANSLATE_NOOP("Look", "&Silver"), "fusion", 0xCFD3D8, 0xF8F9FA, 0x566573},
    {10504, QT_TRANSLATE_NOOP("Look", "&Graphite"), "fusion", 0x3A3E43, 0x26292C, 0x1F4E75},
};

/// Fades a disabled icon. Qt greys it, which cannot be told from an enabled one on a dark ground.
class CFadingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& icon, const QStyleOption* option) const override
    {
        if (mode != QIcon::Disabled)
            return QProxyStyle::generatedIconPixmap(mode, icon, option);
        QPixmap faded(icon.size());
        // Set before painting, so that painter and icon share one logical scale: at ratio 2, a
        // picture of 32 pixels is drawn over 16 units and fills the copy exactly.
        faded.setDevicePixelRatio(icon.devicePixelRatio());
        // A new pixmap has undefined content, which would show through the faint icon.
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(DisabledOpacity);
        painter.drawPixmap(0, 0, icon);
        return faded;
    }
};

const tagLook& FindLook(int id)
{
    const auto* found = std::ranges::find(Table, id, &tagLook::id);
    return found == std::end(Table) ? FindLook(BlueLook) : *found;
}

bool IsDark(const tagLook& look)
{
    // Lightness is the mean of the largest and smallest channel. For 0x3A3E43 that is about 62,
    // hence dark; for 0xE6DCC3 about 212, hence light.
    return QColor(look.window).lightness() < 128;
}

QPalette PaletteOf(const tagLook& look)
{
    const QColor window(look.window);
    const QColor base(look.base);
    const QColor text(IsDark(look) ? 0xEFF0F1 : 0x1B1E20);
    const QColor faint(IsDark(look) ? 0x8C9196 : 0x85898D);

    QPalette palette(window, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, IsDark(look) ? base.lighter(120) : base.darker(104));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Mid, window.darker(125));
    palette.setColor(QPalette::Highlight, QColor(look.highlight));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(IsDark(look) ? 0x6CB6F5 : 0x1667B8));
    palette.setColor(QPalette::PlaceholderText, faint);
    // Setting a role without a group writes all groups, so the disabled colour has to come after
    // the general one. The loop below keeps the same order.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, faint);
    }
    return palette;
}

} // namespace

std::span<const tagLook> Looks()
{
    return Table;
}

int StoredLook()
{
    return static_cast<int>(CConfigPersist::ReadNumber(Setting::ApplicationLook));
}

void ApplyLook(int id)
{
    const tagLook& look = FindLook(id);
    const CWaitCursor wait;
    QIcon::setThemeName(IsDark(look) ? "breeze-dark" : "breeze");
    QApplication::setStyle(new CFadingStyle(look.style));
    QApplication::setPalette(PaletteOf(look));
    // Stores the id as given, even when the lookup fell back on another row.
    CConfigPersist::WriteValue(Setting::ApplicationLook, id);
}
