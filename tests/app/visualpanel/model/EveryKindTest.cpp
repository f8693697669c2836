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
#include "datamodel/core/panel/VisualPanelResourceManager.h"
#include "tests/app/visualpanel/model/KindFixture.h"
#include "tests/support/Widgets.h"

namespace {

const QString Chinese = "电机\r\n  启动 \n停止";
/// The light grey of the default switch's lever, lighter than the rest of its picture and darker than the paper.
constexpr std::pair LeverGrey{215, 245};

/// A panel as its window holds it, with the kinds that panels are made of.
struct EveryKindTest : testing::Test
{
    template <typename Kind>
    Kind& Add(ObjectType type)
    {
        std::unique_ptr<CControl> object = panel.CreateObject(type, panel.FindFreeObjectID());
        auto* kind = dynamic_cast<Kind*>(object.get());
        EXPECT_NE(kind, nullptr) << int(type);
        EXPECT_TRUE(panel.AddObject(object));
        return *kind;
    }

    CFakeContainer container;
    CVisualPanelCtx panel{&container};
    CVisualPanelDocument document{panel};
};

TEST_F(EveryKindTest, APanelOfEveryKindGivesTheSameTextAfterSaveLoadAndSave)
{
    Add<CStaticText>(ObjectType::StaticText).GetLabel().GetItem(0)->Content = Chinese;
    Add<CStaticImage>(ObjectType::StaticImage).GetImage().ImageName = "User\\图库\\3";
    CBitLamp& lamp = Add<CBitLamp>(ObjectType::BitLamp);
    lamp.ReadElementTag = "M0";
    lamp.GetLabels().UseLabel = true;
    lamp.GetLabels().GetItem(1)->Content = Chinese;
    CWordLamp& word = Add<CWordLamp>(ObjectType::WordLamp);
    word.ReadElementTag = "D10:INT";
    word.GetLabels().GetItem(9)->Content = "九\n9";
    CToggleSwitch& button = Add<CToggleSwitch>(ObjectType::ToggleSwitch);
    button.WriteElementTag = "Y0";
    button.GetLabels().GetItem(0)->Content = "  开\n关  ";
    CNumeric& numeric = Add<CNumeric>(ObjectType::Numeric);
    numeric.ReadElementTag = "D100";
    numeric.Format = DataFormat::FLOAT32;
    numeric.LimitPLCHigh = 0.1;
    numeric.GetLabel().GetItem(0)->Content = "温度\n℃";
    Add<CRectangle>(ObjectType::BarGraph).GetBrush().EllipseWidth = 20;
    CEllipse& ellipse = Add<CEllipse>(ObjectType::Ellipse);
    ellipse.GetBrush().UseInterior = ellipse.GetBrush().UsePartialFilling = true;
    ellipse.GetBrush().ReadElementTag = "D7";
    CPolygon& path = Add<CPolygon>(ObjectType::FreeLine);
    const tagPathItem corners[] = {{tagPathItem::Type::MoveTo, 10, 10},
                                   {tagPathItem::Type::LineTo, 300, 10},
                                   {tagPathItem::Type::BezierTo, 320, 40, 320, 80, 300, 100}};
    path.SetGeometryFromPath(ObjectType::Line, corners);
    CTranslate& mover = Add<CTranslate>(ObjectType::Translate);
    mover.TargetObjectID = lamp.GetObjectID();
    mover.PathObjectID = path.GetObjectID();
    mover.Mode = PositionMode::Proportion;
    mover.ProportionMax = 12.5;
    mover.SetEnableMode(true);
    mover.SetEnableElementTag("M3");

    // Copies carry every setting: the property sheets work on them.
    for (const auto& object : panel.GetObjects()) {
        const auto keys = [](const CControl& control) {
            return SavedItem([&](CXmlStorer& storer) { control.SaveXml(storer); }).toStdString();
        };
        const std::unique_ptr<CControl> copy = object->Clone(&container, 99);
        EXPECT_EQ(keys(*copy), keys(*object)) << object->GetDefaultName().toStdString();
        std::unique_ptr<CControl> fresh = panel.CreateObject(object->GetObjectType(), 98);
        const CControl* address = fresh.get();
        fresh->Assign(*copy);
        EXPECT_EQ(fresh.get(), address);
        EXPECT_EQ(fresh->GetObjectID(), 99);
        EXPECT_EQ(keys(*fresh), keys(*object)) << object->GetDefaultName().toStdString();
    }

    const QString saved = document.SaveToXml().value();
    for (const char* stored : {"<ReadElementTag>M0:BOOL</ReadElementTag>", "<ReadElementTag>D100</ReadElementTag>",
                               "<ObjectType>Rectangle</ObjectType>", "<ObjectType>Polygon</ObjectType>",
                               "<ObjectType>Translation</ObjectType>", "<Content>电机\r\n  启动 \n停止</Content>",
                               "<EnableElementTag>M3:BOOL</EnableElementTag>", "<ProportionMax>12.5</ProportionMax>"})
        EXPECT_TRUE(saved.contains(stored)) << stored;

    CFakeContainer again;
    CVisualPanelCtx reread(&again);
    CVisualPanelDocument rereadDocument(reread);
    ASSERT_TRUE(rereadDocument.LoadFromXml(saved));
    ASSERT_EQ(reread.GetObjects().size(), 10u);
    EXPECT_EQ(rereadDocument.SaveToXml().value().toStdString(), saved.toStdString());
    const auto* text = dynamic_cast<const CStaticText*>(reread.GetObjects()[0].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetLabel().GetItem(0)->Content, Chinese);
}

TEST_F(EveryKindTest, AnObjectWithoutElementsWatchesNone)
{
    for (ObjectType type : {ObjectType::StaticText, ObjectType::StaticImage, ObjectType::BitLamp, ObjectType::WordLamp,
                            ObjectType::ToggleSwitch, ObjectType::Numeric, ObjectType::Ellipse, ObjectType::Rectangle,
                            ObjectType::Polygon, ObjectType::Translate}) {
        CControl& object = Add<CControl>(type);
        object.SetEnableMode(true);
        object.SetVisibleMode(true);
    }
    for (const auto& object : panel.GetObjects()) {
        if (auto* numeric = dynamic_cast<CNumeric*>(object.get()))
            numeric->AllowInput = true;
        if (auto* mover = dynamic_cast<CTranslate*>(object.get()))
            mover->Mode = PositionMode::Proportion;
        if (auto* box = dynamic_cast<CRectangle*>(object.get()))
            box->GetBrush().UseInterior = box->GetBrush().UsePartialFilling = true;
    }
    std::set<QString> elements;
    for (const auto& object : panel.GetObjects())
        object->CollectReferences(nullptr, &elements);
    EXPECT_EQ(elements, std::set<QString>{});
}

TEST_F(EveryKindTest, TranslatesFollowTheObjectsThatTookAnotherIdWhenRead)
{
    const auto item = [](const char* type, const char* keys) {
        return QString("<item><ObjectType>%1</ObjectType>%2</item>").arg(type, keys);
    };
    const QString stored =
        "<document><head><version>100</version><type>VisualPanel</type></head><content>" + item("StaticText", "") +
        item("Rectangle", "<ObjectID>1</ObjectID>") + item("Polygon", "<ObjectID>0</ObjectID>") +
        item("Ellipse", "<ObjectID>2</ObjectID>") + item("Ellipse", "<ObjectID>2</ObjectID>") +
        item("Translation", "<ObjectID>10</ObjectID><TargetObjectID>1</TargetObjectID><PathObjectID>0</PathObjectID>") +
        item("Translation", "<ObjectID>11</ObjectID><TargetObjectID>2</TargetObjectID><PathObjectID>7</PathObjectID>") +
        "</content></document>";
    ASSERT_TRUE(document.LoadFromXml(stored));
    const auto& objects = panel.GetObjects();
    const auto* first = dynamic_cast<const CTranslate*>(panel.FindObject(10));
    const auto* second = dynamic_cast<const CTranslate*>(panel.FindObject(11));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(panel.FindObject(first->TargetObjectID), objects[1].get()) << "the rectangle, not the text";
    EXPECT_EQ(panel.FindObject(first->PathObjectID), objects[2].get());
    EXPECT_EQ(panel.FindObject(second->TargetObjectID), objects[3].get()) << "the first ellipse stored as 2";
    EXPECT_EQ(second->PathObjectID, 7) << "no object had it";
}

TEST_F(EveryKindTest, OlderDocumentsAreSavedInTheCurrentKeys)
{
    const QString old = "<document><head><version>100</version><type>VisualPanel</type></head><content>"
                        "<item><ObjectType>WordLamp</ObjectType><ObjectID>1</ObjectID>"
                        "<ReadAddress>D10</ReadAddress><PLCDataType>INT</PLCDataType></item>"
                        "<item><ObjectType>Translate</ObjectType><ObjectID>2</ObjectID>"
                        "<PositionMode>Permillage</PositionMode></item>"
                        "<item><ObjectType>Arc</ObjectType><ObjectID>3</ObjectID></item>"
                        "</content></document>";
    EXPECT_FALSE(document.LoadFromXml(old)) << "an arc makes nothing";
    ASSERT_EQ(panel.GetObjects().size(), 2u);
    document.SetModified();
    const QString saved = document.SaveToXml().value();
    EXPECT_TRUE(saved.contains("<ReadElementTag>D10:INT</ReadElementTag>"));
    EXPECT_FALSE(saved.contains("ReadAddress"));
    EXPECT_TRUE(saved.contains("<PositionMode>Proportion</PositionMode>\n\t\t\t<ProportionMax>1000</ProportionMax>"));
}

/// A new lamp or switch, drawn in run mode with the program's own libraries, as the user first sees it.
struct NewPicturedObjectTest : KindTest
{
    NewPicturedObjectTest()
    {
        for (const auto& library : shipped.GetLibraries()) {
            for (const auto& [index, image] : library->GetImages())
                container.images[image.GetFullName()] = image;
        }
    }

