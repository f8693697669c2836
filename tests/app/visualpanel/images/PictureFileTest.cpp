/*
 * Follows a picture from its file bytes into a CVisualPanelImageState and back.
 * g_fLoadPictureIntoState tells the kind from the content and fills the state, g_fPictureFileBytes
 * returns the file as it came, and g_fCreateBitmapFromData draws what is stored. Input that is
 * refused must leave the state untouched. The last test turns to the system libraries and draws
 * the states of their images onto one sheet.
 */
#include "app/visualpanel/images/PictureFile.h"
#include "app/framework/pictures/ImageDecoder.h"

#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/Widgets.h"

#include <QBuffer>
#include <QPainter>

namespace {

QByteArray Encoded(const char* format, bool alpha, bool gray = false)
{
    QImage image(6, 4, alpha ? QImage::Format_ARGB32 : gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    // fill() takes a raw pixel value here. With 8 bits per pixel only its lowest byte is used, so
    // the blue of 255 gives a white gray-scale picture.
    image.fill(alpha ? qRgba(255, 0, 0, 128) : qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

TEST(PictureFile, TakesEachKindByItsContent)
{
    const QByteArray svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"><rect width="9" height="9"/></svg>)";
    // The bits follow what the file holds: 8 for gray, 24 for colour, 32 with alpha. An SVG has no
    // pixels of its own and counts as 32 with alpha.
    const std::tuple<QByteArray, const char*, int, bool> cases[] = {
        {Encoded("PNG", true), "image/png", 32, true},
        {Encoded("PNG", false), "image/png", 24, false},
        {Encoded("JPEG", false), "image/jpeg", 24, false},
        {Encoded("BMP", false), "image/bmp", 24, false},
        {Encoded("PNG", false, true), "image/png", 8, false},
        {Encoded("JPEG", false, true), "image/jpeg", 8, false},
        {svg, "image/svg+xml", 32, true},
    };
    for (const auto& [bytes, mime, bits, alpha] : cases) {
        CVisualPanelImageState state;
        ASSERT_TRUE(g_fLoadPictureIntoState(bytes, state)) << mime;
        EXPECT_EQ(state.MimeType, mime);
        EXPECT_EQ(state.GetPixelFormatSize(), bits) << mime;
        EXPECT_EQ(state.IsHasAlpha(), alpha) << mime;
        EXPECT_TRUE(state.IsValid()) << mime;
        // The stored stream is one zero byte longer than the file. g_fPictureFileBytes has to take
        // that byte off again, or the saved file would differ from the loaded one.
        EXPECT_EQ(state.StreamData, bytes + QByteArray(1, '\0')) << mime;
        EXPECT_EQ(g_fPictureFileBytes(state), bytes) << mime << " saves back byte for byte";
    }
    CVisualPanelImageState svgState;
    ASSERT_TRUE(g_fLoadPictureIntoState(svg, svgState));
    EXPECT_EQ(svgState.SizeImage, QSize(30, 20));
    EXPECT_EQ(svgState.PixelFormat, 0x000E200BU) << "32 bits of premultiplied alpha";
    // The flags add up in the order of the message: 0x1 + 0x2 + 0x10 + 0x1000 = 0x1013.
    EXPECT_EQ(svgState.ImageFlags, 0x1013U) << "scalable, with alpha, RGB, real resolution";
}

TEST(PictureFile, ADrawingIsStoredAsAScalablePictureOf32BitsWithAlpha)
{
    CVisualPanelResourceManager manager;
    // A reference to the manager's own state, so that the load below changes what StoredBytes
    // writes out.
    CVisualPanelImageState& state = *manager.AddUserLibrary()->AddImage(0)->AddState(0);
    ASSERT_TRUE(g_fLoadPictureIntoState(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"><rect width="9" height="9"/></svg>)", state));
    // The same two values as in the test above, in decimal: 0x000E200B is 925707 and 0x1013 is
    // 4115.
    EXPECT_TRUE(
        StoredBytes(manager).contains("<PixelFormat>925707</PixelFormat>\n\t\t\t<ImageFlags>4115</ImageFlags>\n"));
}

TEST(PictureFile, ACompressedSvgLoadsAndDrawsAsThePlainOne)
{
    // The SVG of the test above as gzip writes it.
    const QByteArray svgz = QByteArray::fromRawData(
        "\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\x03\x45\xCB\x4B\x0E\x80\x20\x0C\x00\xD1\xAB\x90\x1E\xC0\x36"
        "\xB0\xC2\x00\x97\x51\x42\x49\xFC\x05\x1A\xEB\xF1\xD5\x85\x71\xFD\x66\x42\x3F\x8B\xB9\xD6\x65\xEB"
        "\x11\x58\xE4\x18\x11\x55\x75\x50\x37\xEC\xAD\xA0\x25\x22\x7C\x0A\x30\x5A\x67\xE1\x08\x8E\xC0\x70"
        "\xAE\x85\x25\x82\x25\x48\xA1\xE5\x49\x3E\xF4\xBF\x79\xC0\x14\xDE\x33\xDD\x13\x45\x67\xD6\x61\x00"
        "\x00\x00",
        98);
    CVisualPanelImageState state;
    ASSERT_TRUE(g_fLoadPictureIntoState(svgz, state));
    EXPECT_EQ(state.MimeType, "image/svg+xml");
    EXPECT_EQ(state.SizeImage, QSize(30, 20));
    // The state keeps the compressed bytes, so unpacking is left to whoever draws them, as the
    // next call does.
    EXPECT_EQ(g_fPictureFileBytes(state), svgz) << "kept as it came";
    const QImage drawn = g_fCreateBitmapFromData({state.MimeType, state.StreamData});
    ASSERT_EQ(drawn.size(), QSize(30, 20));
    // The rectangle names no fill, which SVG draws in black. It covers 9 by 9 pixels, so (4, 4)
    // lies inside it and (20, 4) on the transparent ground.
    EXPECT_EQ(drawn.pixelColor(4, 4), QColor(Qt::black));
    EXPECT_EQ(drawn.pixelColor(20, 4).alpha(), 0);

    CVisualPanelImageState refused;
    EXPECT_FALSE(g_fLoadPictureIntoState(svgz.first(60), refused)) << "broken off";
}

TEST(PictureFile, RefusesWhatIsNoPictureAndKeepsTheState)
{
    CVisualPanelImageState state;
    ASSERT_TRUE(g_fLoadPictureIntoState(Encoded("PNG", false), state));
    const CVisualPanelImageState before = state;
    QByteArray damaged = Encoded("PNG", false);
    // A PNG opens with an 8-byte signature and a 25-byte header chunk. The first 30 of these 33
    // bytes still look like a PNG but cannot be decoded, so recognising the kind is not enough.
    damaged.truncate(30);
    for (const QByteArray& junk : {QByteArray(), QByteArray("not a picture at all"), damaged,
                                   QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"")}) {
        EXPECT_FALSE(g_fLoadPictureIntoState(junk, state)) << junk.left(20).toStdString();
        EXPECT_EQ(state, before);
    }
}

/// A picture of noise, so that its pixel data makes up most of the file.
QByteArray NoisyPicture(const char* format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    // A fixed seed gives the same noise in every run. The unsigned product wraps at 32 bits, which
    // is well defined, and noise hardly compresses.
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, seed = seed * 1103515245u + 12345u);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, 90)) << format;
    return bytes;
}

