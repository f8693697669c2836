#include "app/framework/render/opengl/CairoOGL.h"

#include "app/framework/SettingDefaults.h"
#include "datamodel/core/ConfigPersist.h"

#include <QOpenGLFunctions>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <QPainter>
#include <QWidget>

#include <GL/glu.h>

#include <algorithm>
#include <cstring>
#include <list>

namespace CarioOGLLib {
namespace {

constexpr int VertexBufferBytes = 32768;
constexpr int ChunkPoints = 4096;
constexpr int LastId = 10'000'000;
constexpr TextFormat HorizontalFlags = TextFlag::Center | TextFlag::Right;
constexpr TextFormat VerticalFlags = TextFlag::VCenter | TextFlag::Bottom;

QSurfaceFormat WantedFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setStencilBufferSize(8);
    format.setDepthBufferSize(0);
    return format;
}

/// A dash pattern of one pixel wide lines, or none for a solid line; styles not known draw nothing.
std::optional<GLushort> Stipple(PenStyle style, bool& drawn)
{
    drawn = true;
    switch (style) {
    case PenStyle::Solid:
        return std::nullopt;
    case PenStyle::Dash:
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

// The tessellator calls back plain functions; a fill runs on one thread at a time, with these.
thread_local QOpenGLFunctions_2_1* t_tessGl = nullptr;
thread_local std::list<std::array<GLdouble, 3>> t_combined;

void GLAPIENTRY TessBegin(GLenum type)
{
    t_tessGl->glBegin(type);
}
void GLAPIENTRY TessEnd()
{
    t_tessGl->glEnd();
}
void GLAPIENTRY TessVertex(void* vertex)
{
    t_tessGl->glVertex3dv(static_cast<const GLdouble*>(vertex));
}
void GLAPIENTRY TessError(GLenum) {}
void GLAPIENTRY TessCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out)
{
    *out = t_combined.emplace_back(std::array{coords[0], coords[1], coords[2]}).data();
}

} // namespace

std::unique_ptr<CCairo> CCairoOGL::Create(QWidget& window, bool layer, bool vertexBuffer)
{
    auto renderer = std::make_unique<CCairoOGL>(window, layer, vertexBuffer);
    if (!renderer->IsUsable())
        return nullptr;
    return renderer;
}

CCairoOGL::CCairoOGL(QWidget& window, bool layer, bool vertexBuffer) : CCairo(window), m_wantLayer(layer)
{
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(WantedFormat());
    m_surface = std::make_unique<QOffscreenSurface>();
    if (!m_context->create())
        return;
    m_surface->setFormat(m_context->format());
    m_surface->create();
    if (!m_surface->isValid() || !m_context->makeCurrent(m_surface.get()))
        return;
    const GLubyte* version = m_context->functions()->glGetString(GL_VERSION);
    const GLubyte* renderer = m_context->functions()->glGetString(GL_RENDERER);
    m_driver = u"OpenGL %1, %2"_qs.arg(QString::fromLatin1(version ? reinterpret_cast<const char*>(version) : "?"),
                                       QString::fromLatin1(renderer ? reinterpret_cast<const char*>(renderer) : "?"));
    const QSurfaceFormat format = m_context->format();
    if (format.majorVersion() < 2) {
        m_refusal = u"below version 2"_qs;
        return;
    }
    if (!QOpenGLFramebufferObject::hasOpenGLFramebufferObjects()) {
        m_refusal = u"without framebuffers"_qs;
        return;
    }
    auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(m_context.get());
    if (!gl || !gl->initializeOpenGLFunctions()) {
        m_refusal = u"without the functions of version 2.1"_qs;
        return;
    }
    m_gl = gl;
    if (vertexBuffer) {
        m_gl->glGenBuffers(1, &m_vertexBuffer);
        m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        m_gl->glBufferData(GL_ARRAY_BUFFER, VertexBufferBytes, nullptr, GL_STREAM_DRAW);
        m_gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    Resize(window.width(), window.height());
}

CCairoOGL::~CCairoOGL()
{
    if (!m_gl || !MakeCurrent())
        return;
    m_fonts.clear();
    for (const auto& [page, use] : m_pageUse)
        m_gl->glDeleteTextures(1, &page);
    if (m_vertexBuffer)
        m_gl->glDeleteBuffers(1, &m_vertexBuffer);
    m_frame.reset();
    m_layer.reset();
    m_context->doneCurrent();
}

QStringList CCairoOGL::DescribeBackEnd()
{
    return DescribeBackEnd(CConfigPersist::ReadFlag(Setting::Acceleration3D));
}

QStringList CCairoOGL::DescribeBackEnd(bool enabled)
{
    const QString raster = u"the chart draws on the raster back end"_qs;
    QString chart;
    if (!enabled) {
        chart = u"none, 3-D acceleration is switched off in the options: "_qs + raster;
    } else {
        // What the chart would make: the same checks, on a window of its own.
        QWidget window;
        window.resize(16, 16);
        const CCairoOGL probe(window, true, true);
        if (probe.IsUsable())
            chart = probe.m_driver;
        else if (probe.m_driver.isEmpty())
            chart = u"none, "_qs + raster;
        else
            chart = u"none, %1 %2: %3"_qs.arg(probe.m_driver, probe.m_refusal, raster);
    }
    return {u"Accelerated chart, "_qs + chart,
            u"Accelerated text, Qt glyph coverage in texture tiles, grey antialiasing"_qs,
            u"Accelerated images, Qt decoding, premultiplied, in texture tiles"_qs};
}

bool CCairoOGL::MakeCurrent() const
{
    return m_gl && m_context->makeCurrent(m_surface.get());
}

int CCairoOGL::NewId() const
{
    for (int id = FirstId; id < LastId; ++id) {
        if (!m_brushes.contains(id) && !m_fonts.contains(id) && !m_images.contains(id))
            return id;
    }
    return NoId;
}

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

void CCairoOGL::BuildLayer()
{
    m_layerValid = false;
    m_frame.reset();
    m_layer.reset();
    if (m_size.width() <= 0 || m_size.height() <= 0)
        return;
    m_frame = std::make_unique<QOpenGLFramebufferObject>(m_size, QOpenGLFramebufferObject::CombinedDepthStencil);
    // The layer takes pattern fills too, which need the stencil.
    if (m_wantLayer)
        m_layer = std::make_unique<QOpenGLFramebufferObject>(m_size, QOpenGLFramebufferObject::CombinedDepthStencil);
    BindFrame();
    ApplyDefaultState();
}

bool CCairoOGL::BindFrame()
{
    QOpenGLFramebufferObject* target = m_inLayer && m_layer ? m_layer.get() : m_frame.get();
    return target && target->bind();
}

void CCairoOGL::Resize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    if (m_size == QSize(width, height) && m_frame)
        return;
    m_size = {width, height};
    if (MakeCurrent())
        BuildLayer();
}

bool CCairoOGL::BeginPaint(const QRect& updateRect)
{
    m_painting = false;
    m_updateRect = updateRect & QRect({}, m_window.size());
    if (m_updateRect.isEmpty() || !MakeCurrent())
        return false;
    Resize(m_window.width(), m_window.height());
    m_inLayer = false;
    if (!BindFrame())
        return false;
    m_painting = true;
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
    m_frame->bind();
    m_gl->glFinish();
    // The frame is cleared with alpha 0, so its alpha means nothing: read as opaque pixels, bottom row first.
    if (m_picture.size() != m_size)
        m_picture = QImage(m_size, QImage::Format_RGB32);
    m_gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    m_gl->glReadPixels(0, 0, m_size.width(), m_size.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, m_picture.bits());
    const qsizetype count = m_picture.sizeInBytes() / 4;
    auto* pixel = reinterpret_cast<quint32*>(m_picture.bits());
    for (qsizetype i = 0; i < count; ++i)
        pixel[i] |= 0xFF000000u;
    m_picture.mirror();
    QPainter window(&m_window);
    window.setClipRect(m_updateRect);
    window.drawImage(0, 0, m_picture);
    return true;
}

bool CCairoOGL::BeginLayer()
{
    if (!m_painting)
        return false;
    if (m_layer) {
        m_inLayer = true;
        BindFrame();
    }
    ResetMapping();
    return true;
}

bool CCairoOGL::EndLayer()
{
    m_layerValid = true;
    if (m_layer) {
        m_inLayer = false;
        BindFrame();
    }
    ResetMapping();
    return true;
}

bool CCairoOGL::DrawLayer()
{
    if (!m_layer)
        return std::exchange(m_layerValid, false);
    if (!m_layerValid || !m_painting)
        return false;
    ResetMapping();
    m_gl->glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT);
    m_gl->glColor4ub(255, 255, 255, 255);
    m_gl->glEnable(GL_TEXTURE_2D);
    m_gl->glBindTexture(GL_TEXTURE_2D, m_layer->texture());
    m_gl->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // The layer's rows run bottom-up like the frame's.
    const float w = m_size.width();
    const float h = m_size.height();
    m_gl->glBegin(GL_QUADS);
    m_gl->glTexCoord2f(0, 1);
    m_gl->glVertex2f(0, 0);
    m_gl->glTexCoord2f(1, 1);
    m_gl->glVertex2f(w, 0);
    m_gl->glTexCoord2f(1, 0);
    m_gl->glVertex2f(w, h);
    m_gl->glTexCoord2f(0, 0);
    m_gl->glVertex2f(0, h);
    m_gl->glEnd();
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    m_gl->glPopAttrib();
    return true;
}

