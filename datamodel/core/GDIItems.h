#pragma once

#include "platform/Color.h"
#include "platform/Font.h"

#include <QBrush>
#include <QImage>
#include <QPen>

#include <map>
#include <optional>

class QPainter;

enum class GDIPen {
    LDFocusRect = 0,
    LDText = 1,
    LDComment = 2,
    LDWatch = 3,
    SFCLineFocus = 7,
    SFCLineBlank = 8,
    SFCLine = 9,
    SFCLineWide = 10,
    SFCLineFocusWide = 11,
    SFCFocusText = 12,
    SFCText = 13,
};

enum class GDIBrush {
    LDText = 4,
    LDWatch = 5,
    LDCommentBackground = 14,
    SFCSolidFocus = 15,
    SFCSolid = 16,
    SFCSolidShadow = 17,
    SFCSolidBlank = 18,
    SFCSolidWatch = 19,
    SFCLine = 20,
    MainBackground = 26,
};

enum class GDIFont { LD = 6, SFC = 21 };

/// The marks of the four ways in which an element can be forced.
enum class GDIObject { Forced = 22, ForcedFirstWord = 23, ForcedSecondWord = 24, ForcedByOther = 25 };

/// A picture that is drawn without its background.
class CCISBitmap
{
public:
    CCISBitmap() = default;
    /// Pixels of the key colour become transparent, besides those that are so already.
    explicit CCISBitmap(const QImage& image, std::optional<tagColor> transparentColor = {});

    bool IsNull() const { return m_image.isNull(); }
    QSize Size() const { return m_image.deviceIndependentSize().toSize(); }
    void DrawTransparent(QPainter& painter, QPoint topLeft) const;

private:
    QImage m_image;
};

/// The pens, brushes, fonts and marks that all ladder and SFC drawing shares. One that was never set is plain: a
/// black pen, a brush that paints nothing, the application's font.
class CGDIItems
{
public:
    void SetPen(GDIPen index, tagColor color, int width = 1);
    void SetBrush(GDIBrush index, tagColor color);
    void SetFont(GDIFont index, const tagFont& font);
    void SetObject(GDIObject index, CCISBitmap bitmap);

    QPen GetPen(GDIPen index) const;
    QBrush GetBrush(GDIBrush index) const;
    QFont GetFont(GDIFont index) const;
    CCISBitmap GetObject(GDIObject index) const;

private:
    std::map<GDIPen, QPen> m_pens;
    std::map<GDIBrush, QBrush> m_brushes;
    std::map<GDIFont, QFont> m_fonts;
    std::map<GDIObject, CCISBitmap> m_objects;
};
