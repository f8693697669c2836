/*
 * Checks the integer geometry that turns shapes, arcs and Bezier curves into point lists, together
 * with label fonts and pattern brushes. Several expected values rest on one convention: the right
 * and bottom edges of a box are exclusive, so a curve in a box 40 wide reaches x = 39. Curves are
 * compared with exact points where the list is short, and otherwise with the equation of the
 * ellipse or curve within a tolerance. The brush test compares its textures with the hatch images
 * of the renderer.
 */
#include "app/framework/geometry/Bezier.h"
#include "app/framework/geometry/PanelDrawing.h"
#include "app/framework/geometry/ShapePoints.h"
#include "app/framework/render/Cairo.h"
#include "app/framework/render/HatchPatterns.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lets a braced list of points stand inside a macro argument, where its commas would otherwise
// split the argument.
PointList Points(std::initializer_list<QPoint> points)
{
    return points;
}

TEST(ShapePointsTest, MulDivRoundsHalfAwayFromZero)
{
    // 5 * 3 / 2 is 7.5 and gives 8, and the negative case gives -8. A zero divisor and a result
    // beyond int, such as 0x40000000 * 8, both give -1, which a caller can't tell from a true -1.
    struct Case
    {
        int a, b, c, expected;
    } cases[] = {
        {5, 3, 2, 8}, {-5, 3, 2, -8}, {5, -3, -2, 8}, {7, 1, 2, 4}, {6, 1, 4, 2}, {1, 1, 0, -1}, {0x40000000, 8, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(ShapePointsTest, QuarterEllipseRunsFromTheRightDownToTheBottom)
{
    // The run starts at the right middle (9, 3) and ends at the bottom middle (5, 5) of a box that
    // covers 0 to 9 and 0 to 5.
    EXPECT_EQ(g_fBuildQuarterEllipse(10, 6), Points({{9, 3}, {8, 4}, {7, 5}, {6, 5}, {5, 5}}));
    EXPECT_TRUE(g_fBuildQuarterEllipse(0, 6).empty());
    EXPECT_TRUE(g_fBuildQuarterEllipse(-4, 6).empty());
}

TEST(ShapePointsTest, SmallCornersGiveThePlainRectangle)
{
    // The plain rectangle keeps its full corners at 100 and 50 and is not closed. The rounded one
    // repeats its first point and stops at x = 99, beginning at y = 40, half a corner height above
    // the bottom.
    EXPECT_EQ(g_fBuildRoundRectPoints(0, 0, 100, 50, 2, 20), Points({{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    const PointList rounded = g_fBuildRoundRectPoints(0, 0, 100, 50, 20, 20);
    ASSERT_GT(rounded.size(), 4U);
    EXPECT_EQ(rounded.front(), rounded.back());
    EXPECT_EQ(rounded.front(), QPoint(99, 40));
}

TEST(ShapePointsTest, EllipsesAreClosedAndShareTheMiddlePointsOfOddSides)
{
    const PointList odd = g_fBuildEllipsePoints(0, 0, 11, 11);
    // For odd sides the list ends on its first point twice, at 28 and 29. The left and bottom
    // middle points, where two quarters meet, must appear just once.
    ASSERT_EQ(odd.size(), 30U);
    EXPECT_EQ(odd[0], QPoint(10, 5));
    EXPECT_EQ(odd[28], QPoint(10, 5));
    EXPECT_EQ(odd[29], QPoint(10, 5));
    EXPECT_EQ(std::count(odd.begin(), odd.end(), QPoint(0, 5)), 1);
    EXPECT_EQ(std::count(odd.begin(), odd.end(), QPoint(5, 10)), 1);

    const PointList even = g_fBuildEllipsePoints(0, 0, 10, 10);
    ASSERT_EQ(even.size(), 25U);
    EXPECT_EQ(even.front(), even.back());

    // Clockwise on the screen: right, bottom, left, top.
    for (const PointList& ellipse : {odd, even, g_fBuildEllipsePoints(20, 30, 57, 44)}) {
        const tagRect bounds = g_fBoundingRectOfPoints(ellipse);
        // Returns an iterator to the first vertex that passes the test. As the list starts at the
        // right, the order of these iterators shows the direction in which the outline runs.
        const auto first = [&ellipse](auto test) { return std::find_if(ellipse.begin(), ellipse.end(), test); };
        const auto bottom = first([&](QPoint p) { return p.y() == bounds.bottom; });
        const auto left = first([&](QPoint p) { return p.x() == bounds.left; });
        const auto top = first([&](QPoint p) { return p.y() == bounds.top; });
        EXPECT_LT(bottom, left);
        EXPECT_LT(left, top);
    }
    // The bounding rectangle holds the largest coordinates themselves, so a box that ends at 57
    // and 44 gives 56 and 43.
    EXPECT_EQ(g_fBoundingRectOfPoints(g_fBuildEllipsePoints({20, 30, 57, 44})), (tagRect{20, 30, 56, 43}));
}

TEST(ShapePointsTest, ArcsRunClockwiseBetweenTheirRadials)
{
    // Equal radials mean the whole ellipse rather than nothing. Here the list is just four
    // quarters long, without a closing point.
    const PointList whole = g_fBuildArcPoints({0, 0, 40, 20}, {50, 10}, {50, 10});
    EXPECT_EQ(whole.size(), 4 * g_fBuildQuarterEllipse(40, 20).size());
    EXPECT_EQ(whole.front(), QPoint(39, 10));
    EXPECT_TRUE(g_fBuildArcPoints(0, 0, 0, 20, {50, 10}, {0, 30}).empty());

    // From the right to the bottom.
    const PointList quarter = g_fBuildArcPoints(0, 0, 40, 20, {50, 10}, {20, 30});
    EXPECT_EQ(quarter.front(), QPoint(39, 10));
    EXPECT_EQ(quarter.back().y(), 19);
    EXPECT_LT(quarter.size(), whole.size() / 3);
}

TEST(ShapePointsTest, ThinAndReversedBoxesGiveBoundedLists)
{
    const tagRect boxes[] = {{0, 0, 1, 1}, {0, 0, 2, 3}, {0, 0, 3, 3}, {0, 0, 40, -20}, {40, 20, 0, 0}, {0, 0, 1, 500}};
    for (const tagRect& box : boxes) {
        // An upper limit on the list's length that grows with the sides, taken as absolute values
        // because some boxes are reversed: 1 by 1 allows 14 points, 40 by -20 allows 188.
        const int room = 3 * (std::abs(box.Width()) + std::abs(box.Height())) + 8;
        const PointList ellipse = g_fBuildEllipsePoints(box.left, box.top, box.right, box.bottom);
        EXPECT_LE(int(ellipse.size()), room);
        EXPECT_FALSE(ellipse.empty());
        // Very small ellipses of four points or fewer need not be closed.
        if (ellipse.size() > 4) {
            EXPECT_EQ(ellipse.front(), ellipse.back());
        }
        const PointList arc = g_fBuildArcPoints(box.left, box.top, box.right, box.bottom, {100, 0}, {0, 100});
        EXPECT_LE(int(arc.size()), room) << box.right << "," << box.bottom;
    }
}

TEST(ShapePointsTest, CornerArcJoinsItsPointsAroundTheCorner)
{
    const PointList arc = g_fBuildCornerArcPoints({10, 20}, {30, 10});
    ASSERT_GE(arc.size(), 2U);
    EXPECT_EQ(arc.front(), QPoint(29, 10));
    EXPECT_EQ(arc.back().y(), 19);
    for (QPoint point : arc) {
        // Scales the point to an ellipse around (10, 10) with radii 20 and 10, where the sum of
        // squares should be near 1. The first point (29, 10) gives 0.95 squared, about 0.90, hence
        // the wide tolerance for rounding to pixels.
        const double ex = (point.x() - 10) / 20.0;
        const double ey = (point.y() - 10) / 10.0;
        EXPECT_GE(point.x(), 10);
        EXPECT_GE(point.y(), 10);
        EXPECT_NEAR(ex * ex + ey * ey, 1.0, 0.3) << point.x() << "," << point.y();
    }
}

TEST(ShapePointsTest, BoundingRectAndMapping)
{
    // Without points the rectangle stays inside out, with the greatest int at left and top and the
    // least at right and bottom, so callers must not take it for a real area.
    EXPECT_EQ(g_fBoundingRectOfPoints(nullptr, 0), (tagRect{0x7FFFFFFF, 0x7FFFFFFF, -0x7FFFFFFF - 1, -0x7FFFFFFF - 1}));
    EXPECT_EQ(g_fBoundingRectOfPoints(Points({{5, -2}, {-3, 7}, {4, 4}})), (tagRect{-3, -2, 5, 7}));

    const tagRect from{0, 0, 100, 50};
    // (50, 25) is the middle of the source, so it lands in the middle of the target: 100 + 100 and
    // 100 + 50.
    EXPECT_EQ(g_fMapPoint({50, 25}, from, {100, 100, 300, 200}), QPoint(200, 150));
    EXPECT_EQ(g_fMapPoint({1, 1}, from, {0, 0, 50, 25}), QPoint(1, 1)); // a half rounds up
    // A source without size gives 10 - 1 = 9, which fits the -1 that MulDiv returns for a zero
    // divisor.
    EXPECT_EQ(g_fMapPoint({1, 1}, {0, 0, 0, 0}, {10, 10, 20, 20}), QPoint(9, 9));
}

TEST(BezierTest, FlatteningNeedsWholeCurves)
{
    const QPoint five[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    // A chain of curves needs 3n + 1 points. Five or three give an empty list, and four on a
    // straight line shrink to their two ends.
    EXPECT_TRUE(g_fFlattenBezier(five).empty());
    EXPECT_TRUE(g_fFlattenBezier(std::span(five, 3)).empty());
    EXPECT_EQ(g_fFlattenBezier(std::span(five, 4)), Points({{0, 0}, {3, 0}}));
}

TEST(BezierTest, FlattenedCurvesStayNearTheCurve)
{
    // Two curves share the point (100, 0), which must survive as a vertex, as the curves are
    // flattened one by one.
    const QPoint curve[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {100, -80}, {200, -80}, {200, 0}};
    const PointList points = g_fFlattenBezier(curve);
    ASSERT_GT(points.size(), 10U);
    EXPECT_EQ(points.front(), QPoint(0, 0));
    EXPECT_EQ(points.back(), QPoint(200, 0));
    EXPECT_NE(std::find(points.begin(), points.end(), QPoint(100, 0)), points.end());
    for (QPoint point : points) {
        // Every vertex lies on the curve, so near some parameter of one of the two.
        double nearest = 1e9;
        // Measures the distance to 1001 sampled points of each curve. The limit of 1.5 leaves room
        // for rounding the vertices to whole pixels and for the gaps between samples.
        for (int segment = 0; segment < 2; ++segment)
            for (int step = 0; step <= 1000; ++step) {
                const double t = step / 1000.0;
                const double u = 1 - t;
                const QPoint* p = curve + 3 * segment;
                const double x =
                    u * u * u * p[0].x() + 3 * u * u * t * p[1].x() + 3 * u * t * t * p[2].x() + t * t * t * p[3].x();
                const double y =
                    u * u * u * p[0].y() + 3 * u * u * t * p[1].y() + 3 * u * t * t * p[2].y() + t * t * t * p[3].y();
                nearest = std::min(nearest, std::hypot(x - point.x(), y - point.y()));
            }
        EXPECT_LT(nearest, 1.5) << point.x() << "," << point.y();
    }
}

TEST(BezierTest, PathsAppendTheirMovesLinesAndChords)
{
    tagPathItem move{tagPathItem::Type::MoveTo, 10, 10};
    tagPathItem line{tagPathItem::Type::LineTo, 40, 10};
    tagPathItem curve{tagPathItem::Type::BezierTo, 41, 10, 42, 10, 43, 10};
    tagPathItem unknown{tagPathItem::Type::None, 99, 99};
    const tagPathItem items[] = {move, line, curve, unknown};
    PointList points{{1, 1}};
    g_fFlattenPath(items, points);
    // The point already in the list stays. The curve is straight and starts where the line ended,
    // so it adds just its end (43, 10), and the item of type None adds nothing.
    EXPECT_EQ(points, Points({{1, 1}, {10, 10}, {40, 10}, {43, 10}}));
}

TEST(BezierTest, HitTestFindsPointsBesideTheCurveButNotOnItsEnds)
{
    const QPoint a(0, 0), b(30, 0), c(60, 0), d(90, 0);
    // An end point is no hit although it lies on the curve. Beside the curve 3 pixels still count
    // and 4 do not.
    EXPECT_FALSE(g_fHitTestBezier(a, b, c, d, a));
    EXPECT_TRUE(g_fHitTestBezier(a, b, c, d, {45, 2}));
    EXPECT_TRUE(g_fHitTestBezier(a, b, c, d, {45, -3}));
    EXPECT_FALSE(g_fHitTestBezier(a, b, c, d, {45, 4}));
    EXPECT_FALSE(g_fHitTestBezier(a, b, c, d, {95, 0}));

    // At its middle this curve reaches y = 3/8 * 100 + 3/8 * 100 = 75, so 74 is one pixel away and
    // 60 is fifteen.
    const QPoint arch[] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    EXPECT_TRUE(g_fHitTestBezier(arch[0], arch[1], arch[2], arch[3], {50, 74}));
    EXPECT_FALSE(g_fHitTestBezier(arch[0], arch[1], arch[2], arch[3], {50, 60}));
}

TEST(PanelDrawingTest, DefaultLabelFontAndItsDescription)
{
    const tagFont font = g_fGetDefaultLabelFont();
    EXPECT_EQ(font.height, -15);
    EXPECT_EQ(font.weight, 400);
    EXPECT_EQ(font.charSet, 1);
    EXPECT_EQ(font.outPrecision, 3);
    EXPECT_EQ(font.clipPrecision, 2);
    EXPECT_EQ(font.pitchAndFamily, 1);
    EXPECT_EQ(font.faceName, "Courier New");
    // The description gives three quarters of the height without its sign: 15 becomes 11.25 and is
    // shown as 11, and 32 becomes 24.
    EXPECT_EQ(g_fFormatFontDescription(font), "Courier New, 11");

    tagFont large = font;
    large.height = 32;
    large.faceName = "宋体";
    EXPECT_EQ(g_fFormatFontDescription(large), "宋体, 24");
}

TEST(PanelDrawingTest, PatternBrushesMatchTheRendererHatches)
{
    const tagColor fore{0x0000FF};
    const tagColor back{0xFFFFFF};
    EXPECT_EQ(g_fGetPatternCount(), 27);
    // Index 0 and any index outside 1 to 26 fall back to a solid brush in the background colour,
    // not the foreground one.
    for (int solid : {0, 27, 30, -1}) {
        const QBrush brush = g_fCreatePatternBrush(solid, fore, back);
        EXPECT_EQ(brush.style(), Qt::SolidPattern);
        EXPECT_EQ(brush.color(), back.ToQColor());
    }
    for (int pattern = 1; pattern < g_fGetPatternCount(); ++pattern) {
        const QBrush brush = g_fCreatePatternBrush(pattern, fore, back);
        EXPECT_EQ(brush.textureImage().size(), QSize(8, 8));
        EXPECT_EQ(brush.textureImage(), HatchPatternImage(pattern, fore, back)) << pattern;
    }
}

} // namespace
