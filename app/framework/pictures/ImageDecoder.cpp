#include "app/framework/pictures/ImageDecoder.h"

#include "app/framework/pictures/SvgElementCount.h"

// GLib has a field of this name. The deprecated size query is the only one that answers for every document.
#undef signals
#define RSVG_DISABLE_DEPRECATION_WARNINGS
#include <librsvg/rsvg.h>

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QMutex>

#include <array>
#include <memory>
#include <span>

namespace {

constexpr double SvgDotsPerInch = 90;
constexpr int DefaultSvgExtent = 200;
/// The size comes from the file or from the caller. Beyond this many pixels, a drawing with a filter takes seconds
/// and gigabytes; a panel's picture is rarely larger than the screen it is shown on.
constexpr qint64 MostSvgPixels = qint64{4096} * 4096;
/// Each copy that a `<use>` makes is drawn anew, so that a few kilobytes can ask for billions of elements. About this
/// many are drawn in 100 ms, the longest that a window may stop answering.
constexpr qint64 MostSvgElements = 20'000;
/// A compressed SVG inflates to at most this much XML: more than a drawing within the element budget holds, even with
/// long paths, and inflated in a few tens of milliseconds.
constexpr qsizetype MostInflatedSvgBytes = qsizetype{32} << 20;
constexpr QByteArrayView GzipMagic("\x1F\x8B", 2);
/// What the remembered drawings may take, in bytes of pixels and of the SVGs they were drawn from.
constexpr qsizetype RememberedSvgBytes = qsizetype{64} << 20;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

bool IsSvg(QStringView mimeType)
{
    return mimeType.compare(u"image/svg+xml", Qt::CaseInsensitive) == 0;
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

/// Nothing when the bytes are no XML, and more than the budget when the count stopped beyond it.
std::optional<qint64> ElementCount(const std::optional<QByteArray>& document)
{
    return document ? g_fSvgElementCount(*document, MostSvgElements) : std::nullopt;
}

/// Nothing for an SVG over the element budget, which even asking for its size could draw.
SvgHandle ParseSvg(QByteArrayView data)
{
    SvgHandle svg(nullptr, g_object_unref);
    const std::optional<QByteArray> document = Document(data);
    const std::optional<qint64> elements = ElementCount(document);
    if (elements && *elements <= MostSvgElements && !document->isEmpty())
        svg.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document->constData()), document->size(),
                                            nullptr));
    if (svg)
        rsvg_handle_set_dpi(svg.get(), SvgDotsPerInch);
    return svg;
}

QSize NaturalSize(RsvgHandle& svg)
{
    RsvgDimensionData dimensions{};
    rsvg_handle_get_dimensions(&svg, &dimensions);
    return {dimensions.width, dimensions.height};
}

QImage DrawSvg(const tagImageRequest& request)
{
    const SvgHandle svg = ParseSvg(request.data);
    if (!svg)
        return {};
    const QSize natural = NaturalSize(*svg);
    const QSize size(request.width == tagImageRequest::Natural ? natural.width() : request.width,
                     request.height == tagImageRequest::Natural ? natural.height() : request.height);
    if (natural.isEmpty() || size.isEmpty() || qint64{size.width()} * size.height() > MostSvgPixels)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);

    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        image.bits(), CAIRO_FORMAT_ARGB32, size.width(), size.height(), static_cast<int>(image.bytesPerLine()));
    cairo_t* context = cairo_create(surface);
    cairo_scale(context, static_cast<double>(size.width()) / natural.width(),
                static_cast<double>(size.height()) / natural.height());
    const bool drawn = cairo_status(context) == CAIRO_STATUS_SUCCESS && rsvg_handle_render_cairo(svg.get(), context);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return drawn ? image : QImage();
}

/// The drawings of SVGs by their bytes and the size asked for, failures too, so that a picture shown again, or
/// shown in several places, costs its drawing once.
class CSvgDrawings
{
public:
    QImage Draw(const tagImageRequest& request)
    {
        const tagKey key{request.data.toByteArray(), {request.width, request.height}};
        {
            const QMutexLocker lock(&m_mutex);
            if (const QImage* drawn = m_drawings.object(key))
                return *drawn;
        }
        QImage drawn = DrawSvg(request);
        const QMutexLocker lock(&m_mutex);
        m_drawings.insert(key, new QImage(drawn), key.data.size() + drawn.sizeInBytes());
        return drawn;
    }

private:
    struct tagKey
    {
        QByteArray data;
        QSize size;

        friend bool operator==(const tagKey&, const tagKey&) = default;
        friend size_t qHash(const tagKey& key, size_t seed) { return qHashMulti(seed, key.data, key.size); }
    };

    QMutex m_mutex;
    QCache<tagKey, QImage> m_drawings{RememberedSvgBytes};
};

} // namespace

QImage g_fCreateBitmapFromData(const tagImageRequest& request)
{
    static CSvgDrawings drawings;
    if (IsSvg(request.mimeType))
        return drawings.Draw(request);
    return QImage::fromData(request.data);
}

QSize g_fPictureSize(const QString& mimeType, QByteArrayView data)
{
    if (IsSvg(mimeType)) {
        int width = 0, height = 0;
        return g_fGetSvgSize(data, width, height) ? QSize(width, height) : QSize();
    }
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QImage g_fDecodeAtSize(const QString& mimeType, QByteArrayView data, QSize size, std::optional<tagColor> key)
{
    if (IsSvg(mimeType))
        return g_fCreateBitmapFromData({mimeType, data, size.width(), size.height()});
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!key)
        reader.setScaledSize(size);
    QImage picture = reader.read();
    if (picture.isNull() || !key)
        return picture;
    if (!picture.hasAlphaChannel())
        picture = WithColorKey(picture, *key);
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool g_fIsSvgWithinBudget(QByteArrayView data)
{
    const std::optional<qint64> elements = ElementCount(Document(data));
    return elements && *elements <= MostSvgElements;
}

bool g_fIsSvgOverBudget(QByteArrayView data)
{
    const std::optional<qint64> elements = ElementCount(Document(data));
    return elements && *elements > MostSvgElements;
}

bool g_fGetSvgSize(QByteArrayView data, int& width, int& height)
{
    const SvgHandle svg = ParseSvg(data);
    const QSize natural = svg ? NaturalSize(*svg) : QSize();
    width = natural.isEmpty() ? DefaultSvgExtent : natural.width();
    height = natural.isEmpty() ? DefaultSvgExtent : natural.height();
    return svg != nullptr;
}

QImage WithColorKey(const QImage& image, tagColor key)
{
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<QRgb*>(keyed.bits()), keyed.sizeInBytes() / sizeof(QRgb));
    std::ranges::replace(pixels, key.ToQColor().rgb(), qRgba(0, 0, 0, 0));
    return keyed;
}
