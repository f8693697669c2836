#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QString>

#include <memory>

class QOpenGLFunctions_2_1;

namespace CarioOGLLib {

/// The OpenGL context that the accelerated back end draws with, on an off-screen surface of its own.
///
/// It is usable only when the driver gives a compatibility context of version 2 or later with framebuffer objects
/// and the functions of version 2.1; the constructor checks that and leaves a usable context current. An unusable
/// one says why, unless no context could be made at all.
class CGLContext
{
public:
    CGLContext();

    /// Null when the context is not usable.
    QOpenGLFunctions_2_1* Functions() const { return m_gl; }
    bool MakeCurrent() const;
    void DoneCurrent() const;

    /// The driver's version and name, once a context could be made current; else empty.
    const QString& Driver() const { return m_driver; }
    /// What the driver lacks when it is not usable.
    const QString& Refusal() const { return m_refusal; }
    /// The driver draws on the processor: its name is one of the software rasterisers'.
    bool IsSoftware() const { return m_software; }

private:
    std::unique_ptr<QOffscreenSurface> m_surface;
    std::unique_ptr<QOpenGLContext> m_context;
    QOpenGLFunctions_2_1* m_gl = nullptr;
    QString m_driver;
    QString m_refusal;
    bool m_software = false;
};

} // namespace CarioOGLLib
