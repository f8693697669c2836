/*
 * Checks the object that moves another object along a polygon's path, either by time or by the
 * value of an element. The mover finds its target and its path by their IDs in the container's
 * objects, asks the path for a point, and centres the target's runtime rectangle on it while the
 * designed rectangle stays. Start has to come first: it resets the three objects and gives the
 * first tick, from which later ticks are counted. The other tests cover loading, storing, removed
 * references and how the mover itself is drawn.
 */
#include "app/visualpanel/model/kinds/Translate.h"
#include "app/visualpanel/model/kinds/BoxShape.h"
#include "app/visualpanel/model/kinds/Polygon.h"
#include "tests/app/visualpanel/model/KindFixture.h"

namespace {

/// A translate that moves a 20 × 10 rectangle along a straight path from (0, 100) to (1000, 100).
struct TranslateTest : KindTest
{
    TranslateTest()
    {
        const tagPathItem straight[] = {{tagPathItem::Type::MoveTo, 0, 100}, {tagPathItem::Type::LineTo, 1000, 100}};
        container.panelSize = {1200, 800};
        path.SetGeometryFromPath(ObjectType::Line, straight);
        target.SetBoundingBox({0, 0, 20, 10}, true);
        // These keys must match the two IDs set below, as the mover holds numbers and not
        // pointers.
        container.objects = {{1, &target}, {2, &path}};
        mover.TargetObjectID = 1;
        mover.PathObjectID = 2;
        mover.Duration = 1000;
    }

    /// The centre of the target, after a tick at `t` milliseconds from the first one.
    int XAt(quint32 t)
    {
        mover.OnTimerTick(5000 + t);
        return target.GetRect(true).Center().x();
    }

    // Call this again after changing the mode or the repeat count, so that the passes are counted
    // afresh. The tick of 5000 is time zero for XAt; being other than 0, it shows that only the
    // difference matters.
    void Start()
    {
        for (CControl* object : std::initializer_list<CControl*>{&path, &target, &mover})
            object->ResetRuntimeState();
        mover.OnTimerTick(5000);
    }

