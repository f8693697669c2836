#include "app/visualpanel/model/SettingFields.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/model/VisualPanelDocument.h"
#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/BoxShape.h"
#include "app/visualpanel/model/kinds/Numeric.h"
#include "app/visualpanel/model/kinds/Polygon.h"
#include "app/visualpanel/model/kinds/StaticImage.h"
#include "app/visualpanel/model/kinds/StaticText.h"
#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/model/kinds/Translate.h"
#include "app/visualpanel/model/kinds/WordLamp.h"
#include "tests/app/visualpanel/support/FakeContainer.h"
#include "tests/app/visualpanel/support/XmlFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// What the switches of an object are set to, while every other setting is set off its default.
enum class Switches { Flipped, AllOn, AllOff };

/// Sets every field of the list to a value that no new object has, and that a document can hold.
struct tagSetOffDefault
{
    Switches switches;

    template <typename Field>
    void operator()(const tagFieldKey& key, Field& field) const
    {
        if constexpr (SettingsPart<Field>)
            Field::VisitFields(*this, key, field);
        else
            OffDefault(key, field);
    }

    void OffDefault(const tagFieldKey&, bool& flag) const
    {
        flag = switches == Switches::Flipped ? !flag : switches == Switches::AllOn;
    }
    void OffDefault(const tagFieldKey& key, QString& text) const
    {
        // A stored tag gets the type of its element, unless the kind stores names alone.
        text = key.element ? (key.stripType ? "D12" : "D12:INT") : text + " 二";
    }
    void OffDefault(const tagFieldKey&, tagColor& color) const { color.value ^= 0x00A5A5; }
    void OffDefault(const tagFieldKey&, tagRect& rect) const
    {
        // Moved, not resized: a kind of one size keeps it when it is read.
        rect = rect.Translated(1, 2);
    }
    void OffDefault(const tagFieldKey&, tagFont& font) const
    {
        font.height += 3;
        font.italic = !font.italic;
    }
    void OffDefault(const tagFieldKey&, DataTypes& types) const { types ^= DataType::Real; }
    void OffDefault(const tagFieldKey&, PathItems& path) const
    {
        path.push_back({path.empty() ? tagPathItem::Type::MoveTo : tagPathItem::Type::LineTo, 7, 9});
    }
    void OffDefault(const tagFieldKey&, double& number) const { number += 0.25; }
    template <typename Value>
    void OffDefault(const tagFieldKey& key, Value& value) const
    {
        if constexpr (std::is_enum_v<Value>)
            value = static_cast<Value>(Next(key.names, static_cast<int>(value)));
        else
            value += 1;
    }

    /// The next value that the enumeration's words name, the first after the last; one more when it has none.
    static int Next(NameTable names, int value)
    {
        if (names.empty())
            return value + 1;
        const auto named = std::ranges::find(names, value, &tagNameValue::value);
        const auto other = [value](const tagNameValue& row) { return row.value != value; };
        const auto next = std::find_if(named, names.end(), other);
        return next != names.end() ? next->value : std::ranges::find_if(names, other)->value;
    }
};

/// Notes the keys whose fields differ, and the keys it compared; only those stored by the first object when
/// `storedOnly`.
struct tagCompareFields
{
    bool storedOnly;
    std::set<QString>& differing;
    std::set<QString>& compared;
    QString scope;

    template <typename Field>
    void operator()(const tagFieldKey& key, const Field& expected, const Field& actual) const
    {
        if (!key.read || (storedOnly && !key.stored))
            return;
        const QString name = scope + key.name;
        if constexpr (SettingsPart<Field>) {
            Field::VisitFields(tagCompareFields{storedOnly, differing, compared, name + '/'}, key, expected, actual);
        } else {
            compared.insert(name);
            if (!(expected == actual))
                differing.insert(name);
        }
    }
};

/// A panel as its window holds it, whose objects go through each way that a panel copies them.
struct EveryFieldTest : testing::Test
{
    template <typename Kind>
    std::unique_ptr<CControl> Made(ObjectType type)
    {
        std::unique_ptr<CControl> object = panel.CreateObject(type, ObjectID);
        EXPECT_NE(dynamic_cast<Kind*>(object.get()), nullptr) << int(type);
        return object;
    }

