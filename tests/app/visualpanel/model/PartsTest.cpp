#include "app/framework/pictures/ImageDecoder.h"
#include "app/visualpanel/model/parts/ControlBrush.h"
#include "app/visualpanel/model/parts/ControlLabel.h"
#include "app/visualpanel/model/parts/ControlShape.h"
#include "tests/app/visualpanel/support/FakeContainer.h"
#include "tests/app/visualpanel/support/XmlFixture.h"
#include "tests/support/HostileSvg.h"

#include <gtest/gtest.h>

namespace {

constexpr tagColor White{0xFFFFFF};
constexpr tagColor Red{0x0000FF};
constexpr tagColor Green{0x00FF00};
constexpr tagColor Blue{0xFF0000};
constexpr tagColor Yellow{0x00FFFF};

tagColor At(const QImage& picture, int x, int y)
{
    return g_fColorAt(picture, x, y);
}

/// The panel and its renderer for drawing parts.
struct PartsTest : testing::Test
{
    PartsTest() { container.renderer = canvas.renderer.get(); }

    CPanelCanvas canvas;
    CFakeContainer container;
    CCairo& cairo = *canvas.renderer;
};

struct BrushTest : PartsTest
{
    /// Draws the brush around a rectangle.
    QImage Draw(const tagRect& rect)
    {
        return canvas.Draw([&] { brush.Draw(cairo, rect, [&] { cairo.Rectangle(rect); }, {}); });
    }

