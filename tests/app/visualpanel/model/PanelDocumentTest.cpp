#include "app/visualpanel/model/Control.h"
#include "app/visualpanel/model/VisualPanelContainer.h"
#include "app/visualpanel/model/VisualPanelCtx.h"
#include "app/visualpanel/model/VisualPanelDocument.h"
#include "app/visualpanel/model/parts/ControlLabel.h"
#include "tests/app/visualpanel/support/FakeContainer.h"

#include <gtest/gtest.h>

namespace {

/// An object with the base's keys and one label, of any type.
template <ObjectType Type>
class CLabelled : public TControl<CLabelled<Type>>
{
public:
    using Base = TControl<CLabelled<Type>>;

    CLabelled(CContainer* container, int objectId) : Base(container, Type, objectId), label(container, 1) {}
    CLabelled(const CLabelled& source, CContainer* container, int objectId)
        : Base(source, container, objectId), label(source.label)
    {
        label.SetContainer(container);
    }

    bool SaveXml(CXmlStorer& storer) const override { return CControl::SaveXml(storer) && label.Save(storer, 1); }
    bool LoadXml(CXmlLoader& loader) override
    {
        CControl::LoadXml(loader);
        label.Load(loader, 1);
        return label.GetItem(0)->Content != "refused";
    }

    CControlLabel label;
};

constexpr tagObjectKind Kinds[] = {
    {ObjectType::StaticText, MakeObject<CLabelled<ObjectType::StaticText>>},
    {ObjectType::BarGraph, MakeObject<CLabelled<ObjectType::Rectangle>>},
    {ObjectType::Rectangle, MakeObject<CLabelled<ObjectType::Rectangle>>},
    {ObjectType::Translate, MakeObject<CLabelled<ObjectType::Translate>>},
};

const QString EmptyPanel = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                           "<document>\n"
                           "\t<head>\n"
                           "\t\t<version>100</version>\n"
                           "\t\t<type>VisualPanel</type>\n"
                           "\t</head>\n"
                           "\t<content>\n"
                           "\t\t<Clsid />\n"
                           "\t\t<BackColor>16777215</BackColor>\n"
                           "\t\t<WorkSpaceColor>15724527</WorkSpaceColor>\n"
                           "\t\t<SelectionBorderColor>0</SelectionBorderColor>\n"
                           "\t\t<InclusionMode>0</InclusionMode>\n"
                           "\t\t<ExtendedTextFont>-15,0,0,0,400,0,0,0,1,3,2,0,1,Courier New</ExtendedTextFont>\n"
                           "\t\t<ExtendedTextColor>255</ExtendedTextColor>\n"
                           "\t\t<sizeDocView>800,600</sizeDocView>\n"
                           "\t\t<ShowObjectName>1</ShowObjectName>\n"
                           "\t\t<ShowLayerID>1</ShowLayerID>\n"
                           "\t\t<ShowVirtualBorder>1</ShowVirtualBorder>\n"
                           "\t\t<VirtualBorderColor>32768</VirtualBorderColor>\n"
                           "\t\t<ShowGrid>1</ShowGrid>\n"
                           "\t\t<GridVisualMode>1</GridVisualMode>\n"
                           "\t\t<GridColor>12632256</GridColor>\n"
                           "\t\t<GridPointColor>0</GridPointColor>\n"
                           "\t\t<SnapToGrid>1</SnapToGrid>\n"
                           "\t</content>\n"
                           "</document>\n";

QString Panel(const QString& content, const QString& type = "VisualPanel")
{
    return "<document><head><version>100</version><type>" + type + "</type></head><content>" + content +
           "</content></document>";
}

QString Item(const QString& type, const QString& more = {})
{
    return "<item><ObjectType>" + type + "</ObjectType>" + more + "</item>";
}

/// A panel as its window holds it, with the objects of the kinds above.
struct PanelDocumentTest : testing::Test
{
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& object : panel.GetObjects())
            ids.push_back(object->GetObjectID());
        return ids;
    }

    CFakeContainer container;
    CVisualPanelCtx panel{&container, Kinds};
    CVisualPanelDocument document{panel};
};

TEST_F(PanelDocumentTest, AnEmptyPanelSavesItsHeadAndSettings)
{
    EXPECT_EQ(document.SaveToXml().value_or("").toStdString(), EmptyPanel.toStdString());
}

