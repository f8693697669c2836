#include "app/framework/pictures/ImageDecoder.h"
#include "app/visualpanel/images/ImageManagerDialog.h"
#include "app/visualpanel/images/PictureFile.h"
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "tests/support/HostileSvg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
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

/// Each round a new size, so that nothing remembered is measured.
void DrawSvg(benchmark::State& state, const QByteArray& svg)
{
    int extent = 100;
    for (auto _ : state)
        benchmark::DoNotOptimize(g_fCreateBitmapFromData({"image/svg+xml", svg, extent, ++extent}));
}

void DrawNestedUses(benchmark::State& state)
{
    DrawSvg(state, NestedUseSvg(static_cast<int>(state.range(0))));
}
// 4 levels are over the budget and measure the refusal that 11 get as well.
BENCHMARK(DrawNestedUses)->Arg(3)->Arg(4)->Arg(11)->Unit(benchmark::kMillisecond);

void DrawLargeBlur(benchmark::State& state)
{
    const QByteArray svg = BlurredSvg(8000);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_fCreateBitmapFromData({"image/svg+xml", svg}));
}
BENCHMARK(DrawLargeBlur)->Unit(benchmark::kMillisecond);

} // namespace
