#include "app/framework/pictures/BrokenPicture.h"
#include "app/framework/pictures/ImageDecoder.h"
#include "app/visualpanel/images/ImageManagerDialog.h"
#include "app/visualpanel/images/PictureFile.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "platform/HelperProcess.h"
#include "platform/Program.h"
#include "tests/support/HostilePictures.h"
#include "tests/support/HostileSvg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {

/// A photograph's size and a noise that does not compress away.
QByteArray Photograph(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb((x * 7 + y) & 0xFF, (x ^ y) & 0xFF, (x * y) & 0xFF);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

/// To the end of the first paint of the window with its images listed; thumbnails come afterwards.
void OpenImageManager(benchmark::State& state, QSize size, const char* format)
{
    CVisualPanelResourceManager libraries;
    CVisualPanelImageLib& library = *libraries.AddUserLibrary();
    const QByteArray photograph = Photograph(size, format);
    for (int64_t index = 0; index < state.range(0); ++index) {
        if (!g_fLoadPictureIntoState(photograph, *library.AddImage()->AddState(0)))
            throw std::runtime_error("The photograph did not load");
    }
    for (auto _ : state) {
        CDlgImageManagerNT dialog(libraries, library.GetImage(0)->GetFullName());
        dialog.show();
        // An unexposed window does not paint, and would measure nothing.
        while (!dialog.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        dialog.repaint();
        state.PauseTiming();
        // What the threads still make is not measured, but must not reach the next round.
        while (dialog.ArePicturesPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        state.ResumeTiming();
    }
}

void OpenImageManagerOnPhotographs(benchmark::State& state)
{
    OpenImageManager(state, {4000, 3000}, "JPEG");
}
BENCHMARK(OpenImageManagerOnPhotographs)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenImageManagerOnLargePngs(benchmark::State& state)
{
    OpenImageManager(state, {5600, 5600}, "PNG");
}
BENCHMARK(OpenImageManagerOnLargePngs)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The SVG with a comment that no round before had, so that nothing remembered is measured; with the closing zero.
QByteArray Unseen(const QByteArray& svg)
{
    // Across the repetitions too.
    static int round = 0;
    return svg.chopped(1) + "<!-- " + QByteArray::number(++round) + " -->" + '\0';
}

/// The picture maker draws while this thread waits.
void DrawSvg(benchmark::State& state, const QByteArray& svg, bool natural = false)
{
    for (auto _ : state) {
        const QByteArray unseen = Unseen(svg);
        const QImage drawn = g_fCreateBitmapFromData({"image/svg+xml", unseen, natural ? tagImageRequest::Natural : 120,
                                                      natural ? tagImageRequest::Natural : 90});
        // A row that names a drawing must time one.
        if (drawn.isNull() != (state.range(0) > 3))
            state.SkipWithError("The drawing did not end as it should");
    }
}

void DrawNestedUses(benchmark::State& state)
{
    DrawSvg(state, NestedUseSvg(static_cast<int>(state.range(0))));
}
// 4 levels are over the budget and measure the refusal that 11 get as well.
BENCHMARK(DrawNestedUses)->Arg(3)->Arg(4)->Arg(11)->Unit(benchmark::kMillisecond);

void DrawLargeBlur(benchmark::State& state)
{
    DrawSvg(state, BlurredSvg(8000), true);
}
BENCHMARK(DrawLargeBlur)->Arg(8000)->Unit(benchmark::kMillisecond);

const QByteArray SmallSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
                            R"(<circle cx="20" cy="15" r="10" fill="red"/></svg>)";

tagPictureOrder SmallOrder()
{
    return {.kind = tagPictureOrder::Kind::Draw,
            .mimeType = "image/svg+xml",
            .data = Unseen(SmallSvg + '\0'),
            .size = {80, 60}};
}

/// What a small picture costs when the maker draws it, against drawing it here.
void DrawSmallSvgInTheMaker(benchmark::State& state)
{
    for (auto _ : state) {
        if (g_fMakePicture(SmallOrder()).image.isNull())
            state.SkipWithError("The small picture was not made");
    }
}
BENCHMARK(DrawSmallSvgInTheMaker)->Unit(benchmark::kMillisecond);

void DrawSmallSvgHere(benchmark::State& state)
{
    for (auto _ : state) {
        if (g_fFillPictureOrder(SmallOrder()).image.isNull())
            state.SkipWithError("The small picture was not made");
    }
}
BENCHMARK(DrawSmallSvgHere)->Unit(benchmark::kMillisecond);

/// A new maker each round, to its first picture.
void StartTheMaker(benchmark::State& state)
{
    const QByteArray order = g_fEncodePictureOrder(SmallOrder());
    for (auto _ : state) {
        CHelperProcess maker(ProgramFolder() + "/PictureMaker", PictureMakerMostBytes);
        if (!maker.Ask(order, PictureDeadline))
            state.SkipWithError("The maker did not answer");
    }
}
BENCHMARK(StartTheMaker)->Unit(benchmark::kMillisecond);

/// Sleeps in the event loop until the flag is set.
void WaitFor(const bool& flag)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (flag)
            loop.quit();
    });
    look.start(5);
    loop.exec();
}

/// What the window's thread does with the picture, to its drawing: the state is loaded from the bytes, and shown as
/// an image object shows it at 300 by 300. Only the time on this thread counts; the maker's is waited for.
void ShowHostilePicture(benchmark::State& state)
{
    const tagHostilePicture picture = HostilePictures().at(static_cast<size_t>(state.range(0)));
    state.SetLabel(picture.name);
    // Across the repetitions too.
    static int round = 0;
    for (auto _ : state) {
        // Other bytes each round, which the maker has not made before; what follows a picture's end is not read.
        const QByteArray bytes = picture.bytes + QByteArray(++round, '\n');
        QElapsedTimer onThisThread;
        qint64 nanoseconds = 0;
        const auto timed = [&](const std::function<void()>& work) {
            onThisThread.start();
            work();
            nanoseconds += onThisThread.nsecsElapsed();
        };
        std::optional<CVisualPanelImageState> loaded;
        bool answered = false;
        timed([&] {
            g_fLoadPictureIntoStateLater(bytes, [&](const CVisualPanelImageState* made, PictureFault) {
                timed([&] { loaded = made ? std::optional(*made) : std::nullopt; });
                answered = true;
            });
        });
        WaitFor(answered);
        if (loaded) {
            const tagPictureOrder order{.kind = tagPictureOrder::Kind::Draw,
                                        .mimeType = loaded->MimeType,
                                        .data = loaded->StreamData,
                                        .size = {300, 300}};
            bool made = false;
            timed([&] { g_fPictureOrOrder(order, [&](const tagPictureAnswer&) { made = true; }); });
            WaitFor(made);
            timed([&] {
                const std::optional<tagPictureAnswer> answer = g_fPictureOrOrder(order, [](const tagPictureAnswer&) {});
                benchmark::DoNotOptimize(answer->image.isNull() ? g_fBrokenPictureMark({300, 300}) : answer->image);
            });
        }
        state.SetIterationTime(static_cast<double>(nanoseconds) / 1e9);
    }
}
BENCHMARK(ShowHostilePicture)
    ->DenseRange(0, static_cast<int>(HostilePictures().size()) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
