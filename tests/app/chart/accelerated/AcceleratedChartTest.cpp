/*
 * Draws the same chart through the OpenGL and the raster back ends and compares the images, or
 * counts how often the accelerated one rebuilds its background layer. CChartOn owns the data and
 * the chart and hands the chart a factory that makes the back end the test names. Frame renders
 * into an image, after a request for a full repaint unless told otherwise, so that a test can see
 * what survives when only the overlay should be redrawn. Tests of the accelerated kind first check
 * that a usable context was made.
 */
#include "app/chart/OscilloChart.h"
#include "app/framework/SettingDefaults.h"
#include "app/framework/render/opengl/CairoOGL.h"
#include "app/services/Prompts.h"
#include "app/services/commands/CommandRouter.h"
#include "datamodel/core/ConfigPersist.h"
#include "tests/support/OpenGL.h"
#include "tests/support/Widgets.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sits in a namespace-scope initializer so that it runs while the program starts, ahead of the
// tests and the widgets they make.
const bool GlDisplay = OfferOpenGL();

constexpr qint64 Start = 13'000'000'000'000;

/// Counts the backgrounds drawn into the layer.
class CCountingCairo final : public CarioOGLLib::CCairoOGL
{
public:
    using CCairoOGL::CCairoOGL;

    // Counts the call and then leaves the work and the result to the base class, so drawing is the
    // same as without the counter.
    bool BeginLayer() override
    {
        ++backgrounds;
        return CCairoOGL::BeginLayer();
    }

    int backgrounds = 0;
};

/// Two curves over ten seconds, drawn by the chart on the back end the test asks for. The second swings twice as
/// far as its range shows, so that its lines run out of the plot.
class CChartOn
{
public:
    // The factory goes by the kind given to this constructor and ignores the one the chart passes,
    // so a setting cannot swap the back end under test.
    explicit CChartOn(RendererKind kind)
        : chart(prompts, commands, nullptr, [this, kind](QWidget& window, RendererKind) -> std::unique_ptr<CCairo> {
              if (kind == RendererKind::Raster)
                  return g_fCreateCairo(window, true, true, RendererKind::Raster);
              auto cairo = std::make_unique<CCountingCairo>(window, true, true);
              // On an unusable context the pointer below stays null, which the tests check before
              // they rely on the accelerated back end.
              if (!cairo->IsUsable())
                  return nullptr;
              // Only a look at the object: ownership leaves with the returned pointer, so this one
              // is good only as long as the chart keeps that back end.
              accelerated = cairo.get();
              return cairo;
          })
    {
        data.Clear();
        data.GetAxisX().minBound = Start;
        data.GetAxisX().maxBound = Start + 10'000;
        for (int index = 0; index < 2; ++index) {
            COscilloAxisY& curve = data.AddCurve();
            // Both curves swing by 100. The first fits in a range of 120 either way, while the
            // second has 50 and leaves the plot at top and bottom.
            const double range = index == 0 ? 120 : 50;
            curve.CopyWithoutData({.dataType = DataType::Real, .minBound = -range, .maxBound = range});
            curve.color = index == 0 ? tagColor{0xC04000} : tagColor{0x0000FF};
            curve.active = index == 0;
            // 201 samples, 50 ms apart, so the last one falls exactly on the end of the axis at
            // 10,000 ms.
            for (int sample = 0; sample <= 200; ++sample)
                curve.AddPoint({Start + sample * 50, 100 * std::sin(sample / (15.0 + 10 * index))});
        }
        chart.SetChartData(&data);
        chart.resize(800, 400);
    }

    /// In the screen's pixels.
    QImage Frame(bool full = true)
    {
        // The image has the screen's pixels while the widget draws in its own units. At a ratio of
        // 2, a chart of 800 by 400 fills an image of 1600 by 800.
        const qreal ratio = chart.devicePixelRatio();
        QImage image(chart.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        if (full)
            chart.RequestRepaint(true);
        chart.render(&image);
        return image;
    }

    // Sends the event directly, so the chart has handled it when this returns and the real cursor
    // plays no part.
    void Hover(QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&chart, &event);
    }

    CMonitChartData data;
    CMessagePrompts prompts;
    CCommandRouter commands;
    // Must stay ahead of the chart. Its initializer then runs before the chart's constructor,
    // where the factory may already store the pointer; declared after the chart, it would be set
    // back to null.
    CCountingCairo* accelerated = nullptr;
    COscilloChart chart;
};

struct AcceleratedChart : testing::Test
{
    AcceleratedChart() { RegisterSettingDefaults(); }
};

