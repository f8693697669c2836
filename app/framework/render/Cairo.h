#pragma once

#include "app/framework/render/TextFormat.h"
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Rect.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>

class QImage;
class QWidget;

/// Dashes show only on pens one pixel wide. The last two are always that thin, and set every other pixel.
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Alternate = 256, ShortDash = 257 };

struct tagPathItem
{
    enum class Type : quint8 { None = 0, LineTo = 2, BezierTo = 4, MoveTo = 6 };

    Type type = Type::None;
    /// The point to move or draw to; for a curve the first control point.
    qint32 x1 = -1;
    qint32 y1 = -1;
    qint32 x2 = -1;
    qint32 y2 = -1;
    qint32 x3 = -1;
    qint32 y3 = -1;

    bool operator==(const tagPathItem&) const = default;
};

/// Immediate-mode drawing on one window. A frame runs from BeginPaint to EndPaint inside the window's paint event;
/// drawing outside one does nothing.
///
/// Brushes, fonts, images and paths belong to the renderer and can be made at any time. They are known by ids, unique
/// across the kinds and reused after deletion; an id that names nothing is harmless.
/// Fills leave out the right and bottom edges, and lines their last pixel.
class CCairo
{
public:
    static constexpr int NoId = -1;
    static constexpr int FirstId = 100;

    explicit CCairo(QWidget& window);
    virtual ~CCairo() = default;
    CCairo(const CCairo&) = delete;
    CCairo& operator=(const CCairo&) = delete;

    QSize GetSize() const { return m_size; }
    virtual void Resize(int width, int height) = 0;
    /// False when there is nothing to draw. EndPaint may then be called or left out.
    virtual bool BeginPaint(const QRect& updateRect) = 0;
    virtual bool EndPaint() = 0;

    /// The layer keeps a background between frames, where the back end can.
    virtual bool IsLayerValid() const = 0;
    virtual void InvalidateLayer() = 0;
    virtual bool DrawLayer() = 0;
    virtual bool BeginLayer() = 0;
    virtual bool EndLayer() = 0;

    /// One unit becomes one pixel, from the top left corner.
    virtual void ResetMapping();
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    /// Maps x0 to the viewport's left edge, x1 to its right, y0 to its bottom and y1 to its top.
    virtual void SetWindow(int x0, int x1, int y0, int y1) = 0;
    /// A rectangle replaces the clip, without intersecting it, and saves the one before; none brings that back.
    virtual void PushClipRect(const std::optional<tagRect>& rect) = 0;
    virtual void Clear(tagColor color) = 0;

    /// The first brush or font made while none is current becomes current. Selecting returns the previous id.
    virtual int CreatePatternBrush(int image) = 0;
    virtual int CreateSolidBrush(tagColor color) = 0;
    virtual void DeleteBrush(int brush) = 0;
    int GetBrush() const { return m_brush.id; }
    int SelectBrush(int brush) { return std::exchange(m_brush.id, brush); }
    virtual int CreateFontIndirect(const tagFont& font) = 0;
    virtual void DeleteFont(int font) = 0;
    int GetFont() const { return m_font.id; }
    int SelectFont(int font) { return std::exchange(m_font.id, font); }
    int CreateFont(int points, const QString& faceName, bool bold, bool italic);

    virtual int GetMaxTileSize() const = 0;
    virtual void SetMaxTileSize(int size) = 0;
    virtual int CreateImage(const QImage& image) = 0;
    /// Patterns count from 1 to HatchPatternCount.
    int CreateHatchImage(int pattern, tagColor foreground, tagColor background);
    /// An extent of 0 is the natural one. Pixels of the key colour become transparent. Waits for the picture maker:
    /// a window draws the pictures it shows with g_fPictureOrOrder and CreateImage.
    int LoadImageFromMemory(const QString& mimeType, QByteArrayView data, QSize size = {0, 0},
                            std::optional<tagColor> colorKey = {});
    int LoadImageFromResource(const QString& resourcePath);
    virtual void DeleteImage(int image) = 0;
    virtual QSize GetImageSize(int image) const = 0;
    /// At its natural size.
    virtual bool DrawImage(int image, const tagRect& rect, TextFormat alignment) = 0;
    void DrawImageAt(int image, int x, int y);

    virtual int CreatePath(std::span<const tagPathItem> items) = 0;
    virtual void DeletePath(int path) = 0;