    CControlBrush brush{&container, true};
};

TEST_F(BrushTest, WritesOnlyTheKeysOfItsSwitchedOnParts)
{
    brush.UseOutline = false;
    brush.UseVertices = true;
    brush.UseInterior = false;
    EXPECT_EQ(SavedItem([&](CXmlStorer& storer) { brush.Save(storer); }), "<item>\n\t<Brush />\n</item>\n");

    brush.UseOutline = true;
    brush.Dash = DashStyle::DashDot;
    brush.UseInterior = true;
    brush.UsePartialFilling = true;
    brush.Direction = FillDirection::Right;
    brush.ReadElementTag = "D10";
    brush.PLCMax = 2.5;
    EXPECT_EQ(SavedItem([&](CXmlStorer& storer) { brush.Save(storer); }),
              "<item>\n\t<Brush>\n"
              "\t\t<UseOutline>true</UseOutline>\n"
              "\t\t<BorderColor>0</BorderColor>\n"
              "\t\t<BorderWidth>1</BorderWidth>\n"
              "\t\t<EllipseWidth>0</EllipseWidth>\n"
              "\t\t<DashStyle>DashDot</DashStyle>\n"
              "\t\t<UseVertices>true</UseVertices>\n"
              "\t\t<PointColor>255</PointColor>\n"
              "\t\t<PointSize>1</PointSize>\n"
              "\t\t<UseInterior>true</UseInterior>\n"
              "\t\t<PatternStyle>0</PatternStyle>\n"
              "\t\t<ForeColor>16744448</ForeColor>\n"
              "\t\t<BackColor>15790320</BackColor>\n"
              "\t\t<UsePartialFilling>true</UsePartialFilling>\n"
              "\t\t<FillDirection>Right</FillDirection>\n"
              "\t\t<ReadElementTag>D10</ReadElementTag>\n"
              "\t\t<PLCMin>0</PLCMin>\n"
              "\t\t<PLCMax>2.5</PLCMax>\n"
              "\t\t<LimitPLCLow>20</LimitPLCLow>\n"
              "\t\t<LimitPLCHigh>90</LimitPLCHigh>\n"
              "\t\t<AlarmColorLow>65535</AlarmColorLow>\n"
              "\t\t<AlarmColorHigh>255</AlarmColorHigh>\n"
              "\t</Brush>\n</item>\n");
}

TEST_F(BrushTest, AScopeSwitchesOffTheFlagsItLacksAndKeepsTheOtherKeys)
{
    {
        tagLoadedItem loaded("<Brush><UseInterior>true</UseInterior><BorderWidth>3</BorderWidth>"
                             "<DashStyle>Dashed</DashStyle><ReadAddress>D5</ReadAddress>"
                             "<PLCDataType>INT</PLCDataType></Brush>");
        brush.Dash = DashStyle::Dot;
        brush.Load(loaded.loader);
    }
    EXPECT_FALSE(brush.UseOutline);
    EXPECT_TRUE(brush.UseInterior);
    EXPECT_EQ(brush.BorderWidth, 3);
    EXPECT_EQ(brush.Dash, DashStyle::Dot) << "an unknown word";
    EXPECT_EQ(brush.ReadElementTag, "D5:INT");
    EXPECT_EQ(brush.ForeColor, tagColor{0xFF8000});

    tagLoadedItem none("<UseOutline>false</UseOutline>");
    brush.UseOutline = true;
    brush.Load(none.loader);
    EXPECT_TRUE(brush.UseOutline) << "no scope, no change";
}

TEST_F(BrushTest, FillRectanglesRiseFromTheirEdge)
{
    const tagRect rect{0, 0, 100, 50};
    struct Case
    {
        FillDirection direction;
        double proportion;
        tagRect expected;
    } cases[] = {
        {FillDirection::Up, 0.5, {0, 26, 100, 50}},   {FillDirection::Up, 1.0, {0, 0, 100, 50}},
        {FillDirection::Down, 0.5, {0, 0, 100, 24}},  {FillDirection::Left, 0.25, {76, 0, 100, 50}},
        {FillDirection::Right, 0.25, {0, 0, 24, 50}}, {FillDirection::Right, 1.0, {0, 0, 100, 50}},
        {FillDirection::Up, 0.0, {0, 51, 100, 50}},   {static_cast<FillDirection>(7), 0.5, rect},
    };
    for (const Case& c : cases) {
        brush.Direction = c.direction;
        EXPECT_EQ(brush.GetFillRect(rect, c.proportion), c.expected)
            << static_cast<int>(c.direction) << " " << c.proportion;
    }
}

TEST_F(BrushTest, APartialFillFollowsTheValueAndTakesAlarmColours)
{
    brush.UsePartialFilling = true;
    brush.ReadElementTag = "D0";
    struct Case
    {
        const char* value;
        double proportion;
        tagColor color;
    } cases[] = {
        {"50", 0.5, brush.ForeColor},       {"10", 0.1, brush.AlarmColorLow}, {"95", 0.95, brush.AlarmColorHigh},
        {"150", 1.0, brush.AlarmColorHigh}, {"-5", 0.0, brush.AlarmColorLow}, {"", 0.0, brush.ForeColor},
        {"nan", 0.0, brush.ForeColor},      {"inf", 0.0, brush.ForeColor},    {"x", 0.0, brush.ForeColor},
    };
    for (const Case& c : cases) {
        container.values["D0"] = c.value;
        brush.UpdateValue();
        const auto [proportion, color] = brush.GetPartialFill();
        EXPECT_DOUBLE_EQ(proportion, c.proportion) << c.value;
        EXPECT_EQ(color, c.color) << c.value;
    }
    brush.PLCMax = brush.PLCMin;
    container.values["D0"] = "50";
    brush.UpdateValue();
    EXPECT_EQ(brush.GetPartialFill().first, 0.0);

    container.monitoring = false;
    EXPECT_EQ(brush.GetPartialFill().first, CControlBrush::IdleProportion);
}

TEST_F(BrushTest, ReadsItsValueOnlyWhenItFillsByIt)
{
    brush.ReadElementTag = "D0";
    container.values["D0"] = "5";
    std::set<QString> elements;
    brush.CollectReferences(&elements);
    EXPECT_TRUE(elements.empty());
    EXPECT_FALSE(brush.UpdateValue());

    brush.UsePartialFilling = true;
    brush.CollectReferences(&elements);
    EXPECT_EQ(elements, std::set<QString>{"D0"});
    EXPECT_TRUE(brush.UpdateValue());
    EXPECT_FALSE(brush.UpdateValue()) << "unchanged";
    const CControlBrush copy(brush);
    EXPECT_EQ(copy.GetValue(), "") << "a copy reads anew";
}

TEST_F(BrushTest, DrawsTheLowerHalfAtHalfTheRangeAndTheAlarmColourBelowItsLimit)
{
    brush.UseOutline = false;
    brush.UsePartialFilling = true;
    brush.ForeColor = Blue;
    brush.BackColor = White;
    brush.ReadElementTag = "D0";
    container.values["D0"] = "50";
    brush.UpdateValue();
    QImage picture = Draw({20, 20, 120, 120});
    EXPECT_EQ(At(picture, 70, 40), White);
    EXPECT_EQ(At(picture, 70, 100), Blue);

    container.values["D0"] = "10";
    brush.UpdateValue();
    picture = Draw({20, 20, 120, 120});
    EXPECT_EQ(At(picture, 70, 100), White);
    EXPECT_EQ(At(picture, 70, 115), Yellow);

    brush.UsePartialFilling = false;
    picture = Draw({20, 20, 120, 120});
    EXPECT_EQ(At(picture, 70, 40), White) << "a plain fill shows BackColor";
    brush.BackColor = Green;
    picture = Draw({20, 20, 120, 120});
    EXPECT_EQ(At(picture, 70, 40), Green);
}

TEST_F(BrushTest, DashesStayOnTheirOwnThinOutline)
{
    brush.UseInterior = false;
    brush.Dash = DashStyle::Dash;
    brush.BorderColor = Red;
    const auto dashed = [](const QImage& picture, int y) {
        int gaps = 0;
        for (int x = 21; x < 119; ++x)
            gaps += At(picture, x, y) == White ? 1 : 0;
        return gaps;
    };
    QImage picture = canvas.Draw([&] {
        brush.Draw(cairo, {20, 20, 120, 60}, [&] { cairo.Rectangle({20, 20, 120, 60}); }, {});
        cairo.Line(20, 100, 120, 100);
    });
    EXPECT_GT(dashed(picture, 20), 10);
    EXPECT_EQ(dashed(picture, 100), 0) << "the next line is solid";

    brush.BorderWidth = 3;
    picture = Draw({20, 20, 120, 60});
    EXPECT_EQ(dashed(picture, 20), 0) << "a wide outline is solid";
}

TEST_F(BrushTest, MarksTheVerticesOfItsOutline)
{
    brush.UseInterior = false;
    brush.UseVertices = true;
    brush.PointColor = Red;
    brush.PointSize = 2;
    const auto vertices = CControlBrush::SideMidpoints({20, 20, 121, 61});
    EXPECT_EQ(vertices[0], QPoint(70, 20));
    EXPECT_EQ(vertices[3], QPoint(121, 40));
    const QImage picture = canvas.Draw([&] {
        brush.Draw(
            cairo, {20, 20, 120, 60},
            [&] {
                cairo.Rectangle({20, 20, 120, 60});
            },
            vertices);
    });
    EXPECT_EQ(At(picture, 70, 20), Red);
    EXPECT_EQ(At(picture, 71, 21), Red);
}

struct LabelTest : PartsTest
{
    CControlLabel labels{&container, 2};
};

TEST_F(LabelTest, WritesOnlyLabelsWithContent)
{
    labels.UseLabel = true;
    labels.GetItem(1)->Content = "开";
    labels.GetItem(1)->Align = Alignment::Right;
    labels.GetItem(1)->Valign = Alignment::Top;
    labels.GetItem(1)->LogFont.faceName = "宋体";
    EXPECT_EQ(labels.GetItem(2), nullptr);
    EXPECT_EQ(SavedItem([&](CXmlStorer& storer) { labels.Save(storer, 2); }),
              "<item>\n\t<UseLabel>true</UseLabel>\n\t<Label1>\n"
              "\t\t<Align>Right</Align>\n"
              "\t\t<Valign>Top</Valign>\n"
              "\t\t<LogFont>-15,0,0,0,400,0,0,0,1,3,2,0,1,宋体</LogFont>\n"
              "\t\t<TextColor>0</TextColor>\n"
              "\t\t<Content>开</Content>\n"
              "\t</Label1>\n</item>\n");

    CControlLabel read(&container, 2);
    tagLoadedItem loaded("<UseLabel>1</UseLabel><Label1><Align>Middle</Align><Valign>Bottom</Valign>"
                         "<Content>on</Content></Label1><Label2><Content>beyond</Content></Label2>");
    read.GetItem(1)->Align = Alignment::Left;
    read.Load(loaded.loader, 2);
    EXPECT_TRUE(read.UseLabel);
    EXPECT_EQ(read.GetItem(1)->Align, Alignment::Left) << "an unknown word";
    EXPECT_EQ(read.GetItem(1)->Valign, Alignment::Bottom);
    EXPECT_EQ(read.GetItem(1)->Content, "on");
    EXPECT_EQ(read.GetItem(0)->Content, "");
}

TEST_F(LabelTest, DrawsItsLinesInsideItsRectangleOnly)
{
    const auto inked = [](const QImage& picture, const tagRect& area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += At(picture, x, y) != White ? 1 : 0;
        return count;
    };
    tagLabel& label = *labels.GetItem(0);
    label.Content = "WWWWWWWWWWWWWWWWWWWW\nWW\nWW\nWW\nWW\nWW";
    label.TextColor = Red;
    label.Align = Alignment::Left;
    label.Valign = Alignment::Top;
    const tagRect rect{20, 20, 100, 60};

    QImage picture = canvas.Draw([&] { labels.DrawLabel(0, rect); });
    EXPECT_EQ(inked(picture, {0, 0, 200, 200}), 0) << "no font before the resources";

    labels.CreateFonts();
    picture = canvas.Draw([&] { labels.DrawLabel(0, rect); });
    EXPECT_GT(inked(picture, rect), 50);
    EXPECT_GT(inked(picture, {20, 40, 40, 60}), 5) << "the later lines";
    EXPECT_EQ(inked(picture, {100, 0, 200, 200}), 0) << "not wrapped, but clipped";
    EXPECT_EQ(inked(picture, {0, 60, 200, 200}), 0);

    picture = canvas.Draw([&] { labels.DrawLabel(1, rect); });
    EXPECT_EQ(inked(picture, {0, 0, 200, 200}), 0) << "an empty label has no font";
    labels.CreateFonts(true);
    picture = canvas.Draw([&] { labels.DrawLabelText(1, "12.5", rect, Blue); });
    EXPECT_GT(inked(picture, rect), 10);

    labels.ReleaseFonts();
    picture = canvas.Draw([&] { labels.DrawLabel(0, rect); });
    EXPECT_EQ(inked(picture, {0, 0, 200, 200}), 0);
}

TEST_F(LabelTest, ALineTooWideForItsBoxWrapsWhereTheBoxHoldsItElseEndsInAnEllipsis)
{
    const auto inked = [](const QImage& picture, const tagRect& area) {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (At(picture, x, y) != White)
                    return true;
        return false;
    };
    tagLabel& label = *labels.GetItem(0);
    label.Content = "Motor starter panel";
    labels.CreateFonts();
    const int line = cairo.MeasureText(label.Content, TextFlag::SingleLine).height();

    const tagRect oneLine{20, 20, 100, 20 + line + 4};
    QImage picture = canvas.Draw([&] { labels.DrawLabel(0, oneLine); });
    EXPECT_TRUE(inked(picture, oneLine));
    EXPECT_FALSE(inked(picture, {20, 20, 22, oneLine.bottom}) && inked(picture, {98, 20, 100, oneLine.bottom}))
        << "a centred line is not cut at both ends";

    const tagRect threeLines{20, 20, 100, 20 + 3 * line};
    picture = canvas.Draw([&] { labels.DrawLabel(0, threeLines); });
    EXPECT_TRUE(inked(picture, {20, 20, 100, 20 + line}));
    EXPECT_TRUE(inked(picture, {20, 20 + 2 * line, 100, threeLines.bottom})) << "wrapped into the box's lines";
    EXPECT_FALSE(inked(picture, {20, 20, 22, threeLines.bottom}) && inked(picture, {98, 20, 100, threeLines.bottom}));

    label.Content = "Short";
    const QImage fitting = canvas.Draw([&] { labels.DrawLabel(0, threeLines); });
    label.Align = Alignment::Left;
    EXPECT_NE(fitting, canvas.Draw([&] { labels.DrawLabel(0, threeLines); })) << "a text that fits stays centred";
}

struct ShapeTest : PartsTest
{
    ShapeTest()
    {
        shape.ImageName = "System\\Lamps\\1";
        container.AddSolidImage(shape.ImageName, {{0, Red}, {2, Green}});
    }

