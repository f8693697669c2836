/*
 * Tests what panel objects share, through CPlainKind as the smallest concrete kind and a
 * CFakeContainer that supplies tag values and records focus and repaints. The runtime tests set
 * modes and tags first, then call ResetRuntimeState to apply them, and only then feed values and
 * call UpdateRuntimeState. Saving and loading run through XML fragments held in the test. The
 * later suites check the free functions that objects rely on: the tick count, the text form of
 * element tags, the name tables and the object factory.
 */
#include "app/framework/render/Cairo.h"
#include "app/visualpanel/model/ElementTag.h"
#include "app/visualpanel/model/NameTables.h"
#include "app/visualpanel/model/ObjectKinds.h"
#include "app/visualpanel/model/parts/ControlBrush.h"
#include "platform/Clock.h"
#include "tests/app/visualpanel/support/FakeContainer.h"
#include "tests/app/visualpanel/support/XmlFixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

/// The least kind: a rectangle with the base's keys, and a fixed size on request.
class CPlainKind : public TControl<CPlainKind>
{
public:
    // The type is fixed here, whatever type a caller asked the factory for; the last test relies
    // on that.
    CPlainKind(CContainer* container, int objectId) : TControl(container, ObjectType::Rectangle, objectId) {}

    /// The fixed size is copied, but kept out of documents.
    template <typename Visit, typename Self, typename... Others>
    static void VisitFields(Visit&& visit, Self& self, Others&... others)
    {
        // The base's fields come first, then the one added here. The parameter pack lets one list
        // serve a single object or several at once, as each visit receives the same field of all
        // of them.
        CControl::VisitFields(visit, self, others...);
        visit(g_fKey("Fixed").Only(false), self.fixed, others.fixed...);
    }

    ControlFlags GetFlags() const override { return fixed ? ControlFlag::FixedSize : ControlFlags(); }
    void ReleaseResources() override
    {
        // Counts the call and passes it on, so that the base still gives up its own resources.
        ++releases;
        CControl::ReleaseResources();
    }

    bool fixed = false;
    /// Of all objects: a field would be overwritten by the assignment.
    static inline int releases = 0;
};

struct ControlTest : testing::Test
{
    // Declared before the object, which receives its address, and so destroyed after it.
    CFakeContainer container;
    CPlainKind object{&container, 7};
};

TEST_F(ControlTest, BoundingBoxStaysInsideThePanelAndKeepsItsSize)
{
    // A box is moved into the panel and not cut: 700 to 800 shifts by one to end at 799, the last
    // right edge, as 599 is the last bottom edge. A box wider than the panel starts at 0 and
    // sticks out, so 100 to 1000 becomes 0 to 900. A fixed size wins over the given one and yields
    // 36 by 36. INT_MIN to INT_MAX is wider than an int can hold, so its size stops at INT_MAX
    // instead of wrapping to a negative one.
    struct Case
    {
        tagRect given;
        bool fixed;
        tagRect expected;
    } cases[] = {
        {{5, 5, 15, 55}, true, {5, 5, 41, 41}},
        {{700, 10, 800, 50}, false, {699, 10, 799, 50}},
        {{10, 580, 50, 600}, false, {10, 579, 50, 599}},
        {{-20, -5, 30, 15}, false, {0, 0, 50, 20}},
        {{100, 100, 1000, 200}, false, {0, 100, 900, 200}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, false, {0, 0, INT_MAX, INT_MAX}},
        {{INT_MAX - 10, INT_MIN, INT_MAX, INT_MIN + 10}, false, {789, 0, 799, 10}},
        {{10, 10, 20, 20}, false, {10, 10, 20, 20}},
    };
    for (const Case& c : cases) {
        object.fixed = c.fixed;
        object.SetBoundingBox(c.given, false);
        EXPECT_EQ(object.GetRect(false), c.expected) << c.given.left << "," << c.given.top;
    }
    // The calls above passed false and so left the second rectangle at zero; the next one passes
    // true and sets it as well.
    EXPECT_EQ(object.GetRect(true), tagRect{}) << "only when asked";
    object.SetBoundingBox({1, 2, 3, 4}, true);
    EXPECT_EQ(object.GetRect(true), (tagRect{1, 2, 3, 4}));
}