    CPolygon path{&container, 2};
    CRectangle target{&container, 1};
    CTranslate mover{&container, 3};
};

TEST_F(TranslateTest, RunsTheTargetAlongThePathAndStopsAfterItsPasses)
{
    mover.RepeatCount = 2;
    Start();
    // The target's centre, not its corner, sits on the start of the path at (0, 100), so half of
    // it hangs over the left edge.
    EXPECT_EQ(target.GetRect(true), (tagRect{-10, 95, 10, 105}));
    EXPECT_EQ(XAt(250), 250);
    // In millionths, 1500 ms is 1500000. Taking off one pass of 1000001 leaves 499999, which is
    // 499.999 along the path and is cut to 499. The extra millionth lets a pass reach the very end
    // before it starts over.
    EXPECT_EQ(XAt(1500), 499) << "the second pass, a pass being a millionth longer than the path";
    EXPECT_EQ(XAt(2100), 1000) << "stays at the end";
    EXPECT_EQ(mover.GetRemainingPasses(), 0);
    EXPECT_EQ(XAt(2500), 1000);
    EXPECT_EQ(target.GetRect(false), (tagRect{0, 0, 20, 10})) << "the design stays";

    mover.Repeat = RepeatMode::Reverse;
    mover.RepeatCount = -1;
    Start();
    EXPECT_EQ(XAt(250), 250);
    // This is 250 ms into the second pass, which runs backwards: 1000 - 250.
    EXPECT_EQ(XAt(1250), 750) << "on the way back";
    EXPECT_EQ(XAt(2250), 250) << "and out again, without end";
    // Twenty hours are 72000 passes, an even number, so the target is on its way out again. In
    // millionths that is 72000000000, far beyond 32 bits.
    EXPECT_EQ(XAt(quint32(20) * 60 * 60 * 1000 + 250), 250) << "progress does not overflow in a long run";
}

TEST_F(TranslateTest, PlacesTheTargetAtTheProportionOfItsValueWrappingAround)
{
    mover.Mode = PositionMode::Proportion;
    mover.ProportionMax = 100;
    mover.ReadElementTag = "D20";
    Start();
    // 250 of 100 is two and a half rounds. The whole rounds drop out and the half is left, at x
    // 500.
    container.values["D20"] = "250";
    mover.UpdateRuntimeState();
    EXPECT_EQ(target.GetRect(true).Center().x(), 500);
    container.values["D20"] = "30";
    container.repaints.clear();
    mover.UpdateRuntimeState();
    EXPECT_EQ(target.GetRect(true).Center().x(), 300);
    // One move repaints the target twice, as it leaves one rectangle and enters another.
    EXPECT_EQ(container.repaints, (std::vector<const CControl*>{&target, &target}));

    std::set<QString> elements;
    mover.CollectReferences(nullptr, &elements);
    EXPECT_EQ(elements, std::set<QString>{"D20"});
}

TEST_F(TranslateTest, ForgetsARemovedPathAndStopsMovingItsTarget)
{
    ObjectUsages usage;
    EXPECT_TRUE(mover.RefersTo(2, usage));
    EXPECT_EQ(usage, ObjectUsage::Path);
    // An empty reference holds -1, so that number must not pass for an object in use.
    EXPECT_FALSE(mover.RefersTo(-1, usage));
    mover.OnObjectRemoved(2);
    EXPECT_EQ(mover.PathObjectID, -1);
    Start();
    // Without a path the target keeps its designed box, 0 to 20, whose centre is 10.
    EXPECT_EQ(XAt(500), 10) << "where it was designed";
}

TEST_F(TranslateTest, ReadsOlderModesAndUnusableNumbersAsTheirProportionAndDefaults)
{
    struct Case
    {
        const char* keys;
        PositionMode mode;
        double max;
        quint32 duration;
    };
    // Percentage and Permillage fix the maximum at 100 and 1000, so the stored 7 is overruled. A
    // negative maximum and a duration of 0 fall back to 1000 and 3000. Without a mode key the mode
    // is Auto, and usable numbers such as 2.5 and 20 are taken as they are.
    const Case cases[] = {
        {"<PositionMode>Percentage</PositionMode><ProportionMax>7</ProportionMax>", PositionMode::Proportion, 100,
         3000},
        {"<PositionMode>Permillage</PositionMode>", PositionMode::Proportion, 1000, 3000},
        {"<PositionMode>Proportion</PositionMode><ProportionMax>-4</ProportionMax><Duration>0</Duration>",
         PositionMode::Proportion, 1000, 3000},
        {"<ProportionMax>2.5</ProportionMax><Duration>20</Duration>", PositionMode::Auto, 2.5, 20},
    };
    for (const Case& c : cases) {
        tagLoadedItem item(c.keys);
        CTranslate loaded(&container, 4);
        ASSERT_TRUE(loaded.LoadXml(item.loader));
        EXPECT_EQ(loaded.Mode, c.mode) << c.keys;
        EXPECT_EQ(loaded.ProportionMax, c.max) << c.keys;
        EXPECT_EQ(loaded.Duration, c.duration) << c.keys;
    }

    // The old address and its data type are joined into one tag, D3:DINT, and the mode is written
    // back under its newer name.
    tagLoadedItem old("<PositionMode>Permillage</PositionMode><ReadAddress>D3</ReadAddress>"
                      "<PLCDataType>DINT</PLCDataType>");
    CTranslate loaded(&container, 4);
    ASSERT_TRUE(loaded.LoadXml(old.loader));
    EXPECT_EQ(KindKeys(loaded).toStdString(), "\t<PositionMode>Proportion</PositionMode>\n"
                                              "\t<ProportionMax>1000</ProportionMax>\n"
                                              "\t<TargetObjectID>-1</TargetObjectID>\n"
                                              "\t<PathObjectID>-1</PathObjectID>\n"
                                              "\t<AnchorAlignment>5</AnchorAlignment>\n"
                                              "\t<ReadElementTag>D3:DINT</ReadElementTag>\n"
                                              "\t<Duration>3000</Duration>\n"
                                              "\t<RepeatMode>Restart</RepeatMode>\n"
                                              "\t<RepeatCount>-1</RepeatCount>\n");
    EXPECT_EQ(loaded.GetFlags().toInt(), 0xE4);
    EXPECT_FALSE(loaded.GetVisible());
}

TEST_F(TranslateTest, MovesAPolygonVisibly)
{
    CPolygon triangle(&container, 4);
    const tagPathItem corners[] = {{tagPathItem::Type::MoveTo, 0, 0},
                                   {tagPathItem::Type::LineTo, 40, 0},
                                   {tagPathItem::Type::LineTo, 20, 30},
                                   {tagPathItem::Type::LineTo, 0, 0}};
    triangle.SetGeometryFromPath(ObjectType::Polygon, corners);
    triangle.GetBrush().UseInterior = true;
    triangle.GetBrush().BackColor = Green;
    container.objects[4] = &triangle;
    mover.TargetObjectID = 4;
    // Start resets the rectangle, the path and the mover but not this triangle, so it is reset
    // here.
    triangle.ResetRuntimeState();
    Start();
    XAt(150);
    // The box of 40 by 30 now spans 130 to 170 and 85 to 115, so the probe at (150, 95) falls
    // inside the triangle.
    EXPECT_EQ(triangle.GetRect(true).Center(), QPoint(150, 100));
    const QImage picture = Draw(triangle);
    EXPECT_EQ(g_fColorAt(picture, 20, 10), White) << "not where it was designed";
    EXPECT_EQ(g_fColorAt(picture, 150, 95), Green);
}

TEST_F(TranslateTest, ShowsItselfOnlyWhileDesigned)
{
    mover.SetBoundingBox({30, 30, 40, 40}, true);
    // The size asked for was 10 by 10. The mover keeps its corner there but holds to a size of 36
    // by 36.
    EXPECT_EQ(mover.GetRect(false), (tagRect{30, 30, 66, 66}));
    EXPECT_EQ(Inked(Draw(mover), {0, 0, 200, 200}), 0);
    container.editMode = true;
    const QImage picture = Draw(mover);
    EXPECT_EQ(g_fColorAt(picture, 30, 40), tagColor{0xADADAD});
    EXPECT_EQ(g_fColorAt(picture, 45, 45), tagColor{0xFBF1D1});
}

} // namespace
