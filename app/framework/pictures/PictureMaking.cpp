#include "app/framework/pictures/PictureOrder.h"

#include "app/framework/pictures/ImageDecoder.h"
#include "app/framework/pictures/SvgElementCount.h"

// GLib has a field of this name. The deprecated size query is the only one that answers for every document.
#undef signals
#define RSVG_DISABLE_DEPRECATION_WARNINGS
#include <librsvg/rsvg.h>

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <QtEndian>

#include <array>
#include <cstdlib>
#include <memory>
#include <span>

namespace {

constexpr double SvgDotsPerInch = 90;
constexpr int DefaultSvgExtent = 200;
/// The size comes from the file or from the caller. Beyond this many pixels, a drawing with a filter takes seconds
/// and gigabytes; a panel's picture is rarely larger than the screen it is shown on.
constexpr qint64 MostSvgPixels = qint64{4096} * 4096;
/// Each copy that a `<use>` makes is drawn anew, so that a few kilobytes can ask for billions of elements. About this
/// many are drawn in 100 ms.
constexpr qint64 MostSvgElements = 20'000;
/// A compressed SVG inflates to at most this much XML: more than a drawing within the element budget holds, even with
/// long paths. The inflation stops as soon as it passes.
constexpr qsizetype MostInflatedSvgBytes = qsizetype{8} << 20;
constexpr QByteArrayView GzipMagic("\x1F\x8B", 2);
/// What one decoded raster picture may take, before it is scaled to the size shown: a picture of 10,000 by 10,000.
constexpr int MostDecodedMegabytes = 400;
/// The most pixels that a stored byte can stand for in each format, well above what its compression reaches on a
/// picture of one colour; a header that claims more is not honest.
constexpr std::pair<const char*, qint64> MostPixelsPerByte[] = {
    {"image/png", 10'000}, {"image/gif", 10'000}, {"image/bmp", 10'000}, {"image/jpeg", 20'000}};
constexpr QByteArrayView SvgType = "image/svg+xml";

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

bool IsSvg(QStringView mimeType)
{
    return mimeType.compare(QLatin1String(SvgType), Qt::CaseInsensitive) == 0;
}

/// Nothing when the bytes are no gzip stream, or inflate to more than `most` bytes.
std::optional<QByteArray> Inflated(QByteArrayView compressed, qsizetype most)
{
    const std::unique_ptr<GZlibDecompressor, decltype(&g_object_unref)> decompressor(
        g_zlib_decompressor_new(G_ZLIB_COMPRESSOR_FORMAT_GZIP), g_object_unref);
    QByteArray inflated;
    std::array<char, 64 * 1024> chunk{};
    QByteArrayView left = compressed;
    for (;;) {
        gsize read = 0, written = 0;
        GError* error = nullptr;
        const GConverterResult result =
            g_converter_convert(G_CONVERTER(decompressor.get()), left.data(), left.size(), chunk.data(), chunk.size(),
                                G_CONVERTER_INPUT_AT_END, &read, &written, &error);
        if (result == G_CONVERTER_ERROR) {
            g_clear_error(&error);
            return std::nullopt;
        }
        left = left.sliced(static_cast<qsizetype>(read));
        inflated.append(chunk.data(), static_cast<qsizetype>(written));
        if (inflated.size() > most || (read == 0 && written == 0 && result != G_CONVERTER_FINISHED))
            return std::nullopt;
        if (result == G_CONVERTER_FINISHED)
            return inflated;
    }
}

/// The XML without the closing zero byte; that of a compressed SVG (an ".svgz" file) inflated, unless it grows
/// beyond MostInflatedSvgBytes. A plain one shares the bytes of `data`.
std::optional<QByteArray> Document(QByteArrayView data)
{
    const QByteArrayView document = data.first(std::max<qsizetype>(data.size() - 1, 0));
    if (document.startsWith(GzipMagic))
        return Inflated(document, MostInflatedSvgBytes);
    return QByteArray::fromRawData(document.data(), document.size());
}

/// The parsed SVG, or why there is none: one over the element budget is not parsed at all, since even asking for its
/// size could draw it.
SvgHandle ParseSvg(QByteArrayView data, PictureFault& fault)
{
    SvgHandle svg(nullptr, g_object_unref);
    const std::optional<QByteArray> document = Document(data);
    const std::optional<qint64> elements =
        document ? g_fSvgElementCount(*document, MostSvgElements) : std::optional<qint64>();
    fault = !document ? PictureFault::TooCostly : !elements ? PictureFault::NotAPicture : PictureFault::None;
    if (elements && *elements > MostSvgElements)
        fault = PictureFault::OverBudget;
    if (fault == PictureFault::None && !document->isEmpty())
        svg.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document->constData()), document->size(),
                                            nullptr));
    if (svg)
        rsvg_handle_set_dpi(svg.get(), SvgDotsPerInch);
    else if (fault == PictureFault::None)
        fault = PictureFault::NotAPicture;
    return svg;
}