    tagColor Drawn(int state, bool strict)
    {
        return At(canvas.Draw([&] { shape.DrawState({10, 10, 50, 30}, state, strict); }), 30, 20);
    }

    CControlShape shape{&container};
};

TEST_F(ShapeTest, DrawsTheStateOrTheNearestBelowItUnlessStrict)
{
    EXPECT_EQ(Drawn(2, true), Green);
    EXPECT_EQ(Drawn(0, true), Red);
    EXPECT_EQ(Drawn(1, true), White);
    EXPECT_EQ(Drawn(1, false), Red);
    EXPECT_EQ(Drawn(5, false), Green);
    EXPECT_EQ(Drawn(-1, false), White);
    EXPECT_EQ(At(canvas.Draw([&] {
                  shape.DrawState({10, 10, 50, 30}, 2, true);
              }),
                 49, 29),
              Green)
        << "made at the size of the rectangle";

    CVisualPanelImageState& keyed = *container.images["System\\Lamps\\1"].GetState(0);
    keyed.Transparent = true;
    keyed.TransparentColor = Red;
    shape.ReleaseImages();
    EXPECT_EQ(Drawn(0, true), White) << "the key colour is left out";

    shape.ImageName = "User\\None\\1";
    EXPECT_EQ(Drawn(0, false), White);
}

TEST_F(ShapeTest, ShowsStatesThatCannotBeMadeAsBrokenUntilReleased)
{
    CVisualPanelImageState& state = *container.images["System\\Lamps\\1"].GetState(2);
    for (const auto& [what, mimeType, data] :
         {std::tuple{"no picture", "image/png", QByteArray("not a picture")},
          {"an SVG of 10 to the 11th copies", "image/svg+xml", NestedUseSvg(11)}}) {
        state.MimeType = mimeType;
        state.StreamData = data;
        shape.ReleaseImages();
        const QImage drawn = canvas.Draw([&] { shape.DrawState({10, 10, 50, 30}, 2, true); });
        EXPECT_NE(At(drawn, 30, 20), White) << what << ": the broken-picture mark stands in the middle";
        EXPECT_NE(At(drawn, 10, 10), White) << what << ": within its frame";
    }
    state.MimeType = "image/png";
    state.StreamData = g_fSolidPng(Blue);
    EXPECT_NE(Drawn(2, true), Blue) << "cached";
    shape.ReleaseImages();
    EXPECT_EQ(Drawn(2, true), Blue);

    std::set<QString> images;
    shape.CollectReferences(&images);
    EXPECT_EQ(images, std::set<QString>{"System\\Lamps\\1"});
    EXPECT_EQ(SavedItem([&](CXmlStorer& storer) { shape.Save(storer); }),
              "<item>\n\t<ImageName>System\\Lamps\\1</ImageName>\n</item>\n");
}

TEST_F(ShapeTest, OrdersAStateOnceWhilePaintsComeAndDrawsItWhenMade)
{
    CVisualPanelImageState& state = *container.images["System\\Lamps\\1"].GetState(2);
    // Too large to be looked for among the made pictures on the window's thread.
    state.StreamData = g_fSolidPng(Blue) + QByteArray(MostBytesFoundAtOnce, '\0');
    for (const char* round : {"made", "remembered by the maker"}) {
        shape.ReleaseImages();
        int ordered = 0;
        const QImage drawn = canvas.Draw([&] {
            for (int paint = 0; paint < 3; ++paint)
                shape.DrawState({10, 10, 50, 30}, 2, true);
            ordered = std::max(ordered, g_fPicturesBeingMade());
        });
        EXPECT_EQ(ordered, 1) << round;
        EXPECT_EQ(At(drawn, 30, 20), Blue) << round;
    }
}

} // namespace