TEST_F(PanelDocumentTest, ReadsTheSettingsInEitherFlagFormAndKeepsTheMissingOnes)
{
    ASSERT_TRUE(document.LoadFromXml(Panel("<ShowGrid>0</ShowGrid><SnapToGrid>false</SnapToGrid>"
                                           "<ShowLayerID>true</ShowLayerID><sizeDocView>1024,768</sizeDocView>"
                                           "<ExtendedTextFont>-20,0,0,0,700,1,0,0,134,3,2,1,2,宋体</ExtendedTextFont>"
                                           "<BackColor>255</BackColor>")));
    EXPECT_FALSE(panel.ShowGrid);
    EXPECT_FALSE(panel.SnapToGrid);
    EXPECT_TRUE(panel.ShowLayerID);
    EXPECT_EQ(panel.sizeDocView, QSize(1024, 768));
    EXPECT_EQ(panel.BackColor, tagColor{255});
    EXPECT_EQ(panel.WorkSpaceColor, tagColor{0xEFEFEF});
    EXPECT_EQ(panel.ExtendedTextFont.faceName, "宋体");
    EXPECT_EQ(panel.ExtendedTextFont.weight, 700);
    EXPECT_TRUE(panel.ExtendedTextFont.italic);
    EXPECT_EQ(panel.ExtendedTextFont.charSet, 134);
    EXPECT_TRUE(document.IsLoaded());
    EXPECT_FALSE(document.IsLoadFailed());
}

TEST_F(PanelDocumentTest, ObjectsKeepTheirOrderAndTakeFreeIdsWhereTheirsAreTakenOrWrong)
{
    ASSERT_TRUE(document.LoadFromXml(
        Panel(Item("StaticText", "<ObjectID>5</ObjectID>") + Item("Rectangle", "<ObjectID>5</ObjectID>") +
              Item("StaticText") + Item("BarGraph", "<ObjectID>0</ObjectID>") +
              Item("Translate", "<ObjectID>1000000</ObjectID>") + Item("Translation", "<ObjectID>2</ObjectID>"))));
    EXPECT_EQ(Ids(), (std::vector<int>{5, 1, 2, 3, 4, 6}));
    EXPECT_EQ(panel.GetObjects()[3]->GetObjectType(), ObjectType::Rectangle) << "a bar graph is a rectangle";
    EXPECT_EQ(panel.GetObjects()[4]->GetObjectType(), ObjectType::Translate);
    EXPECT_EQ(panel.FindObject(4), panel.GetObjects()[4].get());

    const QString saved = document.SaveToXml().value();
    EXPECT_EQ(saved.count("<ObjectType>Translation</ObjectType>"), 2);
    EXPECT_EQ(saved.count("<ObjectType>Rectangle</ObjectType>"), 2);
    EXPECT_LT(saved.indexOf("<ObjectID>5</ObjectID>"), saved.indexOf("<ObjectID>1</ObjectID>"));
}

TEST_F(PanelDocumentTest, BoxesThatTheEditorLeavesReadAsTheyWereStored)
{
    // A panel shrunk to its smallest after its objects were placed: each keeps its size, inside the panel or at 0.
    container.panelSize = panel.sizeDocView = {CVisualPanelCtx::SmallestSide, CVisualPanelCtx::SmallestSide};
    const tagRect boxes[] = {
        {0, 0, 700, 300}, {0, 10, CVisualPanelCtx::LargestSide, 20}, {245, 245, 255, 255}, {200, 0, 255, 4}};
    for (const tagRect& box : boxes) {
        std::unique_ptr<CControl> object = panel.CreateObject(ObjectType::Rectangle, panel.FindFreeObjectID());
        object->SetBoundingBox(box, true);
        ASSERT_EQ(object->GetRect(false), box) << "as the editor leaves it";
        ASSERT_TRUE(panel.AddObject(object));
    }
    const QString stored = document.SaveToXml().value();

    CVisualPanelCtx reread{&container, Kinds};
    CVisualPanelDocument rereadDocument{reread};
    ASSERT_TRUE(rereadDocument.LoadFromXml(stored));
    EXPECT_EQ(rereadDocument.SaveToXml().value().toStdString(), stored.toStdString());
    for (std::size_t i = 0; i < std::size(boxes); ++i)
        EXPECT_EQ(reread.GetObjects()[i]->GetRect(true), boxes[i]);
}

