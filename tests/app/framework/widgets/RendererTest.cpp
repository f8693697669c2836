/*
 * Checks the renderer pixel by pixel, and the decoding and display of pictures. A canvas widget
 * keeps a drawing callback, grabs itself, and so runs the callback between BeginPaint and EndPaint
 * on a white ground; tests then read the grabbed image. Coordinates in tests are logical and are
 * multiplied by the screen's scale when a pixel is read. The picture tests hand encoded bytes to
 * the decoder and to the picture control, which finishes its drawing later, so they wait for it
 * before looking.
 */
#include "app/framework/pictures/ImageDecoder.h"
#include "app/framework/pictures/PictureCtrl.h"
#include "app/framework/render/Cairo.h"
#include "app/framework/render/CairoGDI.h"
#include "app/framework/render/HatchPatterns.h"
#include "tests/support/HostileSvg.h"
#include "tests/support/Widgets.h"

#include <QBuffer>
#include <QSignalSpy>

namespace {

// The lowest byte is red and the third is blue. A top byte of zero means opaque; any other value
// is the alpha, so 0x800000FF is red at about half strength.
constexpr tagColor White{0xFFFFFF};
constexpr tagColor Red{0x0000FF};
constexpr tagColor Blue{0xFF0000};
constexpr tagColor Magenta{0xFF00FF};

// The buffer needs no open() because saving an image opens a closed device itself.
QByteArray Encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

/// Magenta on the left, blue on the right.
QImage TwoColors(QSize size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(Qt::blue);
    // The painter is a temporary and ends with this statement, before the image is returned.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::magenta);
    return image;
}

class CCanvas : public QWidget
{
public:
    explicit CCanvas(int scale = 1) : m_scale(scale) { resize(200, 200); }

    // grab() paints before it returns, so the callback may capture locals by reference.
    void Draw(const std::function<void()>& drawing)
    {
        m_drawing = drawing;
        picture = grab().toImage();
    }

    // Reads the upper left device pixel of the logical one.
    tagColor At(int x, int y) const { return tagColor::FromQColor(picture.pixelColor(x * m_scale, y * m_scale)); }

    /// A '#' for each pixel that is not white.
    std::string Pixels(QPoint from, QPoint step, int count) const
    {
        std::string pixels;
        // The step sets the direction: {1, 0} reads along a row, {0, 1} down a column and {1, 1}
        // along a diagonal.
        for (; count > 0; --count, from += step)
            pixels += At(from.x(), from.y()) == White ? '.' : '#';
        return pixels;
    }

    // Made from the widget itself, whose base part is already built when members are initialised.
    const std::unique_ptr<CCairo> renderer = g_fCreateCairo(*this, false, false, RendererKind::Raster);
    QImage picture;

private:
    void paintEvent(QPaintEvent* event) override
    {
        // Leaves the handler on failure, so nothing is drawn without a begun paint.
        ASSERT_TRUE(renderer->BeginPaint(event->rect()));
        // Each frame starts white, which is what a '.' in Pixels relies on.
        renderer->Clear(White);
        m_drawing();
        EXPECT_TRUE(renderer->EndPaint());
    }