void CCairoOGL::SetViewport(int x, int y, int width, int height)
{
    m_viewport = {x, y, width, height};
    if (!m_painting)
        return;
    const int bottomUp = m_size.height() - y - height;
    m_gl->glViewport(x, bottomUp, width, height);
    m_gl->glScissor(x, bottomUp, std::max(width, 0), std::max(height, 0));
}

void CCairoOGL::SetWindow(int x0, int x1, int y0, int y1)
{
    m_x0 = x0;
    m_x1 = x1;
    m_y0 = y0;
    m_y1 = y1;
    if (!m_painting)
        return;
    m_gl->glMatrixMode(GL_PROJECTION);
    m_gl->glLoadIdentity();
    // Whole units land a little inside their pixel, so that thin lines and fill edges pick the same pixels as the
    // raster back end.
    if (m_viewport.width() > 0 && m_viewport.height() > 0)
        m_gl->glTranslated(0.75 / m_viewport.width(), -0.75 / m_viewport.height(), 0);
    if (x0 != x1 && y0 != y1)
        m_gl->glOrtho(x0, x1, y0, y1, -1, 1);
    m_gl->glMatrixMode(GL_MODELVIEW);
    m_gl->glLoadIdentity();
}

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
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

void CCairoOGL::SetColor(tagColor color)
{
    const quint8 alpha = color.Alpha();
    if (alpha != 0xFF) {
        m_gl->glEnable(GL_BLEND);
        m_gl->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    m_gl->glColor4ub(color.Red(), color.Green(), color.Blue(), alpha);
}

void CCairoOGL::Clear(tagColor color)
{
    if (!m_painting)
        return;
    // The whole surface, whatever the viewport's scissor.
    m_gl->glPushAttrib(GL_ENABLE_BIT);
    m_gl->glDisable(GL_SCISSOR_TEST);
    m_gl->glClearColor(color.Red() / 255.0f, color.Green() / 255.0f, color.Blue() / 255.0f, 0);
    m_gl->glClear(GL_COLOR_BUFFER_BIT);
    m_gl->glPopAttrib();
}

void CCairoOGL::DrawStreamed(unsigned primitive, std::span<const QPoint> points)
{
    if (!m_vertexBuffer) {
        std::vector<GLint> coordinates;
        coordinates.reserve(points.size() * 2);
        for (const QPoint point : points)
            coordinates.insert(coordinates.end(), {point.x(), point.y()});
        m_gl->glEnableClientState(GL_VERTEX_ARRAY);
        m_gl->glVertexPointer(2, GL_INT, 0, coordinates.data());
        m_gl->glDrawArrays(primitive, 0, static_cast<GLsizei>(points.size()));
        m_gl->glDisableClientState(GL_VERTEX_ARRAY);
        return;
    }
    // A strip goes on from the last point of the chunk before, so a line stays continuous.
    const bool strip = primitive == GL_LINE_STRIP;
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    m_gl->glEnableClientState(GL_VERTEX_ARRAY);
    m_gl->glVertexPointer(2, GL_FLOAT, 0, nullptr);
    std::array<GLfloat, ChunkPoints * 2> chunk;
    std::size_t start = 0;
    while (start < points.size()) {
        std::size_t count = std::min<std::size_t>(ChunkPoints, points.size() - start);
        if (primitive == GL_LINES)
            count -= count % 2;
        else if (primitive == GL_QUADS)
            count -= count % 4;
        for (std::size_t i = 0; i < count; ++i) {
            chunk[2 * i] = static_cast<GLfloat>(points[start + i].x());
            chunk[2 * i + 1] = static_cast<GLfloat>(points[start + i].y());
        }
        m_gl->glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * 2 * sizeof(GLfloat)), chunk.data());
        if (!strip || count >= 2)
            m_gl->glDrawArrays(primitive, 0, static_cast<GLsizei>(count));
        if (count == 0)
            break;
        start += strip && start + count < points.size() ? count - 1 : count;
    }
    m_gl->glDisableClientState(GL_VERTEX_ARRAY);
    m_gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void CCairoOGL::DrawLines(LineMode mode, std::span<const QPoint> points, tagColor color, int width, PenStyle style)
{
    if (!m_painting || points.size() < 2)
        return;
    m_gl->glPushAttrib(GL_CURRENT_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    SetColor(color);
    m_gl->glLineWidth(static_cast<GLfloat>(std::max(width, 1)));
    bool drawn = true;
    if (width <= 1) {
        if (const std::optional<GLushort> pattern = Stipple(style, drawn)) {
            m_gl->glEnable(GL_LINE_STIPPLE);
            m_gl->glLineStipple(1, *pattern);
        }
    }
    if (drawn) {
        if (mode == LineMode::Segments) {
            DrawStreamed(GL_LINES, points);
        } else {
            DrawStreamed(GL_LINE_STRIP, points);
            if (mode == LineMode::Closed && points.size() > 2) {
                const std::array closing{points.back(), points.front()};
                DrawStreamed(GL_LINE_STRIP, closing);
            }
        }
    }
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
    SetColor(m_penColor);
    m_gl->glPointSize(static_cast<GLfloat>(m_pointSize < 2 ? m_pointSize : 2 * m_pointSize));
    DrawStreamed(GL_POINTS, points);
    m_gl->glPopAttrib();
}

void CCairoOGL::DrawDottedFrame(const tagRect& rect, tagColor color, bool alternate)
{
    const std::array corners{QPoint(rect.left, rect.top), QPoint(rect.right, rect.top), QPoint(rect.right, rect.bottom),
                             QPoint(rect.left, rect.bottom)};
    DrawLines(LineMode::Closed, corners, color, 1, alternate ? PenStyle::Alternate : PenStyle::Solid);
}

void CCairoOGL::FillRectARGB(const tagRect& rect, tagColor color)
{
    if (!m_painting)
        return;
    m_gl->glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    SetColor(color);
    m_gl->glRecti(rect.left, rect.top, rect.right, rect.bottom);
    m_gl->glPopAttrib();
}

void CCairoOGL::FillRects(std::span<const tagRect> rects, tagColor color)
{
    if (!m_painting || rects.empty())
        return;
    std::vector<QPoint> corners;
    corners.reserve(rects.size() * 4);
    for (const tagRect& rect : rects)
        corners.insert(
            corners.end(),
            {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}});
    m_gl->glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    SetColor(color);
    DrawStreamed(GL_QUADS, corners);
    m_gl->glPopAttrib();
}

