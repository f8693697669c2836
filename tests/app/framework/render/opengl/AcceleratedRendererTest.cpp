/*
 * Checks the OpenGL renderer on a widget whose paint event runs a drawing given by the test and
 * whose picture is then read back pixel by pixel. Tests on the accelerated fixture look at what
 * belongs to that back end: tiles and pages, the cached layer, shared ids and the fallback to
 * raster on a software driver. The parameterised tests run the same drawings on both back ends and
 * hold them to common rules for text, patterns, clipping and shape edges. Brushes, fonts and
 * images are created on the renderer before or during a drawing, and the picture is valid once
 * Draw has returned.
 */
#include "app/framework/render/opengl/CairoOGL.h"
#include "tests/support/OpenGL.h"
#include "tests/support/Widgets.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

namespace {

// Runs during static initialisation, so the display is prepared ahead of the tests that open a
// context.
const bool GlDisplay = OfferOpenGL();

using CarioOGLLib::CCairoOGL;

constexpr tagColor White{0xFFFFFF};
constexpr tagColor Black{0x000000};
// The lowest byte is red, so 0x0000FF is red and 0x00FF00 green. A zero top byte means opaque
// here; 0x80 in that place is used below for half transparent.
constexpr tagColor Red{0x0000FF};

// Owns one renderer of the wanted kind and the last picture it painted. The accelerated renderer
// is constructed directly, because CCairoOGL::Create returns null on a software driver.
class CCanvas : public QWidget
{
public:
    explicit CCanvas(RendererKind kind)
    {
        resize(200, 200);
        // Made here even on a software rasteriser, where the program itself would draw raster.
        if (kind == RendererKind::Raster)
            renderer = g_fCreateCairo(*this, true, true, kind);
        else if (auto accelerated = std::make_unique<CCairoOGL>(*this, true, true); accelerated->IsUsable())
            renderer = std::move(accelerated);
        // Stays null when the accelerated renderer is not usable, so a test checks Accelerated()
        // before it draws. The tile limit of 128 makes an image of 300 by 300 fall into 3 by 3
        // tiles.
        if (renderer)
            renderer->SetMaxTileSize(128);
    }

    // Null for the raster renderer and also when there is no renderer, so one comparison covers
    // both.
    CCairoOGL* Accelerated() const { return dynamic_cast<CCairoOGL*>(renderer.get()); }

    void Draw(const std::function<void()>& drawing)
    {
        // Must be stored before grab(), which paints the widget synchronously through paintEvent.
        // The conversion to RGB32 gives the pictures of both back ends the same format for
        // comparison.
        m_drawing = drawing;
        picture = grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    tagColor At(int x, int y) const { return tagColor::FromQColor(picture.pixelColor(x, y)); }

    std::unique_ptr<CCairo> renderer;
    QImage picture;

private:
    void paintEvent(QPaintEvent* event) override
    {
        // EndPaint is called even if BeginPaint returned false; just the clearing and the drawing
        // are skipped. Every picture therefore starts from white, which the tests use as the sign
        // of an untouched pixel.
        if (renderer->BeginPaint(event->rect())) {
            renderer->Clear(White);
            m_drawing();
        }
        renderer->EndPaint();
    }

    // An empty lambda rather than an empty function, since calling the latter would throw if the
    // widget were painted before the first Draw.
    std::function<void()> m_drawing = [] {};
};

// Each step turns by 144 degrees, so consecutive points skip a corner of the pentagon and the
// sides cross. The outline winds twice around the centre. The first point is the top one: centre
// (100, 100) and radius 60 give (100, 40).
QList<QPoint> Star(QPoint centre, int radius)
{
    QList<QPoint> points;
    for (int i = 0; i < 5; ++i) {
        const double angle = -std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        points.append(centre + QPoint(qRound(radius * std::cos(angle)), qRound(radius * std::sin(angle))));
    }
    return points;
}

class AcceleratedRenderer : public testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests need no check of their
    // own.
    void SetUp() override { ASSERT_NE(canvas.Accelerated(), nullptr) << "no OpenGL context on the test display"; }