QSize NaturalSize(RsvgHandle& svg)
{
    RsvgDimensionData dimensions{};
    rsvg_handle_get_dimensions(&svg, &dimensions);
    const QSize natural(dimensions.width, dimensions.height);
    return natural.isEmpty() ? QSize(DefaultSvgExtent, DefaultSvgExtent) : natural;
}

/// The size asked for, an extent of Natural taking the picture's own.
QSize SizeFor(const tagPictureOrder& order, QSize natural)
{
    if (order.fit)
        return g_fFittedInto(natural, order.size);
    return {order.size.width() == tagPictureOrder::Natural ? natural.width() : order.size.width(),
            order.size.height() == tagPictureOrder::Natural ? natural.height() : order.size.height()};
}

QImage KeyedAndScaled(QImage picture, const tagPictureOrder& order, QSize size)
{
    if (order.key && !(order.keyOnlyWithoutAlpha && picture.hasAlphaChannel()))
        picture = WithColorKey(picture, *order.key);
    // A smooth scaling works on 32-bit pixels at the source's size: a large picture of few bits is first thinned.
    if (picture.width() > 4 * size.width() && picture.height() > 4 * size.height())
        picture = picture.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

tagPictureAnswer Failed(PictureFault fault)
{
    return {.fault = fault, .facts = {}, .image = {}};
}

tagPictureAnswer DrawSvg(const tagPictureOrder& order)
{
    PictureFault fault = PictureFault::None;
    const SvgHandle svg = ParseSvg(order.data, fault);
    if (!svg)
        return Failed(fault);
    const QSize natural = NaturalSize(*svg);
    const tagPictureFacts facts{
        .mimeType = QString::fromLatin1(SvgType), .size = natural, .bitsPerPixel = 32, .hasAlpha = true};
    if (order.kind == tagPictureOrder::Kind::Examine)
        return {.fault = PictureFault::None, .facts = facts, .image = {}};
    const QSize size = SizeFor(order, natural);
    if (size.isEmpty() || qint64{size.width()} * size.height() > MostSvgPixels)
        return Failed(PictureFault::TooCostly);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return Failed(PictureFault::TooCostly);
    image.fill(Qt::transparent);

    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        image.bits(), CAIRO_FORMAT_ARGB32, size.width(), size.height(), static_cast<int>(image.bytesPerLine()));
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, static_cast<double>(size.width()) / natural.width(),
                static_cast<double>(size.height()) / natural.height());
    const bool drawn = cairo_status(context) == CAIRO_STATUS_SUCCESS && rsvg_handle_render_cairo(svg.get(), context);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn)
        return Failed(PictureFault::Damaged);
    return {.fault = PictureFault::None, .facts = facts, .image = KeyedAndScaled(image, order, size)};
}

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
/// the rest, where a picture of the project must be whole. A state keeps its picture with a closing zero byte.
bool IsWhole(QByteArrayView type, QByteArrayView bytes)
{
    if (type == "image/jpeg") {
        // The last scan ends with the end-of-image marker; within a scan every 0xFF is followed by a zero byte.
        const qsizetype scan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA"));
        return scan >= 0 && bytes.indexOf(QByteArrayView("\xFF\xD9"), scan) >= 0;
    }
    if (type == "image/gif")
        return bytes.endsWith(';') || bytes.endsWith(QByteArrayView(";\0", 2));
    if (type == "image/bmp") {
        // The file header and the size, bits and compression of the picture header.
        if (bytes.size() < 34)
            return false;
        const quint32 compression = qFromLittleEndian<quint32>(bytes.data() + 30);
        if (compression != 0 && compression != 3)
            return true;
        const qint64 width = qFromLittleEndian<qint32>(bytes.data() + 18);
        const qint64 height = qFromLittleEndian<qint32>(bytes.data() + 22);
        const qint64 bits = qFromLittleEndian<quint16>(bytes.data() + 28);
        const qint64 stride = (std::abs(width) * bits + 31) / 32 * 4;
        return qFromLittleEndian<quint32>(bytes.data() + 10) + stride * std::abs(height) <= bytes.size();
    }
    return true;
}

