/*
 * Draws a widget's content into an image that outlives the frame, then hands that image to
 * ShowFrame. BeginPaint must come first: it fits the surface to the window, opens the painter and
 * sets the first clip; drawing calls do nothing visible while the painter is inactive, and
 * EndPaint closes it. Coordinates pass through m_mapping into whole pixels before they reach the
 * painter, whose own transform stays at identity except briefly for text and images. Lines meet in
 * Stroke, closed figures in DrawShape, and plain opaque fills try FillPixels before falling back
 * to the painter. Brushes, fonts, images and paths share one table of ids, and the text cache is
 * keyed by font id, so the two must be kept in step.
 */
#include "app/framework/render/CairoGDI.h"

#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace CarioGDILib {
namespace {

// Whole coordinates name the corner of a pixel; adding this puts a line through its middle.
constexpr QPointF PixelMiddle(0.5, 0.5);

// Lengths alternate between drawn and skipped and count in pen widths. The pens that use them are
// one wide, so Dash gives 18 pixels on and 6 off. An empty list means a solid line.
QList<qreal> DashPattern(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash:
        return {18, 6};
    case PenStyle::Dot:
        return {3, 3};
    case PenStyle::DashDot:
        return {9, 6, 3, 6};
    case PenStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    case PenStyle::Alternate:
    case PenStyle::ShortDash:
        return {1, 1};
    case PenStyle::Solid:
        break;
    }
    return {};
}

// Flat caps matter here: Stroke works out the exact ends of a one-wide line itself, and a cap
// reaching past them would cover an extra pixel.
QPen ThinPen(tagColor color, PenStyle style)
{
    QPen pen(color.ToQColor(), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(1);
    if (const QList<qreal> dashes = DashPattern(style); !dashes.isEmpty())
        pen.setDashPattern(dashes);
    return pen;
}

/// Half a pixel along the segment, measured on its longer axis.
QPointF HalfStep(QPointF from, QPointF to)
{
    // Dividing by the longer axis makes the step half a pixel there and less on the other: a run
    // of (10, 4) gives (0.5, 0.2). Equal points give a zero step instead of a division by zero.
    const QPointF run = to - from;
    const double length = std::max(std::abs(run.x()), std::abs(run.y()));
    return length > 0 ? run / length / 2 : QPointF();
}

QString Elided(const QString& text, const QFontMetrics& metrics, int width, TextFormat format)
{
    // For a single line the breaks become spaces, so the whole text shares one width; otherwise
    // each line is shortened on its own.
    QStringList lines =
        format & TextFlag::SingleLine ? QStringList(QString(text).replace(u'\n', u' ')) : text.split(u'\n');
    for (QString& line : lines) {
        if (metrics.horizontalAdvance(line) > width)
            line = metrics.elidedText(line, Qt::ElideRight, width);
    }
    return lines.join(u'\n');
}

// A curve ends at its third point, the other items at their first.
QPoint EndOf(const tagPathItem& item)
{
    return item.type == tagPathItem::Type::BezierTo ? QPoint(item.x3, item.y3) : QPoint(item.x1, item.y1);
}

} // namespace

bool CCairoGDI::BeginPaint(const QRect& updateRect)
{
    // A painter still open from an unfinished frame must let go of the surface before the surface
    // can be replaced below.
    if (m_painter.isActive())
        m_painter.end();
    if (!SetUpdateRect(updateRect))
        return false;

    const qreal ratio = m_window.devicePixelRatio();
    // Rounding up keeps a partly covered last pixel: 101 units at a ratio of 1.25 need 126.25
    // pixels and get 127. Without a change of size or ratio the pixels of the last frame stay.
    if (m_size != m_window.size() || m_surface.devicePixelRatio() != ratio) {
        m_size = m_window.size();
        m_surface = QImage(qCeil(m_size.width() * ratio), qCeil(m_size.height() * ratio), QImage::Format_RGB32);
        m_surface.setDevicePixelRatio(ratio);
        m_surface.fill(Qt::black);
    }
    if (!m_painter.begin(&m_surface))
        return false;
    // The mapping comes before the clip, because PushClipRect converts its rectangle through
    // whatever mapping is set.
    ResetMapping();
    m_clips.clear();
    PushClipRect(tagRect::FromQRect(m_updateRect));
    return true;
}

