#include "app/visualpanel/images/PictureFile.h"

#include "app/framework/pictures/ImageDecoder.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <cstdlib>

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

/// The MIME type of a format that QImageReader names.
const char* MimeTypeOfFormat(const QByteArray& format)
{
    const std::pair<const char*, const char*> formats[] = {{"png", "image/png"},
                                                           {"jpeg", "image/jpeg"},
                                                           {"jpg", "image/jpeg"},
                                                           {"bmp", "image/bmp"},
                                                           {"gif", "image/gif"}};
    for (const auto& [name, mime] : formats) {
        if (format == name)
            return mime;
    }
    return nullptr;
}

/// Whether the file holds all its pixel data. The readers make what they can of a file that breaks off, and fill in
/// the rest, where a picture of the project must be whole.
bool IsWhole(const char* mime, const QByteArray& bytes)
{
    const QByteArrayView type(mime);
    if (type == "image/jpeg") {
        // The last scan ends with the end-of-image marker; within a scan every 0xFF is followed by a zero byte.
        const qsizetype scan = bytes.lastIndexOf("\xFF\xDA");
        return scan >= 0 && bytes.indexOf("\xFF\xD9", scan) >= 0;
    }
    if (type == "image/gif")
        return bytes.endsWith(';');
    if (type == "image/bmp" && bytes.size() >= 34) {
        const quint32 compression = qFromLittleEndian<quint32>(bytes.constData() + 30);
        if (compression != 0 && compression != 3)
            return true;
        const qint64 width = qFromLittleEndian<qint32>(bytes.constData() + 18);
        const qint64 height = qFromLittleEndian<qint32>(bytes.constData() + 22);
        const qint64 bits = qFromLittleEndian<quint16>(bytes.constData() + 28);
        const qint64 stride = (std::abs(width) * bits + 31) / 32 * 4;
        return qFromLittleEndian<quint32>(bytes.constData() + 10) + stride * std::abs(height) <= bytes.size();
    }
    return true;
}

/// The bits per pixel that the file itself stores, which the decoded picture does not keep: a reader widens 24-bit
/// colour to 32 bits. Zero when the header does not say.
int FileBitsPerPixel(const char* mime, const QByteArray& bytes)
{
    const QByteArrayView type(mime);
    if (type == "image/png" && bytes.size() >= 26) {
        const int depth = static_cast<quint8>(bytes[24]);
        const std::pair<int, int> channelsOfColorType[] = {{0, 1}, {2, 3}, {3, 1}, {4, 2}, {6, 4}};
        for (const auto& [colorType, channels] : channelsOfColorType) {
            if (bytes[25] == colorType)
                return depth * channels;
        }
        return 0;
    }
    if (type == "image/jpeg") {
        // The frame header follows the segments before it; each but the start of image gives its length.
        for (qsizetype at = 2; at + 10 <= bytes.size() && static_cast<quint8>(bytes[at]) == 0xFF;
             at += 2 + qFromBigEndian<quint16>(bytes.constData() + at + 2)) {
            const int marker = static_cast<quint8>(bytes[at + 1]);
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame)
                return static_cast<quint8>(bytes[at + 4]) * static_cast<quint8>(bytes[at + 9]);
        }
        return 0;
    }
    if (type == "image/bmp" && bytes.size() >= 30)
        return qFromLittleEndian<quint16>(bytes.constData() + 28);
    if (type == "image/gif")
        return 8;
    return 0;
}

} // namespace

std::span<const tagPictureType> g_fPictureTypes()
{
    return PictureTypes;
}

const tagPictureType* g_fFindPictureType(const QString& mimeType)
{
    for (const tagPictureType& type : PictureTypes) {
        if (mimeType.compare(QLatin1String(type.mimeType), Qt::CaseInsensitive) == 0)
            return &type;
    }
    return nullptr;
}

bool g_fLoadPictureIntoState(const QByteArray& bytes, CVisualPanelImageState& state)
{
    if (bytes.isEmpty())
        return false;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const char* mime = MimeTypeOfFormat(reader.format());
    if (mime) {
        const QImage image = reader.read();
        if (image.isNull() || !IsWhole(mime, bytes))
            return false;
        state.MimeType = QString::fromLatin1(mime);
        state.SizeImage = image.size();
        const int bits = FileBitsPerPixel(mime, bytes);
        state.PixelFormat = static_cast<quint32>(bits > 0 ? bits : image.depth()) << 8;
        state.ImageFlags = image.hasAlphaChannel() ? CVisualPanelImageState::HasAlphaFlag : 0;
        state.StreamData = bytes + QByteArray(1, '\0');
        return true;
    }
    const QByteArray svg = bytes + QByteArray(1, '\0');
    int width = 0, height = 0;
    if (!g_fGetSvgSize(svg, width, height))
        return false;
    state.MimeType = QString::fromLatin1(SvgType);
    state.SizeImage = {width, height};
    state.PixelFormat = SvgPixelFormat;
    state.ImageFlags = SvgImageFlags;
    state.StreamData = svg;
    return true;
}

QByteArray g_fPictureFileBytes(const CVisualPanelImageState& state)
{
    QByteArray bytes = state.StreamData;
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    return bytes;
}