void CCairoOGL::Lines(std::span<const QPoint> ends)
{
    DrawLines(LineMode::Segments, ends.first(ends.size() - ends.size() % 2), m_penColor, m_penWidth, m_penStyle);
}

int CCairoOGL::AddBrush(const tagBrushObject& wanted)
{
    for (auto& [id, brush] : m_brushes) {
        if (brush.type == wanted.type && brush.color == wanted.color && brush.image == wanted.image) {
            ++brush.references;
            return id;
        }
    }
    const int id = NewId();
    if (id == NoId)
        return NoId;
    m_brushes.emplace(id, wanted);
    if (m_brush == NoId)
        m_brush = id;
    return id;
}

int CCairoOGL::CreateSolidBrush(tagColor color)
{
    return AddBrush({BrushType::Solid, color, NoId, 1});
}

int CCairoOGL::CreatePatternBrush(int image)
{
    return AddBrush({BrushType::Pattern, {}, image, 1});
}

void CCairoOGL::DeleteBrush(int brush)
{
    const auto found = m_brushes.find(brush);
    if (found == m_brushes.end() || --found->second.references > 0)
        return;
    m_brushes.erase(found);
    if (m_brush == brush)
        m_brush = NoId;
}

int CCairoOGL::CreateFontIndirect(const tagFont& font)
{
    for (auto& [id, object] : m_fonts) {
        if (object->IsSameFont(font)) {
            object->AddRef();
            return id;
        }
    }
    const int id = NewId();
    if (id == NoId)
        return NoId;
    m_fonts.emplace(id, std::make_unique<CTextRenderer>(*this, font));
    if (m_font == NoId)
        m_font = id;
    return id;
}