TEST_F(PanelDocumentTest, LabelsRoundTripWithChineseBlanksAndLineEnds)
{
    const QString content = Item("StaticText", "<ObjectID>1</ObjectID><BoundingBox>10,10,200,60</BoundingBox>"
                                               "<UseLabel>true</UseLabel><Label0><Align>Left</Align>"
                                               "<Valign>Bottom</Valign><TextColor>255</TextColor>"
                                               "<Content>电机 1\r\n  启动\n </Content></Label0>") +
                            Item("StaticText", "<ObjectID>2</ObjectID><Label0><Content>  </Content></Label0>");
    ASSERT_TRUE(document.LoadFromXml(Panel(content)));
    const auto* first = dynamic_cast<const CLabelled<ObjectType::StaticText>*>(panel.GetObjects()[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->label.GetItem(0)->Content, "电机 1\r\n  启动\n ");
    EXPECT_EQ(first->label.GetItem(0)->Align, Alignment::Left);
    EXPECT_EQ(first->label.GetItem(0)->LogFont.faceName, "Courier New") << "the panel's label font";

    const QString saved = document.SaveToXml().value();
    EXPECT_TRUE(saved.contains("<Content>电机 1\r\n  启动\n </Content>"));
    CFakeContainer again;
    CVisualPanelCtx reread(&again, Kinds);
    CVisualPanelDocument rereadDocument(reread);
    ASSERT_TRUE(rereadDocument.LoadFromXml(saved));
    EXPECT_EQ(rereadDocument.SaveToXml(), saved);
}

TEST_F(PanelDocumentTest, AFaultStopsTheLoadAndKeepsWhatCameBefore)
{
    struct Case
    {
        QString text;
        int objects;
        const char* reason;
    } cases[] = {
        {Panel(Item("StaticText") + Item("Pie") + Item("StaticText")), 1, "\"Pie\""},
        {Panel(Item("Rectangle") + Item("Arc")), 1, "\"Arc\""},
        {Panel(Item("?")), 0, "\"?\""},
        {Panel(Item("StaticText") + Item("staticText")), 1, "\"staticText\""},
        {Panel(Item("StaticText", "<Label0><Content>refused</Content></Label0>")), 0, "not valid"},
        {Panel(Item("StaticText"), "VisualPanelCopy"), 0, "VisualPanelCopy"},
        {"<document><content>" + Item("StaticText") + "</content></document>", 0, "head"},
        {"<panel/>", 0, "document"},
        {"<document><head>", 0, "XML"},
    };
    for (const Case& c : cases) {
        CFakeContainer fresh;
        CVisualPanelCtx loaded(&fresh, Kinds);
        CVisualPanelDocument loading(loaded);
        QString reason;
        EXPECT_FALSE(loading.LoadFromXml(c.text, &reason)) << c.text.toStdString();
        EXPECT_TRUE(reason.contains(c.reason)) << reason.toStdString();
        EXPECT_EQ(loaded.GetObjects().size(), std::size_t(c.objects)) << c.text.toStdString();
        EXPECT_TRUE(loading.IsLoaded());
        EXPECT_TRUE(loading.IsLoadFailed());
    }
    EXPECT_TRUE(document.LoadFromXml(Panel(Item("StaticText")), nullptr));
    EXPECT_TRUE(CVisualPanelDocument(panel).LoadFromXml(Panel("", "visualPANEL")));
}

TEST_F(PanelDocumentTest, APanelReadInPartKeepsItsStoredTextUntilItIsEdited)
{
    ASSERT_FALSE(document.LoadFromXml(Panel(Item("StaticText") + Item("Pie"))));
    EXPECT_EQ(document.TextToStore(), std::nullopt) << "the stored text stays";
    document.SetModified();
    const std::optional<QString> text = document.TextToStore();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains("StaticText"));

    CVisualPanelCtx fresh(&container, Kinds);
    CVisualPanelDocument good(fresh);
    ASSERT_TRUE(good.LoadFromXml(Panel(Item("StaticText"))));
    EXPECT_NE(good.TextToStore(), std::nullopt) << "unedited but whole";
    EXPECT_TRUE(good.LoadFromXml(""));
    EXPECT_FALSE(good.IsLoadFailed());
}

