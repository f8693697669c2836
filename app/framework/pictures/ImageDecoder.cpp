#include "app/framework/pictures/ImageDecoder.h"

// GLib has a field of this name. The deprecated size query is the only one that answers for every document.
#undef signals
#define RSVG_DISABLE_DEPRECATION_WARNINGS
#include <librsvg/rsvg.h>

#include <memory>
#include <span>

namespace {

constexpr double SvgDotsPerInch = 90;
constexpr int DefaultSvgExtent = 200;
/// The size comes from the file; beyond this, drawing it would exhaust the memory.
constexpr qint64 MostSvgPixels = qint64{8192} * 8192;

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

SvgHandle ParseSvg(QByteArrayView data)
{
    SvgHandle svg(nullptr, g_object_unref);
    if (data.size() > 1)
        svg.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size() - 1, nullptr));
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

} // namespace

QImage g_fCreateBitmapFromData(const tagImageRequest& request)
{
    if (request.mimeType.compare(u"image/svg+xml", Qt::CaseInsensitive) == 0)
        return DrawSvg(request);
    return QImage::fromData(request.data);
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