/// Whether the bytes can hold as many pixels as the header claims.
bool IsHonest(QByteArrayView type, QSize size, qsizetype bytes)
{
    if (size.isEmpty())
        return false;
    for (const auto& [mime, pixelsPerByte] : MostPixelsPerByte) {
        if (type == mime)
            return qint64{size.width()} * size.height() <= pixelsPerByte * bytes;
    }
    return false;
}

/// The bits per pixel that the file itself stores, which the decoded picture does not keep: a reader widens 24-bit
/// colour to 32 bits. Zero when the header does not say.
int FileBitsPerPixel(QByteArrayView type, QByteArrayView bytes)
{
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
             at += 2 + qFromBigEndian<quint16>(bytes.data() + at + 2)) {
            const int marker = static_cast<quint8>(bytes[at + 1]);
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame)
                return static_cast<quint8>(bytes[at + 4]) * static_cast<quint8>(bytes[at + 9]);
        }
        return 0;
    }
    if (type == "image/bmp" && bytes.size() >= 30)
        return qFromLittleEndian<quint16>(bytes.data() + 28);
    if (type == "image/gif")
        return 8;
    return 0;
}

/// A raster picture decoded at the size asked for where its format can (a JPEG at a fraction of the work), else
/// decoded whole and shrunk smoothly. Nothing when the bytes are no raster picture, which may still be an SVG.
std::optional<tagPictureAnswer> DecodeRaster(const tagPictureOrder& order)
{
    QByteArray bytes = order.data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(MostDecodedMegabytes);
    const char* mime = MimeTypeOfFormat(reader.format());
    if (!mime)
        return std::nullopt;
    const QSize natural = reader.size();
    if (!IsHonest(mime, natural, bytes.size()) || !IsWhole(mime, bytes))
        return Failed(PictureFault::Damaged);
    // The JPEG decoder scales as it decodes, and so does the PNG one, a row at a time, for a picture in full colour:
    // one of grey or of a palette it would widen to full colour first, where decoded whole it takes a byte a pixel
    // and is thinned. The others decode the whole picture, and it is scaled after.
    const bool fullColor = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel() >= 24;
    const bool scalesAsItDecodes =
        QByteArrayView(mime) == "image/jpeg" || (QByteArrayView(mime) == "image/png" && fullColor);
    if (qint64{natural.width()} * natural.height() * 4 > qint64{MostDecodedMegabytes} << 20 && !scalesAsItDecodes)
        return Failed(PictureFault::TooCostly);
    // An examination decodes it all, which is what tells that it is whole, at a size that costs little.
    const QSize size =
        order.kind == tagPictureOrder::Kind::Examine ? g_fFittedInto(natural, {1024, 1024}) : SizeFor(order, natural);
    if (size.isEmpty())
        return Failed(PictureFault::TooCostly);
    // A key must be applied before the picture is scaled, which would blend the key colour into its neighbours: a
    // keyed picture is decoded at twice the size, keyed, and halved, as one keyed at its own size and shrunk is.
    if (scalesAsItDecodes)
        reader.setScaledSize(order.key ? (size * 2).boundedTo(natural) : size);
    const QImage picture = reader.read();
    if (picture.isNull())
        return Failed(reader.error() == QImageReader::InvalidDataError ? PictureFault::Damaged
                                                                       : PictureFault::TooCostly);
    const tagPictureFacts facts{.mimeType = QString::fromLatin1(mime),
                                .size = natural,
                                .bitsPerPixel = FileBitsPerPixel(mime, bytes),
                                .hasAlpha = picture.hasAlphaChannel()};
    if (order.kind == tagPictureOrder::Kind::Examine) {
        tagPictureAnswer examined{.fault = PictureFault::None, .facts = facts, .image = {}};
        if (examined.facts.bitsPerPixel <= 0)
            examined.facts.bitsPerPixel = picture.depth();
        return examined;
    }
    return tagPictureAnswer{.fault = PictureFault::None, .facts = facts, .image = KeyedAndScaled(picture, order, size)};
}

