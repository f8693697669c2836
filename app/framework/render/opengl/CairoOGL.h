#pragma once

#include "app/framework/geometry/ShapePoints.h"
#include "app/framework/render/Cairo.h"
#include "app/framework/render/opengl/GLContext.h"
#include "app/framework/render/opengl/OffscreenFrames.h"
#include "app/framework/render/opengl/ShapeFill.h"
#include "app/framework/render/opengl/SharedObjects.h"
#include "app/framework/render/opengl/TextRenderer.h"
#include "app/framework/render/opengl/TileImages.h"
#include "app/framework/render/opengl/VertexStream.h"

#include <QImage>

#include <memory>

class QOpenGLFunctions_2_1;

namespace CarioOGLLib {

/// The accelerated back end. It draws with OpenGL into an off-screen frame and, in EndPaint, reads the frame back and
/// paints it in the window's paint event, so the window stays an ordinary widget that may float and dock freely.
/// The background layer is a second frame that outlives the frames drawn over it.
///
/// This class holds the mapping, the pen and the order of a frame, and leaves the rest to its parts: the context, the
/// frames, the vertex stream, the image tiles, the shape fills and the fonts. Drawing is clipped to the viewport and
/// to the pushed clip rectangle, by the scissor; there are no paths or pen position.
class CCairoOGL : public CCairo
{
public:
    /// Null when no GL context with what this back end needs can be had, or when only a software rasteriser offers
    /// one: the raster back end draws the same picture faster there, without reading a frame back.
    static std::unique_ptr<CCairo> Create(QWidget& window, bool layer, bool vertexBuffer);

    CCairoOGL(QWidget& window, bool layer, bool vertexBuffer);
    ~CCairoOGL() override;

    bool IsUsable() const { return m_gl != nullptr; }
    /// What the chart uses on this computer, one line for each service, for the about box: the driver when this back
    /// end can be had and `enabled` (the setting "Enable3DAcceleration") asks for it, else why the raster back end
    /// draws.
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
    void PushClipRect(const std::optional<tagRect>& rect) override;
    void Clear(tagColor color) override;

    int CreatePatternBrush(int image) override;
    int CreateSolidBrush(tagColor color) override;
    void DeleteBrush(int brush) override;
    int CreateFontIndirect(const tagFont& font) override;
    void DeleteFont(int font) override;

    int GetMaxTileSize() const override { return m_images.GetPageSize(); }
    void SetMaxTileSize(int size) override;
    int CreateImage(const QImage& image) override;
    void DeleteImage(int image) override;
    QSize GetImageSize(int image) const override;
    bool DrawImage(int image, const tagRect& rect, TextFormat alignment) override;
    /// Draws the image in device pixels, stretched into the rectangle when asked, tinted with the colour, whose alpha
    /// is applied once.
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
    int PageCount() const { return m_images.PageCount(); }
    int FreeTileCount() const { return m_images.FreeTileCount(); }
    int TileCountOf(int image) const { return m_images.TileCountOf(image); }
    int PagesMade() const { return m_images.PagesMade(); }

    /// Surface pixels to a logical unit after ResetMapping: the screen's, so that a screen of twice the pixels shows
    /// them all.
    qreal PixelRatio() const { return m_ratio; }

private:
    enum class LineMode { Segments, Strip, Closed };
    /// Lines run through the middles of pixels, fills take the pixels whose middles they cover.
    enum class ProjectionFor { Fills, Lines };

    bool MakeCurrent() const { return m_context.MakeCurrent(); }
    int NewId() const;
    int AddBrush(const tagBrush& wanted);
    void ApplyDefaultState();
    void BuildFrames();
    bool BindFrame() { return m_frames.Bind(m_inLayer); }
    /// Where there is a layer, what follows goes into it or back into the frame.
    void DrawIntoLayer(bool layer);
    /// The viewport, within the clip rectangle when one is pushed.
    void ApplyScissor();
    /// How far down and right of a whole unit's place its drawing lands, in surface pixels.
    double BiasOf(ProjectionFor kind) const;
    /// The mapping's projection, placed for lines or for fills; anew after the mapping changed.
    void Project(ProjectionFor kind, bool anew = false);
    void DrawLines(LineMode mode, std::span<const QPoint> points, tagColor color, int width, PenStyle style);
    /// With the current brush, when there is one.
    void FillShape(const tagRect& bounds, const std::function<void()>& shape);
    /// A fan from the centre through the points, and the border through the pixels that it only reaches into.
    void FillFan(QPoint centre, const PointList& points, const PointList& border);
    void Outline(const PointList& points, bool closed);

    CGLContext m_context;
    /// Null when the context is not usable.
    QOpenGLFunctions_2_1* m_gl = nullptr;
    bool m_wantLayer = false;
    COffscreenFrames m_frames;
    CVertexStream m_stream;
    CTileImages m_images;
    CShapeFill m_fills;
    CSharedObjects<tagBrush> m_brushes;
    CSharedObjects<tagFont, std::unique_ptr<IFontObject>> m_fonts;
    bool m_layerValid = false;
    bool m_inLayer = false;
    bool m_painting = false;
    QImage m_picture;

    qreal m_ratio = 1;
    ProjectionFor m_projection = ProjectionFor::Fills;
    QRect m_viewport;
    /// Pushed clip rectangles in device pixels from the top left; the last one holds.
    std::vector<QRect> m_clips;
    int m_x0 = 0, m_x1 = 0, m_y0 = 0, m_y1 = 0;
};

} // namespace CarioOGLLib
