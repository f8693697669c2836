#pragma once

#include "platform/Color.h"

#include <QOpenGLFunctions_2_1>

namespace CarioOGLLib {

/// The colour of what the context draws next. A translucent one turns blending on, so the caller saves the enabled
/// state around it.
inline void SetDrawingColor(QOpenGLFunctions_2_1& gl, tagColor color)
{
    const quint8 alpha = color.Alpha();
    if (alpha != 0xFF) {
        gl.glEnable(GL_BLEND);
        gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    gl.glColor4ub(color.Red(), color.Green(), color.Blue(), alpha);
}

} // namespace CarioOGLLib
