/*
 * Makes a context and an off-screen surface, makes them current and tests the driver step by step,
 * leaving at the first step that fails. The function pointer is set only after the last test, so
 * it also tells that the context is usable, and MakeCurrent looks at it first. A failure before
 * the driver's text is read leaves both the driver and the refusal empty.
 */
#include "app/framework/render/opengl/GLContext.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>

#include <algorithm>

namespace CarioOGLLib {
namespace {

QSurfaceFormat WantedFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // The drawing code uses glBegin and the attribute stack, which a core profile does not have.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setStencilBufferSize(8);
    format.setDepthBufferSize(0);
    return format;
}

QString DriverText(const GLubyte* text)
{
    // glGetString may give null; the "?" then keeps both parts of the driver's text filled.
    return QString::fromLatin1(text ? reinterpret_cast<const char*>(text) : "?");
}

/// Renderer names of the drivers that rasterise on the processor.
bool IsSoftwareRenderer(const QString& renderer)
{
    static const QStringList Names{u"llvmpipe"_qs,    u"softpipe"_qs,   u"swrast"_qs, u"Software Rasterizer"_qs,
                                   u"SwiftShader"_qs, u"GDI Generic"_qs};
    // Part of the name is enough, since drivers add details to it, as in "llvmpipe (LLVM, 256
    // bits)".
    return std::ranges::any_of(
        Names, [&renderer](const QString& name) { return renderer.contains(name, Qt::CaseInsensitive); });
}

} // namespace

CGLContext::CGLContext()
    : m_surface(std::make_unique<QOffscreenSurface>()), m_context(std::make_unique<QOpenGLContext>())
{
    m_context->setFormat(WantedFormat());
    if (!m_context->create())
        return;
    // The format the context really got may differ from the one asked for, and the surface must
    // match it to be made current.
    m_surface->setFormat(m_context->format());
    m_surface->create();
    if (!m_surface->isValid() || !m_context->makeCurrent(m_surface.get()))
        return;
    QOpenGLFunctions* common = m_context->functions();
    const QString renderer = DriverText(common->glGetString(GL_RENDERER));
    m_driver = u"OpenGL %1, %2"_qs.arg(DriverText(common->glGetString(GL_VERSION)), renderer);
    m_software = IsSoftwareRenderer(renderer);
    if (m_context->format().majorVersion() < 2) {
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
}

bool CGLContext::MakeCurrent() const
{
    return m_gl && m_context->makeCurrent(m_surface.get());
}

void CGLContext::DoneCurrent() const
{
    m_context->doneCurrent();
}

} // namespace CarioOGLLib