    /// The keys whose fields differ, and, in `compared`, the keys compared.
    template <typename Kind>
    static std::set<QString> Differing(const CControl& expected, const CControl& actual, bool storedOnly,
                                       std::set<QString>& compared)
    {
        std::set<QString> differing;
        Kind::VisitFields(tagCompareFields{storedOnly, differing, compared, {}}, dynamic_cast<const Kind&>(expected),
                          dynamic_cast<const Kind&>(actual));
        return differing;
    }

    /// As the clipboard carries it.
    std::unique_ptr<CControl> CopiedAndPasted(const CControl& object)
    {
        const QString item = SavedItem([&](CXmlStorer& storer) { panel.SaveItem(storer, object); });
        tagLoadedItem pasted(QString(item).remove("<item>\n").remove("</item>\n"));
        std::unique_ptr<CControl> copy;
        EXPECT_TRUE(pasted.parsed && panel.LoadItem(pasted.loader, copy));
        return copy;
    }

    /// As a document keeps it.
    std::unique_ptr<CControl> SavedAndLoaded(const CControl& object)
    {
        CVisualPanelCtx saved(&container);
        std::unique_ptr<CControl> copy = object.Clone(&container, ObjectID);
        EXPECT_TRUE(saved.AddObject(copy));
        const QString text = CVisualPanelDocument(saved).SaveToXml().value();
        CVisualPanelCtx loaded(&container);
        EXPECT_TRUE(CVisualPanelDocument(loaded).LoadFromXml(text));
        return loaded.GetObjects().empty() ? nullptr : loaded.RemoveObject(loaded.GetObjects().front().get());
    }

    template <typename Kind>
    void ExpectEveryFieldKept(ObjectType type)
    {
        SCOPED_TRACE(Made<Kind>(type)->GetDefaultName().toStdString());
        std::set<QString> listed;
        std::set<QString> stored;
        for (Switches switches : {Switches::Flipped, Switches::AllOn, Switches::AllOff}) {
            SCOPED_TRACE(int(switches));
            std::unique_ptr<CControl> object = Made<Kind>(type);
            Kind::VisitFields(tagSetOffDefault{switches}, dynamic_cast<Kind&>(*object));
            if (switches == Switches::Flipped) {
                EXPECT_EQ(Differing<Kind>(*Made<Kind>(type), *object, false, listed), listed)
                    << "all off their default";
            }

            const std::unique_ptr<CControl> clone = object->Clone(&container, ObjectID);
            EXPECT_EQ(Differing<Kind>(*object, *clone, false, listed), std::set<QString>{}) << "cloned";
            // The property sheet edits a clone, which OK gives back to the object on the panel.
            std::unique_ptr<CControl> edited = Made<Kind>(type);
            edited->Assign(*clone);
            EXPECT_EQ(Differing<Kind>(*object, *edited, false, listed), std::set<QString>{}) << "given back";

            const std::unique_ptr<CControl> pasted = CopiedAndPasted(*object);
            ASSERT_NE(pasted, nullptr);
            EXPECT_EQ(Differing<Kind>(*object, *pasted, true, stored), std::set<QString>{}) << "pasted";
            const std::unique_ptr<CControl> loaded = SavedAndLoaded(*object);
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(Differing<Kind>(*object, *loaded, true, stored), std::set<QString>{}) << "loaded";
        }
        EXPECT_EQ(stored, listed) << "each setting is stored with some of the switches";
    }

    static constexpr int ObjectID = 5;
    CFakeContainer container;
    CVisualPanelCtx panel{&container};
};

TEST_F(EveryFieldTest, EverySettingOfEveryKindSurvivesCloneOkPasteAndSave)
{
    ExpectEveryFieldKept<CStaticText>(ObjectType::StaticText);
    ExpectEveryFieldKept<CStaticImage>(ObjectType::StaticImage);
    ExpectEveryFieldKept<CBitLamp>(ObjectType::BitLamp);
    ExpectEveryFieldKept<CWordLamp>(ObjectType::WordLamp);
    ExpectEveryFieldKept<CToggleSwitch>(ObjectType::ToggleSwitch);
    ExpectEveryFieldKept<CNumeric>(ObjectType::Numeric);
    ExpectEveryFieldKept<CRectangle>(ObjectType::Rectangle);
    ExpectEveryFieldKept<CEllipse>(ObjectType::Ellipse);
    ExpectEveryFieldKept<CPolygon>(ObjectType::Polygon);
    ExpectEveryFieldKept<CTranslate>(ObjectType::Translate);
}

} // namespace