void CCairoOGL::DeleteFont(int font)
{
    const auto found = m_fonts.find(font);
    if (found == m_fonts.end() || !found->second->Release())
        return;
    m_fonts.erase(found);
    if (m_font == font)
        m_font = NoId;
}

QSize CCairoOGL::MeasureText(const QString& text, TextFormat format) const
{
    const auto found = m_fonts.find(m_font);
    if (found == m_fonts.end() || text.isEmpty())
        return {0, 0};
    return found->second->MeasureText(WithPlainLineBreaks(text), format & ~VerticalFlags);
}

int CCairoOGL::DrawText(const QString& text, tagRect& rect, TextFormat format)
{
    const auto found = m_fonts.find(m_font);
    if (found == m_fonts.end() || text.isEmpty() || !m_painting)
        return 0;
    return found->second->DrawText(WithPlainLineBreaks(text), rect, format);
}

bool CCairoOGL::BeginFill(const tagRect& bounds)
{
    const auto found = m_brushes.find(m_brush);
    if (found == m_brushes.end())
        return false;
    if (found->second.type == BrushType::Solid) {
        m_gl->glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
        SetColor(found->second.color);
        return true;
    }
    // The shape marks its pixels in the stencil; the pattern then covers only those.
    m_gl->glPushAttrib(GL_STENCIL_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    m_gl->glEnable(GL_STENCIL_TEST);
    m_gl->glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    m_gl->glStencilFunc(GL_ALWAYS, 0, 0xFF);
    m_gl->glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    m_gl->glRecti(bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1);
    m_gl->glStencilFunc(GL_ALWAYS, 1, 0xFF);
    return true;
}

void CCairoOGL::EndFill(const tagRect& bounds)
{
    const tagBrushObject& brush = m_brushes.at(m_brush);
    if (brush.type == BrushType::Pattern) {
        m_gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        m_gl->glStencilFunc(GL_NOTEQUAL, 0, 0xFF);
        m_gl->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        FillPattern(bounds, brush.image);
    }
    m_gl->glPopAttrib();
}

void CCairoOGL::FillPattern(const tagRect& rect, int image)
{
    const auto found = m_images.find(image);
    if (found == m_images.end() || found->second.width == 0 || found->second.height == 0)
        return;
    const tagImageRecord& record = found->second;
    // Tiles are laid in logical units, whole copies that may reach past the right and bottom edges.
    for (int y = rect.top; y < rect.bottom; y += record.height) {
        for (int x = rect.left; x < rect.right; x += record.width)
            DrawTiles(record, x, y, 1, 1, tagColor{0xFFFFFF});
    }
}

void CCairoOGL::Outline(const PointList& points, bool closed)
{
    if (m_outline)
        DrawLines(closed ? LineMode::Closed : LineMode::Strip, points, m_penColor, m_penWidth, m_penStyle);
}

void CCairoOGL::FillFan(QPoint centre, const PointList& points, bool closed)
{
    if (!m_fill || points.size() < 2)
        return;
    const tagRect bounds = g_fBoundingRectOfPoints(points);
    const tagRect shape{bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
    if (!BeginFill(shape))
        return;
    m_gl->glBegin(GL_TRIANGLE_FAN);
    m_gl->glVertex2i(centre.x(), centre.y());
    for (const QPoint point : points)
        m_gl->glVertex2i(point.x(), point.y());
    if (closed)
        m_gl->glVertex2i(points.front().x(), points.front().y());
    m_gl->glEnd();
    EndFill(shape);
}

void CCairoOGL::Rectangle(const tagRect& rect)
{
    if (!m_painting)
        return;
    if (m_fill) {
        const auto found = m_brushes.find(m_brush);
        if (found != m_brushes.end() && found->second.type == BrushType::Solid)
            FillRectARGB(rect, found->second.color);
        else if (found != m_brushes.end()) {
            m_gl->glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
            FillPattern(rect, found->second.image);
            m_gl->glPopAttrib();
        }
    }
    Outline({{rect.left, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}}, true);
}

void CCairoOGL::RoundRect(const tagRect& rect, int cornerWidth, int cornerHeight)
{
    if (cornerWidth == 0 && cornerHeight == 0)
        return Rectangle(rect);
    if (!m_painting)
        return;
    const PointList points = g_fBuildRoundRectPoints(rect, cornerWidth, cornerHeight);
    FillFan({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, points, true);
    Outline(points, true);
}

void CCairoOGL::Ellipse(const tagRect& rect)
{
    RoundRect(rect, rect.Width(), rect.Height());
}

void CCairoOGL::Pie(const tagRect& rect, int x1, int y1, int x2, int y2)
{
    if (!m_painting)
        return;
    const PointList arc = g_fBuildArcPoints(rect, {x1, y1}, {x2, y2});
    if (arc.empty())
        return;
    const QPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    FillFan(centre, arc, false);
    Outline(arc, false);
    Outline({arc.front(), centre, arc.back()}, false);
}

void CCairoOGL::Polygon(std::span<const QPoint> points)
{
    if (!m_painting || points.size() < 2)
        return;
    if (m_fill && points.size() > 2) {
        std::vector<std::array<GLdouble, 3>> vertices;
        vertices.reserve(points.size());
        for (const QPoint point : points)
            vertices.push_back({static_cast<GLdouble>(point.x()), static_cast<GLdouble>(point.y()), 0});
        const tagRect bounds = g_fBoundingRectOfPoints(points.data(), points.size());
        const tagRect shape{bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
        GLUtesselator* tessellator = gluNewTess();
        if (tessellator && BeginFill(shape)) {
            t_tessGl = m_gl;
            using Callback = void(GLAPIENTRY*)();
            gluTessCallback(tessellator, GLU_TESS_BEGIN, reinterpret_cast<Callback>(&TessBegin));
            gluTessCallback(tessellator, GLU_TESS_END, reinterpret_cast<Callback>(&TessEnd));
            gluTessCallback(tessellator, GLU_TESS_VERTEX, reinterpret_cast<Callback>(&TessVertex));
            gluTessCallback(tessellator, GLU_TESS_ERROR, reinterpret_cast<Callback>(&TessError));
            gluTessCallback(tessellator, GLU_TESS_COMBINE, reinterpret_cast<Callback>(&TessCombine));
            gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
            gluTessBeginPolygon(tessellator, nullptr);
            gluTessBeginContour(tessellator);
            for (auto& vertex : vertices)
                gluTessVertex(tessellator, vertex.data(), vertex.data());
            gluTessEndContour(tessellator);
            gluTessEndPolygon(tessellator);
            t_combined.clear();
            t_tessGl = nullptr;
            EndFill(shape);
        }
        if (tessellator)
            gluDeleteTess(tessellator);
    }
    Outline(PointList(points.begin(), points.end()), true);
}

void CCairoOGL::SetMaxTileSize(int size)
{
    if (m_pageSize == 0)
        m_pageSize = std::max(size, 16);
}

bool CCairoOGL::TakeTile(int size, tagTile& tile)
{
    for (auto before = m_freeTiles.before_begin(), it = m_freeTiles.begin(); it != m_freeTiles.end(); before = it++) {
        if (it->size == size) {
            tile = *it;
            m_freeTiles.erase_after(before);
            return true;
        }
    }
    if (m_pageSize < size)
        return false;
    GLuint page = 0;
    m_gl->glGenTextures(1, &page);
    if (page == 0)
        return false;
    m_gl->glBindTexture(GL_TEXTURE_2D, page);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_pageSize, m_pageSize, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    m_pageUse.emplace(page, 0);
    for (int y = 0; y + size <= m_pageSize; y += size) {
        for (int x = 0; x + size <= m_pageSize; x += size)
            m_freeTiles.push_front(tagTile{page, x, y, size});
    }
    return TakeTile(size, tile);
}

void CCairoOGL::ReleaseTile(const tagTile& tile)
{
    const auto use = m_pageUse.find(tile.page);
    if (use == m_pageUse.end())
        return;
    m_freeTiles.push_front(tile);
    if (--use->second > 0)
        return;
    // A page that nobody uses goes, with all its tiles.
    m_freeTiles.remove_if([page = tile.page](const tagTile& free) { return free.page == page; });
    m_gl->glDeleteTextures(1, &tile.page);
    m_pageUse.erase(use);
}

int CCairoOGL::CreateImage(const QImage& source)
{
    if (source.width() > 32767 || source.height() > 32767 || !MakeCurrent())
        return NoId;
    const int id = NewId();
    if (id == NoId)
        return NoId;
    if (source.isNull()) {
        // An empty picture is an image without tiles, which draws nothing.
        m_images[id] = {};
        return id;
    }
    // Blended as premultiplied pixels, so that alpha is applied once.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    tagImageRecord& record = m_images[id];
    record.width = image.width();
    record.height = image.height();
    const auto fits = [&](int size) { return m_pageSize >= size && image.width() >= size && image.height() >= size; };
    const int size = fits(128) ? 128 : fits(64) ? 64 : 32;
    std::vector<quint32> buffer;
    for (int y = 0; y < image.height(); y += size) {
        for (int x = 0; x < image.width(); x += size) {
            tagTile tile;
            if (!TakeTile(size, tile))
                return id;
            const int width = std::min(size, image.width() - x);
            const int height = std::min(size, image.height() - y);
            ++m_pageUse[tile.page];
            tile.x0 = static_cast<qint16>(x);
            tile.y0 = static_cast<qint16>(y);
            tile.x1 = static_cast<qint16>(x + width);
            tile.y1 = static_cast<qint16>(y + height);
            const float page = static_cast<float>(m_pageSize);
            tile.left = tile.x / page;
            tile.top = tile.y / page;
            tile.right = (tile.x + width) / page;
            tile.bottom = (tile.y + height) / page;
            buffer.resize(static_cast<std::size_t>(width) * height);
            for (int row = 0; row < height; ++row)
                std::memcpy(buffer.data() + static_cast<std::size_t>(row) * width, image.constScanLine(y + row) + x * 4,
                            static_cast<std::size_t>(width) * 4);
            m_gl->glBindTexture(GL_TEXTURE_2D, tile.page);
            m_gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            m_gl->glTexSubImage2D(GL_TEXTURE_2D, 0, tile.x, tile.y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                                  buffer.data());
            m_gl->glBindTexture(GL_TEXTURE_2D, 0);
            record.tiles.push_back(tile);
        }
    }
    return id;
}

void CCairoOGL::DeleteImage(int image)
{
    const auto found = m_images.find(image);
    if (found == m_images.end() || !MakeCurrent())
        return;
    for (const tagTile& tile : found->second.tiles)
        ReleaseTile(tile);
    m_images.erase(found);
}

QSize CCairoOGL::GetImageSize(int image) const
{
    const auto found = m_images.find(image);
    return found == m_images.end() ? QSize(0, 0) : QSize(found->second.width, found->second.height);
}

int CCairoOGL::FreeTileCount() const
{
    return static_cast<int>(std::distance(m_freeTiles.begin(), m_freeTiles.end()));
}

int CCairoOGL::TileCountOf(int image) const
{
    const auto found = m_images.find(image);
    return found == m_images.end() ? 0 : static_cast<int>(found->second.tiles.size());
}

void CCairoOGL::DrawTiles(const tagImageRecord& image, double x, double y, double xScale, double yScale, tagColor tint)
{
    m_gl->glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    // The tiles hold premultiplied pixels, so a translucent tint is premultiplied too: its alpha is applied once.
    const int alpha = tint.Alpha();
    const auto premultiplied = [alpha](int channel) { return static_cast<GLubyte>((channel * alpha + 127) / 255); };
    m_gl->glColor4ub(premultiplied(tint.Red()), premultiplied(tint.Green()), premultiplied(tint.Blue()),
                     static_cast<GLubyte>(alpha));
    m_gl->glEnable(GL_TEXTURE_2D);
    m_gl->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    m_gl->glEnable(GL_BLEND);
    m_gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const tagTile& tile : image.tiles) {
        m_gl->glBindTexture(GL_TEXTURE_2D, tile.page);
        const double left = x + tile.x0 * xScale;
        const double right = x + tile.x1 * xScale;
        const double top = y + tile.y0 * yScale;
        const double bottom = y + tile.y1 * yScale;
        m_gl->glBegin(GL_QUADS);
        m_gl->glTexCoord2f(tile.left, tile.top);
        m_gl->glVertex2d(left, top);
        m_gl->glTexCoord2f(tile.right, tile.top);
        m_gl->glVertex2d(right, top);
        m_gl->glTexCoord2f(tile.right, tile.bottom);
        m_gl->glVertex2d(right, bottom);
        m_gl->glTexCoord2f(tile.left, tile.bottom);
        m_gl->glVertex2d(left, bottom);
        m_gl->glEnd();
    }
    m_gl->glBindTexture(GL_TEXTURE_2D, 0);
    m_gl->glPopAttrib();
}

void CCairoOGL::DrawImageRecord(int image, const tagRect& deviceRect, TextFormat alignment, bool stretch, tagColor tint)
{
    const auto found = m_images.find(image);
    if (!m_painting || found == m_images.end() || found->second.width == 0 || found->second.height == 0)
        return;
    const tagImageRecord& record = found->second;
    const TextFormat horizontal = alignment & HorizontalFlags;
    const TextFormat vertical = alignment & VerticalFlags;
    const int x = AlignedStart(deviceRect.left, deviceRect.right, record.width, horizontal == TextFlag::Center,
                               horizontal == TextFlag::Right);
    const int y = AlignedStart(deviceRect.top, deviceRect.bottom, record.height, vertical == TextFlag::VCenter,
                               vertical == TextFlag::Bottom);
    const double xScale = stretch ? static_cast<double>(deviceRect.Width()) / record.width : 1;
    const double yScale = stretch ? static_cast<double>(deviceRect.Height()) / record.height : 1;
    // Pictures and text stay upright and unscaled whatever the mapping: they are drawn in device pixels.
    m_gl->glMatrixMode(GL_PROJECTION);
    m_gl->glPushMatrix();
    m_gl->glLoadIdentity();
    m_gl->glOrtho(m_viewport.x(), m_viewport.x() + m_viewport.width(), m_viewport.y() + m_viewport.height(),
                  m_viewport.y(), -1, 1);
    m_gl->glMatrixMode(GL_MODELVIEW);
    DrawTiles(record, stretch ? deviceRect.left : x, stretch ? deviceRect.top : y, xScale, yScale, tint);
    m_gl->glMatrixMode(GL_PROJECTION);
    m_gl->glPopMatrix();
    m_gl->glMatrixMode(GL_MODELVIEW);
}

bool CCairoOGL::DrawImage(int image, const tagRect& rect, TextFormat alignment)
{
    if (!m_images.contains(image))
        return false;
    DrawImageRecord(image, ToDevice(rect), alignment, false, tagColor{0xFFFFFF});
    return true;
}

} // namespace CarioOGLLib
