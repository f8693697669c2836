#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QSize>

#include <forward_list>
#include <map>
#include <vector>

class QOpenGLFunctions_2_1;

namespace CarioOGLLib {

/// Images of the accelerated back end, cut into square tiles of shared texture pages.
///
/// A page is a square texture of the page size, cut into tiles of one size; an image takes tiles of 128, 64 or 32
/// pixels, the largest that the page and the image both hold. Its pixels are kept premultiplied, so that alpha is
/// applied once when they are blended. A page that no image uses any more stays to be cut anew for the next, so that
/// text, which is an image only while it is drawn, makes no texture once there are pages enough; beyond a few such
/// pages, one goes with all its tiles. When the pages cannot be had, an image keeps the tiles it got and shows only
/// those.
///
/// The images are known by ids that the renderer gives. Everything that touches a page needs the context current.
class CTileImages
{
public:
    struct tagTile
    {
        unsigned page = 0;
        int x = 0;
        int y = 0;
        int size = 0;
        /// The part of the image it covers.
        qint16 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    struct tagImageRecord
    {
        /// In pixels.
        int width = 0;
        int height = 0;
        /// The picture's pixels to a logical unit.
        qreal ratio = 1;
        std::vector<tagTile> tiles;

        QSize LogicalSize() const { return {qRound(width / ratio), qRound(height / ratio)}; }
    };

    /// The widest and highest image that tiles can hold.
    static constexpr int LargestExtent = 32767;

    explicit CTileImages(QOpenGLFunctions_2_1* gl) : m_gl(gl) {}
    CTileImages(const CTileImages&) = delete;
    CTileImages& operator=(const CTileImages&) = delete;

    int GetPageSize() const { return m_pageSize; }
    /// Only the first size counts, and a page is at least 16 pixels wide.
    void SetPageSize(int size);

    /// An empty picture is an image without tiles, which draws nothing. Its size is logical, after its pixel ratio.
    void Add(int id, const QImage& source);
    void Remove(int id);
    /// Deletes every page, with the context current; the images are left without pixels.
    void DeletePages();

    bool Contains(int id) const { return m_images.contains(id); }
    /// Null for an id that names no image.
    const tagImageRecord* Find(int id) const;
    QSize GetSize(int id) const;

    /// Draws the image with its top left at x and y, each pixel stretched by the scales, tinted with the colour;
    /// unless smooth, each pixel of the screen takes the image's pixel that it shows, unblended.
    void Draw(const tagImageRecord& image, double x, double y, double xScale, double yScale, tagColor tint,
              bool smooth);
    /// Draws one copy of a pattern with its top left at x and y, unscaled and untinted, showing only the part of that
    /// size from the image's top left. Each pixel is taken as it is, never blended with its neighbours in the page, so
    /// that the copies meet without seams.
    void DrawPatternCopy(const tagImageRecord& image, int x, int y, QSize part);

    /// The pages that no image uses which are kept for the next.
    static constexpr int MaxIdlePages = 16;

    int PageCount() const { return static_cast<int>(m_pageUse.size()); }
    /// How many pages were made, since the images were made.
    int PagesMade() const { return m_pagesMade; }
    int FreeTileCount() const;
    int TileCountOf(int id) const;

private:
    bool TakeTile(int size, tagTile& tile);
    /// 0 when the context gives no texture.
    unsigned MakePage();
    void ReleaseTile(const tagTile& tile);
    void Upload(const QImage& image, const tagTile& tile, std::vector<quint32>& buffer);
    void DrawTiles(const tagImageRecord& image, double x, double y, double xScale, double yScale, tagColor tint,
                   QSize shown, bool exactPixels);

    QOpenGLFunctions_2_1* m_gl;
    int m_pageSize = 0;
    int m_pagesMade = 0;
    /// How many tiles of each page images hold.
    std::map<unsigned, int> m_pageUse;
    std::forward_list<tagTile> m_freeTiles;
    std::map<int, tagImageRecord> m_images;
};

} // namespace CarioOGLLib
