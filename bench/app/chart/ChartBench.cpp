#include "app/chart/MonitChartControlBarX.h"
#include "app/chart/MonitChartPane.h"
#include "app/chart/OscilloChart.h"
#include "app/chart/Oscilloscope.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/render/opengl/CairoOGL.h"
#include "app/services/Prompts.h"
#include "app/services/commands/CommandRouter.h"
#include "datamodel/core/chart/MonitChartData.h"

#include "tests/app/support/FakeServices.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QMouseEvent>

#include <cmath>
#include <random>

namespace {

constexpr int Curves = 8;
constexpr int PlotWidth = 1600;
/// Ten thousand seconds: as many samples as there are, all in view.
constexpr qint64 Span = 10'000'000;
constexpr qint64 Start = 13'000'000'000'000;

/// A chart of eight noisy curves, each with its own range, drawn on the raster back end unless asked otherwise.
class CChartBench
{
public:
    explicit CChartBench(int samples, RendererKind kind = RendererKind::Raster) : m_kind(kind)
    {
        RegisterSettingDefaults();
        m_data.Clear();
        std::mt19937 random(1);
        std::normal_distribution<double> noise(0, 2);
        const qint64 spacing = Span / samples;
        for (int index = 0; index < Curves; ++index) {
            COscilloAxisY& curve = m_data.AddCurve();
            curve.CopyWithoutData({.dataType = DataType::Real, .minBound = -120, .maxBound = 120});
            curve.active = index == 0;
            for (int sample = 0; sample < samples; ++sample) {
                const double wave = 100 * std::sin(sample * 40.0 / samples + index);
                curve.AddPoint({Start + sample * spacing, wave + noise(random)});
            }
        }
        m_data.GetAxisX().minBound = Start;
        m_data.GetAxisX().maxBound = Start + Span;
        m_chart.SetChartData(&m_data);
        m_chart.resize(PlotWidth + 100, 900);
        m_chart.show();
        Draw();
        // The value strip takes its width from the labels; the plot gets the rest.
        m_chart.resize(PlotWidth + m_chart.Model().Scene().Plot().left, 900);
        Draw();
        m_image = QImage(m_chart.size(), QImage::Format_RGB32);
    }

    COscilloChart& Chart() { return m_chart; }
    bool IsAccelerated() const { return m_accelerated; }

    void Draw()
    {
        m_chart.RequestRepaint(true);
        m_chart.render(&m_image);
    }

    /// The pointer moves over the plot, and the frame that shows it.
    void MovePointer(QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, to, m_chart.mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_chart, &move);
        m_chart.render(&m_image);
    }

private:
    /// The accelerated back end even on a software rasteriser, where the program itself draws raster.
    std::unique_ptr<CCairo> CreateCairo(QWidget& window)
    {
        if (m_kind == RendererKind::Accelerated) {
            auto accelerated = std::make_unique<CarioOGLLib::CCairoOGL>(window, true, true);
            m_accelerated = accelerated->IsUsable();
            if (m_accelerated)
                return accelerated;
        }
        return g_fCreateCairo(window, true, true, RendererKind::Raster);
    }

    RendererKind m_kind;
    bool m_accelerated = false;
    CMonitChartData m_data;
    CMessagePrompts m_prompts;
    CCommandRouter m_commands;
    COscilloChart m_chart{m_prompts, m_commands, nullptr,
                          [this](QWidget& window, RendererKind) { return CreateCairo(window); }};
    QImage m_image{1, 1, QImage::Format_RGB32};
};

void DrawFrame(benchmark::State& state)
{
    CChartBench bench(static_cast<int>(state.range()));
    if (bench.Chart().Model().Scene().Plot().Width() != PlotWidth)
        state.SkipWithError("The plot is not 1600 pixels wide");
    for (auto _ : state)
        bench.Draw();
}
BENCHMARK(DrawFrame)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void DrawAcceleratedFrame(benchmark::State& state)
{
    CChartBench bench(static_cast<int>(state.range()), RendererKind::Accelerated);
    if (!bench.IsAccelerated())
        state.SkipWithError("No OpenGL context");
    for (auto _ : state)
        bench.Draw();
}
BENCHMARK(DrawAcceleratedFrame)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// A window of the chart's size that the accelerated back end clears and shows: what reading a frame back and
/// painting it costs, apart from drawing it.
class CReadBackWindow : public QWidget
{
public:
    CReadBackWindow()
    {
        resize(PlotWidth + 100, 900);
        renderer = std::make_unique<CarioOGLLib::CCairoOGL>(*this, false, true);
    }

