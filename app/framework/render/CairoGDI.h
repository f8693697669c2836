#pragma once

#include "app/framework/render/Cairo.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>

#include <limits>
#include <map>
#include <variant>
#include <vector>

namespace CarioGDILib {

/// The raster back end. It draws into an image that lasts between frames and copies the updated part to the window.
class CCairoGDI final : public CCairo
{
public:
    using CCairo::CCairo;

    // The surface follows the window by itself, and the background is drawn anew in every frame.
    void Resize(int, int) override {}
    bool IsLayerValid() const override { return false; }
    void InvalidateLayer() override {}
    bool DrawLayer() override { return true; }
    bool BeginLayer() override { return true; }
    bool EndLayer() override { return true; }
    int GetMaxTileSize() const override { return std::numeric_limits<int>::max(); }
    void SetMaxTileSize(int) override {}

    bool BeginPaint(const QRect& updateRect) override;
    bool EndPaint() override;
    void SetViewport(int x, int y, int width, int height) override;
    void SetWindow(int x0, int x1, int y0, int y1) override;
    void PushClipRect(const std::optional<tagRect>& rect) override;
    void Clear(tagColor color) override;

    int CreatePatternBrush(int image) override;
    int CreateSolidBrush(tagColor color) override;
    void DeleteBrush(int brush) override;
    int CreateFontIndirect(const tagFont& font) override;
    void DeleteFont(int font) override;
    int CreateImage(const QImage& image) override;
    void DeleteImage(int image) override;
    QSize GetImageSize(int image) const override;
    bool DrawImage(int image, const tagRect& rect, TextFormat alignment) override;
    int CreatePath(std::span<const tagPathItem> items) override;
    void DeletePath(int path) override;

    QPoint GetCurrentPosition() const override { return m_position; }
    void MoveTo(int x, int y) override { m_position = {x, y}; }
    void LineTo(int x, int y) override;
    void PolyBezierTo(std::span<const QPoint> points) override;
    void Line(int x0, int y0, int x1, int y1) override;
    void Polyline(std::span<const QPoint> points) override;
    void ClosedPolyline(std::span<const QPoint> points) override;
    void DrawPoints(std::span<const QPoint> points) override;
    void DrawDottedFrame(const tagRect& rect, tagColor color, bool alternate) override;
    void FillRectARGB(const tagRect& rect, tagColor color) override;
    void FillRects(std::span<const tagRect> rects, tagColor color) override;

    void Rectangle(const tagRect& rect) override;
    void RoundRect(const tagRect& rect, int cornerWidth, int cornerHeight) override;
    void Ellipse(const tagRect& rect) override;
    void Pie(const tagRect& rect, int x1, int y1, int x2, int y2) override;
    void Polygon(std::span<const QPoint> points) override;
    void DrawPath(int path) override;

    QSize MeasureText(const QString& text, TextFormat format = {}) const override;
    int DrawText(const QString& text, tagRect& rect, TextFormat format) override;

private:
    using Resource = std::variant<QBrush, QFont, QImage, QPainterPath>;

    int Add(Resource resource);
    int AddBrush(const QBrush& brush);
    template <typename Kind>
    const Kind* Find(int id) const;
    template <typename Kind>
    bool Remove(int id);

    // Geometry is mapped and snapped to pixels here, so that lines stay sharp under any mapping. Only text and images
    // go through the painter's transform.
    QPointF ToPixel(QPoint point) const;
    QPolygonF ToPixels(std::span<const QPoint> points) const;
    QRectF ToPixels(const tagRect& rect) const;
    /// Through the middle of the rectangle's outermost pixels when it is outlined.
    QRectF ShapeBounds(const tagRect& rect) const;
    /// Text and pictures scale with the mapping but stay upright when it turns an axis round. Null when the mapping
    /// squeezes an axis to nothing.
    std::optional<QRectF> UprightRect(const tagRect& rect);
    QPen CurrentPen() const;
    void Stroke(QPolygonF line, const QPen& pen);
    void DrawShape(const QPainterPath& shape);
    void DrawFigure(const QPainterPath& figure);
    /// Fills whole pixels of the surface in an opaque colour, unless the painter has to: false then, and nothing is
    /// drawn.
    bool FillPixels(std::span<const QRect> pixels, tagColor color);
    /// The line of text in that font, laid out as when it was last drawn.
    const QStaticText& LaidOut(const QString& text, const QFont& font);

    QImage m_surface;
    QPainter m_painter;
    QRect m_viewport;
    QTransform m_mapping;
    std::vector<QRectF> m_clips;
    QPoint m_position;
    std::map<int, Resource> m_resources;
    QHash<std::pair<int, QString>, QStaticText> m_laidOut;
};

} // namespace CarioGDILib