    void SetPenColor(tagColor color) { m_penColor = color; }
    int SetPenWidth(int width) { return m_penWidth = width; }
    PenStyle SetPenStyle(PenStyle style) { return m_penStyle = style; }
    void SetPointSize(int halfSize) { m_pointSize = halfSize; }
    void SetOutlineAndFill(bool outline, bool fill);
    void SetTextColor(tagColor color) { m_textColor = color; }

    virtual QPoint GetCurrentPosition() const = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    /// Three points for each curve.
    virtual void PolyBezierTo(std::span<const QPoint> points) = 0;
    virtual void Line(int x0, int y0, int x1, int y1) = 0;
    void DrawLine(int x0, int y0, int x1, int y1) { Line(x0, y0, x1, y1); }
    virtual void Polyline(std::span<const QPoint> points) = 0;
    virtual void ClosedPolyline(std::span<const QPoint> points) = 0;
    virtual void DrawPoints(std::span<const QPoint> points) = 0;
    /// Unlike a shape, the frame includes the right and bottom edges.
    virtual void DrawDottedFrame(const tagRect& rect, tagColor color, bool alternate) = 0;
    virtual void FillRectARGB(const tagRect& rect, tagColor color) = 0;
    /// Many rectangles of one colour, as FillRectARGB each; a back end may send them at once.
    virtual void FillRects(std::span<const tagRect> rects, tagColor color);
    /// Separate lines with the pen, two points each, as Line each.
    virtual void Lines(std::span<const QPoint> ends);

    /// Shapes are filled with the current brush and outlined with the pen, as SetOutlineAndFill allows.
    virtual void Rectangle(const tagRect& rect) = 0;
    virtual void RoundRect(const tagRect& rect, int cornerWidth, int cornerHeight) = 0;
    virtual void Ellipse(const tagRect& rect) = 0;
    /// Clockwise from the radial through the first point to the one through the second.
    virtual void Pie(const tagRect& rect, int x1, int y1, int x2, int y2) = 0;
    virtual void Polygon(std::span<const QPoint> points) = 0;
    virtual void DrawPath(int path) = 0;

    virtual QSize MeasureText(const QString& text, TextFormat format = {}) const = 0;
    /// Returns the text's height, 0 without a font or a text. Vertical alignment moves the rectangle's top to that of
    /// the text. CR LF and a lone CR break lines as LF does.
    virtual int DrawText(const QString& text, tagRect& rect, TextFormat format) = 0;
    bool TextOut(const QString& text, int x, int y);

protected:
    /// How far down and right of the place that whole units give a fill is laid, in pixels of the surface, alike on
    /// both back ends: a fill takes the pixels whose middles it then covers, so that an edge through the middles of
    /// pixels takes them on one side only.
    static constexpr double FillBias = 0.375;

    /// The brush or the font that is current.
    struct tagSelection
    {
        int id = NoId;

        /// The first one made while none is current becomes current.
        void Made(int made)
        {
            if (id == NoId)
                id = made;
        }
        void Deleted(int deleted)
        {
            if (id == deleted)
                id = NoId;
        }
    };

    /// Keeps the part of the window that the frame begun now updates; false when none of it shows.
    bool SetUpdateRect(const QRect& updateRect);
    /// Paints the finished frame into the window, over the part that it updates.
    void ShowFrame(const QImage& frame);

    QWidget& m_window;
    QSize m_size{0, 0};
    QRect m_updateRect;
    tagSelection m_brush;
    tagSelection m_font;
    tagColor m_textColor;
    tagColor m_penColor;
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::Solid;
    int m_pointSize = 1;
    bool m_outline = true;
    bool m_fill = true;
};

enum class RendererKind { Accelerated = 0, Raster = 1 };

/// Makes an accelerated renderer for the window; the two flags ask it for a background layer and a vertex buffer.
using AcceleratedCairoFactory = std::function<std::unique_ptr<CCairo>(QWidget& window, bool layer, bool vertexBuffer)>;

/// The accelerated back end registers itself here at start-up; an empty factory takes it away again. Until one is
/// registered, the accelerated kind gets the raster back end as well.
void g_fRegisterAcceleratedCairo(AcceleratedCairoFactory factory);

/// The raster kind ignores both flags.
std::unique_ptr<CCairo> g_fCreateCairo(QWidget& window, bool layer, bool vertexBuffer, RendererKind kind);