TEST(PictureFile, RefusesAPictureCutInItsPixelData)
{
    // Our picture library writes no GIF: this one is a single pixel.
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00,\x00\x00\x00\x00\x01\x00"
                         "\x01\x00\x00\x02\x02\x44\x01\x00;",
                         35);
    for (const char* format : {"PNG", "JPEG", "BMP", "GIF"}) {
        const QByteArray whole = QByteArrayView(format) == "GIF" ? gif : NoisyPicture(format);
        CVisualPanelImageState state;
        ASSERT_TRUE(g_fLoadPictureIntoState(whole, state)) << format;
        // Both cuts leave the start of the file whole, so the kind is still recognised. The size
        // is rounded down: of the 35 bytes of the GIF, 17 and 33 remain.
        for (const double part : {0.5, 0.95}) {
            CVisualPanelImageState cut;
            EXPECT_FALSE(g_fLoadPictureIntoState(whole.left(int(whole.size() * part)), cut))
                << format << " cut at " << part;
            EXPECT_EQ(cut, CVisualPanelImageState());
        }
    }
}

TEST(SystemLibraries, ShipLampsSwitchesAndAMultiStateImage)
{
    const CVisualPanelResourceManager manager;
    QStringList names;
    for (const auto& library : manager.GetLibraries()) {
        EXPECT_TRUE(library->IsSystem());
        names << library->Name;
    }
    EXPECT_EQ(names, QStringList({"Indicators", "Lamps", "Switches"}));

    const std::tuple<const char*, int, const char*> images[] = {
        {"System\\Lamps\\0", 2, "image/svg+xml"},      {"System\\Lamps\\1", 2, "image/png"},
        {"System\\Switches\\0", 2, "image/svg+xml"},   {"System\\Switches\\1", 2, "image/png"},
        {"System\\Indicators\\0", 4, "image/svg+xml"},
    };
    // Five columns for the images and four rows for the most states one of them has, in cells of
    // 72 pixels.
    QImage sheet(5 * 72, 4 * 72, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int column = 0;
    for (const auto& [name, states, mime] : images) {
        const CVisualPanelImageInfo* image = manager.GetImage(name);
        ASSERT_TRUE(image) << name;
        ASSERT_EQ(static_cast<int>(image->GetStates().size()), states) << name;
        int row = 0;
        for (const auto& [id, state] : image->GetStates()) {
            EXPECT_TRUE(state.IsValid()) << name;
            EXPECT_EQ(state.MimeType, mime) << name;
            const QImage picture = g_fCreateBitmapFromData({.mimeType = state.MimeType, .data = state.StreamData});
            ASSERT_FALSE(picture.isNull()) << name << " state " << id;
            // The second state of the third image, at column 2 and row 1, lands at (152, 76).
            painter.drawImage(column * 72 + 8, row++ * 72 + 4, picture);
        }
        ++column;
    }
    painter.end();
    SaveScreenshot(sheet, "system_libraries");
}

} // namespace
