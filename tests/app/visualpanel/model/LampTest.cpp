#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/WordLamp.h"
#include "tests/app/visualpanel/model/KindFixture.h"

namespace {

struct BitLampTest : KindTest
{
    BitLampTest()
    {
        lamp.ReadElementTag = "M0";
        lamp.GetImage().ImageName = "System\\Lamps\\1";
        lamp.SetBoundingBox({10, 10, 50, 50}, true);
        lamp.ResetRuntimeState();
    }

    /// What a tick shows after the bit was read.
    int ShownAfter(const QString& bit, quint32 tick)
    {
        container.values["M0"] = bit;
        lamp.UpdateRuntimeState();
        lamp.OnTimerTick(tick);
        return lamp.GetShownState();
    }

    CBitLamp lamp{&container, 3};
};

TEST_F(BitLampTest, ShowsItsPicturesByTheBlinkTable)
{
    struct Case
    {
        BlinkingMode mode;
        bool lit;
        int firstHalf;
        int secondHalf;
    };
    const Case cases[] = {
        {BlinkingMode::Normal, true, 1, 1},         {BlinkingMode::Normal, false, 0, 0},
        {BlinkingMode::Alternate0, true, 1, 1},     {BlinkingMode::Alternate0, false, 0, 1},
        {BlinkingMode::Alternate1, true, 1, 0},     {BlinkingMode::Alternate1, false, 1, 1},
        {BlinkingMode::Blink0, true, 0, 0},         {BlinkingMode::Blink0, false, 0, -1},
        {BlinkingMode::Blink1, true, 1, -1},        {BlinkingMode::Blink1, false, 1, 1},
        {static_cast<BlinkingMode>(9), true, 1, 1},
    };
    for (const Case& c : cases) {
        lamp.Blinking = c.mode;
        const QString bit = c.lit ? "ON" : "OFF";
        EXPECT_EQ(ShownAfter(bit, 1000 + 499), c.firstHalf) << int(c.mode) << c.lit;
        EXPECT_EQ(ShownAfter(bit, 1000 + 500), c.secondHalf) << int(c.mode) << c.lit;
    }

    lamp.InvertSignal = true;
    lamp.Blinking = BlinkingMode::Normal;
    EXPECT_EQ(ShownAfter("on", 0), 0) << "an inverted lamp reading ON is not lit";
    EXPECT_FALSE(lamp.IsLit());
}

TEST_F(BitLampTest, ChangesOnlyAtATickAndHoldsWhileDisabled)
{
    container.values["M0"] = "ON";
    lamp.UpdateRuntimeState();
    EXPECT_EQ(lamp.GetShownState(), 0);
    EXPECT_TRUE(container.repaints.empty());
    lamp.OnTimerTick(10);
    EXPECT_EQ(lamp.GetShownState(), 1);
    EXPECT_EQ(container.repaints, std::vector<const CControl*>{&lamp});

    lamp.SetEnableMode(true);
    lamp.SetEnableElementTag("M9");
    container.values["M9"] = "ON";
    lamp.UpdateRuntimeState();
    container.values["M9"] = "OFF";
    container.values["M0"] = "OFF";
    lamp.UpdateRuntimeState();
    lamp.OnTimerTick(20);
    EXPECT_EQ(lamp.GetShownState(), 1) << "a disabled lamp keeps its state";
}

TEST_F(BitLampTest, DrawsTheLitPictureOnlyWhereItHasOneAndTheLabelOfItsSignal)
{
    container.AddSolidImage(lamp.GetImage().ImageName, {{0, Red}});
    lamp.GetLabels().UseLabel = true;
    lamp.GetLabels().GetItem(1)->Content = "运行\nRUN";
    lamp.GetLabels().GetItem(1)->TextColor = Blue;

    EXPECT_EQ(g_fColorAt(Draw(lamp), 12, 12), Red);
    EXPECT_EQ(ShownAfter("ON", 0), 1);
    QImage picture = Draw(lamp);
    EXPECT_EQ(g_fColorAt(picture, 12, 12), White) << "strict: no off picture for a lit lamp";
    EXPECT_GT(Inked(picture, {10, 10, 50, 50}), 20) << "the on label";

    lamp.HideOnLostState = false;
    EXPECT_EQ(g_fColorAt(Draw(lamp), 12, 12), Red);

    lamp.Blinking = BlinkingMode::Blink1;
    EXPECT_EQ(ShownAfter("ON", 700), -1);
    EXPECT_EQ(Inked(Draw(lamp), {0, 0, 200, 200}), 0) << "the blinking lamp is dark, label and all";
}

TEST_F(BitLampTest, StoresItsKeysAndTakesDefaultsForUnusableOnes)
{
    lamp.Blinking = BlinkingMode::Blink0;
    EXPECT_EQ(KindKeys(lamp).toStdString(), "\t<ReadElementTag>M0:BOOL</ReadElementTag>\n"
                                            "\t<InvertSignal>false</InvertSignal>\n"
                                            "\t<BlinkingTime>500</BlinkingTime>\n"
                                            "\t<BlinkingMode>Blink0</BlinkingMode>\n"
                                            "\t<HideOnLostState>true</HideOnLostState>\n"
                                            "\t<ImageName>System\\Lamps\\1</ImageName>\n"
                                            "\t<UseLabel>false</UseLabel>\n");

    tagLoadedItem item("<ReadAddress>X3</ReadAddress><PLCDataType>WORD</PLCDataType><BlinkingTime>0</BlinkingTime>"
                       "<BlinkingMode>Blinking</BlinkingMode><InvertSignal>1</InvertSignal>");
    CBitLamp loaded(&container, 4);
    loaded.Blinking = BlinkingMode::Alternate1;
    ASSERT_TRUE(loaded.LoadXml(item.loader));
    EXPECT_EQ(loaded.ReadElementTag, "X3") << "the older key carries no type here";
    EXPECT_EQ(loaded.BlinkingTime, 500u);
    EXPECT_EQ(loaded.Blinking, BlinkingMode::Alternate1) << "an unknown word changes nothing";
    EXPECT_TRUE(loaded.InvertSignal);
    EXPECT_EQ(loaded.GetDefaultName(), "BL_4");
    EXPECT_EQ(loaded.GetTimerInterval(), 500);
    EXPECT_EQ(loaded.GetFlags().toInt(), 0x4D);
}

struct WordLampTest : KindTest
{
    WordLampTest()
    {
        lamp.ReadElementTag = "D10";
        lamp.ResetRuntimeState();
    }

