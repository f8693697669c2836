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

// The leak checker stops every thread to read what it holds, and the threads of the software GL driver make it fail
// now and then ("Tracer caught signal 11") after every case has passed. A program that offers OpenGL is therefore not
// looked at for leaks; every other test program is.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
