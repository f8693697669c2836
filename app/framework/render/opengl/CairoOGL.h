#pragma once

#include "app/framework/geometry/ShapePoints.h"
#include "app/framework/render/Cairo.h"
#include "app/framework/render/opengl/TextRenderer.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <forward_list>
#include <map>
#include <memory>
#include <vector>

class QOpenGLFunctions_2_1;

namespace CarioOGLLib {

/// The accelerated back end. It draws with OpenGL into an off-screen frame and, in EndPaint, reads the frame back and
/// paints it in the window's paint event, so the window stays an ordinary widget that may float and dock freely.
/// The background layer is a second frame that outlives the frames drawn over it.
///
/// Drawing is clipped to the viewport; PushClipRect has no effect, and there are no paths or pen position.
class CCairoOGL : public CCairo
{
public:
    /// Null when no GL context with what this back end needs can be had.
    static std::unique_ptr<CCairo> Create(QWidget& window, bool layer, bool vertexBuffer);

    CCairoOGL(QWidget& window, bool layer, bool vertexBuffer);
    ~CCairoOGL() override;

    bool IsUsable() const { return m_gl != nullptr; }
    /// What the chart uses on this computer, one line for each service, for the about box: the driver when this back
    /// end can be had and the setting "Enable3DAcceleration" asks for it, else why the raster back end draws.
    static QStringList DescribeBackEnd();
    static QStringList DescribeBackEnd(bool enabled);

    void Resize(int width, int height) override;
    bool BeginPaint(const QRect& updateRect) override;
    bool EndPaint() override;

    bool IsLayerValid() const override { return m_layerValid; }
    void InvalidateLayer() override { m_layerValid = false; }
    bool DrawLayer() override;
    bool BeginLayer() override;
    bool EndLayer() override;

    void SetViewport(int x, int y, int width, int height) override;
    void SetWindow(int x0, int x1, int y0, int y1) override;
    void PushClipRect(const std::optional<tagRect>&) override {}
    void Clear(tagColor color) override;

    int CreatePatternBrush(int image) override;
    int CreateSolidBrush(tagColor color) override;
    void DeleteBrush(int brush) override;
    int GetBrush() const override { return m_brush; }
    int SelectBrush(int brush) override { return std::exchange(m_brush, brush); }
    int CreateFontIndirect(const tagFont& font) override;
    void DeleteFont(int font) override;
    int GetFont() const override { return m_font; }
    int SelectFont(int font) override { return std::exchange(m_font, font); }

    int GetMaxTileSize() const override { return m_pageSize; }
    void SetMaxTileSize(int size) override;
    int CreateImage(const QImage& image) override;
    void DeleteImage(int image) override;
    QSize GetImageSize(int image) const override;
    bool DrawImage(int image, const tagRect& rect, TextFormat alignment) override;
    /// Draws the image in device pixels, stretched into the rectangle when asked, tinted with an opaque colour.
    void DrawImageRecord(int image, const tagRect& deviceRect, TextFormat alignment, bool stretch, tagColor tint);
    int CreatePath(std::span<const tagPathItem>) override { return NoId; }
    void DeletePath(int) override {}

    QPoint GetCurrentPosition() const override { return {0, 0}; }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void PolyBezierTo(std::span<const QPoint>) override {}
    void Line(int x0, int y0, int x1, int y1) override;
    void Polyline(std::span<const QPoint> points) override;
    void ClosedPolyline(std::span<const QPoint> points) override;
    void DrawPoints(std::span<const QPoint> points) override;
    void DrawDottedFrame(const tagRect& rect, tagColor color, bool alternate) override;
    void FillRectARGB(const tagRect& rect, tagColor color) override;
    void FillRects(std::span<const tagRect> rects, tagColor color) override;
    void Lines(std::span<const QPoint> ends) override;

    void Rectangle(const tagRect& rect) override;
    void RoundRect(const tagRect& rect, int cornerWidth, int cornerHeight) override;
    void Ellipse(const tagRect& rect) override;
    void Pie(const tagRect& rect, int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const QPoint> points) override;
    void DrawPath(int) override {}

    QSize MeasureText(const QString& text, TextFormat format = {}) const override;
    int DrawText(const QString& text, tagRect& rect, TextFormat format) override;

    /// The text colour, for the fonts.
    tagColor TextColor() const { return m_textColor; }
    /// Where the current mapping puts a logical rectangle, in device pixels from the top left, normalised.
    tagRect ToDevice(const tagRect& rect) const;
    int SurfaceHeight() const { return m_size.height(); }

    /// What the pages hold, for tests of the tile cache.
    int PageCount() const { return static_cast<int>(m_pageUse.size()); }
    int FreeTileCount() const;
    int TileCountOf(int image) const;

private:
    enum class LineMode { Segments, Strip, Closed };
    enum class BrushType { Solid = 0, Pattern = 3 };

    struct tagBrushObject
    {
        BrushType type = BrushType::Solid;
        tagColor color;
        int image = NoId;
        int references = 1;
    };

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
        int width = 0;
        int height = 0;
        std::vector<tagTile> tiles;
    };

    bool MakeCurrent() const;
    int AddBrush(const tagBrushObject& wanted);
    int NewId() const;
    void ApplyDefaultState();
    void BuildLayer();
    bool BindFrame();
    void SetColor(tagColor color);
    void DrawLines(LineMode mode, std::span<const QPoint> points, tagColor color, int width, PenStyle style);
    void DrawStreamed(unsigned primitive, std::span<const QPoint> points);
    bool BeginFill(const tagRect& bounds);
    void EndFill(const tagRect& bounds);
    void FillPattern(const tagRect& rect, int image);
    void FillFan(QPoint centre, const PointList& points, bool closed);
    void Outline(const PointList& points, bool closed);
    bool TakeTile(int size, tagTile& tile);
    void ReleaseTile(const tagTile& tile);
    void DrawTiles(const tagImageRecord& image, double x, double y, double xScale, double yScale, tagColor tint);

    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    QOpenGLFunctions_2_1* m_gl = nullptr;
    /// The driver's version and name once a context is current, and what it lacks when this back end refuses it.
    QString m_driver;
    QString m_refusal;
    bool m_wantLayer = false;
    std::unique_ptr<QOpenGLFramebufferObject> m_frame;
    std::unique_ptr<QOpenGLFramebufferObject> m_layer;
    bool m_layerValid = false;
    bool m_inLayer = false;
    bool m_painting = false;
    unsigned m_vertexBuffer = 0;
    QImage m_picture;
    QRect m_updateRect;

    QRect m_viewport;
    int m_x0 = 0, m_x1 = 0, m_y0 = 0, m_y1 = 0;

    std::map<int, tagBrushObject> m_brushes;
    int m_brush = NoId;
    std::map<int, std::unique_ptr<IFontObject>> m_fonts;
    int m_font = NoId;

    int m_pageSize = 0;
    std::map<unsigned, int> m_pageUse;
    std::forward_list<tagTile> m_freeTiles;
    std::map<int, tagImageRecord> m_images;
};

} // namespace CarioOGLLib
