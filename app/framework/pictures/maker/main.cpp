// The picture maker: draws and decodes the pictures that the program shows, one order at a time, each order and its
// answer in the form of PictureOrder.h. The program ends it when it takes too long, and limits what it may allocate.

#include "app/framework/pictures/PictureOrder.h"
#include "platform/HelperProcess.h"

#include <QCoreApplication>

#include <malloc.h>
#include <unistd.h>

namespace {

/// Should the program that asked be gone while a drawing runs away, the maker ends itself.
constexpr unsigned SecondsPerOrder = 30;

QByteArray Answer(const QByteArray& request)
{
    const std::optional<tagPictureOrder> order = g_fDecodePictureOrder(request);
    ::alarm(SecondsPerOrder);
    const tagPictureAnswer answer =
        order ? g_fFillPictureOrder(*order)
              : tagPictureAnswer{.fault = PictureFault::NotAPicture, .facts = {}, .image = {}};
    ::alarm(0);
    return g_fEncodePictureAnswer(answer);
}

} // namespace

int main(int argc, char* argv[])
{
    // Each thread of the drawing would otherwise reserve an arena of its own, and the address space that the program
    // limits would go to reservations.
    ::mallopt(M_ARENA_MAX, 2);
    // The image readers are plugins, found by the application's paths.
    const QCoreApplication application(argc, argv);
    g_fServeRequests(Answer);
    return 0;
}