    qint64 ShownFor(const QString& value)
    {
        container.values["D10"] = value;
        lamp.UpdateRuntimeState();
        return lamp.GetShownState();
    }

    CWordLamp lamp{&container, 4};
};

TEST_F(WordLampTest, TakesItsStateFromTheWordLessTheOffsetOrFromItsLowestBit)
{
    lamp.ValueOffset = 1;
    EXPECT_EQ(ShownFor("3"), 2);
    EXPECT_EQ(ShownFor("0"), -1);
    lamp.ValueOffset = 0;
    // Beyond StateCount nothing is shown, and the state is kept as the word gave it.
    container.repaints.clear();
    EXPECT_EQ(ShownFor("15"), 15);
    EXPECT_EQ(ShownFor("16"), 16);
    EXPECT_EQ(container.repaints.size(), 2u);
    EXPECT_EQ(ShownFor("99999999999"), 99999999999) << "a wide word does not wrap into the states";

    lamp.ControlMode = WordLampMode::LSB;
    lamp.StateCount = 40;
    for (const auto& [value, state] :
         {std::pair("12", 3), std::pair("1", 1), std::pair("0", 0), std::pair("-2147483648", 32), std::pair(" +6x", 2)})
        EXPECT_EQ(ShownFor(value), state) << value;

    container.repaints.clear();
    EXPECT_EQ(ShownFor("12"), 3);
    EXPECT_EQ(ShownFor("012"), 3);
    EXPECT_EQ(container.repaints.size(), 1u) << "the same state again repaints nothing";
}

TEST_F(WordLampTest, AnimatesFromTheFirstTickAndWatchesNothingThen)
{
    lamp.ControlMode = WordLampMode::Animation;
    lamp.StateCount = 4;
    EXPECT_EQ(lamp.GetFlags().toInt(), 0x4D);
    std::vector<int> states;
    for (quint32 t = 7000; t < 7000 + 2500; t += 250) {
        lamp.OnTimerTick(t);
        states.push_back(lamp.GetShownState());
    }
    EXPECT_EQ(states, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 0, 0}));
    EXPECT_EQ(ShownFor("2"), 0) << "the word is not read";

    std::set<QString> elements;
    lamp.CollectReferences(nullptr, &elements);
    EXPECT_TRUE(elements.empty());
    lamp.ControlMode = WordLampMode::Value;
    lamp.CollectReferences(nullptr, &elements);
    EXPECT_EQ(elements, std::set<QString>{"D10"});
    EXPECT_EQ(lamp.GetFlags().toInt(), 0x0D);
}