    int m_scale;
    // Empty until Draw() sets it, and calling an empty function throws, so the canvas must not be
    // painted before.
    std::function<void()> m_drawing;
};

struct Renderer : testing::Test
{
    CCanvas canvas{qRound(qApp->devicePixelRatio())};
    // Bound to the canvas's renderer, hence declared after it.
    CCairo& cairo = *canvas.renderer;
};

TEST_F(Renderer, IdsAreSharedReusedAndHarmlessWhenWrong)
{
    // No font has been selected yet, so text has no size.
    EXPECT_EQ(cairo.MeasureText("a"), QSize(0, 0));
    // Brushes, images and fonts draw on one series of ids that starts at 100. Creating a brush
    // also selects it, and creating an image leaves that selection alone.
    EXPECT_EQ(cairo.CreateSolidBrush(Red), 100);
    EXPECT_EQ(cairo.CreateHatchImage(1, Red, White), 101);
    EXPECT_EQ(cairo.GetBrush(), 100);
    // 100 is a brush and 101 an image here. Deleting an id as the wrong kind does nothing, as the
    // next checks show.
    cairo.DeleteFont(100);
    cairo.DeleteBrush(101);
    EXPECT_EQ(cairo.GetImageSize(101), QSize(8, 8));
    cairo.DeleteBrush(100);
    EXPECT_EQ(cairo.GetBrush(), -1);
    // The id freed by the brush goes to the font.
    EXPECT_EQ(cairo.CreateFont(9, {}, false, false), 100);
    // "\r\n" is one line break: two lines give 2, three would give 3.
    EXPECT_EQ(cairo.MeasureText("a\r\nb").height() / cairo.MeasureText("a").height(), 2);
    // Patterns 0 and 27 lie outside the range, and 100 is now a font and no image. The other
    // failures are an empty path, unreadable bytes and a resource that does not exist.
    for (const int id :
         {cairo.CreateHatchImage(0, Red, White), cairo.CreateHatchImage(27, Red, White), cairo.CreatePatternBrush(100),
          cairo.CreatePath({}), cairo.LoadImageFromMemory({}, "junk"), cairo.LoadImageFromResource(":/missing")})
        EXPECT_EQ(id, -1);
    // An empty area cannot be painted, and so there is no paint to end either.
    EXPECT_FALSE(cairo.BeginPaint({}));
    EXPECT_FALSE(cairo.EndPaint());
}

TEST(RendererFactory, GivesTheRasterBackEndUntilAnAcceleratedOneRegisters)
{
    QWidget window;
    const auto isRaster = [](const std::unique_ptr<CCairo>& renderer) {
        // A null renderer gives false here too.
        return dynamic_cast<CarioGDILib::CCairoGDI*>(renderer.get()) != nullptr;
    };
    EXPECT_TRUE(isRaster(g_fCreateCairo(window, true, true, RendererKind::Accelerated)));
    EXPECT_TRUE(isRaster(g_fCreateCairo(window, false, false, RendererKind::Raster)));

    std::vector<std::pair<bool, bool>> asked;
    g_fRegisterAcceleratedCairo([&](QWidget& target, bool layer, bool vertexBuffer) -> std::unique_ptr<CCairo> {
        asked.emplace_back(layer, vertexBuffer);
        // The first call fails on purpose; the second returns a raster renderer in the role of an
        // accelerated one.
        return asked.size() == 1 ? nullptr : std::make_unique<CarioGDILib::CCairoGDI>(target);
    });
    // When the registered factory returns null, the caller still gets a raster renderer.
    EXPECT_TRUE(isRaster(g_fCreateCairo(window, true, false, RendererKind::Accelerated))) << "a failed set-up";
    EXPECT_NE(g_fCreateCairo(window, false, true, RendererKind::Accelerated), nullptr);
    // Asking for Raster must not reach the factory, so the record below stays at two entries.
    EXPECT_TRUE(isRaster(g_fCreateCairo(window, true, true, RendererKind::Raster)));
    // The registration outlives this test while the lambda refers to its locals, so it has to be
    // withdrawn here.
    g_fRegisterAcceleratedCairo({});
    EXPECT_EQ(asked, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

TEST_F(Renderer, MapsWithYUpwardAndBlends)
{
    canvas.Draw([&] {
        // Alpha 0x80 over white leaves red at 255 and brings green to 255 - 128 = 127.
        cairo.FillRectARGB({0, 0, 10, 10}, {0x800000FF});
        cairo.SetViewport(0, 0, 200, 200);
        // 100 units fill 200 pixels and y = 0 is at the bottom, so the point (50, 25) lands at x =
        // 100, y = 200 - 50 = 150.
        cairo.SetWindow(0, 100, 0, 100);
        // A point of size 0 still marks one pixel.
        cairo.SetPointSize(0);
        cairo.DrawPoints(std::array{QPoint(50, 25)});
    });
    EXPECT_EQ(canvas.Pixels({99, 150}, {1, 0}, 3), ".#.");
    EXPECT_EQ(canvas.At(5, 5).Red(), 255);
    EXPECT_NEAR(canvas.At(5, 5).Green(), 127, 1);
}

TEST_F(Renderer, LinesAndFillsLeaveOutTheirEnds)
{
    canvas.Draw([&] {
        // A line covers its start and not its end, whichever way it runs: 1 to 5 paints pixels 1
        // to 4, while 5 to 1 paints 5 down to 2.
        cairo.Line(1, 1, 5, 1);
        cairo.Line(5, 3, 1, 3);
        cairo.Line(11, 11, 15, 15);
        cairo.FillRectARGB({1, 5, 5, 6}, Red);
        // Right and bottom are left out: the outline takes columns 1 and 4 and rows 20 and 24, and
        // row 22 shows it hollow.
        cairo.Rectangle({1, 20, 5, 25});
        // With corner radii of 0 it must match the plain rectangle.
        cairo.RoundRect({1, 30, 5, 35}, 0, 0);
        // Pen settings stay until changed, so the order of these calls matters. Alternate paints
        // every second pixel, Dot three on and three off.
        cairo.SetPenStyle(PenStyle::Alternate);
        cairo.Line(0, 40, 7, 40);
        cairo.SetPenStyle(PenStyle::Dot);
        cairo.Line(0, 42, 20, 42);
        // Three rows centred on y = 50, so 49 and 51 are painted and 52 is not.
        cairo.SetPenWidth(3);
        cairo.Line(0, 50, 20, 50);
    });
    const std::pair<int, const char*> rows[] = {{0, "......."},  {1, ".####.."},  {2, "......."},  {3, "..####."},
                                                {5, ".####.."},  {20, ".####.."}, {22, ".#..#.."}, {24, ".####.."},
                                                {25, "......."}, {32, ".#..#.."}, {40, "#.#.#.#"}, {42, "###...#"},
                                                {49, "#######"}, {51, "#######"}, {52, "......."}};
    for (const auto& [y, pixels] : rows)
        EXPECT_EQ(canvas.Pixels({0, y}, {1, 0}, 7), pixels) << "row " << y;
    EXPECT_EQ(canvas.Pixels({10, 10}, {1, 1}, 7), ".####..");
}

TEST_F(Renderer, AClipReplacesTheOneBefore)
{
    canvas.Draw([&] {
        cairo.PushClipRect(tagRect{0, 0, 2, 2});
        // The two areas do not overlap; if they were intersected, red would appear nowhere.
        cairo.PushClipRect(tagRect{4, 0, 6, 2});
        cairo.Clear(Red);
        // An empty clip takes off the latest one and the first comes back into force: blue fills
        // pixels 0 and 1, while 4 and 5 keep their red.
        cairo.PushClipRect({});
        cairo.Clear(Blue);
    });
    EXPECT_EQ(canvas.Pixels({0, 0}, {1, 0}, 7), "##..##.");
    EXPECT_EQ(canvas.At(4, 0), Red);
}

TEST_F(Renderer, FillsManyRectanglesAsEachAlone)
{
    // Overlapping, reaching past the clip and the window, empty and turned round.
    const tagRect rects[] = {{10, 10, 12, 60}, {11, 30, 13, 90}, {40, -20, 41, 250}, {195, 5, 230, 9},
                             {60, 60, 60, 80}, {80, 90, 70, 70}, {0, 0, 1, 1},       {100, 40, 150, 41}};
    // Runs the same three fills either through one FillRects call or one rectangle at a time.
    const auto draw = [&](CCanvas& target, bool atOnce) {
        CCairo& renderer = *target.renderer;
        target.Draw([&] {
            const auto fill = [&](tagColor color) {
                if (atOnce)
                    renderer.FillRects(rects, color);
                else
                    for (const tagRect& rect : rects)
                        renderer.FillRectARGB(rect, color);
            };
            renderer.PushClipRect(tagRect{5, 20, 190, 180});
            fill(Red);
            renderer.PushClipRect(std::nullopt);
            // Half transparent, so order and overlap count: where the first two rectangles share x
            // = 11 the colour must be blended twice, also when all are filled at once.
            fill(tagColor{0x80FF0000});
            renderer.SetViewport(0, 100, 100, 100);
            // 200 units on 100 pixels halve everything, so a rectangle one unit wide covers half a
            // pixel and both ways must round alike.
            renderer.SetWindow(0, 200, 200, 0);
            fill(Magenta);
        });
    };
    CCanvas alone(qRound(qApp->devicePixelRatio()));
    draw(alone, false);
    draw(canvas, true);
    EXPECT_EQ(canvas.picture, alone.picture);
    // y = 190 lies below the clip's bottom of 180, so it got only the second colour, while y = 100
    // got both.
    EXPECT_NE(canvas.At(40, 100), canvas.At(40, 190)) << "the clip holds back the first colour";
    EXPECT_NE(canvas.At(40, 190), White);
}

TEST_F(Renderer, OpaqueFramesCoverThePixelsThatThePenWould)
{
    // Solid and dotted; turned round, a pixel thin, a single point, reaching past the clip; then zoomed and upward.
    const tagRect frames[] = {{10, 10, 30, 25}, {60, 40, 41, 12},  {70, 10, 70, 30},
                              {80, 80, 80, 80}, {150, 5, 230, 20}, {3, 150, 13, 151}};
    const auto draw = [&](CCanvas& target, tagColor color) {
        CCairo& renderer = *target.renderer;
        target.Draw([&] {
            renderer.PushClipRect(tagRect{0, 0, 190, 190});
            // First solid frames, then dotted ones 30 lower so the two sets can be read apart.
            for (const bool alternate : {false, true}) {
                for (const tagRect& frame : frames)
                    renderer.DrawDottedFrame(frame.Translated(0, alternate ? 30 : 0), color, alternate);
            }
            // 50 units on 100 pixels double the size of the last two frames.
            renderer.SetViewport(100, 100, 100, 100);
            renderer.SetWindow(0, 50, 50, 0);
            renderer.DrawDottedFrame({5, 5, 20, 12}, color, false);
            renderer.DrawDottedFrame({25, 30, 40, 45}, color, true);
        });
    };
    // Reduces a picture to painted or not, since the two colours compared differ slightly in
    // strength.
    const auto covered = [](const QImage& picture) {
        QImage mask(picture.size(), QImage::Format_Mono);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                mask.setPixel(x, y, picture.pixelColor(x, y) != White.ToQColor());
        }
        return mask;
    };
    // A colour that is not quite opaque goes through the painter.
    CCanvas painted(qRound(qApp->devicePixelRatio()));
    // Alpha 0xFE takes the painter's way, and the opaque black below the direct one; both must
    // touch the same pixels.
    draw(painted, tagColor{0xFE000000});
    draw(canvas, tagColor{0x000000});
    EXPECT_EQ(covered(canvas.picture), covered(painted.picture));
    // Unlike Rectangle, a frame includes its right and bottom edges: 10 to 30 makes 21 pixels, and
    // 10 to 25 makes 16 downward.
    EXPECT_EQ(canvas.Pixels({9, 10}, {1, 0}, 23), ".#####################.");
    // The dotted copy of the first frame, 30 lower; it begins with a painted pixel at x = 10 and
    // ends with one at 30.
    EXPECT_EQ(canvas.Pixels({9, 40}, {1, 0}, 23), ".#.#.#.#.#.#.#.#.#.#.#.");
    EXPECT_EQ(canvas.Pixels({10, 9}, {0, 1}, 18), ".################.");
}

TEST_F(Renderer, FillsShapesPathsAndPatterns)
{
    using enum tagPathItem::Type;
    // The last line returns to the starting point, which closes the shape.
    const int path = cairo.CreatePath(
        std::array<tagPathItem, 3>{{{MoveTo, 110, 10}, {BezierTo, 200, 0, 200, 90, 110, 80}, {LineTo, 110, 10}}});
    cairo.CreateSolidBrush(Red);
    canvas.Draw([&] {
        // From the top of the circle to its right side. Clockwise that is the upper right quarter,
        // which holds (55, 25) and not (25, 25).
        cairo.Pie({0, 0, 80, 80}, 40, 0, 80, 40);
        cairo.DrawPath(path);
        // The corners are joined in star order, so the edges cross and the middle is enclosed
        // twice, which leaves it unfilled.
        cairo.Polygon(std::array<QPoint, 5>{{{40, 90}, {64, 160}, {2, 116}, {78, 116}, {16, 160}}});
        cairo.RoundRect({90, 100, 140, 150}, 20, 20);
        cairo.Ellipse({145, 100, 195, 150});
        // Without outlines the swatches show nothing but their pattern.
        cairo.SetOutlineAndFill(false, true);
        for (int pattern = 1; pattern <= HatchPatternCount; ++pattern) {
            cairo.SelectBrush(cairo.CreatePatternBrush(cairo.CreateHatchImage(pattern, Blue, White)));
            // Thirteen swatches to a row, 15 pixels apart: pattern 14 starts the second row at x =
            // 0, y = 184.
            cairo.Rectangle(tagRect::FromSize({(pattern - 1) % 13 * 15, 168 + (pattern - 1) / 13 * 16}, {14, 15}));
        }
    });
    SaveScreenshot(canvas.picture, "renderer-shapes");
    EXPECT_EQ(canvas.At(55, 25), Red) << "a pie runs clockwise";
    EXPECT_EQ(canvas.At(25, 25), White);
    EXPECT_EQ(canvas.At(140, 45), Red);
    EXPECT_EQ(canvas.At(40, 105), Red);
    EXPECT_EQ(canvas.At(40, 128), White) << "the middle of a star stays empty";
    EXPECT_EQ(canvas.At(90, 100), White);
    EXPECT_EQ(canvas.At(0, 168), Blue);
}

TEST_F(Renderer, AlignsImagesAndText)
{
    // Magenta is the key colour, so the left half of the picture turns transparent and two blue
    // columns remain.
    const int image =
        cairo.LoadImageFromMemory({}, Encoded(TwoColors({4, 2}, QImage::Format_RGB32), "BMP"), {0, 0}, Magenta);
    cairo.CreateFont(9, {}, false, false);
    const int height = cairo.MeasureText("j").height();
    canvas.Draw([&] {
        // The 4 by 2 picture sits at the lower right of the 6 by 6 box, from x = 2 to 5. Its
        // visible half is x = 4 and 5.
        cairo.DrawImage(image, {0, 0, 6, 6}, TextFlag::Right | TextFlag::Bottom);
        tagRect rect{0, 100, 30, 140};
        // DrawText returns the height of the text and moves rect.top to where the text begins.
        EXPECT_EQ(cairo.DrawText("A text much wider than its box", rect, TextFlag::Bottom), height);
        EXPECT_EQ(rect.top, 140 - height);
        rect = {0, 50, 30, 90};
        // Combined with VCenter, the bottom flag leaves the top of the rectangle unchanged.
        cairo.DrawText("x", rect, TextFlag::Bottom | TextFlag::VCenter);
        EXPECT_EQ(rect.top, 50);
    });
    EXPECT_EQ(canvas.Pixels({0, 5}, {1, 0}, 7), "....##.");
    // Reads through the middle of the line just right of the box: the text has to be cut off at x
    // = 30.
    EXPECT_EQ(canvas.Pixels({30, 140 - height / 2}, {1, 0}, 40), std::string(40, '.'));
}

TEST_F(Renderer, KeepsTextAndPicturesUprightWhenTheYAxisPointsUp)
{
    QImage arrow(4, 4, QImage::Format_RGB32);
    arrow.fill(Qt::white);
    // One red row marks the top, so a picture turned upside down would show white there.
    QPainter(&arrow).fillRect(0, 0, 4, 1, Qt::red);
    const int image = cairo.CreateImage(arrow);
    cairo.CreateFont(9, {}, false, false);
    canvas.Draw([&] {
        tagRect rect{10, 10, 100, 40};
        cairo.DrawText("Ab", rect, {});
        cairo.DrawImage(image, {0, 0, 4, 4}, {});
        cairo.SetViewport(0, 0, 200, 200);
        // From here y grows upward on 200 pixels. The text box from 60 to 90 lands on rows 110 to
        // 140, and the picture from 96 to 100 on rows 100 to 104.
        cairo.SetWindow(0, 200, 0, 200);
        rect = {10, 60, 100, 90};
        cairo.DrawText("Ab", rect, {});
        cairo.DrawImage(image, {0, 96, 4, 100}, {});
    });
    const int scale = qRound(qApp->devicePixelRatio());
    // Cuts a strip out of the grabbed picture, which is in device pixels.
    const auto part = [&](int top, int height) {
        return canvas.picture.copy(0, top * scale, 100 * scale, height * scale);
    };
    // Text drawn under either axis direction must give identical pixels.
    EXPECT_EQ(part(110, 30), part(10, 30));
    EXPECT_EQ(part(100, 4).pixelColor(0, 0), QColor(Qt::red));
}

TEST(Pictures, DrawsSvgToOrderWithItsAlphaAppliedOnce)
{
    // The data ends with a zero byte on purpose: without it the same text is refused further down.
    const QByteArray svg = QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">)"
                                      R"(<rect width="15" height="20" fill="white" opacity="0.5"/></svg>)") +
                           '\0';
    // The type is matched in any letter case. The width is set to 64 and -1 keeps the natural
    // height of 20, so the 15 unit rectangle reaches x = 32.
    const QImage image = g_fCreateBitmapFromData({"Image/SVG+XML", svg, 64, -1});
    ASSERT_EQ(image.size(), QSize(64, 20));
    // White stays full white at half alpha; applying the alpha a second time would darken it.
    EXPECT_EQ(image.pixelColor(30, 5).red(), 255);
    EXPECT_NEAR(image.pixelColor(30, 5).alpha(), 127, 1);
    EXPECT_EQ(image.pixel(34, 5), 0U);

    QSize size;
    EXPECT_TRUE(g_fGetSvgSize(svg, size.rwidth(), size.rheight()));
    EXPECT_EQ(size, QSize(30, 20));
    // The last entry is the valid picture without its closing zero byte. On failure the size is
    // still set, to 200 by 200.
    for (const QByteArray& junk : {QByteArray("junk"), QByteArray(), svg.chopped(1)}) {
        EXPECT_FALSE(g_fGetSvgSize(junk, size.rwidth(), size.rheight()));
        EXPECT_EQ(size, QSize(200, 200));
    }
}

TEST(Pictures, AnSvgBeyondItsBudgetIsRefusedBeforeItIsDrawn)
{
    // Wraps a body in a small picture and adds the closing zero byte.
    const auto svg = [](const char* body) {
        return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                          R"(width="10" height="10">)") +
               body + "</svg>" + '\0';
    };
    QByteArray deep;
    // Deep nesting is a case of its own, since it copies nothing and yet has to be refused.
    for (int level = 0; level < 600; ++level)
        deep += "<g>";
    for (int level = 0; level < 600; ++level)
        deep += "</g>";
    // The limit is on what the references expand to, not on the length of the text: 1,000 copies
    // pass and 5 to the 8th, 390,625, do not. References in a circle never end, while one that
    // points nowhere costs nothing and is drawn.
    const struct
    {
        const char* what;
        QByteArray data;
        bool drawn;
    } cases[] = {
        {"10 to the 3rd copies", NestedUseSvg(3), true},
        {"10 to the 11th copies", NestedUseSvg(11), false},
        {"5 to the 8th copies", NestedUseSvg(8, 5), false},
        {"a use of itself", svg(R"(<g id="loop"><use xlink:href="#loop"/></g>)"), false},
        {"two that use each other", svg(R"(<g id="a"><use href="#b"/></g><g id="b"><use href="#a"/></g>)"), false},
        {"fills that copy a pattern of copies",
         svg(R"(<pattern id="p" width="1" height="1"><use href="#q"/><use href="#q"/></pattern>)"
             R"svg(<g id="q"><rect fill="url(#p)"/><rect fill="url('#p')"/></g>)svg"),
         false},
        {"600 nested groups", svg(deep.constData()), false},
        {"a reference to nothing", svg(R"svg(<use href="#nowhere"/><rect fill="url(#none)"/>)svg"), true},
        {"no XML", QByteArray("<svg") + '\0', false},
    };
    // The check, the drawing and the size query must agree on each case.
    for (const auto& [what, data, drawn] : cases) {
        EXPECT_EQ(g_fIsSvgWithinBudget(data), drawn) << what;
        EXPECT_EQ(!g_fCreateBitmapFromData({"image/svg+xml", data, 10, 10}).isNull(), drawn) << what;
        QSize size;
        EXPECT_EQ(g_fGetSvgSize(data, size.rwidth(), size.rheight()), drawn) << what;
    }

    const QByteArray large = BlurredSvg(8000);
    // No size is given, so the picture's own applies and is refused; the same bytes at 100 by 100
    // are drawn.
    EXPECT_TRUE(g_fCreateBitmapFromData({"image/svg+xml", large}).isNull()) << "too many pixels at its natural size";
    const QImage small = g_fCreateBitmapFromData({"image/svg+xml", large, 100, 100});
    ASSERT_EQ(small.size(), QSize(100, 100)) << "but drawn small it is";
    EXPECT_EQ(small.pixelColor(50, 50), QColor(Qt::blue));
    EXPECT_EQ(g_fCreateBitmapFromData({"image/svg+xml", large, 100, 100}), small) << "a second request is remembered";

    // 4096 by 4096 is about 16.8 million pixels, or 64 MiB at four bytes each.
    const tagPictureOrder huge{.kind = tagPictureOrder::Kind::Draw,
                               .mimeType = "image/svg+xml",
                               .data = QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                                                  R"(<rect width="8" height="8" fill="blue"/></svg>)") +
                                       '\0',
                               .size = {4096, 4096},
                               .fit = false,
                               .key = {},
                               .keyOnlyWithoutAlpha = false};
    // Shows that the picture can be made, so the missing entry below is due to its size and not to
    // a failed drawing.
    ASSERT_FALSE(g_fMakePicture(huge).image.isNull());
    EXPECT_FALSE(g_fPictureOrOrder(huge, [](const tagPictureAnswer&) {}))
        << "a picture of more bytes than all the remembered ones may take is not kept";
}

TEST(Pictures, TheControlShrinksKeysAndReportsFailure)
{
    CPictureCtrl control(10, true);
    control.resize(100, 100);
    control.SetTransparentColor(Magenta);
    // The first grab starts the drawing for the current size and the second shows its result, so
    // waiting in between is essential.
    const auto paintedAt = [&](int x, int y) {
        control.grab();
        EXPECT_TRUE(WaitUntil([&] { return !control.IsDrawing(); }));
        control.grab();
        return control.GetPixel(x, y);
    };
    ASSERT_TRUE(control.LoadFromMemory(Encoded(TwoColors({100, 50}, QImage::Format_RGB32), "BMP")));
    // The picture is shrunk to 90 by 45 and centred, so it covers x = 5 to 94 and begins at y =
    // 27. These three points pin down its upper right corner.
    EXPECT_EQ(paintedAt(94, 27), Blue);
    EXPECT_NE(paintedAt(95, 27), Blue);
    EXPECT_NE(paintedAt(94, 26), Blue);
    // The key colour has become transparent and the grey ground shows through.
    EXPECT_EQ(paintedAt(10, 50), tagColor{0xCCCCCC});
    // x = 100 is outside the control, for which GetPixel gives white.
    EXPECT_EQ(paintedAt(100, 50), White);
    control.SetText("Valve");
    SaveScreenshot(control, "picture");

    // This picture has an alpha channel of its own, so the key colour is not applied and magenta
    // stays.
    ASSERT_TRUE(control.LoadFromMemory(Encoded(TwoColors({100, 50}, QImage::Format_ARGB32), "PNG")));
    EXPECT_EQ(paintedAt(10, 50), Magenta);
    EXPECT_EQ(control.GetFault(), PictureFault::None);

    QSignalSpy failed(&control, &CPictureCtrl::pictureFailed);
    EXPECT_TRUE(control.LoadFromMemory("junk")) << "whether bytes make a picture is known when the making ends";
    EXPECT_NE(paintedAt(94, 27), Blue);
    EXPECT_EQ(control.GetFault(), PictureFault::NotAPicture);
    // A new size would call for a new drawing, but the fault is already known and is not reported
    // again.
    control.resize(90, 90);
    EXPECT_NE(paintedAt(50, 50), Blue);
    EXPECT_EQ(failed.count(), 1) << "a picture is named broken once, whatever sizes it is asked at";
    // An empty path fails at once, unlike bytes, which are judged later.
    EXPECT_FALSE(control.LoadFromFile({}));
}

TEST(Pictures, TheControlDrawsAtTheSizeShownOffTheWindowsThread)
{
    CPictureCtrl control(0, false);
    control.resize(100, 100);
    // Same pattern as above: one grab to order the drawing, a wait, and another to see it.
    const auto drawn = [&] {
        control.grab();
        EXPECT_TRUE(WaitUntil([&] { return !control.IsDrawing(); }));
        return control.grab().toImage();
    };
    const QByteArray plain = QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="6000" height="6000">)"
                                        R"(<rect width="6000" height="6000" fill="blue"/></svg>)") +
                             '\0';
    ASSERT_TRUE(control.LoadFromData("image/svg+xml", plain));
    // Must be checked before any waiting, as it shows that loading returned while the drawing was
    // still to come.
    EXPECT_TRUE(control.IsDrawing()) << "the picture is drawn afterwards";
    EXPECT_EQ(drawn().pixelColor(50, 50), QColor(Qt::blue)) << "too large at its natural size, drawn at the size shown";
    control.resize(60, 60);
    EXPECT_EQ(drawn().pixelColor(30, 30), QColor(Qt::blue)) << "a new size, a new drawing";

    // Loading accepts the bytes; that they exceed the budget comes out when the drawing is tried.
    ASSERT_TRUE(control.LoadFromData("image/svg+xml", NestedUseSvg(11)));
    drawn();
    EXPECT_EQ(control.GetFault(), PictureFault::OverBudget);
    const QByteArray whole = Encoded(TwoColors({100, 50}, QImage::Format_RGB32), "PNG");
    // Half of the file keeps the header with type and size, so loading succeeds and the decoding
    // fails part way. That makes the fault Damaged and not NotAPicture.
    const QByteArray truncated = whole.first(whole.size() / 2);
    ASSERT_TRUE(control.LoadFromData("image/png", truncated)) << "its header is whole";
    EXPECT_NE(drawn().pixelColor(30, 30), QColor(Qt::white)) << "the broken-picture mark";
    EXPECT_EQ(control.GetFault(), PictureFault::Damaged) << "reported where the decoding ends";
}

} // namespace