bool CCairoGDI::EndPaint()
{
    if (!m_painter.isActive())
        return false;
    // The painter has to finish with the surface before ShowFrame reads it.
    m_painter.end();
    ResetMapping();
    ShowFrame(m_surface);
    return true;
}

void CCairoGDI::SetViewport(int x, int y, int width, int height)
{
    m_viewport = {x, y, width, height};
}

// Maps x0 to the viewport's left edge, x1 to its right, y1 to its top and y0 to its bottom. With a
// viewport of 100 by 50 at the origin, x from 0 to 10 and y from 0 to 5, the scales are 10 and
// -10, and y = 5 lands on 0 while y = 0 lands on 50. Equal ends would divide by zero, so they
// leave the mapping as it was. The viewport is read now; a later SetViewport has no effect until
// this is called again.
void CCairoGDI::SetWindow(int x0, int x1, int y0, int y1)
{
    if (x0 == x1 || y0 == y1)
        return;
    const double xScale = m_viewport.width() / (static_cast<double>(x1) - x0);
    const double yScale = m_viewport.height() / (static_cast<double>(y0) - y1);
    m_mapping = {xScale, 0, 0, yScale, m_viewport.x() - x0 * xScale, m_viewport.y() - y1 * yScale};
}

// A rectangle is pushed, an empty optional pops. Entries are stored in pixels, so a later change
// of mapping does not move them. The top entry replaces the clip in force and is not intersected
// with those below it.
void CCairoGDI::PushClipRect(const std::optional<tagRect>& rect)
{
    if (!m_painter.isActive())
        return;
    if (rect)
        m_clips.push_back(ToPixels(*rect));
    else if (!m_clips.empty())
        m_clips.pop_back();

    if (m_clips.empty())
        m_painter.setClipping(false);
    else
        m_painter.setClipRect(m_clips.back());
}

void CCairoGDI::Clear(tagColor color)
{
    // The fill obeys the current clip, so at the start of a frame it reaches the update rectangle
    // and no further.
    if (m_painter.isActive())
        m_painter.fillRect(QRect({}, m_size), color.ToQColor());
}

// Takes the lowest free id. The map is ordered, so the walk stops at the first gap: with FirstId,
// FirstId + 1 and FirstId + 3 in use, the result is FirstId + 2. Ids of deleted resources
// therefore come back, possibly for another kind, and anything remembered by id must be dropped on
// deletion.
int CCairoGDI::Add(Resource resource)
{
    int id = FirstId;
    for (auto used = m_resources.begin(); used != m_resources.end() && used->first == id; ++used)
        ++id;
    m_resources.emplace(id, std::move(resource));
    return id;
}

// An id of another kind gives null just as an unknown one does, so a font's id passed as a brush
// is ignored. The pointer lasts until that resource is erased.
template <typename Kind>
const Kind* CCairoGDI::Find(int id) const
{
    const auto found = m_resources.find(id);
    return found == m_resources.end() ? nullptr : std::get_if<Kind>(&found->second);
}

// Erases only when the kind matches, so DeleteImage cannot remove a brush that has the same
// number.
template <typename Kind>
bool CCairoGDI::Remove(int id)
{
    return Find<Kind>(id) && m_resources.erase(id);
}

int CCairoGDI::AddBrush(const QBrush& brush)
{
    const int id = Add(brush);
    m_brush.Made(id);
    return id;
}

int CCairoGDI::CreatePatternBrush(int image)
{
    // The brush holds the picture itself, not its id, so the image may be deleted while the brush
    // is in use.
    const auto* tile = Find<QImage>(image);
    return tile ? AddBrush(*tile) : NoId;
}

