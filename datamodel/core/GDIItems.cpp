/*
 * Stores the shared drawing tools under their enum indexes and prepares pictures with a
 * transparent background. Setters build the Qt object once and replace an earlier one; getters
 * return copies.
 */
#include "datamodel/core/GDIItems.h"

#include <QPainter>

namespace {

template <typename Index, typename Item>
Item ItemAt(const std::map<Index, Item>& items, Index index)
{
    // Uses find because the getters are const and must not add an entry for a missing index.
    const auto found = items.find(index);
    return found == items.end() ? Item() : found->second;
}

} // namespace

CCISBitmap::CCISBitmap(const QImage& image, std::optional<tagColor> transparentColor)
    : m_image(image.convertToFormat(QImage::Format_ARGB32))
{
    if (!transparentColor)
        return;
    // The key is fully opaque, so a half-transparent pixel of the same colour is kept.
    const QRgb key = transparentColor->ToQColor().rgb();
    for (int row = 0; row < m_image.height(); ++row) {
        // ARGB32 stores one QRgb per pixel, which makes this view of the line valid. scanLine
        // detaches the image first, so the caller's picture keeps its background.
        const std::span pixels(reinterpret_cast<QRgb*>(m_image.scanLine(row)), m_image.width());
        std::ranges::replace(pixels, key, qRgba(0, 0, 0, 0));
    }
}

void CCISBitmap::DrawTransparent(QPainter& painter, QPoint topLeft) const
{
    painter.drawImage(topLeft, m_image);
}

void CGDIItems::SetPen(GDIPen index, tagColor color, int width)
{
    m_pens[index] = QPen(color.ToQColor(), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void CGDIItems::SetBrush(GDIBrush index, tagColor color)
{
    m_brushes[index] = QBrush(color.ToQColor());
}

void CGDIItems::SetFont(GDIFont index, const tagFont& font)
{
    m_fonts[index] = font.ToQFont();
}

void CGDIItems::SetObject(GDIObject index, CCISBitmap bitmap)
{
    m_objects[index] = std::move(bitmap);
}

QPen CGDIItems::GetPen(GDIPen index) const
{
    return ItemAt(m_pens, index);
}

QBrush CGDIItems::GetBrush(GDIBrush index) const
{
    return ItemAt(m_brushes, index);
}

QFont CGDIItems::GetFont(GDIFont index) const
{
    return ItemAt(m_fonts, index);
}

CCISBitmap CGDIItems::GetObject(GDIObject index) const
{
    return ItemAt(m_objects, index);
}
