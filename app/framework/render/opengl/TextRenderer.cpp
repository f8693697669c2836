/*
 * Measures text with Qt's font metrics, and draws it as a white picture on a transparent ground
 * that the renderer holds for one draw and tints. DrawText shortens, measures and places the text
 * in the rectangle that ToDevice gives, then moves the top of the caller's own rectangle.
 */
#include "app/framework/render/opengl/TextRenderer.h"

#include "app/framework/render/opengl/CairoOGL.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <climits>

namespace CarioOGLLib {
CTextRenderer::CTextRenderer(CCairoOGL& renderer, const tagFont& font) : m_renderer(renderer), m_font(font.ToQFont())
{
    m_font.setStyleStrategy(QFont::PreferAntialias);
}

QSize CTextRenderer::MeasureText(const QString& text, TextFormat format) const
{
    if (text.isEmpty())
        return {0, 0};
    const QFontMetrics metrics(m_font);
    // The rectangle is wide enough that lines break only where the text breaks them. Horizontal
    // alignment is left out, as it would place the text far off inside it.
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, INT_MAX / 2, INT_MAX / 2), QtTextFlags(format & ~HorizontalFlags), text);
    // Trailing blanks count: the bounding rectangle would leave them out.
    const int width = format & TextFlag::SingleLine || !text.contains(u'\n')
                          ? std::max(bounds.width(), metrics.horizontalAdvance(text))
                          : bounds.width();
    return {width, bounds.height()};
}

int CTextRenderer::DrawText(const QString& text, tagRect& rect, TextFormat format)
{
    if (text.isEmpty())
        return 0;
    const tagRect device = m_renderer.ToDevice(rect);
    const QFontMetrics metrics(m_font);
    QString shown = text;
    // Shortened before it is measured, so that the picture and its place fit what is shown.
    if (format & TextFlag::EndEllipsis && metrics.horizontalAdvance(shown) > device.Width())
        shown = metrics.elidedText(shown, Qt::ElideRight, device.Width());
    const QSize size = MeasureText(shown, format);
    const int textHeight = format & TextFlag::SingleLine ? metrics.height() : size.height();
    // Placed by the height of its lines, as the raster back end places it.
    tagRect placed = device;
    placed.top = AlignedTop(device.top, device.bottom, textHeight, format);
    // A text 34 high in a rectangle of 20 makes a picture only 20 high.
    const int height = std::min({placed.Height(), size.height(), m_renderer.SurfaceHeight()});
    if (size.width() > 0 && height > 0) {
        // In the surface's own pixels, so that a screen of twice the pixels shows the glyphs as finely.
        const qreal ratio = m_renderer.PixelRatio();
        // Rounded up to keep the last part pixel: a width of 33 at a ratio of 1.5 makes 50 pixels.
        QImage coverage(qCeil(size.width() * ratio), qCeil(height * ratio), QImage::Format_ARGB32_Premultiplied);
        coverage.setDevicePixelRatio(ratio);
        coverage.fill(Qt::transparent);
        {
            // The block ends the painter before the picture is handed on.
            QPainter painter(&coverage);
            painter.setFont(m_font);
            painter.setPen(Qt::white);
            painter.drawText(QRect(0, 0, size.width(), size.height()), QtTextFlags(format), shown);
        }
        const int image = m_renderer.CreateImage(coverage);
        // The vertical flags are already spent on the top of the placed rectangle.
        m_renderer.DrawImageRecord(image, placed, format & ~VerticalFlags, false, m_renderer.TextColor());
        m_renderer.DeleteImage(image);
    }
    rect.top = AlignedTop(rect.top, rect.bottom, textHeight, format);
    return textHeight;
}

} // namespace CarioOGLLib