void Write(QDataStream& stream, const tagPictureFacts& facts)
{
    stream << facts.mimeType << facts.size << qint32{facts.bitsPerPixel} << facts.hasAlpha;
}

void Read(QDataStream& stream, tagPictureFacts& facts)
{
    qint32 bits = 0;
    stream >> facts.mimeType >> facts.size >> bits >> facts.hasAlpha;
    facts.bitsPerPixel = bits;
}

} // namespace

QSize g_fFittedInto(QSize size, QSize room)
{
    if (size.width() <= room.width() && size.height() <= room.height())
        return size;
    return size.scaled(room.expandedTo({1, 1}), Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage WithColorKey(const QImage& image, tagColor key)
{
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<QRgb*>(keyed.bits()), keyed.sizeInBytes() / sizeof(QRgb));
    std::ranges::replace(pixels, key.ToQColor().rgb(), qRgba(0, 0, 0, 0));
    return keyed;
}

bool g_fIsSvgWithinBudget(QByteArrayView data)
{
    const std::optional<QByteArray> document = Document(data);
    const std::optional<qint64> elements = document ? g_fSvgElementCount(*document, MostSvgElements) : std::nullopt;
    return elements && *elements <= MostSvgElements;
}

tagPictureAnswer g_fFillPictureOrder(const tagPictureOrder& order)
{
    if (order.data.isEmpty())
        return Failed(PictureFault::NotAPicture);
    if (!IsSvg(order.mimeType)) {
        if (std::optional<tagPictureAnswer> raster = DecodeRaster(order))
            return *std::move(raster);
        // An examination tells the kind from the content alone.
        if (order.kind == tagPictureOrder::Kind::Draw)
            return Failed(PictureFault::NotAPicture);
    }
    return DrawSvg(order);
}

QByteArray g_fEncodePictureOrder(const tagPictureOrder& order)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << quint8(order.kind) << order.mimeType << order.data << order.size << order.fit << order.key.has_value()
           << order.key.value_or(tagColor()).value << order.keyOnlyWithoutAlpha;
    return bytes;
}

std::optional<tagPictureOrder> g_fDecodePictureOrder(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    tagPictureOrder order;
    quint8 kind = 0;
    bool keyed = false;
    tagColor key;
    stream >> kind >> order.mimeType >> order.data >> order.size >> order.fit >> keyed >> key.value >>
        order.keyOnlyWithoutAlpha;
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || kind > quint8(tagPictureOrder::Kind::Examine))
        return std::nullopt;
    order.kind = static_cast<tagPictureOrder::Kind>(kind);
    if (keyed)
        order.key = key;
    return order;
}

QByteArray g_fEncodePictureAnswer(const tagPictureAnswer& answer)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    const QImage image = answer.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    stream << quint8(answer.fault);
    Write(stream, answer.facts);
    stream << image.size() << qint64(image.bytesPerLine());
    stream.writeRawData(reinterpret_cast<const char*>(image.constBits()), static_cast<int>(image.sizeInBytes()));
    return bytes;
}

std::optional<tagPictureAnswer> g_fDecodePictureAnswer(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    tagPictureAnswer answer;
    quint8 fault = 0;
    QSize size;
    qint64 stride = 0;
    stream >> fault;
    Read(stream, answer.facts);
    stream >> size >> stride;
    if (stream.status() != QDataStream::Ok || fault > quint8(PictureFault::TooCostly) || size.width() < 0 ||
        size.height() < 0)
        return std::nullopt;
    answer.fault = static_cast<PictureFault>(fault);
    if (!size.isEmpty()) {
        // The size is checked against the bytes before anything is allocated for it.
        if (stride != qint64{size.width()} * 4 || bytes.size() - stream.device()->pos() != stride * size.height())
            return std::nullopt;
        answer.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (answer.image.isNull() || answer.image.bytesPerLine() != stride)
            return std::nullopt;
        stream.readRawData(reinterpret_cast<char*>(answer.image.bits()), static_cast<int>(answer.image.sizeInBytes()));
    }
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    return answer;
}