TEST_F(ControlTest, AToolSetsTheNormalisedRectangleOfItsFirstTwoPoints)
{
    // The second point lies up and to the left of the first, so the edges must be swapped to get
    // left below right and top below bottom. One point alone is refused.
    const tagPathItem items[] = {{tagPathItem::Type::MoveTo, 90, 40}, {tagPathItem::Type::LineTo, 10, 20}};
    EXPECT_FALSE(object.SetGeometryFromPath(ObjectType::Rectangle, std::span(items, 1)));
    EXPECT_TRUE(object.SetGeometryFromPath(ObjectType::Rectangle, items));
    EXPECT_EQ(object.GetRect(false), (tagRect{10, 20, 90, 40}));
    EXPECT_EQ(object.GetRect(true), (tagRect{10, 20, 90, 40}));
}

TEST_F(ControlTest, ACopyStartsHiddenAndDisabledUntilItsRunIsReset)
{
    object.SetBoundingBox({10, 10, 50, 30}, true);
    object.SetDescription("Pump");
    // Makes the original visible, so that a hidden copy proves that the runtime state is not
    // cloned.
    object.ResetRuntimeState();
    ASSERT_TRUE(object.IsRuntimeVisible());

    CFakeContainer other;
    const std::unique_ptr<CControl> copy = object.Clone(&other, 9);
    EXPECT_EQ(copy->GetContainer(), &other);
    EXPECT_EQ(copy->GetObjectID(), 9);
    EXPECT_EQ(copy->GetDescription(), "Pump");
    EXPECT_EQ(copy->GetRect(true), (tagRect{10, 10, 50, 30}));
    EXPECT_FALSE(copy->IsRuntimeVisible());
    EXPECT_FALSE(copy->IsRuntimeEnabled());
    copy->ResetRuntimeState();
    EXPECT_TRUE(copy->IsRuntimeVisible());
    EXPECT_TRUE(copy->IsRuntimeEnabled());

    // With the mode on, the element decides, and the reset starts from disabled until a value
    // arrives. With the mode off, as for visibility here, the reset takes the fixed flag.
    copy->SetEnableMode(true);
    copy->SetVisible(false);
    copy->ResetRuntimeState();
    EXPECT_FALSE(copy->IsRuntimeEnabled()) << "until its element says ON";
    EXPECT_FALSE(copy->IsRuntimeVisible());
}

TEST_F(ControlTest, AssignKeepsTheAddressAndTakesTheOthersIdentity)
{
    CFakeContainer other;
    CPlainKind source(&other, 12);
    source.SetDescription("Valve");
    source.fixed = true;
    // Gives the assignment something to release. Afterwards the object counts as unprepared, since
    // what it had prepared belonged to its former content.
    object.PrepareResources();
    const CControl* address = &object;
    // The counter is shared by all objects of the kind, so releases from before must not count
    // here.
    CPlainKind::releases = 0;

    object.Assign(source);
    EXPECT_EQ(&object, address);
    EXPECT_EQ(object.releases, 1);
    EXPECT_FALSE(object.IsResourcesPrepared());
    EXPECT_EQ(object.GetDescription(), "Valve");
    // Clone is given the new id and container as arguments; Assign takes both from the source.
    EXPECT_EQ(object.GetObjectID(), 12);
    EXPECT_EQ(object.GetContainer(), &other);
    EXPECT_TRUE(object.fixed);
}

TEST_F(ControlTest, ResettingGivesUpTheFocus)
{
    object.GainFocus();
    // The focus is held on two sides, in the object and in the container. The reset must clear
    // both, or the container would go on pointing to an object that has given it up.
    container.focus = &object;
    object.ResetRuntimeState();
    EXPECT_FALSE(object.IsFocus());
    EXPECT_EQ(container.focus, nullptr);
}