    std::unique_ptr<CarioOGLLib::CCairoOGL> renderer;

private:
    void paintEvent(QPaintEvent* event) override
    {
        if (renderer->BeginPaint(event->rect()))
            renderer->Clear(tagColor{0xFFFFFF});
        renderer->EndPaint();
    }
};

void ReadBackFrame(benchmark::State& state)
{
    CReadBackWindow window;
    if (!window.renderer->IsUsable())
        state.SkipWithError("No OpenGL context");
    QImage image(window.size(), QImage::Format_RGB32);
    for (auto _ : state)
        window.render(&image);
}
BENCHMARK(ReadBackFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// The pointer moves over a chart that stays as it is: with a layer only the overlay is drawn again.
void MovePointer(benchmark::State& state)
{
    const auto kind = static_cast<RendererKind>(state.range());
    CChartBench bench(1'000'000, kind);
    if (kind == RendererKind::Accelerated && !bench.IsAccelerated())
        state.SkipWithError("No OpenGL context");
    const QPoint middle = bench.Chart().Model().Scene().Plot().Center();
    bool away = false;
    for (auto _ : state) {
        away = !away;
        bench.MovePointer(middle + QPoint(away ? 40 : -40, away ? 10 : -10));
    }
}
BENCHMARK(MovePointer)
    ->ArgName("kind")
    ->Arg(static_cast<int>(RendererKind::Accelerated))
    ->Arg(static_cast<int>(RendererKind::Raster))
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// A step of a drag, and the frame that shows it.
void PanStep(benchmark::State& state)
{
    CChartBench bench(1'000'000);
    bench.Chart().Model().Ranges().SaveRanges();
    bool away = false;
    for (auto _ : state) {
        away = !away;
        bench.Chart().Model().Ranges().PanBy(away ? 50 : -50, away ? 20 : -20, false);
        bench.Draw();
    }
}
BENCHMARK(PanStep)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// A notch of the wheel, and the frame that shows it.
void ZoomStep(benchmark::State& state)
{
    CChartBench bench(1'000'000);
    bool in = false;
    for (auto _ : state) {
        in = !in;
        if (in)
            bench.Chart().Model().Ranges().ZoomIn(900, 400, true, true, false);
        else
            bench.Chart().Model().Ranges().ZoomOut(900, 400, true, true, false);
        bench.Draw();
    }
}
BENCHMARK(ZoomStep)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

namespace {

/// One tick of a showing pane with sixteen curves at the fastest period: the samples, the clipping to an hour of
/// history, and the refresh of the list. The plot's repaint is merged into its own frames and measured above.
void SampleTick(benchmark::State& state)
{
    RegisterSettingDefaults();
    CFakeServices shell;
    RegisterOscilloscope(shell.registry, shell.services);
    RegisterMonitorChart(shell.registry, shell.services);
    shell.commands.AddCommands(shell.registry.commands.Rows());
    auto chart = std::make_shared<CMonitChartData>();
    chart->Clear();
    chart->GetAxisX().tick = 15;
    chart->GetAxisX().pointCount = 3'600'000;
    for (int index = 0; index < 16; ++index) {
        const QString element = QString("D%1").arg(index * 2);
        chart->AddCurve().CopyWithoutData({.elementName = element, .dataType = DataType::DInt});
        shell.values[{element, DataType::DInt}] = QString::number(index * 1000 + 7);
    }
    shell.monitoring = true;
    CMonitChartPane pane(1, chart, shell.services);
    pane.resize(1000, 500);
    pane.show();
    for (auto _ : state)
        pane.TakeSample();
    state.counters["curves"] = 16;
}
BENCHMARK(SampleTick)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

/// One paint of the curve cards, of which the ticks cause at most one every 24 ms.
void PaintCurveCards(benchmark::State& state)
{
    CMonitChartData chart;
    chart.Clear();
    for (int index = 0; index < CMonitChartData::MaxCurves; ++index) {
        COscilloAxisY& curve = chart.AddCurve();
        curve.CopyWithoutData({.name = QString("Tank %1").arg(index), .elementName = QString("D%1").arg(index)});
        curve.AddPoint({1, index * 1.5});
    }
    CMonitChartControlBarX bar;
    bar.SetHorizontal(true);
    bar.SetChartData(&chart);
    bar.resize(1000, bar.GetPreferredSize().height());
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        bar.render(&image);
}
BENCHMARK(PaintCurveCards)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
