#include "tests/support/HostilePictures.h"

#include "tests/support/HostileSvg.h"

// GLib has a field of this name.
#undef signals
#include <gio/gio.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <array>
#include <memory>

namespace {

constexpr char SvgStart[] = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )";

QByteArray Svg(int width, int height, const QString& body)
{
    return (SvgStart + QString(R"(width="%1" height="%2">)").arg(width).arg(height) + body + "</svg>").toUtf8();
}

quint32 Crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? crc >> 1 ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

QByteArray PngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), chunk.data());
    const QByteArray typed = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(Crc32(typed), crc.data());
    return chunk + typed + crc;
}

QByteArray Gzipped(const QByteArray& bytes)
{
    const std::unique_ptr<GZlibCompressor, decltype(&g_object_unref)> compressor(
        g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_GZIP, 9), g_object_unref);
    QByteArray compressed;
    std::array<char, 64 * 1024> chunk{};
    QByteArrayView left = bytes;
    for (;;) {
        gsize read = 0, written = 0;
        const GConverterResult result =
            g_converter_convert(G_CONVERTER(compressor.get()), left.data(), left.size(), chunk.data(), chunk.size(),
                                G_CONVERTER_INPUT_AT_END, &read, &written, nullptr);
        left = left.sliced(static_cast<qsizetype>(read));
        compressed.append(chunk.data(), static_cast<qsizetype>(written));
        if (result == G_CONVERTER_FINISHED || result == G_CONVERTER_ERROR)
            return compressed;
    }
}

QByteArray Filtered(const QString& filter, int extent)
{
    return Svg(extent, extent,
               QString(R"svg(<filter id="f">%1</filter><rect width="%2" height="%2" fill="red" filter="url(#f)"/>)svg")
                   .arg(filter)
                   .arg(extent));
}

QByteArray ConvolveMatrix(int order)
{
    QStringList kernel;
    for (int value = 0; value < order * order; ++value)
        kernel << "1";
    return Filtered(QString(R"(<feConvolveMatrix order="%1" kernelMatrix="%2"/>)").arg(order).arg(kernel.join(' ')),
                    300);
}

QByteArray MarkedPath(int circles, int vertices)
{
    QString marker = R"(<marker id="m" markerWidth="20" markerHeight="20">)";
    for (int circle = 0; circle < circles; ++circle)
        marker += QString(R"(<circle cx="%1" cy="5" r="3"/>)").arg(circle % 20);
    marker += "</marker>";
    QString path = "M0 0";
    for (int vertex = 1; vertex < vertices; ++vertex)
        path += QString(" L%1 %2").arg(vertex % 300).arg(vertex / 300);
    return Svg(300, 300, marker + QString(R"svg(<path d="%1" stroke="black" marker-mid="url(#m)"/>)svg").arg(path));
}

/// Each pattern's tile holds four rectangles filled with the next pattern, which only a style sheet names.
QByteArray PatternsThroughStyle(int depth)
{
    QString style = "<style>";
    QString patterns;
    for (int level = 1; level <= depth; ++level) {
        style += QString(".l%1{fill:url(#p%1)}").arg(level);
        patterns += QString(R"(<pattern id="p%1" width="4" height="4" patternUnits="userSpaceOnUse">)").arg(level);
        for (int rect = 0; rect < 4; ++rect)
            patterns += QString(R"(<rect class="l%1" x="%2" y="%3" width="2" height="2"/>)")
                            .arg(level + 1)
                            .arg(rect % 2 * 2)
                            .arg(rect / 2 * 2);
        patterns += "</pattern>";
    }
    style += QString(".l%1{fill:blue}</style>").arg(depth + 1);
    return Svg(300, 300, style + patterns + R"(<rect class="l1" width="300" height="300"/>)");
}

QByteArray ImageOfPng(const QByteArray& png)
{
    return Svg(300, 300,
               QString(R"(<image width="300" height="300" xlink:href="data:image/png;base64,%1"/>)")
                   .arg(QString::fromLatin1(png.toBase64())));
}

QByteArray LongText(int characters)
{
    return Svg(300, 300, QString(R"(<text x="0" y="20">%1</text>)").arg(QString(characters, 'W')));
}

/// Width −134,267,835 and height 1,572,865, in a file that ends within the picture header.
QByteArray LyingBmp()
{
    return QByteArray::fromHex("424d1b000000000000001a00000028000000453cfff70100180001");
}

} // namespace

QByteArray HugePng(int width, int height, bool fullColor)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(width), header.data());
    qToBigEndian<quint32>(static_cast<quint32>(height), header.data() + 4);
    header[8] = fullColor ? 8 : 1; // bits of a channel
    header[9] = fullColor ? 2 : 0; // red, green and blue, or grey
    const qsizetype row = 1 + (fullColor ? qsizetype{width} * 3 : (width + 7) / 8);
    // qCompress puts the length before the zlib stream that PNG takes.
    const QByteArray pixels = qCompress(QByteArray(row * height, '\0'), 9).sliced(4);
    return QByteArray("\x89PNG\r\n\x1A\n") + PngChunk("IHDR", header) + PngChunk("IDAT", pixels) + PngChunk("IEND", {});
}

QByteArray JpegClaiming(int width, int height)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    qToBigEndian<quint16>(static_cast<quint16>(height), jpeg.data() + frame + 5);
    qToBigEndian<quint16>(static_cast<quint16>(width), jpeg.data() + frame + 7);
    return jpeg;
}

QByteArray InflatingSvgz(qsizetype inflated)
{
    QByteArray svg = Svg(100, 100, "");
    svg.insert(svg.indexOf("</svg>"), QByteArray(inflated - svg.size(), ' '));
    return Gzipped(svg);
}

std::vector<tagHostilePicture> HostilePictures()
{
    return {
        {"a convolution of order 30", ConvolveMatrix(30)},
        {"a turbulence of 1000 octaves", Filtered(R"(<feTurbulence baseFrequency="0.05" numOctaves="1000"/>)", 300)},
        {"a marker of 500 circles on 20,000 vertices", MarkedPath(500, 20'000)},
        {"patterns 8 deep through a style sheet", PatternsThroughStyle(8)},
        {"an image of a PNG of 20000 x 20000", ImageOfPng(HugePng(20'000, 20'000))},
        {"a text of 2,000,000 characters", LongText(2'000'000)},
        {"a morphology of radius 400", Filtered(R"(<feMorphology radius="400"/>)", 1000)},
        {"a blur on 4000 x 4000", BlurredSvg(4000).chopped(1)},
        {"a JPEG that claims 63749 x 516", JpegClaiming(63'749, 516)},
        {"a BMP of 27 bytes", LyingBmp()},
        {"an svgz that inflates to 64 MiB", InflatingSvgz(qsizetype{64} << 20)},
    };
}