TEST_F(ControlTest, EnableAndVisibilityFollowTheirBits)
{
    object.SetEnableMode(true);
    object.SetEnableElementTag("M0:BOOL");
    object.SetVisibleMode(true);
    object.SetVisibleElementTag("M1:BOOL");
    // Both modes are on, so this starts the object disabled and hidden. The first update finds no
    // values, changes nothing and therefore asks for no repaint.
    object.ResetRuntimeState();

    object.UpdateRuntimeState();
    EXPECT_FALSE(object.IsRuntimeEnabled()) << "no value yet";
    EXPECT_TRUE(container.repaints.empty());

    // The value is compared without regard to case, so "on" enables just as "ON" shows.
    container.values = {{"M0:BOOL", "on"}, {"M1:BOOL", "ON"}};
    object.UpdateRuntimeState();
    EXPECT_TRUE(object.IsRuntimeEnabled());
    EXPECT_TRUE(object.IsJustEnabled());
    EXPECT_TRUE(object.IsRuntimeVisible());
    // Two flags changed and two repaints were recorded, both with null in place of the object.
    EXPECT_EQ(container.repaints, (std::vector<const CControl*>{nullptr, nullptr}));

    // The same values again: the object stays enabled, but the mark of the change lasts for one
    // update only.
    object.UpdateRuntimeState();
    EXPECT_FALSE(object.IsJustEnabled()) << "only at the change";

    container.values = {{"M0:BOOL", "OFF"}, {"M1:BOOL", ""}};
    object.UpdateRuntimeState();
    EXPECT_FALSE(object.IsRuntimeEnabled());
    EXPECT_TRUE(object.IsJustDisabled());
    EXPECT_FALSE(object.IsRuntimeVisible()) << "an empty value is no ON";
}

TEST_F(ControlTest, SavesTheKeysOfItsModes)
{
    object.SetBoundingBox({10, 20, 110, 60}, true);
    object.SetDescription("Pump & <motor>");
    EXPECT_EQ(SavedItem([&](CXmlStorer& storer) { object.SaveXml(storer); }),
              "<item>\n"
              "\t<Description>Pump &amp; &lt;motor&gt;</Description>\n"
              "\t<BoundingBox>10,20,110,60</BoundingBox>\n"
              "\t<EnableMode>false</EnableMode>\n"
              "\t<Enable>true</Enable>\n"
              "\t<VisibleMode>false</VisibleMode>\n"
              "\t<Visible>true</Visible>\n"
              "</item>\n");

    // A mode that is on replaces the fixed flag by the tag, so Enable and Visible disappear. The
    // enable tag is empty and gets no key at all, while an empty description is still written;
    // "M0" gains its type on the way out.
    object.SetDescription("");
    object.SetEnableMode(true);
    object.SetVisibleMode(true);
    object.SetVisibleElementTag("M0");
    EXPECT_EQ(SavedItem([&](CXmlStorer& storer) { object.SaveXml(storer); }),
              "<item>\n"
              "\t<Description />\n"
              "\t<BoundingBox>10,20,110,60</BoundingBox>\n"
              "\t<EnableMode>true</EnableMode>\n"
              "\t<VisibleMode>true</VisibleMode>\n"
              "\t<VisibleElementTag>M0:BOOL</VisibleElementTag>\n"
              "</item>\n");
}