    CCanvas canvas{RendererKind::Accelerated};
    // Bound to the canvas's renderer, so it must stay declared after the canvas.
    CCairo& cairo = *canvas.renderer;
};

TEST_F(AcceleratedRenderer, DrawsAChartLikeTheRasterBackEnd)
{
    CCanvas raster(RendererKind::Raster);
    // Builds the same drawing for either renderer. The returned closure refers to the target,
    // which therefore has to live until Draw has finished.
    const auto chart = [](CCairo& target) {
        return [&target] {
            target.FillRectARGB({10, 10, 190, 30}, tagColor{0x00C0C0});
            target.SetPenColor(Black);
            target.Line(20, 40, 20, 180);
            target.Line(20, 180, 190, 180);
            target.SetViewport(20, 40, 170, 140);
            // From here to ResetMapping the coordinates are those of the window, so the curve is
            // given as x from 0 to 100 and values within 40 of zero.
            target.SetWindow(0, 100, -50, 50);
            target.SetPenColor(Red);
            target.SetPenWidth(2);
            QList<QPoint> curve;
            for (int x = 0; x <= 100; x += 2)
                curve.append({x, qRound(40 * std::sin(x / 10.0))});
            target.Polyline(curve);
            target.SetPenWidth(1);
            target.ResetMapping();
            // A crowded curve: a run for each column, and the joins between them.
            std::vector<tagRect> runs;
            std::vector<QPoint> joins;
            for (int x = 30; x < 180; ++x) {
                // Scatters the tops between 120 and 149 in a repeatable way. At x = 30 the run
                // covers 120 to 134, and at x = 31 it begins at 127.
                const int top = 120 + (x * 37) % 30;
                runs.push_back({x, top, x + 1, top + 15});
                // Joins the last pixel of this run to the top of the next, so the second point has
                // to repeat the formula above for x + 1.
                joins.insert(joins.end(), {{x, top + 14}, {x + 1, 120 + ((x + 1) * 37) % 30}});
            }
            target.FillRects(runs, tagColor{0x008000});
            target.SetPenColor(tagColor{0x008000});
            target.Lines(joins);
        };
    };
    canvas.Draw(chart(cairo));
    raster.Draw(chart(*raster.renderer));
    // The raster back end rounds the mapped curve to whole pixels first; a wide line's rounding may differ here and
    // there.
    EXPECT_LE(PixelsApart(canvas.picture, raster.picture, 48), 8);
    EXPECT_EQ(canvas.At(100, 20), tagColor{0x00C0C0});
}

TEST_F(AcceleratedRenderer, FillsAStarByTheOddRuleAndKeepsALongOutlineWhole)
{
    cairo.SelectBrush(cairo.CreateSolidBrush(Red));
    cairo.SetOutlineAndFill(false, true);
    QList<QPoint> circle;
    // 5000 points on a circumference of about 565 pixels mean that many neighbours round to the
    // same pixel. The outline must survive both the length of the list and the steps of zero
    // length.
    for (int i = 0; i < 5000; ++i) {
        const double angle = 2 * std::numbers::pi * i / 5000;
        circle.append({100 + qRound(90 * std::cos(angle)), 100 + qRound(90 * std::sin(angle))});
    }
    canvas.Draw([&] {
        cairo.Polygon(Star({100, 100}, 60));
        cairo.SetPenColor(Black);
        cairo.ClosedPolyline(circle);
    });
    // The outline winds twice around the centre, an even count, which the odd rule leaves
    // unfilled; the point at (100, 50) lies in a tip that is wound once.
    EXPECT_EQ(canvas.At(100, 100), White) << "the centre pentagon";
    EXPECT_EQ(canvas.At(100, 50), Red) << "a point of the star";
    // The outline crosses every row and column it spans, the closing one too.
    for (const auto& [x, y] : {std::pair{190, 100}, {10, 100}, {100, 10}, {100, 190}})
        EXPECT_EQ(canvas.At(x, y), Black) << x << "," << y;
    // Searches just the left half of each row, where the circle, which spans 10 to 190, must leave
    // at least one black pixel. The top and bottom rows have been checked above.
    for (int y = 15; y < 186; ++y) {
        bool crossed = false;
        for (int x = 0; x < 100 && !crossed; ++x)
            crossed = canvas.At(x, y) == Black;
        EXPECT_TRUE(crossed) << "gap at row " << y;
    }
}

TEST_F(AcceleratedRenderer, FillsShapesWithAPatternOnlyInside)
{
    const int hatch = cairo.CreateHatchImage(1, Black, Red);
    ASSERT_GE(hatch, CCairo::FirstId);
    cairo.SelectBrush(cairo.CreatePatternBrush(hatch));
    cairo.SetOutlineAndFill(false, true);
    canvas.Draw([&] { cairo.Ellipse({40, 40, 160, 160}); });
    // The ellipse has its centre at (100, 100) and a radius of 60, and this pixel is about 82
    // away, though within the bounds.
    EXPECT_EQ(canvas.At(42, 42), White) << "a corner of the bounds, outside the ellipse";
    int patterned = 0;
    // Both colours of the pattern differ from white, so all 20 pixels of this stretch through the
    // centre must count.
    for (int x = 90; x < 110; ++x)
        patterned += canvas.At(x, 100) != White;
    EXPECT_EQ(patterned, 20);
}

TEST_F(AcceleratedRenderer, SharesEqualBrushesAndFontsAndReusesTheLowestFreeId)
{
    const int red = cairo.CreateSolidBrush(Red);
    EXPECT_EQ(red, CCairo::FirstId);
    // An equal brush gives back the same id and adds a user, so each creation needs its own
    // deletion.
    EXPECT_EQ(cairo.CreateSolidBrush(Red), red);
    const tagFont font = tagFont::FromPoints(u"DejaVu Sans"_qs, 10);
    const int text = cairo.CreateFontIndirect(font);
    EXPECT_EQ(text, CCairo::FirstId + 1) << "ids are shared across kinds";
    EXPECT_EQ(cairo.CreateFontIndirect(font), text);
    cairo.DeleteBrush(red);
    // No test line has selected a brush, so creating one also makes it current. It stays current
    // until its last user deletes it, and then GetBrush falls back to NoId.
    EXPECT_EQ(cairo.GetBrush(), red) << "one user is left";
    cairo.DeleteBrush(red);
    EXPECT_EQ(cairo.GetBrush(), CCairo::NoId);
    EXPECT_EQ(cairo.CreateSolidBrush(Black), CCairo::FirstId) << "the freed id";
    // Ids that name nothing may be deleted without effect, and their image size reads as empty.
    cairo.DeleteBrush(12345);
    cairo.DeleteFont(-1);
    cairo.DeleteImage(0);
    EXPECT_EQ(cairo.GetImageSize(777), QSize(0, 0));
}

TEST_F(AcceleratedRenderer, CutsImagesIntoTilesOfSharedPagesAndReusesThemWithoutMakingTextures)
{
    CCairoOGL& gl = *canvas.Accelerated();
    QImage wide(200, 50, QImage::Format_RGB32);
    wide.fill(Qt::green);
    const int small = gl.CreateImage(wide);
    // The limit of 128 isn't used for a picture this low. 200 / 32 rounds up to 7 columns and 50 /
    // 32 to 2 rows, and the 14 tiles fit on one page.
    EXPECT_EQ(gl.TileCountOf(small), 14) << "32-pixel tiles, 7 by 2";
    EXPECT_EQ(gl.PageCount(), 1);

    QImage large(300, 300, QImage::Format_RGB32);
    large.fill(Qt::blue);
    const int big = gl.CreateImage(large);
    // 300 / 128 rounds up to 3 each way. The nine large tiles take a page each, which with the
    // page of small tiles makes ten.
    EXPECT_EQ(gl.TileCountOf(big), 9);
    EXPECT_EQ(gl.PageCount(), 10);
    gl.DeleteImage(big);
    EXPECT_EQ(gl.PageCount(), 10) << "pages that nobody uses stay for the next images";
    const int again = gl.CreateImage(large);
    EXPECT_EQ(gl.TileCountOf(again), 9);
    gl.DeleteImage(again);
    gl.DeleteImage(small);
    // PagesMade counts the pages ever created, whereas PageCount counts those that exist now, so
    // the former shows whether the tiles were really reused.
    EXPECT_EQ(gl.PagesMade(), 10) << "the second picture took the first one's tiles";

    // Text is an image while it is drawn; a page of small tiles is cut anew for it.
    cairo.CreateFontIndirect(tagFont::FromPoints(u"DejaVu Sans"_qs, 12));
    // Draws 60 lines of text over three frames. As the count of pages made stays at 10, the frames
    // live off the idle pages left by the deleted pictures.
    for (int frame = 0; frame < 3; ++frame) {
        canvas.Draw([&] {
            for (int line = 0; line < 20; ++line)
                cairo.TextOut(u"Pump %1"_qs.arg(line), 10, line * 9);
        });
    }
    EXPECT_EQ(gl.PagesMade(), 10);

    // Beyond a few idle pages, the rest go.
    QImage huge(1200, 1200, QImage::Format_RGB32);
    huge.fill(Qt::red);
    // 1200 / 128 rounds up to 10, so this image needs 100 tiles. Deleting it at once leaves far
    // more idle pages than are kept, and the surplus must be released.
    gl.DeleteImage(gl.CreateImage(huge));
    EXPECT_EQ(gl.PageCount(), CarioOGLLib::CTileImages::MaxIdlePages);
}

TEST_F(AcceleratedRenderer, BlendsTranslucentImagesAndTextWithoutDarkEdges)
{
    QImage half(20, 20, QImage::Format_ARGB32);
    half.fill(QColor(255, 0, 0, 128));
    const int image = cairo.CreateImage(half);
    cairo.CreateFontIndirect(tagFont::FromPoints(u"DejaVu Sans"_qs, 20));
    cairo.SetTextColor(Red);
    canvas.Draw([&] {
        cairo.DrawImageAt(image, 10, 10);
        tagRect line{10, 100, 190, 150};
        cairo.DrawText(u"Motor"_qs, line, TextFlag::SingleLine);
    });
    const QColor blended = canvas.picture.pixelColor(20, 20);
    // Half-transparent red over white keeps red at 128 + 127 = 255 and brings green to 127. Had
    // the colour been multiplied by its alpha twice, red would drop to 64 + 127 = 191.
    EXPECT_NEAR(blended.red(), 255, 2);
    EXPECT_NEAR(blended.green(), 127, 3) << "alpha applied once, not twice";
    bool inked = false;
    for (int y = 100; y < 150; ++y) {
        for (int x = 10; x < 120; ++x) {
            const QColor pixel = canvas.picture.pixelColor(x, y);
            EXPECT_GE(pixel.red(), 250) << "red text on white never darkens";
            // Needs at least one pixel of nearly full red; without it a picture with no text at
            // all would pass the check for dark edges.
            inked = inked || pixel.green() < 64;
        }
    }
    EXPECT_TRUE(inked);
    // Trailing spaces count towards the measured width.
    EXPECT_GT(cairo.MeasureText(u"Motor  "_qs).width(), cairo.MeasureText(u"Motor"_qs).width());
}

TEST_F(AcceleratedRenderer, KeepsTheLayerUntilItIsInvalidated)
{
    int backgrounds = 0;
    // Returns the drawing of one frame. The marker is copied, since the closure outlives this
    // call, while the counter is shared by all the frames.
    const auto frame = [&](tagColor marker) {
        return [&, marker] {
            // The pattern for callers: draw the kept layer if there is one, otherwise build it
            // between BeginLayer and EndLayer and then draw it. An ASSERT here leaves just the
            // lambda, not the test.
            if (!cairo.IsLayerValid() || !cairo.DrawLayer()) {
                ASSERT_TRUE(cairo.BeginLayer());
                ++backgrounds;
                cairo.Clear(White);
                cairo.FillRectARGB({0, 0, 100, 200}, tagColor{0x00FF00});
                cairo.ResetMapping();
                ASSERT_TRUE(cairo.EndLayer());
                ASSERT_TRUE(cairo.DrawLayer());
            }
            // Drawn after the layer and outside it, so it can change in each frame without the
            // background being built again.
            cairo.FillRectARGB({150, 90, 160, 100}, marker);
        };
    };
    canvas.Draw(frame(Red));
    canvas.Draw(frame(Black));
    // The second frame took its green and white from the kept layer and just the marker is new.
    EXPECT_EQ(backgrounds, 1);
    EXPECT_EQ(canvas.At(50, 50), tagColor{0x00FF00});
    EXPECT_EQ(canvas.At(155, 95), Black);
    EXPECT_EQ(canvas.At(150, 10), White);
    cairo.InvalidateLayer();
    canvas.Draw(frame(Red));
    EXPECT_EQ(backgrounds, 2);
}

TEST_F(AcceleratedRenderer, FillsWithAPatternOnlyInsideTheShapeInTheLayerToo)
{
    const int hatch = cairo.CreateHatchImage(1, Black, Red);
    cairo.SelectBrush(cairo.CreatePatternBrush(hatch));
    cairo.SetOutlineAndFill(false, true);
    // Repeats the ellipse test with the drawing going into the layer first, where clipping a
    // pattern to its shape must work as it does straight on the widget.
    canvas.Draw([&] {
        ASSERT_TRUE(cairo.BeginLayer());
        cairo.Clear(White);
        cairo.Ellipse({40, 40, 160, 160});
        cairo.ResetMapping();
        ASSERT_TRUE(cairo.EndLayer());
        ASSERT_TRUE(cairo.DrawLayer());
    });
    EXPECT_EQ(canvas.At(42, 42), White) << "a corner of the bounds, outside the ellipse";
    // The opposite corner, about 81 pixels from the centre against a radius of 60. It would be the
    // one to show a shape that is shifted or turned over in the layer.
    EXPECT_EQ(canvas.At(157, 157), White);
    int patterned = 0;
    for (int x = 90; x < 110; ++x)
        patterned += canvas.At(x, 100) != White;
    EXPECT_EQ(patterned, 20);
}

TEST_F(AcceleratedRenderer, AnEmptyPictureIsAnImageWithoutTiles)
{
    CCairoOGL& gl = *canvas.Accelerated();
    // A null QImage still gets an ordinary id that has to be deleted. Drawing it reports success
    // and leaves the canvas white.
    const int empty = gl.CreateImage(QImage());
    ASSERT_GE(empty, CCairo::FirstId);
    EXPECT_EQ(gl.GetImageSize(empty), QSize(0, 0));
    EXPECT_EQ(gl.TileCountOf(empty), 0);
    canvas.Draw([&] { EXPECT_TRUE(gl.DrawImage(empty, {0, 0, 200, 200}, {})); });
    EXPECT_EQ(canvas.At(100, 100), White);
    gl.DeleteImage(empty);
    // The size is the same as before the deletion, because an unknown id also reads as an empty
    // size.
    EXPECT_EQ(gl.GetImageSize(empty), QSize(0, 0));
}

TEST_F(AcceleratedRenderer, TheAboutBoxNamesWhatTheChartReallyUses)
{
    const CarioOGLLib::CGLContext probe;
    // The expectations below hold just for a software driver, so on a hardware one the test stops
    // here with a failure.
    ASSERT_TRUE(probe.IsSoftware()) << "the test display renders on the processor: " << probe.Driver().toStdString();
    EXPECT_EQ(CCairoOGL::Create(canvas, true, true), nullptr) << "the chart draws raster there";
    const QString expected = "Accelerated chart, none, " + probe.Driver() +
                             " renders in software: the chart draws on the raster back end, which is faster there";
    // Compares the whole list, so any further line about accelerated text or images would make it
    // fail.
    EXPECT_EQ(CCairoOGL::DescribeBackEnd(true), QStringList{expected}) << "no accelerated text or images either";
    EXPECT_EQ(CCairoOGL::DescribeBackEnd(false),
              QStringList{"Accelerated chart, none, 3-D acceleration is switched off in the options: the chart draws "
                          "on the raster back end"});
}

/// What every renderer promises its callers, whichever kind draws.
class BothRenderers : public testing::TestWithParam<RendererKind>
{};

TEST_P(BothRenderers, DrawTextGivesTheTextsHeightAndPlacesItByTheFlags)
{
    CCanvas canvas(GetParam());
    ASSERT_EQ(canvas.Accelerated() != nullptr, GetParam() == RendererKind::Accelerated) << "the kind asked for";
    CCairo& cairo = *canvas.renderer;
    // They start at -1 because 0 is a meaningful result here: it is the height returned without a
    // font and for an empty text.
    int withoutFont = -1, single = -1, crlf = -1, lf = -1, empty = -1, centredTop = -1;
    QSize measured;
    canvas.Draw([&] {
        tagRect rect{10, 10, 190, 40};
        // Must come before the first font is created, as it checks that text without a font is
        // skipped and reports no height.
        withoutFont = cairo.DrawText(u"Motor"_qs, rect, {});
        cairo.CreateFontIndirect(tagFont::FromPoints(u"DejaVu Sans"_qs, 14));
        cairo.SetTextColor(tagColor{0x800000FF});
        measured = cairo.MeasureText(u"Motor"_qs, TextFlag::SingleLine);
        tagRect centred{10, 50, 190, 150};
        // DrawText moves the rectangle it is given, so the new top is read afterwards. The box
        // runs from 50 to 150, and a text 22 high would begin at 100 - 11 = 89.
        single = cairo.DrawText(u"Motor"_qs, centred, TextFlag::SingleLine | TextFlag::VCenter);
        centredTop = centred.top;
        tagRect windows{10, 150, 100, 200}, plain{100, 150, 190, 200};
        crlf = cairo.DrawText(u"A\r\nB"_qs, windows, {});
        lf = cairo.DrawText(u"A\nB"_qs, plain, {});
        empty = cairo.DrawText({}, rect, {});
    });
    EXPECT_EQ(withoutFont, 0);
    EXPECT_EQ(empty, 0);
    EXPECT_NEAR(single, measured.height(), 1) << "one line of the font";
    EXPECT_EQ(centredTop, 100 - single / 2);
    EXPECT_EQ(crlf, lf) << "CR LF breaks the line as LF does";
    // Two lines take about twice the height of one; the slack of 2 allows for rounding.
    EXPECT_GE(crlf, 2 * single - 2);
    EXPECT_EQ(cairo.MeasureText(u"A\r\nB"_qs), cairo.MeasureText(u"A\nB"_qs));

    // The limits start at the wrong ends, so the first inked pixel sets both. If nothing were
    // inked, inkBottom would stay 0 and darkest near 255, and the last check would fail.
    int darkest = 255, inkTop = 200, inkBottom = 0;
    for (int y = 50; y < 150; ++y) {
        for (int x = 10; x < 190; ++x) {
            const QColor pixel = canvas.picture.pixelColor(x, y);
            if (pixel.green() < 250) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
            darkest = std::min(darkest, pixel.green());
        }
    }
    EXPECT_GE(inkTop, centredTop);
    EXPECT_LT(inkBottom, centredTop + single);
    // A fully covered pixel has green at 255 - 128 = 127. Text blended twice would come out near
    // 63.
    EXPECT_NEAR(darkest, 127, 12) << "a half-transparent text colour stays half transparent";
}

TEST_P(BothRenderers, FillARectangleWithAPatternOnlyInsideIt)
{
    // No side is a multiple of the 8-pixel pattern, and the small one is smaller than one copy of it.
    const std::array<tagRect, 2> rects{tagRect{30, 40, 75, 90}, tagRect{120, 130, 125, 133}};
    // Fills both rectangles after passing their right and bottom ends through the given function.
    // The rectangles are copied in the loop, so the second call starts from the same ones.
    const auto fill = [&](CCanvas& canvas, const auto& grown) {
        CCairo& cairo = *canvas.renderer;
        // A falling diagonal hatch shows whether the last copies are cut rather than squeezed.
        cairo.SelectBrush(cairo.CreatePatternBrush(cairo.CreateHatchImage(15, Black, Red)));
        cairo.SetOutlineAndFill(false, true);
        canvas.Draw([&] {
            for (tagRect rect : rects) {
                rect.right = grown(rect.left, rect.right);
                rect.bottom = grown(rect.top, rect.bottom);
                cairo.Rectangle(rect);
            }
        });
    };
    const auto asIs = [](int, int end) { return end; };
    // Rounds a length up to a multiple of 8: 30 to 75 is 45 long and becomes 48, ending at 78, and
    // 120 to 125 becomes 8 long. No copy of the pattern has to be cut, so this picture serves as
    // the reference.
    const auto wholeCopies = [](int start, int end) { return start + (end - start + 7) / 8 * 8; };
    CCanvas cut(GetParam()), whole(GetParam());
    fill(cut, asIs);
    fill(whole, wholeCopies);

    const auto inside = [&](int x, int y) {
        return std::ranges::any_of(rects, [&](const tagRect& rect) {
            return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
        });
    };
    int wrong = 0;
    for (int y = 0; y < cut.picture.height(); ++y) {
        for (int x = 0; x < cut.picture.width(); ++x) {
            // The pattern's own colours, with no seams between the copies.
            const tagColor wanted = inside(x, y) ? whole.At(x, y) : White;
            // The reference is checked too: inside a rectangle it must show one of the pattern's
            // two colours, or two equally wrong pictures would agree.
            const bool ofThePattern = wanted == Black || wanted == Red;
            // Counts each wrong pixel but reports the first five, so a wholly wrong picture
            // doesn't flood the output.
            if ((cut.At(x, y) != wanted || inside(x, y) != ofThePattern) && ++wrong <= 5)
                ADD_FAILURE() << x << "," << y << (inside(x, y) ? " is not the pattern" : " is filled");
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_P(BothRenderers, DrawNothingOutsideThePushedClipRectangleUntilItIsPopped)
{
    CCanvas canvas(GetParam());
    CCairo& cairo = *canvas.renderer;
    canvas.Draw([&] {
        // Given in the units of a mapping at half scale; it holds once the mapping is reset.
        cairo.SetViewport(0, 0, 200, 200);
        // 400 units fall on 200 pixels, so the clip from 100 to 200 covers the pixels 50 to 99
        // both ways.
        cairo.SetWindow(0, 400, 400, 0);
        cairo.PushClipRect(tagRect{100, 100, 200, 200});
        cairo.ResetMapping();
        cairo.FillRectARGB({0, 0, 200, 200}, Red);
        // A second replaces the first, and popping it brings the first back.
        cairo.PushClipRect(tagRect{120, 120, 140, 140});
        // The second clip lies wholly outside the first. A clip that was intersected with the one
        // before it would leave nothing black here.
        cairo.FillRectARGB({0, 0, 200, 200}, Black);
        // nullopt takes the newest clip off. The line that follows runs across the whole canvas,
        // but must appear just between x = 50 and 99.
        cairo.PushClipRect(std::nullopt);
        cairo.SetPenColor(Black);
        cairo.Line(0, 60, 200, 60);
        cairo.PushClipRect(std::nullopt);
        // With the last clip popped, drawing reaches the corner that both clips had excluded.
        cairo.FillRectARGB({150, 180, 200, 200}, Black);
    });
    // Black is tested before red because the line was drawn over the red square; right and bottom
    // limits are exclusive.
    const auto expected = [](int x, int y) {
        if ((x >= 120 && x < 140 && y >= 120 && y < 140) || (x >= 150 && y >= 180) || (y == 60 && x >= 50 && x < 100))
            return Black;
        return x >= 50 && x < 100 && y >= 50 && y < 100 ? Red : White;
    };
    int wrong = 0;
    for (int y = 0; y < canvas.picture.height(); ++y) {
        for (int x = 0; x < canvas.picture.width(); ++x) {
            if (canvas.At(x, y) != expected(x, y) && ++wrong <= 5)
                ADD_FAILURE() << x << "," << y << " is " << std::hex << canvas.At(x, y).value;
        }
    }
    EXPECT_EQ(wrong, 0);
}

enum class Shape { Triangle, RoundRect, Pie, Ellipse, Rectangle };

/// Each shape filled alone and filled and outlined, with what it must cover: right and bottom exclusive, and pixels
/// of its corners.
struct tagShapeCase
{
    const char* name;
    Shape shape;
    bool outline;
    tagRect inked;
    std::vector<QPoint> covered;
};

// The outline of a triangle runs through its corners and so reaches one pixel further, to 81 and
// 71. The shapes given by a box keep the same bounds with or without it. The curved ones have no
// corner pixels to name.
const tagShapeCase ShapeCases[] = {
    {"triangle", Shape::Triangle, false, {20, 20, 80, 70}, {{20, 20}, {79, 20}, {50, 69}}},
    {"outlined triangle", Shape::Triangle, true, {20, 20, 81, 71}, {{20, 20}, {80, 20}, {50, 70}}},
    {"round rectangle", Shape::RoundRect, false, {20, 20, 120, 120}, {}},
    {"outlined round rectangle", Shape::RoundRect, true, {20, 20, 120, 120}, {}},
    {"pie", Shape::Pie, false, {70, 70, 120, 120}, {{70, 70}}},
    {"outlined pie", Shape::Pie, true, {70, 70, 120, 120}, {{70, 70}}},
    {"ellipse", Shape::Ellipse, false, {20, 20, 120, 120}, {}},
    {"outlined rectangle", Shape::Rectangle, true, {20, 20, 120, 120}, {{20, 20}, {119, 119}}},
};

void DrawOne(CCairo& cairo, Shape shape)
{
    const tagRect box{20, 20, 120, 120};
    switch (shape) {
    case Shape::Triangle:
        return cairo.Polygon(std::array<QPoint, 3>{{{20, 20}, {80, 20}, {50, 70}}});
    case Shape::RoundRect:
        return cairo.RoundRect(box, 30, 30);
    case Shape::Pie:
        // The box has its centre at (70, 70), and the two radials point right and down, so the pie
        // is the lower right quarter from 70 to 120.
        return cairo.Pie(box, 120, 70, 70, 120);
    case Shape::Ellipse:
        return cairo.Ellipse(box);
    case Shape::Rectangle:
        return cairo.Rectangle(box);
    }
}

// Uses a new canvas for each shape, so no brush, pen or mapping is left over from another. The
// returned QImage shares its data by count and outlives the canvas.
QImage DrawnShape(RendererKind kind, const tagShapeCase& shape)
{
    CCanvas canvas(kind);
    CCairo& cairo = *canvas.renderer;
    cairo.SelectBrush(cairo.CreateSolidBrush(Red));
    cairo.SetOutlineAndFill(shape.outline, true);
    cairo.SetPenColor(Black);
    canvas.Draw([&] { DrawOne(cairo, shape.shape); });
    return canvas.picture;
}

TEST_P(BothRenderers, ShapesCoverTheirCornersAndEndBeforeTheirRightAndBottomEdges)
{
    for (const tagShapeCase& shape : ShapeCases) {
        const QImage picture = DrawnShape(GetParam(), shape);
        // Starts as a null rectangle, which the union ignores, so the result is the tightest box
        // around the pixels that are not white.
        QRect inked;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (tagColor::FromQColor(picture.pixelColor(x, y)) != White)
                    inked |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(tagRect::FromQRect(inked), shape.inked) << shape.name;
        for (const QPoint corner : shape.covered)
            EXPECT_NE(tagColor::FromQColor(picture.pixelColor(corner)), White)
                << shape.name << " at " << corner.x() << "," << corner.y();
    }
}

TEST_P(BothRenderers, ATranslucentFillIsBlendedOnceOverEachPixel)
{
    CCanvas canvas(GetParam());
    CCairo& cairo = *canvas.renderer;
    cairo.SelectBrush(cairo.CreateSolidBrush(tagColor{0x800000FF}));
    cairo.SetOutlineAndFill(false, true);
    canvas.Draw([&] {
        DrawOne(cairo, Shape::RoundRect);
        // The pie lies inside the round rectangle, so its pixels are blended a second time, but
        // evenly.
        DrawOne(cairo, Shape::Pie);
    });
    // A shape filled in overlapping pieces would blend some pixels twice and add a colour to the
    // set.
    std::set<QRgb> colours;
    for (int y = 0; y < canvas.picture.height(); ++y) {
        for (int x = 0; x < canvas.picture.width(); ++x)
            colours.insert(canvas.picture.pixel(x, y));
    }
    EXPECT_EQ(colours.size(), 3u) << "white, the round rectangle, and where the pie lies over it";
}

// Runs on the accelerated fixture so that a missing context stops it in SetUp, before DrawnShape
// needs a renderer of that kind.
TEST_F(AcceleratedRenderer, DrawsShapesOverThePixelsOfTheRasterBackEnd)
{
    // The two may take another pixel along a slanting edge, never one further off.
    for (const tagShapeCase& shape : ShapeCases)
        EXPECT_EQ(
            PixelsApart(DrawnShape(RendererKind::Accelerated, shape), DrawnShape(RendererKind::Raster, shape), 48), 0)
            << shape.name;
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, BothRenderers, testing::Values(RendererKind::Accelerated, RendererKind::Raster),
                         [](const auto& info) {
                             // Names the instances by their kind; GoogleTest accepts letters,
                             // digits and underscores in such a name.
                             return std::string(info.param == RendererKind::Raster ? "Raster" : "Accelerated");
                         });

} // namespace