TEST_F(WordLampTest, DrawsItsStateOrTheNearestBelowUnlessItHidesLostOnes)
{
    container.AddSolidImage("User\\Lib\\2", {{0, Red}, {1, Green}});
    lamp.GetImage().ImageName = "User\\Lib\\2";
    lamp.SetBoundingBox({10, 10, 50, 50}, true);
    lamp.StateCount = 4;
    lamp.GetLabels().UseLabel = true;
    lamp.GetLabels().GetItem(3)->Content = "3";
    ShownFor("3");
    QImage picture = Draw(lamp);
    EXPECT_EQ(g_fColorAt(picture, 12, 12), Green);
    lamp.HideOnLostState = true;
    lamp.ReleaseResources();
    picture = Draw(lamp);
    EXPECT_EQ(g_fColorAt(picture, 12, 12), White);
    EXPECT_GT(Inked(picture, {10, 10, 50, 50}), 5) << "its label still";
}

TEST_F(WordLampTest, ReadsOlderDocumentsWithTheirTypeAndLimitsItsCounts)
{
    tagLoadedItem old("<ReadAddress>D10</ReadAddress><PLCDataType>INT</PLCDataType><ControlMode>LSB</ControlMode>"
                      "<FrameInterval>0</FrameInterval><StateCount>1000</StateCount>"
                      "<UseLabel>true</UseLabel><Label255><Content>last</Content></Label255>");
    CWordLamp loaded(&container, 5);
    ASSERT_TRUE(loaded.LoadXml(old.loader));
    EXPECT_EQ(loaded.ReadElementTag, "D10:INT");
    EXPECT_EQ(loaded.FrameInterval, 500u);
    EXPECT_EQ(loaded.StateCount, 256);
    EXPECT_EQ(loaded.GetLabels().GetItem(255)->Content, "last");
    EXPECT_EQ(KindKeys(loaded).toStdString(), "\t<ControlMode>LSB</ControlMode>\n"
                                              "\t<ReadElementTag>D10:INT</ReadElementTag>\n"
                                              "\t<ValueOffset>0</ValueOffset>\n"
                                              "\t<FrameInterval>500</FrameInterval>\n"
                                              "\t<StateCount>256</StateCount>\n"
                                              "\t<HideOnLostState>false</HideOnLostState>\n"
                                              "\t<ImageName />\n"
                                              "\t<UseLabel>true</UseLabel>\n"
                                              "\t<Label255>\n"
                                              "\t\t<Align>Center</Align>\n"
                                              "\t\t<Valign>Center</Valign>\n"
                                              "\t\t<LogFont>-15,0,0,0,400,0,0,0,1,3,2,0,1,Courier New</LogFont>\n"
                                              "\t\t<TextColor>0</TextColor>\n"
                                              "\t\t<Content>last</Content>\n"
                                              "\t</Label255>\n");

    tagLoadedItem none("<StateCount>0</StateCount>");
    ASSERT_TRUE(loaded.LoadXml(none.loader));
    EXPECT_EQ(loaded.StateCount, 1);
}

} // namespace
