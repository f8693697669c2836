#include "app/framework/render/Cairo.h"

#include "app/framework/pictures/ImageDecoder.h"
#include "app/framework/render/HatchPatterns.h"
#include "platform/Files.h"

void CCairo::ResetMapping()
{
    SetViewport(0, 0, m_size.width(), m_size.height());
    SetWindow(0, m_size.width(), m_size.height(), 0);
}

int CCairo::CreateHatchImage(int pattern, tagColor foreground, tagColor background)
{
    return CreateImage(HatchPatternImage(pattern, foreground, background));
}

int CCairo::LoadImageFromMemory(const QString& mimeType, QByteArrayView data, QSize size,
                                std::optional<tagColor> colorKey)
{
    const auto requested = [](int extent) { return extent > 0 ? extent : tagImageRequest::Natural; };
    QImage image = g_fCreateBitmapFromData({mimeType, data, requested(size.width()), requested(size.height())});
    if (image.isNull())
        return NoId;
    // Keyed before scaling, which would blend the key colour into its neighbours.
    if (colorKey)
        image = WithColorKey(image, *colorKey);
    return CreateImage(image.scaled(size.width() > 0 ? size.width() : image.width(),
                                    size.height() > 0 ? size.height() : image.height(), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation));
}

int CCairo::LoadImageFromResource(const QString& resourcePath)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(resourcePath, FileBound::Picture);
    return bytes ? LoadImageFromMemory({}, *bytes) : NoId;
}

void CCairo::DrawImageAt(int image, int x, int y)
{
    DrawImage(image, tagRect::FromSize({x, y}, GetImageSize(image)), {});
}

void CCairo::FillRects(std::span<const tagRect> rects, tagColor color)
{
    for (const tagRect& rect : rects)
        FillRectARGB(rect, color);
}

void CCairo::Lines(std::span<const QPoint> ends)
{
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2)
        Line(ends[i].x(), ends[i].y(), ends[i + 1].x(), ends[i + 1].y());
}

void CCairo::SetOutlineAndFill(bool outline, bool fill)
{
    m_outline = outline;
    m_fill = fill;
}

bool CCairo::TextOut(const QString& text, int x, int y)
{
    tagRect rect = tagRect::FromSize({x, y}, m_size);
    return DrawText(text, rect, TextFlag::SingleLine | TextFlag::EndEllipsis) > 0;
}