TEST_F(ControlTest, LoadsCurrentAndOlderKeysInEitherFlagForm)
{
    // Flags come as 1, 0 or words in capitals. Where an older and a newer key name the same tag,
    // the newer one wins, so M7:BOOL replaces M6. The INT beside M5 is not attached to it.
    tagLoadedItem loaded("<BoundingBox>1,2,30,40</BoundingBox><EnableMode>1</EnableMode>"
                         "<EnableAddress>M5</EnableAddress><PLCDataType>INT</PLCDataType>"
                         "<VisibleMode>TRUE</VisibleMode><VisibleAddress>M6</VisibleAddress>"
                         "<VisibleElementTag>M7:BOOL</VisibleElementTag><Visible>0</Visible>");
    ASSERT_TRUE(object.LoadXml(loaded.loader));
    EXPECT_EQ(object.GetRect(false), (tagRect{1, 2, 30, 40}));
    EXPECT_EQ(object.GetRect(true), (tagRect{1, 2, 30, 40}));
    EXPECT_TRUE(object.GetEnableMode());
    EXPECT_EQ(object.GetEnableElementTag(), "M5") << "the older enable key has no type";
    EXPECT_TRUE(object.GetEnable()) << "a missing key keeps its value";
    EXPECT_TRUE(object.GetVisibleMode());
    EXPECT_EQ(object.GetVisibleElementTag(), "M7:BOOL");
    EXPECT_FALSE(object.GetVisible());
}

TEST(TickCountTest, FollowsTheMonotonicClockInMilliseconds)
{
    CManualClock clock;
    const quint32 start = g_fGetTickCount();
    clock.Advance(std::chrono::milliseconds(1500));
    // Unsigned subtraction gives the right distance even if the count wraps past 32 bits in
    // between.
    EXPECT_EQ(quint32(g_fGetTickCount() - start), 1500U);
}

TEST(ElementTagTest, SplitsAtTheTypeOnly)
{
    // Only a known type name at the end is split off, after a colon or a dot: "D10.INT" gives Int,
    // while the 5 of "D100.5" stays in the name. An unknown type such as FLOAT is dropped, and
    // Bool stands in for whatever is missing.
    struct Case
    {
        const char* tag;
        const char* name;
        DataType type;
    } cases[] = {
        {"D100:WORD", "D100", DataType::Word},
        {"M0", "M0", DataType::Bool},
        {"D100:FLOAT", "D100", DataType::Bool},
        {"D100.5", "D100.5", DataType::Bool},
        {"D100.5:BOOL", "D100.5", DataType::Bool},
        {"U1.2", "U1.2", DataType::Bool},
        {"D10.INT", "D10", DataType::Int},
        {"D10:NONE", "D10", DataType::None},
        {"", "", DataType::Bool},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_fSplitElementTag(c.tag), (_PLCElementTag{c.name, c.type})) << c.tag;
}

TEST(ElementTagTest, StoresBitsWithTheirTypeAndNothingForNoTag)
{
    CFakeContainer container;
    const QString saved = SavedItem([&](CXmlStorer& storer) {
        // With false, a bit gains its type, be it M0 or bit 5 of D100, while the word D100 stays
        // bare. With true, the type is left out, so D100:INT is stored as D100. An empty tag
        // writes no key.
        g_fSaveElementTag(storer, "A", "M0", false, &container);
        g_fSaveElementTag(storer, "B", "D100", false, &container);
        g_fSaveElementTag(storer, "C", "", false, &container);
        g_fSaveElementTag(storer, "D", "D100:INT", true, &container);
        g_fSaveElementTag(storer, "E", "M1", true, &container);
        g_fSaveElementTag(storer, "F", "D100.5", false, &container);
    });
    EXPECT_EQ(saved, "<item>\n\t<A>M0:BOOL</A>\n\t<B>D100</B>\n\t<D>D100</D>\n\t<E>M1</E>\n"
                     "\t<F>D100.5:BOOL</F>\n</item>\n");
}

