/*
 * Cuts pictures into tiles, uploads them into shared textures and draws each tile as a quad. Add
 * gets its tiles from TakeTile, which reuses a free one, cuts an idle page anew or makes a page;
 * Remove returns them through ReleaseTile, which may delete the page. The use count of a page must
 * match the tiles that images hold, because a count of 0 lets the page be cut anew or deleted. The
 * page size must be set before the first Add, or no tile can be had.
 */
#include "app/framework/render/opengl/TileImages.h"

#include <QOpenGLFunctions_2_1>

#include <algorithm>
#include <cstring>

namespace CarioOGLLib {

// The size stays fixed because the tiles' places and texture coordinates are worked out from it.
void CTileImages::SetPageSize(int size)
{
    if (m_pageSize == 0)
        m_pageSize = std::max(size, 16);
}

// The tile is not yet counted as used here; the caller does that.
bool CTileImages::TakeTile(int size, tagTile& tile)
{
    // A forward list erases only after a node, so the walk carries the node before along.
    for (auto before = m_freeTiles.before_begin(), it = m_freeTiles.begin(); it != m_freeTiles.end(); before = it++) {
        if (it->size == size) {
            tile = *it;
            m_freeTiles.erase_after(before);
            return true;
        }
    }
    // This also bounds the recursion below: a page at least as wide as the tile always yields one.
    if (m_pageSize < size)
        return false;
    // A page that no image uses is cut anew before another is made.
    const auto idle = std::ranges::find(m_pageUse, 0, [](const auto& use) { return use.second; });
    const unsigned page = idle == m_pageUse.end() ? MakePage() : idle->first;
    if (page == 0)
        return false;
    // The page's free tiles may have another size and would overlap the new ones.
    m_freeTiles.remove_if([page](const tagTile& free) { return free.page == page; });
    // Only whole tiles are cut: a page of 512 gives 16 tiles of 128, while one of 300 gives 4 and
    // leaves its edges unused.
    for (int y = 0; y + size <= m_pageSize; y += size) {
        for (int x = 0; x + size <= m_pageSize; x += size)
            m_freeTiles.push_front(tagTile{page, x, y, size});
    }
    return TakeTile(size, tile);
}

unsigned CTileImages::MakePage()
{
    GLuint page = 0;
    m_gl->glGenTextures(1, &page);
    if (page == 0)
        return 0;
    m_gl->glBindTexture(GL_TEXTURE_2D, page);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_pageSize, m_pageSize, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    m_pageUse.emplace(page, 0);
    ++m_pagesMade;
    return page;
}

void CTileImages::ReleaseTile(const tagTile& tile)
{
    const auto use = m_pageUse.find(tile.page);
    if (use == m_pageUse.end())
        return;
    // The tile keeps its page, place and size; Add overwrites the rest when it is taken again.
    m_freeTiles.push_front(tile);
    if (--use->second > 0)
        return;
    // Text is made into an image and deleted again at every draw: its pages stay for the next, up to a few.
    const auto idle = std::ranges::count(m_pageUse, 0, [](const auto& page) { return page.second; });
    // The count includes this page, so the sixteenth idle page stays and a seventeenth is deleted.
    if (idle <= MaxIdlePages)
        return;
    // The free tiles must go with the page, or TakeTile would hand out places in a deleted
    // texture.
    m_freeTiles.remove_if([page = tile.page](const tagTile& free) { return free.page == page; });
    m_gl->glDeleteTextures(1, &tile.page);
    m_pageUse.erase(use);
}

void CTileImages::Add(int id, const QImage& source)
{
    if (source.isNull()) {
        // The id stays known, with a size of 0 by 0.
        m_images[id] = {};
        return;
    }
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    tagImageRecord& record = m_images[id];
    record.width = image.width();
    record.height = image.height();
    record.ratio = source.devicePixelRatio();
    const auto fits = [&](int size) { return m_pageSize >= size && image.width() >= size && image.height() >= size; };
    // A picture of 300 by 70 on a large enough page takes tiles of 64, five across and two down;
    // the last is 44 wide and 6 high. A picture smaller than 32 still takes tiles of 32.
    const int size = fits(128) ? 128 : fits(64) ? 64 : 32;
    std::vector<quint32> buffer;
    for (int y = 0; y < image.height(); y += size) {
        for (int x = 0; x < image.width(); x += size) {
            tagTile tile;
            if (!TakeTile(size, tile))
                return;
            // Counted before the next tile is taken, or TakeTile could see the page as idle and
            // cut it anew under this one.
            ++m_pageUse[tile.page];
            const int width = std::min(size, image.width() - x);
            const int height = std::min(size, image.height() - y);
            // The picture may be at most LargestExtent wide and high for its edges to fit in 16
            // bits.
            tile.x0 = static_cast<qint16>(x);
            tile.y0 = static_cast<qint16>(y);
            tile.x1 = static_cast<qint16>(x + width);
            tile.y1 = static_cast<qint16>(y + height);
            const float page = static_cast<float>(m_pageSize);
            // The coordinates span only the filled part: 44 pixels from x 256 in a page of 512 run
            // from 0.5 to about 0.586.
            tile.left = tile.x / page;
            tile.top = tile.y / page;
            tile.right = (tile.x + width) / page;
            tile.bottom = (tile.y + height) / page;
            Upload(image, tile, buffer);
            record.tiles.push_back(tile);
        }
    }
}

void CTileImages::Upload(const QImage& image, const tagTile& tile, std::vector<quint32>& buffer)
{
    const int width = tile.x1 - tile.x0;
    const int height = tile.y1 - tile.y0;
    buffer.resize(static_cast<std::size_t>(width) * height);
    // A scan line of the picture runs on past the tile, so the tile's rows are gathered without
    // gaps for a single upload.
    for (int row = 0; row < height; ++row)
        std::memcpy(buffer.data() + static_cast<std::size_t>(row) * width,
                    image.constScanLine(tile.y0 + row) + tile.x0 * 4, static_cast<std::size_t>(width) * 4);
    m_gl->glBindTexture(GL_TEXTURE_2D, tile.page);
    m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl->glTexSubImage2D(GL_TEXTURE_2D, 0, tile.x, tile.y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                          buffer.data());
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
}

void CTileImages::Remove(int id)
{
    const auto found = m_images.find(id);
    if (found == m_images.end())
        return;
    for (const tagTile& tile : found->second.tiles)
        ReleaseTile(tile);
    m_images.erase(found);
}

void CTileImages::DeletePages()
{
    for (const auto& [page, use] : m_pageUse)
        m_gl->glDeleteTextures(1, &page);
    m_pageUse.clear();
    m_freeTiles.clear();
    // The records stay, so sizes can still be asked for, but their tiles name textures that are
    // gone.
    for (auto& [id, image] : m_images)
        image.tiles.clear();
}

const CTileImages::tagImageRecord* CTileImages::Find(int id) const
{
    const auto found = m_images.find(id);
    return found == m_images.end() ? nullptr : &found->second;
}

QSize CTileImages::GetSize(int id) const
{
    const tagImageRecord* image = Find(id);
    return image ? image->LogicalSize() : QSize(0, 0);
}

int CTileImages::FreeTileCount() const
{
    return static_cast<int>(std::distance(m_freeTiles.begin(), m_freeTiles.end()));
}

int CTileImages::TileCountOf(int id) const
{
    const tagImageRecord* image = Find(id);
    return image ? static_cast<int>(image->tiles.size()) : 0;
}

void CTileImages::Draw(const tagImageRecord& image, double x, double y, double xScale, double yScale, tagColor tint,
                       bool smooth)
{
    DrawTiles(image, x, y, xScale, yScale, tint, QSize(image.width, image.height), !smooth);
}

void CTileImages::DrawPatternCopy(const tagImageRecord& image, int x, int y, QSize part)
{
    // The part may exceed the image: 100 by 100 asked of an image of 40 by 40 draws 40 by 40.
    DrawTiles(image, x, y, 1, 1, tagColor{0xFFFFFF}, part.boundedTo(QSize(image.width, image.height)), true);
}

void CTileImages::DrawTiles(const tagImageRecord& image, double x, double y, double xScale, double yScale,
                            tagColor tint, QSize shown, bool exactPixels)
{
    const float page = static_cast<float>(m_pageSize);
    // The pages are shared and sample smoothly; a draw that wants exact pixels sets them back when it is done.
    const auto sample = [this](GLint filter) {
        m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    };
    m_gl->glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    // The tiles hold premultiplied pixels, so a translucent tint is premultiplied too: its alpha is applied once.
    const int alpha = tint.Alpha();
    // Adding 127 rounds to the nearest: a channel of 255 at alpha 128 gives 128.
    const auto premultiplied = [alpha](int channel) { return static_cast<GLubyte>((channel * alpha + 127) / 255); };
    m_gl->glColor4ub(premultiplied(tint.Red()), premultiplied(tint.Green()), premultiplied(tint.Blue()),
                     static_cast<GLubyte>(alpha));
    m_gl->glEnable(GL_TEXTURE_2D);
    m_gl->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    m_gl->glEnable(GL_BLEND);
    // The source factor is one because the colour already holds its alpha.
    m_gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const tagTile& tile : image.tiles) {
        // A tile that the edge of the part crosses is cut there, on the screen and in its page alike.
        const int x1 = std::min<int>(tile.x1, shown.width());
        const int y1 = std::min<int>(tile.y1, shown.height());
        if (x1 <= tile.x0 || y1 <= tile.y0)
            continue;
        const float pageRight = x1 == tile.x1 ? tile.right : (tile.x + x1 - tile.x0) / page;
        const float pageBottom = y1 == tile.y1 ? tile.bottom : (tile.y + y1 - tile.y0) / page;
        m_gl->glBindTexture(GL_TEXTURE_2D, tile.page);
        // The filter belongs to the bound page, so it is set after the bind and set back before
        // the next tile's.
        if (exactPixels)
            sample(GL_NEAREST);
        // Edges are worked out from the image's origin, so one tile's right edge equals the next
        // one's left and no gap opens at odd scales.
        const double left = x + tile.x0 * xScale;
        const double right = x + x1 * xScale;
        const double top = y + tile.y0 * yScale;
        const double bottom = y + y1 * yScale;
        m_gl->glBegin(GL_QUADS);
        m_gl->glTexCoord2f(tile.left, tile.top);
        m_gl->glVertex2d(left, top);
        m_gl->glTexCoord2f(pageRight, tile.top);
        m_gl->glVertex2d(right, top);
        m_gl->glTexCoord2f(pageRight, pageBottom);
        m_gl->glVertex2d(right, bottom);
        m_gl->glTexCoord2f(tile.left, pageBottom);
        m_gl->glVertex2d(left, bottom);
        m_gl->glEnd();
        if (exactPixels)
            sample(GL_LINEAR);
    }
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    m_gl->glPopAttrib();
}

} // namespace CarioOGLLib
