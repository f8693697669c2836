/*
 * Checks rectangles, ellipses and polygons by drawing them into an image and probing single
 * pixels, and by reading back the boxes, flags, paths and keys they report. The fixture's
 * container plays the panel: a test sets its values, edit mode and object state, then looks at the
 * repaints, focus and mouse capture the shape asked for. Polygon tests build a path in panel
 * coordinates and hand it to SetGeometryFromPath, which derives both the stored path and the box.
 * Where a value drives the picture, the order is to set the value, call UpdateRuntimeState and
 * then draw.
 */
#include "app/visualpanel/model/kinds/BoxShape.h"
#include "app/visualpanel/model/kinds/Polygon.h"
#include "tests/app/visualpanel/model/KindFixture.h"

namespace {

tagPathItem Move(int x, int y)
{
    return {tagPathItem::Type::MoveTo, x, y};
}

tagPathItem LineTo(int x, int y)
{
    return {tagPathItem::Type::LineTo, x, y};
}

// Gives one point per item, in path order, so that a test compares positions without regard to the
// item types.
std::vector<QPoint> Ends(const PathItems& items)
{
    std::vector<QPoint> ends;
    for (const tagPathItem& item : items)
        ends.push_back(CPolygon::EndPoint(item));
    return ends;
}

using BoxShapeTest = KindTest;

TEST_F(BoxShapeTest, ANewRectangleIsAThinBlackOutline)
{
    CRectangle box(&container, 1);
    box.SetBoundingBox({20, 20, 120, 80}, true);
    const QImage picture = Draw(box);
    // The outline is one pixel wide and lies inside the box: column 20 is the left edge, and
    // column 21 is already background.
    EXPECT_EQ(g_fColorAt(picture, 20, 50), Black);
    EXPECT_EQ(g_fColorAt(picture, 21, 50), White);
    EXPECT_EQ(g_fColorAt(picture, 70, 50), White);
    EXPECT_EQ(box.GetFlags().toInt(), 0x29);
    EXPECT_EQ(box.GetDefaultName(), "RC_1");
    // This rectangle was never given a box, so it shows the default one, 200 wide and 60 high.
    EXPECT_EQ(CRectangle(&container, 2).GetRect(false), (tagRect{100, 100, 300, 160}));
}

TEST_F(BoxShapeTest, APartlyFilledRectangleFollowsItsValueInItsAlarmColours)
{
    CRectangle box(&container, 1);
    box.SetBoundingBox({20, 20, 120, 120}, true);
    CControlBrush& brush = box.GetBrush();
    brush.UseInterior = brush.UsePartialFilling = true;
    brush.UseOutline = false;
    brush.ReadElementTag = "D5";
    brush.BackColor = White;
    brush.ForeColor = Blue;
    box.ResetRuntimeState();

    // The box runs from y 20 to 120, so a value of 50 fills the lower half, from 70 down. That
    // puts y 60 in the back colour and y 80 in the fill colour.
    container.values["D5"] = "50";
    box.UpdateRuntimeState();
    // The list was not cleared before, so the set-up and the reset must not have asked for a
    // repaint either.
    EXPECT_EQ(container.repaints, std::vector<const CControl*>{&box});
    QImage picture = Draw(box);
    EXPECT_EQ(g_fColorAt(picture, 70, 60), White);
    EXPECT_EQ(g_fColorAt(picture, 70, 80), Blue);
    // A value of 10 fills only y 110 to 120. The fill turns yellow although ForeColor is still
    // Blue, because a reading this low takes an alarm colour.
    container.values["D5"] = "10";
    box.UpdateRuntimeState();
    picture = Draw(box);
    EXPECT_EQ(g_fColorAt(picture, 70, 115), Yellow);
    EXPECT_EQ(g_fColorAt(picture, 70, 100), White);

    std::set<QString> elements;
    box.CollectReferences(nullptr, &elements);
    EXPECT_EQ(elements, std::set<QString>{"D5"});
}

TEST_F(BoxShapeTest, AnEllipseShowsItsIdleFillWhileDesigned)
{
    CEllipse round(&container, 3);
    round.SetBoundingBox({0, 0, 100, 100}, true);
    round.GetBrush().UseInterior = round.GetBrush().UsePartialFilling = true;
    round.GetBrush().BackColor = White;
    round.GetBrush().ForeColor = Green;
    // No element is named and no value is read here; edit mode alone makes the ellipse show a
    // sample level. 38.2 % of 100 puts its top near y 62, between the two probes at 55 and 70.
    container.editMode = true;
    const QImage picture = Draw(round);
    EXPECT_EQ(g_fColorAt(picture, 50, 70), Green) << "38.2 % from the bottom";
    EXPECT_EQ(g_fColorAt(picture, 50, 55), White);
    EXPECT_EQ(g_fColorAt(picture, 2, 2), White) << "outside the ellipse";
    EXPECT_EQ(round.GetFlags().toInt(), 0x09);
    EXPECT_EQ(round.GetDefaultName(), "EP_3");
}

TEST(PathDataTest, ReadsAndWritesItsItemsWithALetterWhereTheKindChanges)
{
    // Text to parse, the text expected when the parsed items are written again, and the number of
    // items between the two.
    struct Case
    {
        const char* text;
        const char* written;
        std::size_t items;
    };
    // A curve is one item although it holds three points, so the second case has 4 items. Pairs
    // that follow a move without a new letter become lines. In the fourth case the numbers before
    // the first letter, the unknown x and the lone 9 are dropped. A path must begin with a move,
    // so in the fifth case the first curve shrinks to its end point, 3 3, and the second stays a
    // curve.
    const Case cases[] = {
        {"M 0 0 L 100 0 100 100 0 100 0 0", "M 0 0 L 100 0 100 100 0 100 0 0", 5},
        {"M 0 0 L 10 0 10 10 C 12 12 14 14 16 16", "M 0 0 L 10 0 10 10 C 12 12 14 14 16 16", 4},
        {"M  5 6 7 8", "M 5 6 L 7 8", 2},
        {"3 4 M 1 2 x L 9", "M 1 2", 1},
        {"C 1 1 2 2 3 3 4 4 5 5 6 6", "M 3 3 C 4 4 5 5 6 6", 2},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        PathItems items;
        CPolygon::ParsePathData(c.text, items);
        EXPECT_EQ(items.size(), c.items) << c.text;
        EXPECT_EQ(CPolygon::FormatPathData(items).toStdString(), c.written) << c.text;
    }
}

using PolygonTest = KindTest;

TEST_F(PolygonTest, AFreeLineKeepsOnlyItsTurnsAndAThinLineGetsABoxOfSixteen)
{
    // Fifty points from x 10 to 59, all on one level, as a steady hand would leave them.
    std::vector<tagPathItem> stroke{Move(10, 40)};
    for (int x = 11; x < 60; ++x)
        stroke.push_back(LineTo(x, 40));
    CPolygon line(&container, 8);
    ASSERT_TRUE(line.SetGeometryFromPath(ObjectType::FreeLine, stroke));
    // The 48 points between the ends lie on one straight line and go. A height of 0 is widened to
    // 16, which puts the line in the middle of the box, at y 8.
    EXPECT_EQ(Ends(line.GetPath()), (std::vector<QPoint>{{0, 8}, {49, 8}}));
    // The box reaches 8 to either side of y 40, so 32 to 48. The width of 49 is over the minimum
    // and stays as drawn.
    EXPECT_EQ(line.GetRect(false), (tagRect{10, 32, 59, 48}));

    // All the points from here on share x 59, yet the step back from 80 to 60 reverses the
    // direction. Dropping (59, 80) would shorten the figure, so it has to stay.
    stroke.push_back(LineTo(59, 80));
    stroke.push_back(LineTo(59, 60));
    ASSERT_TRUE(line.SetGeometryFromPath(ObjectType::FreeLine, stroke));
    EXPECT_EQ(line.GetPath().size(), 4u) << "a turn down and a step back up";

    // The same widening across the other axis: x 10 becomes 2 to 18, while the height of 190 is
    // kept.
    const tagPathItem vertical[] = {Move(10, 10), LineTo(10, 200)};
    ASSERT_TRUE(line.SetGeometryFromPath(ObjectType::Line, vertical));
    EXPECT_EQ(line.Content, (tagRect{0, 0, 16, 190}));
    EXPECT_EQ(line.GetRect(false), (tagRect{2, 10, 18, 200}));
    // A single point makes no line, so the call is refused.
    EXPECT_FALSE(line.SetGeometryFromPath(ObjectType::Line, std::span(vertical, 1)));
}

TEST_F(PolygonTest, GivesPointsAlongItsFigureToATranslate)
{
    CPolygon path(&container, 9);
    const tagPathItem straight[] = {Move(0, 50), LineTo(100, 50)};
    ASSERT_TRUE(path.SetGeometryFromPath(ObjectType::Line, straight));
    path.ResetRuntimeState();
    // The first argument is the whole and the second the part of it: 500000 of 1000000 is halfway
    // along the line. A part beyond the whole stops at the end, and a negative one at the start.
    EXPECT_EQ(path.GetPointAtProportion(1000000, 500000), QPoint(50, 50));
    EXPECT_EQ(path.GetPointAtProportion(1000000, 2000000), QPoint(100, 50));
    EXPECT_EQ(path.GetPointAtProportion(1000000, -5), QPoint(0, 50));

    // A path of one move has no length to divide, so it answers (-1, -1) instead of a point, and
    // it draws nothing.
    tagLoadedItem dot("<Content>0,0,16,16</Content><PathData>M 3 3</PathData>");
    CPolygon single(&container, 10);
    ASSERT_TRUE(single.LoadXml(dot.loader));
    EXPECT_EQ(single.GetPointAtProportion(100, 50), QPoint(-1, -1));
    EXPECT_EQ(Inked(Draw(single), {0, 0, 200, 200}), 0);
}

TEST_F(PolygonTest, DrawsWhereATranslateHasMovedIt)
{
    CPolygon triangle(&container, 11);
    const tagPathItem corners[] = {Move(10, 10), LineTo(50, 10), LineTo(30, 40), LineTo(10, 10)};
    ASSERT_TRUE(triangle.SetGeometryFromPath(ObjectType::Polygon, corners));
    triangle.GetBrush().UseInterior = true;
    triangle.GetBrush().BackColor = Green;
    triangle.ResetRuntimeState();
    EXPECT_EQ(g_fColorAt(Draw(triangle), 30, 20), Green);
    // Only the runtime rectangle is shifted, by 100 each way. The inner point (30, 20) must
    // therefore show up at (130, 120), and its old place must be empty.
    triangle.SetRuntimeRect(triangle.GetRect(true).Translated(100, 100));
    const QImage moved = Draw(triangle);
    EXPECT_EQ(g_fColorAt(moved, 30, 20), White);
    EXPECT_EQ(g_fColorAt(moved, 130, 120), Green);
}

TEST_F(PolygonTest, EditsItsVerticesAfterACtrlDoubleClick)
{
    container.editMode = true;
    CPolygon square(&container, 12);
    // The last item repeats the first, which is what makes the figure closed.
    const tagPathItem corners[] = {Move(20, 20), LineTo(80, 20), LineTo(80, 80), LineTo(20, 80), LineTo(20, 20)};
    ASSERT_TRUE(square.SetGeometryFromPath(ObjectType::Polygon, corners));
    square.ResetRuntimeState();
    // Bit 0x10 is set only in edit mode; the same square reports 0x0B once the mode is off.
    EXPECT_EQ(square.GetFlags().toInt(), 0x1B);

    EXPECT_FALSE(square.HandleMouseMessage(MouseMessage::LeftDoubleClick, 20, 20, Qt::ShiftModifier));
    ASSERT_TRUE(square.HandleMouseMessage(MouseMessage::LeftDoubleClick, 20, 20, Qt::ControlModifier));
    EXPECT_EQ(container.focus, &square);
    EXPECT_TRUE(square.HandleMessage(ControlMessage::SetCursor));

    // The press is one pixel off the corner in both directions and still takes hold of it. The
    // first and last items share this corner, and the first one is reported.
    EXPECT_TRUE(square.HandleMouseMessage(MouseMessage::LeftDown, 21, 19, {}));
    EXPECT_EQ(square.GetSelectedVertex(), 0);
    EXPECT_TRUE(container.captured);
    EXPECT_TRUE(square.HandleMouseMessage(MouseMessage::Move, 10, 15, {}));
    // While its vertices are edited, the path is held in panel coordinates rather than relative to
    // the content. The vertex jumps to the mouse position itself: keeping the offset of the grab
    // would give (9, 16).
    EXPECT_EQ(Ends(square.GetPath()), (std::vector<QPoint>{{10, 15}, {80, 20}, {80, 80}, {20, 80}, {10, 15}}))
        << "the closed figure stays closed";
    // The box follows during the drag, before the button is let go.
    EXPECT_EQ(square.GetRect(false), (tagRect{10, 15, 80, 80}));
    EXPECT_TRUE(square.HandleMouseMessage(MouseMessage::LeftUp, 10, 15, {}));
    EXPECT_FALSE(container.captured);

    // A click beside the figure ends the editing.
    EXPECT_TRUE(square.HandleMouseMessage(MouseMessage::LeftDown, 50, 50, {}));
    EXPECT_EQ(container.focus, nullptr);
    EXPECT_FALSE(container.captured);
    // The click before was used up by ending the editing; the same click now goes back to the
    // panel.
    EXPECT_FALSE(square.HandleMouseMessage(MouseMessage::LeftDown, 50, 50, {}));

    container.editMode = false;
    EXPECT_EQ(square.GetFlags().toInt(), 0x0B);
    EXPECT_FALSE(square.HandleMouseMessage(MouseMessage::LeftDoubleClick, 20, 20, Qt::ControlModifier));
}

TEST_F(PolygonTest, ACurveHandleTurnsTheOneAcrossItsVertexAndKeepsItsLength)
{
    container.editMode = true;
    CPolygon wave(&container, 15);
    PathItems items;
    CPolygon::ParsePathData("M 0 50 C 20 20 40 20 60 50 80 80 100 80 120 50", items);
    ASSERT_TRUE(wave.SetGeometryFromPath(ObjectType::Polygon, items));
    wave.ResetRuntimeState();
    // The point (0, 0) lies off the curve, so the editing does not depend on hitting it.
    ASSERT_TRUE(wave.HandleMouseMessage(MouseMessage::LeftDoubleClick, 0, 0, Qt::ControlModifier));
    ASSERT_EQ(CPolygon::FormatPathData(wave.GetPath()), "M 0 50 C 20 20 40 20 60 50 80 80 100 80 120 50");

    // Vertex 1 is (60, 50), where the two curves meet. Its handles are (40, 20) before it and (80,
    // 80) after it.
    wave.HandleMouseMessage(MouseMessage::LeftDown, 61, 51, {});
    EXPECT_EQ(wave.GetSelectedVertex(), 1);
    Draw(wave);
    wave.HandleMouseMessage(MouseMessage::LeftDown, 40, 20, {});
    wave.HandleMouseMessage(MouseMessage::Move, 40, 30, {});
    // The dragged handle now lies (-20, -20) from the vertex, so the other one must point along
    // (1, 1). It keeps its length, the root of 20² + 30², about 36.06, which is 25.5 on each axis:
    // (85.5, 75.5), stored as 85 75.
    EXPECT_EQ(CPolygon::FormatPathData(wave.GetPath()), "M 0 50 C 20 20 40 30 60 50 85 75 100 80 120 50");
    EXPECT_EQ(wave.GetSelectedVertex(), 1) << "the vertex stays selected";
}

TEST_F(PolygonTest, StoresItsPathRelativeToItsContentAndReadsOlderVertices)
{
    CPolygon path(&container, 13);
    const tagPathItem corners[] = {Move(20, 20), LineTo(80, 20), LineTo(80, 80)};
    ASSERT_TRUE(path.SetGeometryFromPath(ObjectType::LinkedLine, corners));
    // A linked line is only a way of drawing; the finished object is a polygon like the others.
    EXPECT_EQ(path.GetObjectType(), ObjectType::Polygon);
    EXPECT_EQ(KindKeys(path).toStdString(), "\t<Content>0,0,60,60</Content>\n"
                                            "\t<PathData>M 0 0 L 60 0 60 60</PathData>\n"
                                            "\t<Brush>\n"
                                            "\t\t<UseOutline>true</UseOutline>\n"
                                            "\t\t<BorderColor>0</BorderColor>\n"
                                            "\t\t<BorderWidth>1</BorderWidth>\n"
                                            "\t\t<EllipseWidth>0</EllipseWidth>\n"
                                            "\t\t<DashStyle>Solid</DashStyle>\n"
                                            "\t</Brush>\n");

    // Older items list bare number pairs. The double space is skipped, the 5 without a partner is
    // dropped, and the first pair becomes the move.
    tagLoadedItem old("<Content>0,0,10,10</Content><Vertices>1 2  3 4 5</Vertices>");
    CPolygon loaded(&container, 14);
    ASSERT_TRUE(loaded.LoadXml(old.loader));
    EXPECT_EQ(CPolygon::FormatPathData(loaded.GetPath()), "M 1 2 L 3 4");
}

} // namespace