int CCairoGDI::CreateSolidBrush(tagColor color)
{
    return AddBrush(color.ToQColor());
}

void CCairoGDI::DeleteBrush(int brush)
{
    if (Remove<QBrush>(brush))
        m_brush.Deleted(brush);
}

int CCairoGDI::CreateFontIndirect(const tagFont& font)
{
    const int id = Add(font.ToQFont());
    m_font.Made(id);
    return id;
}

void CCairoGDI::DeleteFont(int font)
{
    if (!Remove<QFont>(font))
        return;
    m_font.Deleted(font);
    // The next font may get this id, and would then be drawn with lines laid out in the old one.
    m_laidOut.removeIf([font](const auto& line) { return line.key().first == font; });
}

int CCairoGDI::CreateImage(const QImage& image)
{
    return image.isNull() ? NoId : Add(image);
}

void CCairoGDI::DeleteImage(int image)
{
    Remove<QImage>(image);
}

QSize CCairoGDI::GetImageSize(int image) const
{
    const auto* found = Find<QImage>(image);
    // The size is in logical units: 200 by 100 pixels at a ratio of 2 count as 100 by 50.
    return found ? found->deviceIndependentSize().toSize() : QSize(0, 0);
}

bool CCairoGDI::DrawImage(int image, const tagRect& rect, TextFormat alignment)
{
    const auto* found = Find<QImage>(image);
    if (!found || !m_painter.isActive())
        return false;
    const QSize size = GetImageSize(image);
    const int left = AlignedLeft(rect.left, rect.right, size.width(), alignment);
    const int top = AlignedTop(rect.top, rect.bottom, size.height(), alignment);
    if (const std::optional<QRectF> place = UprightRect({left, top, left + size.width(), top + size.height()}))
        m_painter.drawImage(*place, *found);
    // UprightRect leaves a scale on the painter. Everything else arrives already mapped and would
    // be scaled twice if it stayed.
    m_painter.setTransform({});
    return true;
}

// Coordinates are kept unmapped, and DrawPath maps them at each use. No items, or none that add an
// element, give NoId.
int CCairoGDI::CreatePath(std::span<const tagPathItem> items)
{
    QPainterPath path;
    for (const tagPathItem& item : items) {
        if (item.type == tagPathItem::Type::MoveTo)
            path.moveTo(item.x1, item.y1);
        else if (item.type == tagPathItem::Type::LineTo)
            path.lineTo(item.x1, item.y1);
        else if (item.type == tagPathItem::Type::BezierTo)
            path.cubicTo(item.x1, item.y1, item.x2, item.y2, item.x3, item.y3);
    }
    // A path that returns to its start is closed, so that its last corner is a join and not two
    // loose ends. Two items cannot enclose anything and stay open.
    if (items.size() > 2 && EndOf(items.front()) == EndOf(items.back()))
        path.closeSubpath();
    return path.elementCount() == 0 ? NoId : Add(path);
}

void CCairoGDI::DeletePath(int path)
{
    Remove<QPainterPath>(path);
}

// Halves go up on both sides of zero: 0.5 becomes 1 and -0.5 becomes 0. Rounding away from zero
// would give 1 and -1, and evenly spaced points would drift apart around the origin.
QPointF CCairoGDI::ToPixel(QPoint point) const
{
    const QPointF exact = m_mapping.map(QPointF(point));
    return {std::floor(exact.x() + 0.5), std::floor(exact.y() + 0.5)};
}

QPolygonF CCairoGDI::ToPixels(std::span<const QPoint> points) const
{
    QPolygonF pixels;
    pixels.reserve(std::ssize(points));
    for (const QPoint point : points)
        pixels.append(ToPixel(point));
    return pixels;
}

QRectF CCairoGDI::ToPixels(const tagRect& rect) const
{
    // A mapping that turns an axis round swaps the corners, and normalizing puts them back in
    // order. Right and bottom are edges, not last pixels: 0 to 10 is ten pixels wide.
    return QRectF(ToPixel(rect.TopLeft()), ToPixel({rect.right, rect.bottom})).normalized();
}

