#pragma once

#include "app/framework/render/TextFormat.h"
#include "platform/Font.h"
#include "platform/Rect.h"

#include <QFont>
#include <QSize>

namespace CarioOGLLib {

class CCairoOGL;

/// One font of the accelerated renderer, which equal fonts share.
class IFontObject
{
public:
    virtual ~IFontObject() = default;
    virtual QSize MeasureText(const QString& text, TextFormat format) const = 0;
    /// As CCairo::DrawText: the text's height, with the rectangle's top moved to the text's by vertical alignment.
    virtual int DrawText(const QString& text, tagRect& rect, TextFormat format) = 0;
};

/// Paints a text's glyph coverage into an image with Qt's own rasteriser, antialiased in grey, and draws that image as
/// texture tiles tinted with the text colour.
class CTextRenderer final : public IFontObject
{
public:
    CTextRenderer(CCairoOGL& renderer, const tagFont& font);

    QSize MeasureText(const QString& text, TextFormat format) const override;
    /// The text is cut to the rectangle's height; its line breaks are plain LF.
    int DrawText(const QString& text, tagRect& rect, TextFormat format) override;

private:
    CCairoOGL& m_renderer;
    QFont m_font;
};

} // namespace CarioOGLLib
