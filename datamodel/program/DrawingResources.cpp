#include "datamodel/program/DrawingResources.h"

#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/GDIItems.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace {

constexpr int FontHeight = -12;
constexpr quint8 SimplifiedChineseCharSet = 134;
constexpr quint8 SwissFamily = 0x20;
constexpr int WidePen = 3;

/// A colour setting, and what is drawn with it.
struct tagColorUse
{
    const char* setting;
    tagColor fallback;
    std::optional<GDIPen> pen;
    std::optional<GDIBrush> brush;
    std::optional<GDIPen> widePen = {};
};

tagColor SystemColor(QPalette::ColorRole role)
{
    return tagColor::FromQColor(QGuiApplication::palette().color(role));
}

std::vector<tagColorUse> ColorUses()
{
    return {
        {"clrMainBackground", {0xFFFFFF}, {}, GDIBrush::MainBackground},
        {"clrLDFocusRect", {0x808000}, GDIPen::LDFocusRect, {}},
        {"clrLDText", {0}, GDIPen::LDText, GDIBrush::LDText},
        {"clrLDCommText", {0x008000}, GDIPen::LDComment, {}},
        {"clrLDCommBK", {0xC0DCC0}, {}, GDIBrush::LDCommentBackground},
        {"clrLDWatchElem", {0xFF8000}, GDIPen::LDWatch, GDIBrush::LDWatch},
        {"SFCSolidFocus", SystemColor(QPalette::Highlight), {}, GDIBrush::SFCSolidFocus},
        {"SFCSolid", {0xFEF0DC}, {}, GDIBrush::SFCSolid},
        {"SFCSolidShadow", {0x808080}, {}, GDIBrush::SFCSolidShadow},
        {"SFCSolidBlank", {0xFFFFFF}, {}, GDIBrush::SFCSolidBlank},
        {"SFCSolidWatch", {0xFF8000}, {}, GDIBrush::SFCSolidWatch},
        {"SFCLineFocus", {0x010A19}, GDIPen::SFCLineFocus, {}, GDIPen::SFCLineFocusWide},
        {"SFCLineBlank", {0xFFFFFF}, GDIPen::SFCLineBlank, {}},
        {"SFCLine", {0x808000}, GDIPen::SFCLine, GDIBrush::SFCLine, GDIPen::SFCLineWide},
        {"SFCFocusText", SystemColor(QPalette::HighlightedText), GDIPen::SFCFocusText, {}},
        {"SFCText", SystemColor(QPalette::WindowText), GDIPen::SFCText, {}},
    };
}

void LoadColors(CGDIItems& items)
{
    for (const tagColorUse& use : ColorUses()) {
        const tagColor color{CConfigPersist::ReadNumber(use.setting, use.fallback.value)};
        if (use.pen)
            items.SetPen(*use.pen, color);
        if (use.widePen)
            items.SetPen(*use.widePen, color, WidePen);
        if (use.brush)
            items.SetBrush(*use.brush, color);
    }
}

/// Made of whole pixels only, so that it stays sharp at any scale.
CCISBitmap Padlock(QColor leftHalf, QColor rightHalf)
{
    const QColor outline(0x50, 0x40, 0x20);
    QImage image(ForceMarkWidth, ForceMarkHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const QRect& part : {QRect(3, 0, 3, 1), QRect(2, 1, 1, 3), QRect(6, 1, 1, 3), QRect(0, 4, 9, 7)})
        painter.fillRect(part, outline);
    painter.fillRect(1, 5, 4, 5, leftHalf);
    painter.fillRect(5, 5, 3, 5, rightHalf);
    painter.fillRect(4, 6, 1, 3, outline);
    painter.end();
    return CCISBitmap(image);
}

void LoadForceMarks(CGDIItems& items)
{
    const QColor amber(0xFF, 0xB0, 0x00);
    items.SetObject(GDIObject::Forced, Padlock(amber, amber));
    items.SetObject(GDIObject::ForcedFirstWord, Padlock(amber, Qt::white));
    items.SetObject(GDIObject::ForcedSecondWord, Padlock(Qt::white, amber));
    items.SetObject(GDIObject::ForcedByOther, Padlock(Qt::lightGray, Qt::lightGray));
}

} // namespace

void RegisterColorDefaults()
{
    for (const tagColorUse& use : ColorUses())
        CConfigPersist::SetDefalutValue(use.setting, use.fallback.value);
}

void LoadDrawingResources(CGDIItems& items, const QString& faceName)
{
    const tagFont font{
        .height = FontHeight, .charSet = SimplifiedChineseCharSet, .pitchAndFamily = SwissFamily, .faceName = faceName};
    items.SetFont(GDIFont::LD, font);
    items.SetFont(GDIFont::SFC, font);
    LoadColors(items);
    LoadForceMarks(items);
}

const CGDIItems& ItemsOrDefault(const CGDIItems* items)
{
    if (items)
        return *items;
    // Never destroyed, since a font cannot be freed once the application object is gone.
    static const CGDIItems* const defaults = [] {
        auto* loaded = new CGDIItems;
        LoadDrawingResources(*loaded);
        return loaded;
    }();
    return *defaults;
}

void DrawForceMark(QPainter& painter, const CGDIItems& items, EnumForceQueryResult state, QPoint topLeft)
{
    static const std::map<EnumForceQueryResult, GDIObject> marks = {
        {EnumForceQueryResult::Forced, GDIObject::Forced},
        {EnumForceQueryResult::LowWordForced, GDIObject::ForcedFirstWord},
        {EnumForceQueryResult::HighWordForced, GDIObject::ForcedSecondWord},
        {EnumForceQueryResult::ForcedWithoutEntry, GDIObject::ForcedByOther},
    };
    if (const auto mark = marks.find(state); mark != marks.end())
        items.GetObject(mark->second).DrawTransparent(painter, topLeft);
}