QRectF CCairoGDI::ShapeBounds(const tagRect& rect) const
{
    const QRectF bounds = ToPixels(rect);
    // An outlined span from 0 to 10 becomes 0.5 to 9.5. An empty rectangle is left alone, since
    // the inset would give it a negative size.
    return m_outline && !bounds.isEmpty() ? bounds.adjusted(0.5, 0.5, -0.5, -0.5) : bounds;
}

// Sets the painter's transform as a side effect, so the caller must reset it after drawing; on
// null it is untouched.
std::optional<QRectF> CCairoGDI::UprightRect(const tagRect& rect)
{
    const double xScale = std::abs(m_mapping.m11());
    const double yScale = std::abs(m_mapping.m22());
    if (xScale == 0 || yScale == 0)
        return std::nullopt;
    // The painter only scales; where the mapping puts the rectangle is worked out here.
    m_painter.setTransform(QTransform::fromScale(xScale, yScale));
    // The device rectangle is divided by the scale the painter will apply again. With scales 2 and
    // -3 and a vertical offset of 300, the rectangle (10, 20) to (30, 40) covers 20 to 60 and 180
    // to 240 in the device, and is returned as 20 by 20 at (10, 60).
    const QRectF device = m_mapping.mapRect(QRectF(QPointF(rect.TopLeft()), QPointF(rect.right, rect.bottom)));
    return QRectF(device.x() / xScale, device.y() / yScale, device.width() / xScale, device.height() / yScale);
}