    /// The pixels of the object's picture, without its labels, in each state that the word `values` select.
    std::vector<int> InkOfEachState(ObjectType type, const QString& tag, const QStringList& values)
    {
        std::unique_ptr<CControl> object = panel.CreateObject(type, panel.FindFreeObjectID());
        auto* pictured = dynamic_cast<CBitLamp*>(object.get());
        auto* word = dynamic_cast<CWordLamp*>(object.get());
        auto* button = dynamic_cast<CToggleSwitch*>(object.get());
        (pictured ? pictured->GetLabels() : word ? word->GetLabels() : button->GetLabels()).UseLabel = false;
        (pictured ? pictured->ReadElementTag : word ? word->ReadElementTag : button->ReadElementTag) = tag;
        object->SetBoundingBox({20, 20, 100, 80}, true);
        object->ResetRuntimeState();
        std::vector<int> ink;
        for (const QString& value : values) {
            container.values[tag] = value;
            object->UpdateRuntimeState();
            object->OnTimerTick(0);
            ink.push_back(Inked(Draw(*object), {20, 20, 100, 80}));
        }
        return ink;
    }

    CVisualPanelResourceManager shipped;
    CVisualPanelCtx panel{&container};
};

TEST_F(NewPicturedObjectTest, ALampOrSwitchShowsAPictureInEachStateFromTheStart)
{
    struct Case
    {
        ObjectType type;
        const char* tag;
        QStringList values;
    };
    const Case cases[] = {
        {ObjectType::BitLamp, "M0", {"OFF", "ON"}},
        {ObjectType::ToggleSwitch, "M1", {"OFF", "ON"}},
        {ObjectType::WordLamp, "D0", {"0", "1", "2", "3"}},
    };
    ASSERT_FALSE(container.images.empty()) << "the program's libraries lie beside it";
    for (const Case& c : cases) {
        const std::vector<int> ink = InkOfEachState(c.type, c.tag, c.values);
        for (size_t state = 0; state < ink.size(); ++state)
            EXPECT_GT(ink[state], 200) << int(c.type) << " state " << state;
    }
}

TEST_F(NewPicturedObjectTest, ANewSwitchsLabelLeavesItsLeverClearInBothPositions)
{
    // The size that a new switch comes in, and a square as one drags it.
    for (const QSize size : {CToggleSwitch(&container, 1).GetRect(true).Size(), QSize(64, 64)}) {
        CToggleSwitch button(&container, 1);
        button.ReadElementTag = "M0";
        const tagRect box = tagRect::FromSize({20, 20}, size);
        button.SetBoundingBox(box, true);
        button.ResetRuntimeState();
        const auto drawn = [&](const QString& value, bool labelled) {
            button.GetLabels().UseLabel = labelled;
            container.values["M0"] = value;
            button.UpdateRuntimeState();
            return Draw(button);
        };
        for (const QString value : {"OFF", "ON"}) {
            const QString what = QString("%1x%2-%3").arg(size.width()).arg(size.height()).arg(value.toLower());
            SCOPED_TRACE(what.toStdString());
            const QImage bare = drawn(value, false);
            const QImage labelled = drawn(value, true);
            SaveScreenshot(labelled, "toggle-switch-" + what);
            int lever = 0, label = 0, labelOnLever = 0;
            for (int y = box.top; y < box.bottom; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    const int grey = qGray(bare.pixel(x, y));
                    const bool ofTheLever = grey >= LeverGrey.first && grey <= LeverGrey.second;
                    const bool ofTheLabel = labelled.pixel(x, y) != bare.pixel(x, y);
                    lever += ofTheLever;
                    label += ofTheLabel;
                    labelOnLever += ofTheLever && ofTheLabel;
                }
            }
            EXPECT_GT(lever, 20);
            EXPECT_GT(label, 20) << "the label shows";
            EXPECT_EQ(labelOnLever, 0);
        }
    }
}

TEST_F(NewPicturedObjectTest, ALoadedObjectKeepsThePictureItsFileNames)
{
    CBitLamp fresh(&container, 1);
    EXPECT_EQ(fresh.GetImage().ImageName, "System\\Lamps\\0");
    const QString saved =
        SavedItem([&](CXmlStorer& storer) { fresh.SaveXml(storer); }).remove("<item>\n").remove("</item>\n");
    ASSERT_TRUE(saved.contains("<ImageName>System\\Lamps\\0</ImageName>"));

    const std::pair<QString, QString> files[] = {
        {"System\\Lamps\\0", ""}, {"<ImageName>System\\Lamps\\0</ImageName>", ""}, {"Lamps\\0", "Mine\\4"}};
    for (const auto& [from, to] : files) {
        tagLoadedItem item(QString(saved).replace(from, to));
        CBitLamp loaded(&container, 1);
        ASSERT_TRUE(loaded.LoadXml(item.loader));
        EXPECT_EQ(loaded.GetImage().ImageName, from.startsWith("Lamps") ? "System\\Mine\\4" : "") << from.toStdString();
    }
}

} // namespace