TEST_F(PanelDocumentTest, AnObjectThatCannotBeWrittenStoresNothing)
{
    std::unique_ptr<CControl> object = std::make_unique<CUnwritableControl>(&container, 1);
    ASSERT_TRUE(panel.AddObject(object));
    document.SetModified();
    QString reason;
    EXPECT_EQ(document.TextToStore(&reason), std::nullopt);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(CVisualPanelDocument::SaveFailedMessage(reason).contains(reason));
}

TEST_F(PanelDocumentTest, TheStoreKeepsIdsUniqueAndHandsRemovedObjectsOver)
{
    std::unique_ptr<CControl> first = panel.CreateObject(ObjectType::StaticText, 1);
    std::unique_ptr<CControl> second = panel.CreateObject(ObjectType::StaticText, 3);
    std::unique_ptr<CControl> twin = panel.CreateObject(ObjectType::StaticText, 3);
    EXPECT_EQ(panel.CreateObject(ObjectType::Pie, 4), nullptr);
    const CControl* firstAddress = first.get();
    ASSERT_TRUE(panel.AddObject(first));
    ASSERT_TRUE(panel.AddObject(second));
    EXPECT_FALSE(panel.AddObject(twin));
    EXPECT_NE(twin, nullptr) << "a refused object stays with the caller";
    EXPECT_EQ(panel.FindFreeObjectID(), 2);
    EXPECT_EQ(panel.GetLayer(firstAddress), 0);

    panel.focusObject = const_cast<CControl*>(firstAddress);
    const std::unique_ptr<CControl> removed = panel.RemoveObject(firstAddress);
    EXPECT_EQ(removed.get(), firstAddress);
    EXPECT_EQ(panel.focusObject, nullptr);
    EXPECT_FALSE(panel.HasObjectID(1));
    EXPECT_EQ(panel.FindFreeObjectID(), 1);
    EXPECT_EQ(panel.RemoveObject(firstAddress), nullptr);
    EXPECT_EQ(panel.RemoveObject(twin.get()), nullptr) << "same ObjectID, another object";
    EXPECT_EQ(panel.GetObjects().size(), 1U);
}

TEST(VisualPanelContainerTest, AnswersFromThePanelsSettings)
{
    class CPanelContainer : public CVisualPanelContainer
    {
    public:
        using CVisualPanelContainer::CVisualPanelContainer;
        void RepaintObject(const CControl*) override {}
        void SetFocusObject(CControl*) override {}
        void ReleaseFocus() override {}
        bool IsEditMode() const override { return true; }
        bool IsMonitoring() const override { return false; }
        CCairo* GetRenderer() const override { return nullptr; }
        bool GetCapture() const override { return false; }
        bool SetCapture() override { return false; }
        void ReleaseCapture() override {}
        bool HasElementValue(const QString&) const override { return false; }
        bool GetElementValue(const QString&, QString&) const override { return false; }
        bool WriteElementValue(const QString&, const QString&) override { return false; }
        void OpenElementWriteDialog(CNumeric&) override {}
        DataTypes GetAllowedTypes(const QString&) const override { return {}; }
        bool EditProperties(CControl&) override { return false; }
        void ReportBrokenPicture(const QString&) override {}
    };
    CPanelContainer container(nullptr, nullptr);
    CVisualPanelCtx panel(&container, Kinds);
    container.SetSettings(&panel);
    panel.sizeDocView = {320, 240};
    panel.ExtendedTextFont.height = -30;
    std::unique_ptr<CControl> object = panel.CreateObject(ObjectType::StaticText, 8);
    const CControl* address = object.get();
    panel.AddObject(object);

    EXPECT_EQ(container.GetPanelSize(), QSize(320, 240));
    EXPECT_EQ(container.GetSettings(), &panel);
    EXPECT_EQ(container.GetDefaultFont().height, -30);
    EXPECT_EQ(container.FindObject(8), address);
    EXPECT_EQ(container.GetImage("System\\Lamps\\1"), nullptr);
    EXPECT_FALSE(container.SwitchToPanel("Second"));
}

} // namespace