QPen CCairoGDI::CurrentPen() const
{
    // A zoom widens the pen. A chart's mapping, with a different unit on each axis, must not.
    constexpr double ZoomTolerance = 0.05;
    // Both scales must be positive and within 5% of each other. A width of 3 at scales 2 and 2
    // becomes 6; at 2 and -2 it stays 3.
    const bool isZoom = m_mapping.m11() > 0 && std::abs(m_mapping.m22() / m_mapping.m11() - 1) < ZoomTolerance;
    const double width = std::round(m_penWidth * (isZoom ? m_mapping.m11() : 1));
    // Alternate and ShortDash stay one pixel wide at any width. The dash styles hold only for thin
    // pens; a wider pen is solid.
    if (width <= 1 || m_penStyle == PenStyle::Alternate || m_penStyle == PenStyle::ShortDash)
        return ThinPen(m_penColor, m_penStyle);
    return {m_penColor.ToQColor(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// Expects points on whole pixels and shifts them to the middles itself. A line whose points all
// coincide draws nothing.
void CCairoGDI::Stroke(QPolygonF line, const QPen& pen)
{
    // Repeated neighbours would give HalfStep no direction at the ends. They arise easily, as
    // close points can snap to the same pixel.
    line.erase(std::unique(line.begin(), line.end()), line.end());
    if (line.size() < 2 || !m_painter.isActive())
        return;
    line.translate(PixelMiddle);
    // From (0, 0) to (10, 0), the shifted line runs from 0.5 to 10.5 and is moved back to 0 to 10,
    // which covers pixels 0 to 9.
    if (pen.width() == 1) {
        // From the near edge of the first pixel to the near edge of the last, which is left out.
        const QPointF lastStep = HalfStep(line[line.size() - 2], line.back());
        line.front() -= HalfStep(line[0], line[1]);
        line.back() -= lastStep;
    }
    m_painter.setPen(pen);
    m_painter.drawPolyline(line);
}

void CCairoGDI::LineTo(int x, int y)
{
    // The end pixel is left out, and the next LineTo starts on it, so joined segments do not draw
    // it twice.
    Stroke({ToPixel(m_position), ToPixel({x, y})}, CurrentPen());
    MoveTo(x, y);
}

void CCairoGDI::PolyBezierTo(std::span<const QPoint> points)
{
    QPainterPath curve(ToPixel(m_position));
    // Each curve takes two control points and an end; one or two points left over are ignored. The
    // position follows the last end even when nothing can be drawn.
    for (; points.size() >= 3; points = points.subspan(3)) {
        curve.cubicTo(ToPixel(points[0]), ToPixel(points[1]), ToPixel(points[2]));
        m_position = points[2];
    }
    for (const QPolygonF& line : curve.toSubpathPolygons())
        Stroke(line, CurrentPen());
}

void CCairoGDI::Line(int x0, int y0, int x1, int y1)
{
    MoveTo(x0, y0);
    LineTo(x1, y1);
}

void CCairoGDI::Polyline(std::span<const QPoint> points)
{
    Stroke(ToPixels(points), CurrentPen());
}

void CCairoGDI::ClosedPolyline(std::span<const QPoint> points)
{
    Polyline(points);
    // Polyline leaves out its last pixel and this side begins there, ending just before the first.
    // It goes through Line, so the current position moves to the first point; an open Polyline
    // does not touch it.
    if (points.size() > 2)
        Line(points.back().x(), points.back().y(), points.front().x(), points.front().y());
}

void CCairoGDI::DrawPoints(std::span<const QPoint> points)
{
    if (!m_painter.isActive())
        return;
    const int half = m_pointSize;
    // A size of 2 gives a square 4 pixels wide, from 2 before the point to 1 after it. Below 1 it
    // is the single pixel.
    const QRectF square = half < 1 ? QRectF(0, 0, 1, 1) : QRectF(-half, -half, 2 * half, 2 * half);
    for (const QPoint point : points)
        m_painter.fillRect(square.translated(ToPixel(point)), m_penColor.ToQColor());
}

void CCairoGDI::DrawDottedFrame(const tagRect& rect, tagColor color, bool alternate)
{
    const QPoint corners[] = {
        rect.TopLeft(), {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}, rect.TopLeft()};
    // A selection of many objects outlines each of them: the sides are laid out here, pixel by pixel as the pen
    // would cover them, and go straight into the surface where it can take them.
    std::vector<QRect> pixels;
    for (size_t side = 1; side < std::size(corners); ++side) {
        const QPoint from = ToPixel(corners[side - 1]).toPoint();
        const QPoint to = ToPixel(corners[side]).toPoint();
        // The sign of the run on each axis, so the same walk serves sides in either direction.
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
        // The pen leaves the last pixel of a side out, and a dotted side starts on a dot.
        const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        if (!alternate) {
            const QPoint last = to - step;
            // For a side from x = 0 to 4 this covers 0 to 3. Sides may run leftwards or upwards,
            // and QRect needs its corners in order. The length check keeps an empty side from
            // adding a pixel.
            if (length > 0)
                pixels.push_back(QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                                       QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y()))));
            continue;
        }
        // A side of length 5 gets dots at 0, 2 and 4.
        for (int k = 0; k < length; k += 2)
            pixels.push_back(QRect(from + step * k, QSize(1, 1)));
    }
    if (FillPixels(pixels, color))
        return;
    const QPen pen = ThinPen(color, alternate ? PenStyle::Alternate : PenStyle::Solid);
    for (size_t side = 1; side < std::size(corners); ++side)
        Stroke({ToPixel(corners[side - 1]), ToPixel(corners[side])}, pen);
}

void CCairoGDI::FillRectARGB(const tagRect& rect, tagColor color)
{
    if (m_painter.isActive())
        m_painter.fillRect(ToPixels(rect), color.ToQColor());
}

void CCairoGDI::FillRects(std::span<const tagRect> rects, tagColor color)
{
    // A crowded chart hands over thousands of rectangles a pixel or two wide. The painter would prepare each of them
    // on its own, at a greater cost than their pixels.
    std::vector<QRect> pixels;
    pixels.reserve(rects.size());
    for (const tagRect& rect : rects)
        pixels.push_back(ToPixels(rect).toRect());
    if (!FillPixels(pixels, color))
        CCairo::FillRects(rects, color);
}