TEST_F(AcceleratedChart, DrawsTheCurvesAndAxesLikeTheRasterBackEnd)
{
    CChartOn accelerated(RendererKind::Accelerated);
    ASSERT_NE(accelerated.accelerated, nullptr) << "no OpenGL context on the test display";
    CChartOn raster(RendererKind::Raster);
    // Both charts have the same size and data, so the frames can be compared pixel by pixel. At
    // 800 by 400 the limit below is 640 differing pixels.
    const QImage gl = accelerated.Frame();
    const QImage plain = raster.Frame();
    SaveScreenshot(gl, "oscilloscope-accelerated");
    // Text and curves may fall a pixel apart; barely any pixel more. On a screen of twice the pixels both draw all of
    // them.
    EXPECT_LT(PixelsApart(gl, plain, 64), gl.width() * gl.height() / 500);
}

TEST_F(AcceleratedChart, CurvesStayInsideThePlotOnBothBackEnds)
{
    for (const RendererKind kind : {RendererKind::Accelerated, RendererKind::Raster}) {
        CChartOn chart(kind);
        // Makes sure that each round runs on the back end it names, as a comparison of raster with
        // itself would prove nothing.
        ASSERT_EQ(chart.accelerated != nullptr, kind == RendererKind::Accelerated);
        const QImage frame = chart.Frame();
        // Read after the frame: Qt holds back the resize event of a hidden widget until it is
        // shown or rendered, and the layout depends on it.
        const QRect plot = chart.chart.Model().Scene().PlotWithBottomRow().ToQRect();
        int outside = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // Axes, labels and grid are grey; only the curves have colour.
                const QColor pixel = frame.pixelColor(x, y);
                // The spread between the strongest and the weakest channel: 0 for a grey, 192 for
                // the first curve and 255 for the second. Faint edges blended into grey stay under
                // the limit of 100.
                const int colour = std::max({pixel.red(), pixel.green(), pixel.blue()}) -
                                   std::min({pixel.red(), pixel.green(), pixel.blue()});
                outside += colour > 100 && !plot.contains(x, y);
            }
        }
        EXPECT_EQ(outside, 0) << (kind == RendererKind::Raster ? "raster" : "accelerated");
    }
}

TEST_F(AcceleratedChart, APointerMoveRedrawsOnlyTheOverlay)
{
    CChartOn chart(RendererKind::Accelerated);
    ASSERT_NE(chart.accelerated, nullptr);
    chart.chart.show();
    // The first frame fills the background layer and the text pages, so the two counts read next
    // are the baseline.
    chart.Frame();
    const int drawn = chart.accelerated->backgrounds;
    const int pages = chart.accelerated->PagesMade();
    const QPoint middle = chart.chart.Model().Scene().Plot().Center();
    for (const int step : {0, 30, 60}) {
        chart.Hover(middle + QPoint(step, 0));
        // Rendered without a full request; with one, the background would be drawn again and the
        // test could not tell the two apart.
        chart.Frame(false);
    }
    EXPECT_EQ(chart.accelerated->backgrounds, drawn);
    chart.Frame();
    EXPECT_EQ(chart.accelerated->backgrounds, drawn + 1) << "a full update draws the background again";
    EXPECT_EQ(chart.accelerated->PagesMade(), pages) << "the texts of later frames take the pages of the first";
}

TEST_F(AcceleratedChart, FloatingAndDockingKeepThePicture)
{
    CChartOn chart(RendererKind::Accelerated);
    ASSERT_NE(chart.accelerated, nullptr);
    QWidget dock;
    auto* layout = new QVBoxLayout(&dock);
    // Without margins the chart fills the dock's 800 by 400, the size it also gets when floating,
    // so the images match in size.
    layout->setContentsMargins({});
    layout->addWidget(&chart.chart);
    dock.resize(800, 400);
    ShowAndActivate(dock);
    const QImage docked = chart.Frame();

    layout->removeWidget(&chart.chart);
    // Taking a widget out of a layout leaves its parent as it is; this call makes it a window of
    // its own. Qt hides it in doing so, hence the second ShowAndActivate.
    chart.chart.setParent(nullptr);
    chart.chart.resize(800, 400);
    ShowAndActivate(chart.chart);
    // Only the frame rate in the corner may change.
    constexpr int FrameRateText = 400;
    // No full repaint is requested, so a picture lost with the change of window would show up as a
    // difference.
    EXPECT_LT(PixelsApart(chart.Frame(false), docked, 64), FrameRateText);
    layout->addWidget(&chart.chart);
    EXPECT_LT(PixelsApart(chart.Frame(false), docked, 64), FrameRateText);
    // The dock is destroyed before the chart and would delete it as its child, although the chart
    // is a member and not on the heap. A return before this point would skip the detaching, so the
    // checks after the chart joins the layout should not be of the ASSERT kind.
    chart.chart.setParent(nullptr);
}

} // namespace
