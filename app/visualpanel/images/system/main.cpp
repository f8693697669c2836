// Builds an image library from a manifest of drawings:
//
//     image <index> <name>
//     state <id> <drawing.svg> [png <width> <height>]
//
// A state with "png" holds the drawing rendered at that size as a PNG picture, the others the drawing itself.

#include "app/framework/pictures/ImageDecoder.h"
#include "app/visualpanel/images/PictureFile.h"
#include "datamodel/core/panel/VisualPanelImageLib.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "make-image-library: %s\n", qPrintable(message));
    return 1;
}

std::optional<QByteArray> Render(const QByteArray& svg, int width, int height)
{
    const QByteArray stored = svg + QByteArray(1, '\0');
    const QImage image =
        g_fCreateBitmapFromData({.mimeType = "image/svg+xml", .data = stored, .width = width, .height = height});
    if (image.isNull())
        return std::nullopt;
    // These bytes carry no closing zero, since g_fLoadPictureIntoState adds it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return Fail("usage: make-image-library <manifest> <library.flb>");
    // Drawings are looked up relative to the manifest, whatever the working directory is.
    const QString folder = QFileInfo(arguments[1]).absolutePath();
    const std::optional<QByteArray> manifest = ReadWholeFile(arguments[1], FileBound::Document);
    if (!manifest)
        return Fail("cannot read " + arguments[1]);

    CVisualPanelImageLib library;
    // Only the last extension is cut: "out/Pumps.v2.flb" names the library "Pumps.v2".
    library.Name = QFileInfo(arguments[2]).completeBaseName();
    // The image that the next state lines belong to. It is null until the first image line, so a
    // state line before that falls through to the last branch and stops the build.
    CVisualPanelImageInfo* image = nullptr;
    for (const QString& line : QString::fromUtf8(*manifest).split('\n', Qt::SkipEmptyParts)) {
        // Runs of blanks become one and a carriage return at the end goes, so manifests with
        // either line ending work. A drawing's path cannot contain a blank, while an image's name
        // is joined again from its words.
        const QStringList words = line.simplified().split(' ');
        if (words.value(0) == "image" && words.size() >= 3) {
            image = library.AddImage(words[1].toInt());
            image->Name = words.mid(2).join(' ');
        } else if (words.value(0) == "state" && words.size() >= 3 && image) {
            const std::optional<QByteArray> drawing = ReadWholeFile(folder + '/' + words[2], FileBound::Picture);
            if (!drawing)
                return Fail("cannot read " + words[2]);
            std::optional<QByteArray> bytes = drawing;
            if (words.value(3) == "png")
                bytes = Render(*drawing, words.value(4).toInt(), words.value(5).toInt());
            // The bytes are tested first, so no state is added for a drawing that did not render.
            if (!bytes || !g_fLoadPictureIntoState(*bytes, *image->AddState(words[1].toInt())))
                return Fail(words[2] + " is no picture");
        } else if (!line.trimmed().isEmpty()) {
            return Fail("cannot understand: " + line);
        }
    }
    QString error;
    // The library is written only after the whole manifest was accepted, so an error above leaves
    // an existing output file as it was.
    if (!library.SaveToFLB(arguments[2], &error))
        return Fail(error);
    return 0;
}
