/*
 * Holds the renderer's operations that need no back end, built on virtual primitives such as
 * CreateImage, FillRectARGB and DrawText. Pictures are made by g_fMakePicture and handed to
 * CreateImage, with NoId for failure. FillRects and Lines are plain loops that a back end may
 * override.
 */
#include "app/framework/render/Cairo.h"

#include "app/framework/pictures/ImageDecoder.h"
#include "app/framework/render/HatchPatterns.h"
#include "platform/Files.h"

void CCairo::ResetMapping()
{
    SetViewport(0, 0, m_size.width(), m_size.height());
    // The height goes to the bottom edge and 0 to the top, so y grows downwards.
    SetWindow(0, m_size.width(), m_size.height(), 0);
}

int CCairo::CreateHatchImage(int pattern, tagColor foreground, tagColor background)
{
    return CreateImage(HatchPatternImage(pattern, foreground, background));
}

int CCairo::LoadImageFromMemory(const QString& mimeType, QByteArrayView data, QSize size,
                                std::optional<tagColor> colorKey)
{
    // Each extent is judged alone: {64, 0} asks for a width of 64 and the picture's own height.
    const auto requested = [](int extent) { return extent > 0 ? extent : tagPictureOrder::Natural; };
    // fromRawData does not copy, so the caller's bytes must stay alive until this call returns.
    const tagPictureAnswer made = g_fMakePicture({.kind = tagPictureOrder::Kind::Draw,
                                                  .mimeType = mimeType,
                                                  .data = QByteArray::fromRawData(data.data(), data.size()),
                                                  .size = {requested(size.width()), requested(size.height())},
                                                  .fit = false,
                                                  .key = colorKey,
                                                  .keyOnlyWithoutAlpha = false});
    return made.image.isNull() ? NoId : CreateImage(made.image);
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
    // An odd last point is ignored: five points give two lines.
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
    // A local rectangle, because DrawText may move its top. A returned height of 0, as for an
    // empty text, becomes false.
    tagRect rect = tagRect::FromSize({x, y}, m_size);
    return DrawText(text, rect, TextFlag::SingleLine | TextFlag::EndEllipsis) > 0;
}
