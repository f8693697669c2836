#include "tests/support/OpenGL.h"

#include <QFileInfo>
#include <QtGlobal>

#include <dlfcn.h>
#include <link.h>

namespace {

void KeepGLDriverLoaded()
{
    void* vendor = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
    link_map* library = nullptr;
    if (!vendor || dlinfo(vendor, RTLD_DI_LINKMAP, &library) != 0 || !library)
        return;
    const QString driver = QFileInfo(QString::fromLocal8Bit(library->l_name)).absolutePath() + "/dri/swrast_dri.so";
    dlopen(QFile::encodeName(driver).constData(), RTLD_NOW | RTLD_NODELETE);
}

} // namespace

bool OfferOpenGL()
{
    KeepGLDriverLoaded();
    return qputenv("RER_DISPLAY_GL", "1");
}