// Takes logical pixels and writes the surface's memory directly, under the top clip. A translucent
// colour needs blending and a fractional ratio needs the painter's rounding, so both are refused,
// as is an inactive painter.
bool CCairoGDI::FillPixels(std::span<const QRect> pixels, tagColor color)
{
    const double ratio = m_surface.devicePixelRatio();
    const int scale = static_cast<int>(ratio);
    if (!m_painter.isActive() || color.Alpha() != 0xFF || scale != ratio)
        return false;
    // In an opaque colour, at a whole scale, they cover the same pixels as the painter would.
    const QRect clip = (m_clips.empty() ? QRectF(QPointF(), m_size) : m_clips.back()).toRect();
    // Nothing below checks bounds, so this intersection is what keeps the writes inside the image.
    const QRect surface = QRect({}, m_surface.size()) & QRect(clip.topLeft() * scale, clip.size() * scale);
    const QRgb pixel = color.ToQColor().rgb();
    uchar* const bits = m_surface.bits();
    const qsizetype stride = m_surface.bytesPerLine();
    for (const QRect& logical : pixels) {
        // At a scale of 2, the pixel at (3, 4) becomes a 2 by 2 block at (6, 8). The bottom of a
        // QRect is its last row, hence the inclusive loop.
        const QRect area = QRect(logical.topLeft() * scale, logical.size() * scale) & surface;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* const row = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(row + area.left(), row + area.left() + area.width(), pixel);
        }
    }
    return true;
}

void CCairoGDI::DrawShape(const QPainterPath& shape)
{
    if (!m_painter.isActive())
        return;
    // The fill goes first so that the outline lies on top of it. Without a current brush only the
    // outline is drawn.
    if (const auto* brush = Find<QBrush>(m_brush.id); brush && m_fill)
        m_painter.fillPath(shape, *brush);
    if (!m_outline)
        return;
    const QPen pen = CurrentPen();
    if (pen.width() != 1) {
        m_painter.strokePath(shape, pen);
        return;
    }
    // A thin outline goes round as a line does, from each corner's pixel on, so that no corner is left out however
    // sharp it is.
    for (const QPolygonF& ring : shape.toSubpathPolygons())
        Stroke(ring.translated(-PixelMiddle), pen);
}

void CCairoGDI::DrawFigure(const QPainterPath& figure)
{
    // An outline runs through the middles of the corners' pixels and the fill follows it; a fill alone is laid as the
    // accelerated back end lays it.
    const double bias = m_outline ? PixelMiddle.x() : FillBias / m_surface.devicePixelRatio();
    DrawShape(figure.translated(bias, bias));
}

void CCairoGDI::Rectangle(const tagRect& rect)
{
    QPainterPath shape;
    shape.addRect(ShapeBounds(rect));
    DrawShape(shape);
}

void CCairoGDI::RoundRect(const tagRect& rect, int cornerWidth, int cornerHeight)
{
    // Mapping a rectangle yields a positive size even on a turned axis. The corner is given as a
    // full width and height, while Qt wants radii: 10 at a scale of 2 becomes 20, then a radius of
    // 10.
    const QSizeF corner = m_mapping.mapRect(QRectF(0, 0, cornerWidth, cornerHeight)).size();
    QPainterPath shape;
    shape.addRoundedRect(ShapeBounds(rect), corner.width() / 2, corner.height() / 2);
    DrawShape(shape);
}

void CCairoGDI::Ellipse(const tagRect& rect)
{
    QPainterPath shape;
    shape.addEllipse(ShapeBounds(rect));
    DrawShape(shape);
}

