// The pictures that a user loads into image states, or that a library or panel carries, and their drawing at the
// sizes the panel and the image manager ask for. Drawing is bounded by the decoder's budgets, so an input that takes
// seconds is a finding.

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
        return seeds;
    }

    QStringList Dictionary() override { return {"<use", "href=\"#", "url(#", "<defs>", "<pattern", "<filter"}; }
    /// Within the budgets a picture draws in a tenth of a second; the sanitizers slow that down some tenfold.
    std::chrono::seconds TimePerInput() const override { return std::chrono::seconds(3); }

    bool Feed(const QByteArray& input) override
    {
        CVisualPanelImageState state;
        if (!g_fLoadPictureIntoState(input, state))
            return false;
        EXPECT_EQ(g_fPictureFileBytes(state), input);
        for (const QSize size : {QSize(100, 100), QSize(21, 21), QSize(-1, -1)})
            g_fCreateBitmapFromData({state.MimeType, state.StreamData, size.width(), size.height()});
        // As a preview draws it, keyed.
        g_fDecodeAtSize(state.MimeType, state.StreamData, {48, 48}, tagColor::FromRgb(0xFF, 0, 0xFF));
        return true;
    }
};

} // namespace

std::unique_ptr<IFuzzTarget> CreatePictureTarget()
{
    return std::make_unique<CPictureTarget>();
}
