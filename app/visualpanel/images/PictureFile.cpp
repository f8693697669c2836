/*
 * Turns the bytes of a picture file into the fields of an image state, and a state back into file
 * bytes. Both loading calls add the closing zero, have the picture maker examine the result and
 * fill the state through the same helper; they differ in whether the caller waits.
 */
#include "app/visualpanel/images/PictureFile.h"

#include "app/framework/pictures/ImageDecoder.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"

namespace {

constexpr const char* SvgType = "image/svg+xml";
/// What a library records of a drawing: 32 bits a pixel with premultiplied alpha; scalable, with alpha, in RGB, at a
/// real resolution.
constexpr quint32 SvgPixelFormat = 0x000E200B;
constexpr quint32 SvgImageFlags = 0x1013;

const tagPictureType PictureTypes[] = {
    {"image/png", QT_TRANSLATE_NOOP("PictureFile", "PNG picture"), {"png"}},
    {"image/jpeg", QT_TRANSLATE_NOOP("PictureFile", "JPEG picture"), {"jpg", "jpeg", "jpe"}},
    {"image/bmp", QT_TRANSLATE_NOOP("PictureFile", "Bitmap"), {"bmp", "dib"}},
    {"image/gif", QT_TRANSLATE_NOOP("PictureFile", "GIF picture"), {"gif"}},
    {SvgType, QT_TRANSLATE_NOOP("PictureFile", "SVG drawing"), {"svg"}},
};

} // namespace

std::span<const tagPictureType> g_fPictureTypes()
{
    return PictureTypes;
}

// The result points into the static table, so it stays valid for the whole run and is not the
// caller's to delete.
const tagPictureType* g_fFindPictureType(const QString& mimeType)
{
    for (const tagPictureType& type : PictureTypes) {
        if (mimeType.compare(QLatin1String(type.mimeType), Qt::CaseInsensitive) == 0)
            return &type;
    }
    return nullptr;
}

namespace {

tagPictureOrder Examination(const QByteArray& stored)
{
    return {.kind = tagPictureOrder::Kind::Examine,
            .mimeType = {},
            .data = stored,
            .size = {},
            .fit = false,
            .key = {},
            .keyOnlyWithoutAlpha = false};
}

bool FillState(const tagPictureAnswer& examined, const QByteArray& stored, CVisualPanelImageState& state)
{
    // Tested before the first field is written, which is what leaves the state unchanged on a
    // fault.
    if (examined.fault != PictureFault::None)
        return false;
    const tagPictureFacts& facts = examined.facts;
    const bool svg = facts.mimeType == QLatin1String(SvgType);
    state.MimeType = facts.mimeType;
    state.SizeImage = facts.size;
    // A raster picture's bit depth goes one byte up: 24 bits a pixel give 24 << 8 = 0x1800, and 32
    // give 0x2000.
    state.PixelFormat = svg ? SvgPixelFormat : static_cast<quint32>(facts.bitsPerPixel) << 8;
    state.ImageFlags = svg ? SvgImageFlags : facts.hasAlpha ? CVisualPanelImageState::HasAlphaFlag : 0;
    state.StreamData = stored;
    return true;
}

} // namespace

bool g_fLoadPictureIntoState(const QByteArray& bytes, CVisualPanelImageState& state, PictureFault* fault)
{
    const QByteArray stored = bytes + QByteArray(1, '\0');
    // Empty input is answered here, because the added zero would otherwise send one byte to be
    // examined.
    const tagPictureAnswer examined =
        bytes.isEmpty() ? tagPictureAnswer{.fault = PictureFault::NotAPicture} : g_fMakePicture(Examination(stored));
    if (fault)
        *fault = examined.fault;
    return FillState(examined, stored, state);
}

void g_fLoadPictureIntoStateLater(const QByteArray& bytes,
                                  std::function<void(const CVisualPanelImageState* loaded, PictureFault fault)> done)
{
    const QByteArray stored = bytes + QByteArray(1, '\0');
    if (bytes.isEmpty()) {
        // For empty input `done` runs inside this call, before it returns, so whatever it uses
        // must be ready beforehand.
        done(nullptr, PictureFault::NotAPicture);
        return;
    }
    g_fOrderPicture(Examination(stored), [stored, done = std::move(done)](const tagPictureAnswer& examined) {
        // This state lives only while the callback runs: `done` has to copy what it wants to keep,
        // not the pointer.
        CVisualPanelImageState state;
        done(FillState(examined, stored, state) ? &state : nullptr, examined.fault);
    });
}

QByteArray g_fPictureFileBytes(const CVisualPanelImageState& state)
{
    QByteArray bytes = state.StreamData;
    // Only one zero is cut. A file that itself ends in a zero is stored with two and comes out
    // with its own one intact.
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    return bytes;
}