TEST(ElementTagTest, OlderKeysCarryTheirTypeWhereAsked)
{
    // The type is joined to the address only if both are there: an empty type leaves "D10", and a
    // type without an address gives an empty tag.
    struct Case
    {
        const char* body;
        bool withoutType;
        const char* expected;
    } cases[] = {
        {"<ReadAddress>D10</ReadAddress><PLCDataType>INT</PLCDataType>", false, "D10:INT"},
        {"<ReadAddress>D10</ReadAddress><PLCDataType></PLCDataType>", false, "D10"},
        {"<ReadAddress>M5</ReadAddress><PLCDataType>WORD</PLCDataType>", true, "M5"},
        {"<PLCDataType>INT</PLCDataType>", false, ""},
    };
    for (const Case& c : cases) {
        tagLoadedItem loaded(c.body);
        EXPECT_EQ(g_fLoadElementTag(loaded.loader, "ReadAddress", c.withoutType), c.expected) << c.body;
    }
}

TEST(ElementTagTest, AReferenceMissingFromTheDocumentKeepsItsValue)
{
    // A type alone is no reference and leaves M7 in place. A newer key that is present but empty
    // does clear the tag, so a missing key and an empty one must be told apart.
    struct Case
    {
        const char* body;
        const char* expected;
    } cases[] = {
        {"", "M7"},
        {"<PLCDataType>INT</PLCDataType>", "M7"},
        {"<ReadAddress>D10</ReadAddress><PLCDataType>INT</PLCDataType>", "D10:INT"},
        {"<ReadAddress>D10</ReadAddress><ReadElementTag>D2:WORD</ReadElementTag>", "D2:WORD"},
        {"<ReadElementTag></ReadElementTag>", ""},
    };
    for (const Case& c : cases) {
        tagLoadedItem loaded(c.body);
        QString tag = "M7";
        g_fLoadElementTagKeys(loaded.loader, "ReadAddress", false, "ReadElementTag", tag);
        EXPECT_EQ(tag, c.expected) << c.body;
    }

    CFakeContainer container;
    CControlBrush brush(&container, true);
    brush.ReadElementTag = "D5";
    // The brush loads its tag by the same rule: this element has no key for it, so D5 stays.
    tagLoadedItem loaded("<Brush><UseInterior>true</UseInterior></Brush>");
    brush.Load(loaded.loader);
    EXPECT_EQ(brush.ReadElementTag, "D5");
}

TEST(NameTableTest, WordsCountTheirCaseAndTheFirstOfAValueIsWritten)
{
    // A value that no name stands for, to show that a failed lookup leaves it alone.
    int value = 99;
    EXPECT_FALSE(LookupName(DataTypeNames(), u"bool", value));
    EXPECT_EQ(value, 99);
    EXPECT_TRUE(LookupName(DataTypeNames(), u"REAL", value));
    EXPECT_EQ(value, 32);
    // Two words stand for 16: both can be read, but the first in the table is the one written
    // back. A value without a name gives an empty string.
    EXPECT_TRUE(LookupName(ObjectTypeNames(), u"Translate", value));
    EXPECT_EQ(value, 16);
    EXPECT_EQ(NameOfValue(ObjectTypeNames(), 16), "Translation");
    EXPECT_EQ(NameOfValue(AlignmentNames(), 3), "");
    EXPECT_EQ(NameOfValue(DataFormatNames(), 10), "FLOAT32");
    EXPECT_EQ(NameOfValue(WordLampModeNames(), 2), "Animation");
}

TEST(ObjectKindsTest, TheFactoryMakesTheKindOfEachRow)
{
    // Both rows make the same class, so the type of the result comes from its constructor and not
    // from the row. A type without a row, such as Pie, gives null.
    constexpr tagObjectKind kinds[] = {{ObjectType::Rectangle, MakeObject<CPlainKind>},
                                       {ObjectType::BarGraph, MakeObject<CPlainKind>}};
    CFakeContainer container;
    const std::unique_ptr<CControl> made = g_fCreateObject(kinds, ObjectType::BarGraph, &container, 4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetObjectType(), ObjectType::Rectangle) << "a bar graph is a rectangle";
    EXPECT_EQ(made->GetObjectID(), 4);
    EXPECT_EQ(g_fCreateObject(kinds, ObjectType::Pie, &container, 5), nullptr);
}

} // namespace