void CCairoGDI::Pie(const tagRect& rect, int x1, int y1, int x2, int y2)
{
    const QRectF bounds = ShapeBounds(rect);
    // angleOf divides by both sides of the bounds.
    if (bounds.isEmpty())
        return;
    // Qt measures angles counter-clockwise, on the circle from which the ellipse was stretched.
    const auto angleOf = [&](QPoint point) {
        const QPointF radial = ToPixel(point) - bounds.center();
        return qRadiansToDegrees(std::atan2(-radial.y() / bounds.height(), radial.x() / bounds.width()));
    };
    const double start = angleOf({x1, y1});
    const double sweep = angleOf({x2, y2}) - start;
    QPainterPath shape(bounds.center());
    // The sweep is made negative, so the slice runs clockwise on screen from the first point to
    // the second. From 90 to 0 degrees it is -90; from 0 to 90 it is 90 - 360 = -270. Equal angles
    // give the whole ellipse.
    shape.arcTo(bounds, start, sweep < 0 ? sweep : sweep - 360);
    shape.closeSubpath();
    DrawShape(shape);
}

void CCairoGDI::Polygon(std::span<const QPoint> points)
{
    QPainterPath figure;
    figure.addPolygon(ToPixels(points));
    figure.closeSubpath();
    DrawFigure(figure);
}

void CCairoGDI::DrawPath(int path)
{
    if (const auto* figure = Find<QPainterPath>(path))
        DrawFigure(m_mapping.map(*figure));
}

// Measures in the font's own units, without the mapping and without wrapping; only line breaks and
// tabs shape the result.
QSize CCairoGDI::MeasureText(const QString& text, TextFormat format) const
{
    const auto* font = Find<QFont>(m_font.id);
    if (!font || text.isEmpty())
        return {0, 0};
    return QFontMetrics(*font).size(QtTextFlags(format) & (Qt::TextSingleLine | Qt::TextExpandTabs),
                                    WithPlainLineBreaks(text));
}

// Moves rect.top to where the text starts and returns its height, also when nothing is drawn
// because the rectangle is empty. Both are unscaled; the mapping enters only through UprightRect.
int CCairoGDI::DrawText(const QString& text, tagRect& rect, TextFormat format)
{
    const auto* font = Find<QFont>(m_font.id);
    if (!font || text.isEmpty() || !m_painter.isActive())
        return 0;
    const QFontMetrics metrics(*font);
    const int flags = QtTextFlags(format);
    QString shown = WithPlainLineBreaks(text);
    // Shortening comes before measuring, so the height belongs to the text shown. Wrapped text is
    // not shortened.
    if (format & TextFlag::EndEllipsis && !(flags & Qt::TextWordWrap))
        shown = Elided(shown, metrics, rect.Width(), format);
    const int height =
        flags & Qt::TextSingleLine ? metrics.height() : metrics.boundingRect(rect.ToQRect(), flags, shown).height();
    rect.top = AlignedTop(rect.top, rect.bottom, height, format);

    const std::optional<QRectF> place = UprightRect(rect);
    m_painter.setFont(*font);
    m_painter.setPen(m_textColor.ToQColor());
    if (place && (!rect.IsEmpty() || format & TextFlag::NoClip)) {
        // A line set from its left edge and drawn unclipped, as the panel's captions are, is laid out once.
        if (flags == (Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip) && !shown.contains(u'\n'))
            m_painter.drawStaticText(place->topLeft(), LaidOut(shown, *font));
        else
            m_painter.drawText(*place, flags, shown);
    }
    m_painter.setTransform({});
    return height;
}

// The key holds the font's id alone, so the font passed must be the one m_font names. The
// reference points into the cache and is good only until the cache next changes.
const QStaticText& CCairoGDI::LaidOut(const QString& text, const QFont& font)
{
    // Texts that change all the time, such as values, would fill it without end.
    constexpr qsizetype MaxLaidOut = 4096;
    const auto key = std::pair(m_font.id, text);
    if (const auto found = m_laidOut.constFind(key); found != m_laidOut.cend())
        return *found;
    // The whole cache goes at once, and before the insertion, so the line returned below survives.
    if (m_laidOut.size() >= MaxLaidOut)
        m_laidOut.clear();
    QStaticText line(text);
    // Left to itself, Qt would guess the format and could read a caption with angle brackets as
    // markup.
    line.setTextFormat(Qt::PlainText);
    line.prepare({}, font);
    return *m_laidOut.insert(key, line);
}

} // namespace CarioGDILib
