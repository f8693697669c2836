/*
 * Keeps the mapping and the state of a frame and turns drawing calls into OpenGL. BeginPaint makes
 * the context current, fits the frames to the window, binds one and sets m_painting; until
 * EndPaint clears it, drawing calls reach GL, and outside that span they return early or only
 * record their values. Coordinates go through the projection that SetWindow builds, in a variant
 * for fills or for lines; the fill variant is the resting state, which line drawing puts back.
 * Shapes become point lists, filled with the current brush and then outlined with the pen.
 * Brushes, fonts and images draw their ids from one range.
 */
#include "app/framework/render/opengl/CairoOGL.h"

#include "app/framework/render/opengl/GLColor.h"
#include "app/framework/render/opengl/PolygonTessellator.h"

#include <QOpenGLFunctions_2_1>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace CarioOGLLib {
namespace {

// Exclusive upper bound of the ids; once none below it is free, NewId gives NoId and the create
// methods fail with it.
constexpr int LastId = 10'000'000;

/// The pixels that a shape through these points may cover.
tagRect PixelBounds(std::span<const QPoint> points)
{
    const tagRect bounds = g_fBoundingRectOfPoints(points.data(), points.size());
    // Rectangles here end before their right and bottom, so one unit more takes in the pixels of
    // the outermost points.
    return {bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
}

/// A dash pattern of one pixel wide lines, or none for a solid line; styles not known draw nothing.
std::optional<GLushort> Stipple(PenStyle style, bool& drawn)
{
    // Tells apart the two ways of returning no pattern: solid leaves this true, a value outside
    // the enumeration falls out of the switch and makes it false.
    drawn = true;
    switch (style) {
    case PenStyle::Solid:
        return std::nullopt;
    case PenStyle::Dash:
        // GL reads a pattern from its lowest bit, so this one starts with 4 pixels off and goes on
        // with 12 on, before DrawLines scales it for the screen.
        return 0xFFF0;
    case PenStyle::Dot:
        return 0xF0F0;
    case PenStyle::DashDot:
        return 0xFC30;
    case PenStyle::DashDotDot:
        return 0xFCCC;
    case PenStyle::Alternate:
        return 0x5555;
    case PenStyle::ShortDash:
        return 0xEEEE;
    }
    drawn = false;
    return std::nullopt;
}

} // namespace

std::unique_ptr<CCairo> CCairoOGL::Create(QWidget& window, bool layer, bool vertexBuffer)
{
    // The constructor already builds the frames when the context is usable; a software context is
    // turned down only afterwards, and the renderer then frees them again on return.
    auto renderer = std::make_unique<CCairoOGL>(window, layer, vertexBuffer);
    if (!renderer->IsUsable() || renderer->m_context.IsSoftware())
        return nullptr;
    return renderer;
}

// Members are initialised in the order of their declaration, not of this list: m_context must stay
// declared before m_gl, and m_gl before the parts that receive it. It may be null here, and then
// no frame is built.
CCairoOGL::CCairoOGL(QWidget& window, bool layer, bool vertexBuffer)
    : CCairo(window), m_gl(m_context.Functions()), m_wantLayer(layer), m_stream(m_gl, vertexBuffer), m_images(m_gl),
      m_fills(m_gl, m_images)
{
    if (m_gl)
        Resize(window.width(), window.height());
}

CCairoOGL::~CCairoOGL()
{
    // GL objects can be deleted only while their context is current; without it the explicit
    // clean-up is left out.
    if (!MakeCurrent())
        return;
    // The fonts were made with a reference to this renderer, so they go first, while its images
    // and pages still exist.
    m_fonts.Clear();
    m_images.DeletePages();
    m_stream.Delete();
    m_frames.Delete();
    m_context.DoneCurrent();
}

QStringList CCairoOGL::DescribeBackEnd(bool enabled)
{
    const QString raster = u"the chart draws on the raster back end"_qs;
    const auto none = [](const QString& why) { return QStringList{u"Accelerated chart, none, "_qs + why}; };
    if (!enabled)
        return none(u"3-D acceleration is switched off in the options: "_qs + raster);
    // What the chart would get: the same checks, on a context of its own.
    const CGLContext probe;
    // The order of the checks decides the reason shown: no driver at all, a driver that lacks
    // something, then a driver that works but only in software.
    if (probe.Driver().isEmpty())
        return none(raster);
    if (!probe.Functions())
        return none(u"%1 %2: %3"_qs.arg(probe.Driver(), probe.Refusal(), raster));
    if (probe.IsSoftware())
        return none(u"%1 renders in software: %2, which is faster there"_qs.arg(probe.Driver(), raster));
    return {u"Accelerated chart, "_qs + probe.Driver(),
            u"Accelerated text, Qt glyph coverage in texture tiles, grey antialiasing"_qs,
            u"Accelerated images, Qt decoding, premultiplied, in texture tiles"_qs};
}

// Takes the lowest id that no brush, font or image holds, so an id names one object across all
// three kinds. Freed ids come back: with the first three taken and the second deleted, the next
// object gets the second. A holder must therefore forget an id once it has deleted the object.
int CCairoOGL::NewId() const
{
    for (int id = FirstId; id < LastId; ++id) {
        if (!m_brushes.Contains(id) && !m_fonts.Contains(id) && !m_images.Contains(id))
            return id;
    }
    return NoId;
}

// The baseline that the drawing methods rely on: they switch on what they need between
// glPushAttrib and glPopAttrib and so fall back to this. The state belongs to the context, so
// setting it when the frames are built is enough, as long as later changes are undone.
void CCairoOGL::ApplyDefaultState()
{
    m_gl->glShadeModel(GL_FLAT);
    m_gl->glEdgeFlag(GL_TRUE);
    for (GLenum capability : {GL_ALPHA_TEST,
                              GL_AUTO_NORMAL,
                              GL_BLEND,
                              GL_COLOR_MATERIAL,
                              GL_CULL_FACE,
                              GL_DEPTH_TEST,
                              GL_DITHER,
                              GL_FOG,
                              GL_INDEX_LOGIC_OP,
                              GL_LIGHTING,
                              GL_LINE_SMOOTH,
                              GL_LINE_STIPPLE,
                              GL_NORMALIZE,
                              GL_POINT_SMOOTH,
                              GL_POLYGON_OFFSET_FILL,
                              GL_POLYGON_OFFSET_LINE,
                              GL_POLYGON_OFFSET_POINT,
                              GL_POLYGON_SMOOTH,
                              GL_POLYGON_STIPPLE,
                              GL_STENCIL_TEST,
                              GL_TEXTURE_1D,
                              GL_TEXTURE_2D})
        m_gl->glDisable(capability);
    // Drawing stays inside the viewport.
    m_gl->glEnable(GL_SCISSOR_TEST);
}

void CCairoOGL::BuildFrames()
{
    // New frames hold no background, so the layer must be drawn again, even if building fails
    // below.
    m_layerValid = false;
    // Rounded up so that a fractional ratio loses no edge: 101 units at 1.5 are 151.5 pixels and
    // get 152.
    m_frames.Build(QSize(qCeil(m_size.width() * m_ratio), qCeil(m_size.height() * m_ratio)), m_wantLayer);
    if (!m_frames.HasFrame())
        return;
    BindFrame();
    ApplyDefaultState();
}

void CCairoOGL::Resize(int width, int height)
{
    // An empty size keeps the frames of the last real one.
    if (width <= 0 || height <= 0)
        return;
    const qreal ratio = m_window.devicePixelRatio();
    // BeginPaint comes through here for each paint, and rebuilding would throw the layer away. The
    // ratio counts as well as the size, since a window may move to a screen of another density. A
    // missing frame is tried again.
    if (m_size == QSize(width, height) && m_ratio == ratio && m_frames.HasFrame())
        return;
    m_size = {width, height};
    m_ratio = ratio;
    if (MakeCurrent())
        BuildFrames();
}

bool CCairoOGL::BeginPaint(const QRect& updateRect)
{
    // Cleared first, so that after any failure below the drawing calls do nothing.
    m_painting = false;
    if (!SetUpdateRect(updateRect) || !MakeCurrent())
        return false;
    // Before BindFrame, because it may replace the frames.
    Resize(m_window.width(), m_window.height());
    m_inLayer = false;
    if (!BindFrame())
        return false;
    // Must precede ResetMapping, since SetViewport and SetWindow reach GL only while this is set.
    m_painting = true;
    // A clip left over from the last frame would otherwise cut this one.
    m_clips.clear();
    ResetMapping();
    return true;
}

bool CCairoOGL::EndPaint()
{
    if (!m_painting || !MakeCurrent())
        return false;
    m_painting = false;
    m_inLayer = false;
    ResetMapping();
    m_frames.ReadFrame(*m_gl, m_picture);
    // Lets the picture be painted at its logical size: 1600 pixels at a ratio of 2 take up 800
    // units.
    m_picture.setDevicePixelRatio(m_ratio);
    ShowFrame(m_picture);
    return true;
}

void CCairoOGL::DrawIntoLayer(bool layer)
{
    // Without a layer the binding stays as it is and the background goes straight into the frame.
    // The mapping is reset in both cases, so callers need not tell them apart.
    if (m_frames.HasLayer()) {
        m_inLayer = layer;
        BindFrame();
    }
    ResetMapping();
}

bool CCairoOGL::BeginLayer()
{
    if (!m_painting)
        return false;
    DrawIntoLayer(true);
    return true;
}

bool CCairoOGL::EndLayer()
{
    // Set even where there is no second frame; DrawLayer then reads it as "the background is
    // already in this frame".
    m_layerValid = true;
    DrawIntoLayer(false);
    return true;
}

bool CCairoOGL::DrawLayer()
{
    // Without a second frame the flag is good for one use. After EndLayer the first call returns
    // true, as the background was just drawn; the next returns false, so that the caller draws it
    // again for the next frame.
    if (!m_frames.HasLayer())
        return std::exchange(m_layerValid, false);
    if (!m_layerValid || !m_painting)
        return false;
    ResetMapping();
    m_frames.DrawLayer(*m_gl, m_size);
    return true;
}

// Takes y from the top, while GL counts from the bottom: on a surface 600 high, y 50 and height
// 200 give 600 - 50 - 200 = 350. The projection is not rebuilt here although its bias depends on
// the viewport's size, so call SetWindow afterwards.
void CCairoOGL::SetViewport(int x, int y, int width, int height)
{
    m_viewport = {x, y, width, height};
    if (!m_painting)
        return;
    const auto pixels = [this](int units) { return qRound(units * m_ratio); };
    m_gl->glViewport(pixels(x), pixels(m_size.height() - y - height), pixels(width), pixels(height));
    ApplyScissor();
}

void CCairoOGL::PushClipRect(const std::optional<tagRect>& rect)
{
    // No rectangle means pop, and a pop too many is ignored. The rectangle is converted with the
    // mapping of this moment, so a later SetWindow does not move it. Nested clips are not
    // intersected with one another.
    if (rect)
        m_clips.push_back(ToDevice(*rect).ToQRect());
    else if (!m_clips.empty())
        m_clips.pop_back();
    if (m_painting)
        ApplyScissor();
}

void CCairoOGL::ApplyScissor()
{
    // Scissor and viewport must agree on the area, so both SetViewport and PushClipRect end here.
    // A clip outside the viewport leaves an empty rectangle, which hides all drawing. Negative
    // values are raised to 0, since GL rejects a negative width or height and would keep the old
    // scissor.
    QRect allowed = m_viewport.normalized();
    if (!m_clips.empty())
        allowed &= m_clips.back();
    // The scissor counts rows from the bottom.
    const auto pixels = [this](int units) { return qRound(std::max(units, 0) * m_ratio); };
    m_gl->glScissor(pixels(allowed.x()), pixels(m_size.height() - allowed.y() - allowed.height()),
                    pixels(allowed.width()), pixels(allowed.height()));
}

void CCairoOGL::SetWindow(int x0, int x1, int y0, int y1)
{
    // Kept even when not painting, because ToDevice reads them. y0 is the bottom edge and y1 the
    // top.
    m_x0 = x0;
    m_x1 = x1;
    m_y0 = y0;
    m_y1 = y1;
    if (!m_painting)
        return;
    // Anew, since the bias may be unchanged while the window's edges are not.
    Project(ProjectionFor::Fills, true);
    // Project leaves the modelview matrix selected, so this clears that one and not the projection
    // just built.
    m_gl->glLoadIdentity();
}

// At a ratio of 1 the line bias is 0.5 - 0.5 + FillBias, the same as for fills; at 2 it is
// FillBias + 0.5.
double CCairoOGL::BiasOf(ProjectionFor kind) const
{
    // Fill edges take the pixels that the raster back end's do. On a line whole units land in the middle of the
    // unit's pixels, less as much, so that a thin line covers a unit's pixels as the raster back end's does.
    return kind == ProjectionFor::Fills ? FillBias : m_ratio / 2 - (0.5 - FillBias);
}

void CCairoOGL::Project(ProjectionFor kind, bool anew)
{
    // Compares the offsets, not the kinds, so that at a ratio of 1 switching between lines and
    // fills costs no matrix work. It must read m_projection before the next line overwrites it.
    const bool same = BiasOf(kind) == BiasOf(m_projection);
    m_projection = kind;
    if (same && !anew)
        return;
    const double bias = BiasOf(kind);
    m_gl->glMatrixMode(GL_PROJECTION);
    m_gl->glLoadIdentity();
    // Issued before glOrtho, so it shifts the finished clip coordinates, which span 2 across the
    // viewport. With 400 units at a ratio of 2 a pixel is 2 / 800 = 0.0025. The minus moves down,
    // as clip y grows upwards.
    if (m_viewport.width() > 0 && m_viewport.height() > 0)
        m_gl->glTranslated(2 * bias / (m_viewport.width() * m_ratio), -2 * bias / (m_viewport.height() * m_ratio), 0);
    // glOrtho refuses equal edges; an empty window keeps the plain projection.
    if (m_x0 != m_x1 && m_y0 != m_y1)
        m_gl->glOrtho(m_x0, m_x1, m_y0, m_y1, -1, 1);
    // The rest of the class counts on the modelview matrix being selected between calls.
    m_gl->glMatrixMode(GL_MODELVIEW);
}

// Does on the CPU what the projection does, without bias or pixel ratio. With a viewport at x 10,
// 200 wide, and a window from 0 to 1000, x 500 gives 10 + 500 * 200 / 1000 = 110. The products are
// taken in 64 bits, as two large ints would overflow, and an empty window maps to the viewport's
// edge instead of dividing by zero.
tagRect CCairoOGL::ToDevice(const tagRect& rect) const
{
    const auto mapX = [this](int x) {
        return m_x1 == m_x0 ? m_viewport.x()
                            : m_viewport.x() + static_cast<int>((static_cast<qint64>(x) - m_x0) * m_viewport.width() /
                                                                (static_cast<qint64>(m_x1) - m_x0));
    };
    const auto mapY = [this](int y) {
        return m_y0 == m_y1 ? m_viewport.y()
                            : m_viewport.y() + static_cast<int>((static_cast<qint64>(y) - m_y1) * m_viewport.height() /
                                                                (static_cast<qint64>(m_y0) - m_y1));
    };
    const int left = mapX(rect.left);
    const int right = mapX(rect.right);
    const int top = mapY(rect.top);
    const int bottom = mapY(rect.bottom);
    // An axis may run either way, so the mapped edges can come out swapped.
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

void CCairoOGL::Clear(tagColor color)
{
    if (!m_painting)
        return;
    // The whole surface, whatever the viewport's scissor.
    m_gl->glPushAttrib(GL_ENABLE_BIT);
    // glClear ignores the viewport but obeys the scissor; glPopAttrib switches the test on again.
    m_gl->glDisable(GL_SCISSOR_TEST);
    m_gl->glClearColor(color.Red() / 255.0f, color.Green() / 255.0f, color.Blue() / 255.0f, 0);
    m_gl->glClear(GL_COLOR_BUFFER_BIT);
    m_gl->glPopAttrib();
}

// Shared by the pen's methods, the outlines and the dotted frame. The attribute stack does not
// cover matrices, hence the explicit return to the fill projection at the end.
void CCairoOGL::DrawLines(LineMode mode, std::span<const QPoint> points, tagColor color, int width, PenStyle style)
{
    if (!m_painting || points.size() < 2)
        return;
    m_gl->glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    SetDrawingColor(*m_gl, color);
    m_gl->glLineWidth(static_cast<GLfloat>(std::max(width, 1) * m_ratio));
    bool drawn = true;
    // Styles apply to thin lines only; a wider line is solid whatever its style.
    if (width <= 1) {
        if (const std::optional<GLushort> pattern = Stipple(style, drawn)) {
            m_gl->glEnable(GL_LINE_STIPPLE);
            // Repeats each bit of the pattern, so that dashes keep their apparent length: at a
            // ratio of 2, 4 pixels become 8.
            m_gl->glLineStipple(static_cast<GLint>(std::max(qRound(m_ratio), 1)), *pattern);
        }
    }
    Project(ProjectionFor::Lines);
    if (drawn) {
        if (mode == LineMode::Segments) {
            m_stream.Draw(GL_LINES, points);
        } else {
            m_stream.Draw(GL_LINE_STRIP, points);
            // With two points the closing edge would run over the same line a second time.
            if (mode == LineMode::Closed && points.size() > 2) {
                const std::array closing{points.back(), points.front()};
                m_stream.Draw(GL_LINE_STRIP, closing);
            }
        }
    }
    Project(ProjectionFor::Fills);
    m_gl->glPopAttrib();
}

void CCairoOGL::Line(int x0, int y0, int x1, int y1)
{
    const std::array points{QPoint(x0, y0), QPoint(x1, y1)};
    DrawLines(LineMode::Segments, points, m_penColor, m_penWidth, m_penStyle);
}

void CCairoOGL::Polyline(std::span<const QPoint> points)
{
    DrawLines(LineMode::Strip, points, m_penColor, m_penWidth, m_penStyle);
}

void CCairoOGL::ClosedPolyline(std::span<const QPoint> points)
{
    DrawLines(LineMode::Closed, points, m_penColor, m_penWidth, m_penStyle);
}

void CCairoOGL::DrawPoints(std::span<const QPoint> points)
{
    if (!m_painting || points.empty())
        return;
    m_gl->glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    SetDrawingColor(*m_gl, m_penColor);
    // A square of an odd size has a pixel in its middle, one of an even size a corner.
    const int size = m_pointSize < 2 ? m_pointSize : 2 * m_pointSize;
    m_gl->glPointSize(static_cast<GLfloat>(size * m_ratio));
    // After the doubling a size of 3 is 6, an even square around the unit's corner, and takes the
    // fill projection; a single point is odd and must be centred on its pixel like a line.
    Project(size % 2 == 1 ? ProjectionFor::Lines : ProjectionFor::Fills);
    m_stream.Draw(GL_POINTS, points);
    Project(ProjectionFor::Fills);
    m_gl->glPopAttrib();
}

void CCairoOGL::DrawDottedFrame(const tagRect& rect, tagColor color, bool alternate)
{
    // The frame runs on the right and bottom coordinates themselves, unlike Rectangle's outline,
    // which lies one unit further in.
    const std::array corners{QPoint(rect.left, rect.top), QPoint(rect.right, rect.top), QPoint(rect.right, rect.bottom),
                             QPoint(rect.left, rect.bottom)};
    DrawLines(LineMode::Closed, corners, color, 1, alternate ? PenStyle::Alternate : PenStyle::Solid);
}

void CCairoOGL::FillRectARGB(const tagRect& rect, tagColor color)
{
    if (!m_painting)
        return;
    m_gl->glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    SetDrawingColor(*m_gl, color);
    // Drawn with whatever projection is current, which is why line and point drawing must put the
    // one for fills back.
    m_gl->glRecti(rect.left, rect.top, rect.right, rect.bottom);
    m_gl->glPopAttrib();
}

void CCairoOGL::FillRects(std::span<const tagRect> rects, tagColor color)
{
    if (!m_painting || rects.empty())
        return;
    std::vector<QPoint> corners;
    corners.reserve(rects.size() * 4);
    // GL_QUADS takes four points for a rectangle and needs them in order around its edge; a
    // crosswise order would give a bow tie.
    for (const tagRect& rect : rects)
        corners.insert(
            corners.end(),
            {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}});
    m_gl->glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    SetDrawingColor(*m_gl, color);
    m_stream.Draw(GL_QUADS, corners);
    m_gl->glPopAttrib();
}

void CCairoOGL::Lines(std::span<const QPoint> ends)
{
    // Ends come in pairs, so a last one without a partner is dropped: 7 points draw 3 lines.
    DrawLines(LineMode::Segments, ends.first(ends.size() - ends.size() % 2), m_penColor, m_penWidth, m_penStyle);
}

int CCairoOGL::AddBrush(const tagBrush& wanted)
{
    // Equal brushes share an id, so one id may have several holders. Only a brush that is really
    // new is announced to m_brush.
    if (const std::optional<int> shared = m_brushes.Share(wanted))
        return *shared;
    const int id = NewId();
    if (id == NoId)
        return NoId;
    m_brushes.Add(id, wanted, wanted);
    m_brush.Made(id);
    return id;
}

int CCairoOGL::CreateSolidBrush(tagColor color)
{
    return AddBrush({tagBrush::Type::Solid, color, NoId});
}

int CCairoOGL::CreatePatternBrush(int image)
{
    // The brush keeps the image's id, not its pixels. Delete the brush before the image, as NewId
    // may give the freed id to something else.
    return AddBrush({tagBrush::Type::Pattern, {}, image});
}

void CCairoOGL::DeleteBrush(int brush)
{
    // The current brush is told only when Release reports true, since others may still hold a
    // shared one.
    if (m_brushes.Release(brush))
        m_brush.Deleted(brush);
}

int CCairoOGL::CreateFontIndirect(const tagFont& font)
{
    if (const std::optional<int> shared = m_fonts.Share(font))
        return *shared;
    const int id = NewId();
    if (id == NoId)
        return NoId;
    // The renderer handed over must outlive the font object; the member order and the destructor
    // see to that.
    m_fonts.Add(id, font, std::make_unique<CTextRenderer>(*this, font));
    m_font.Made(id);
    return id;
}

void CCairoOGL::DeleteFont(int font)
{
    if (m_fonts.Release(font))
        m_font.Deleted(font);
}

QSize CCairoOGL::MeasureText(const QString& text, TextFormat format) const
{
    const auto* font = m_fonts.Find(m_font.id);
    if (!font || text.isEmpty())
        return {0, 0};
    // Vertical placement does not change a text's size, so those flags are removed. Line breaks
    // are normalised as in DrawText, so that both see the same lines. Measuring needs no frame in
    // progress.
    return (*font)->MeasureText(WithPlainLineBreaks(text), format & ~VerticalFlags);
}

int CCairoOGL::DrawText(const QString& text, tagRect& rect, TextFormat format)
{
    const auto* font = m_fonts.Find(m_font.id);
    if (!font || text.isEmpty() || !m_painting)
        return 0;
    return (*font)->DrawText(WithPlainLineBreaks(text), rect, format);
}

// The shape callback only sends geometry, and the brush supplies colour or pattern. It may capture
// locals by reference because it is used during this call. Without a brush nothing is filled.
void CCairoOGL::FillShape(const tagRect& bounds, const std::function<void()>& shape)
{
    if (const tagBrush* brush = m_brushes.Find(m_brush.id))
        m_fills.Fill(*brush, bounds, shape);
}

void CCairoOGL::Outline(const PointList& points, bool closed)
{
    if (m_outline)
        DrawLines(closed ? LineMode::Closed : LineMode::Strip, points, m_penColor, m_penWidth, m_penStyle);
}

// Suits only shapes whose whole edge can be seen from the centre; others go through Polygon's
// tessellator.
void CCairoOGL::FillFan(QPoint centre, const PointList& points, const PointList& border)
{
    if (!m_fill || points.size() < 2)
        return;
    // The border is drawn inside the callback, so it gets the same colour or pattern as the fan.
    FillShape(PixelBounds(points), [&] {
        m_gl->glBegin(GL_TRIANGLE_FAN);
        m_gl->glVertex2i(centre.x(), centre.y());
        for (const QPoint point : points)
            m_gl->glVertex2i(point.x(), point.y());
        m_gl->glEnd();
        // The points are the shape's outermost pixels, which the fan only reaches into: they are filled as a line.
        m_gl->glPushAttrib(GL_LINE_BIT | GL_ENABLE_BIT);
        m_gl->glDisable(GL_LINE_STIPPLE);
        m_gl->glLineWidth(static_cast<GLfloat>(m_ratio));
        // Changes the matrix, which GL forbids between glBegin and glEnd, so it has to follow the
        // fan.
        Project(ProjectionFor::Lines);
        m_stream.Draw(GL_LINE_STRIP, border);
        Project(ProjectionFor::Fills);
        m_gl->glPopAttrib();
    });
}

void CCairoOGL::Rectangle(const tagRect& rect)
{
    if (!m_painting)
        return;
    if (const tagBrush* brush = m_brushes.Find(m_brush.id); brush && m_fill)
        m_fills.FillRect(*brush, rect);
    // On the rectangle's outermost pixels, which its fill covers too.
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    Outline({{rect.left, rect.top}, {rect.left, bottom}, {right, bottom}, {right, rect.top}}, true);
}

void CCairoOGL::RoundRect(const tagRect& rect, int cornerWidth, int cornerHeight)
{
    const PointList points = g_fBuildRoundRectPoints(rect, cornerWidth, cornerHeight);
    // Corners too small to round give the rectangle's own corners.
    if (points.size() <= 4)
        return Rectangle(rect);
    if (!m_painting)
        return;
    FillFan({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, points, points);
    Outline(points, true);
}

void CCairoOGL::Ellipse(const tagRect& rect)
{
    // Corners as wide and high as the rectangle leave no straight sides. A very small ellipse
    // comes out as a rectangle.
    RoundRect(rect, rect.Width(), rect.Height());
}

void CCairoOGL::Pie(const tagRect& rect, int x1, int y1, int x2, int y2)
{
    if (!m_painting)
        return;
    const PointList arc = g_fBuildArcPoints(rect, {x1, y1}, {x2, y2});
    // The lines below read the first and last point, which an empty arc does not have.
    if (arc.empty())
        return;
    const QPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    PointList border = arc;
    // Closes the path along both radii: an arc a, b, c becomes a, b, c, centre, a.
    border.insert(border.end(), {centre, arc.front()});
    FillFan(centre, arc, border);
    Outline(arc, false);
    Outline({arc.front(), centre, arc.back()}, false);
}

void CCairoOGL::Polygon(std::span<const QPoint> points)
{
    if (!m_painting || points.size() < 2)
        return;
    // Two points enclose nothing and give just the outline. The tessellator handles concave
    // polygons, which a fan would overfill; if it cannot be had, the outline is still drawn.
    if (m_fill && points.size() > 2) {
        CPolygonTessellator tessellator;
        if (tessellator.IsValid())
            FillShape(PixelBounds(points), [&] { tessellator.Draw(*m_gl, points); });
    }
    Outline(PointList(points.begin(), points.end()), true);
}

void CCairoOGL::SetMaxTileSize(int size)
{
    m_images.SetPageSize(size);
}

int CCairoOGL::CreateImage(const QImage& source)
{
    // Images may be made outside a paint, so the context is made current here. The size is tested
    // first, so that an image too large does not touch GL.
    if (source.width() > CTileImages::LargestExtent || source.height() > CTileImages::LargestExtent || !MakeCurrent())
        return NoId;
    const int id = NewId();
    if (id != NoId)
        m_images.Add(id, source);
    return id;
}

void CCairoOGL::DeleteImage(int image)
{
    // An unknown id is ignored without switching contexts.
    if (m_images.Contains(image) && MakeCurrent())
        m_images.Remove(image);
}

QSize CCairoOGL::GetImageSize(int image) const
{
    return m_images.GetSize(image);
}

void CCairoOGL::DrawImageRecord(int image, const tagRect& deviceRect, TextFormat alignment, bool stretch, tagColor tint)
{
    const CTileImages::tagImageRecord* record = m_images.Find(image);
    if (!m_painting || !record || record->width == 0 || record->height == 0)
        return;
    // The image's own density decides its size: 200 pixels at a ratio of 2 take 100 units, which
    // centred between 0 and 300 start at 150 - 50 = 100. Stretched to 300 units, the scale is 300
    // / 200 = 1.5 and the alignment has no effect.
    const QSize size = record->LogicalSize();
    const int x = AlignedLeft(deviceRect.left, deviceRect.right, size.width(), alignment);
    const int y = AlignedTop(deviceRect.top, deviceRect.bottom, size.height(), alignment);
    const double xScale = stretch ? static_cast<double>(deviceRect.Width()) / record->width : 1 / record->ratio;
    const double yScale = stretch ? static_cast<double>(deviceRect.Height()) / record->height : 1 / record->ratio;
    // Pictures and text stay upright and unscaled whatever the mapping: they are drawn in device pixels.
    m_gl->glMatrixMode(GL_PROJECTION);
    // Saved and restored rather than rebuilt, so m_projection still describes the matrix
    // afterwards.
    m_gl->glPushMatrix();
    m_gl->glLoadIdentity();
    // Bottom and top are given swapped, so y grows downwards as in the coordinates from ToDevice.
    m_gl->glOrtho(m_viewport.x(), m_viewport.x() + m_viewport.width(), m_viewport.y() + m_viewport.height(),
                  m_viewport.y(), -1, 1);
    m_gl->glMatrixMode(GL_MODELVIEW);
    m_images.Draw(*record, stretch ? deviceRect.left : x, stretch ? deviceRect.top : y, xScale, yScale, tint, stretch);
    // glPopMatrix acts on the selected stack, so the projection must be selected again first.
    m_gl->glMatrixMode(GL_PROJECTION);
    m_gl->glPopMatrix();
    m_gl->glMatrixMode(GL_MODELVIEW);
}

bool CCairoOGL::DrawImage(int image, const tagRect& rect, TextFormat alignment)
{
    // The result says whether the image exists, not whether it was drawn: outside a paint it is
    // still true.
    if (!m_images.Contains(image))
        return false;
    DrawImageRecord(image, ToDevice(rect), alignment, false, tagColor{0xFFFFFF});
    return true;
}

} // namespace CarioOGLLib
