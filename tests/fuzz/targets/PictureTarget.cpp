// The pictures that a user loads into image states, or that a library or panel carries, and their drawing at the
// sizes the panel and the image manager ask for, through the picture maker as the program makes them: whatever the
// maker's libraries do with an input, the program must get an answer by the deadline. The same bytes are read as an
// order and as an answer of the maker, whose readers the program trusts with what comes out of a failing helper.

#include "app/framework/pictures/ImageDecoder.h"
#include "app/visualpanel/images/PictureFile.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"
#include "platform/Files.h"
#include "tests/fuzz/targets/Targets.h"

#include <QBuffer>
#include <QDir>

namespace {

class CPictureTarget : public IFuzzTarget
{
    std::vector<QByteArray> Seeds() override
    {
        std::vector<QByteArray> seeds;
        const QDir shipped(SourcePath("app/visualpanel/images/system"));
        for (const QFileInfo& file : shipped.entryInfoList({"*.svg"}, QDir::Files))
            seeds.push_back(ReadWholeFile(file.filePath(), FileBound::Picture).value());
        for (const char* format : {"PNG", "BMP", "JPEG"}) {
            QImage image(6, 4, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, format);
            seeds.push_back(buffer.data());
        }
        const tagPictureOrder order{.kind = tagPictureOrder::Kind::Draw,
                                    .mimeType = "image/png",
                                    .data = seeds.back(),
                                    .size = {3, 2},
                                    .fit = true,
                                    .key = tagColor::FromRgb(1, 2, 3),
                                    .keyOnlyWithoutAlpha = true};
        seeds.push_back(g_fEncodePictureOrder(order));
        seeds.push_back(g_fEncodePictureAnswer(g_fFillPictureOrder(order)));
        return seeds;
    }

    QStringList Dictionary() override { return {"<use", "href=\"#", "url(#", "<defs>", "<pattern", "<filter"}; }
    /// The maker has its deadline for each of the pictures made of one input.
    std::chrono::seconds TimePerInput() const override
    {
        return std::chrono::duration_cast<std::chrono::seconds>(6 * PictureDeadline);
    }

    bool Feed(const QByteArray& input) override
    {
        const bool spoken = FeedAsMessage(input);
        // The budget that the maker counts before it parses, here where the fuzzer sees what it reaches.
        g_fIsSvgWithinBudget(input + QByteArray(1, '\0'));
        CVisualPanelImageState state;
        PictureFault fault = PictureFault::None;
        if (!g_fLoadPictureIntoState(input, state, &fault)) {
            EXPECT_NE(fault, PictureFault::None);
            return spoken;
        }
        EXPECT_EQ(g_fPictureFileBytes(state), input);
        for (const QSize size : {QSize(100, 100), QSize(21, 21), QSize(-1, -1)})
            g_fCreateBitmapFromData({state.MimeType, state.StreamData, size.width(), size.height()});
        // As a preview draws it, keyed.
        g_fMakePicture({.kind = tagPictureOrder::Kind::Draw,
                        .mimeType = state.MimeType,
                        .data = state.StreamData,
                        .size = {48, 48},
                        .fit = true,
                        .key = tagColor::FromRgb(0xFF, 0, 0xFF),
                        .keyOnlyWithoutAlpha = true});
        return true;
    }

    /// Whether the bytes were an order or an answer of the picture maker.
    static bool FeedAsMessage(const QByteArray& input)
    {
        const std::optional<tagPictureOrder> order = g_fDecodePictureOrder(input);
        if (order) {
            EXPECT_TRUE(g_fDecodePictureOrder(g_fEncodePictureOrder(*order))) << "what was read can be written";
        }
        const std::optional<tagPictureAnswer> answer = g_fDecodePictureAnswer(input);
        if (answer) {
            EXPECT_TRUE(answer->image.isNull() || answer->image.format() == QImage::Format_ARGB32_Premultiplied);
            EXPECT_TRUE(g_fDecodePictureAnswer(g_fEncodePictureAnswer(*answer)));
        }
        return order || answer;
    }
};

} // namespace

std::unique_ptr<IFuzzTarget> CreatePictureTarget()
{
    return std::make_unique<CPictureTarget>();
}
