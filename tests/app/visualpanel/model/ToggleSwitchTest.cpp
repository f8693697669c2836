/*
 * Checks the toggle switch from the mouse message to the write it causes, and from the element it
 * reads to the picture and label it draws. The switch reads M1 and writes M2, and the container
 * records the writes, the mouse capture, the focus and the panels asked for. A value set in the
 * container reaches the switch through UpdateRuntimeState, so the tests call that before they
 * press or draw. Many of them turn on one rule: a press that has begun must end with the mouse
 * freed and a momentary bit switched off, whatever interrupts it.
 */
#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "tests/app/visualpanel/model/KindFixture.h"

namespace {

using Writes = std::vector<std::pair<QString, QString>>;

const std::pair<QString, QString> Off{"M2", "OFF"};

// A switch with separate elements to read and to write, so that a mix-up of the two shows in the
// recorded writes. Mouse defaults to a point inside its box.
struct ToggleSwitchTest : KindTest
{
    ToggleSwitchTest()
    {
        button.ReadElementTag = "M1";
        button.WriteElementTag = "M2";
        button.SetBoundingBox({10, 10, 110, 40}, true);
        button.ResetRuntimeState();
    }

    bool Mouse(MouseMessage message, int x = 20, int y = 20) { return button.HandleMouseMessage(message, x, y, {}); }

    /// What a press and a release write.
    Writes Click()
    {
        // Drops what earlier steps wrote, so that the result holds this click alone.
        container.writes.clear();
        Mouse(MouseMessage::LeftDown);
        Mouse(MouseMessage::LeftUp);
        return container.writes;
    }

    CToggleSwitch button{&container, 5};
};

TEST_F(ToggleSwitchTest, WithoutAWriteElementItWritesNothing)
{
    button.WriteElementTag.clear();
    for (SwitchStyle style : {SwitchStyle::Momentary, SwitchStyle::SetON, SwitchStyle::Toggle}) {
        button.Style = style;
        EXPECT_EQ(Click(), Writes{}) << int(style);
    }
}

TEST_F(ToggleSwitchTest, WritesByItsStyleOnPressOrOnRelease)
{
    struct Case
    {
        SwitchStyle style;
        bool onRelease;
        Writes writes;
    };
    // Momentary ignores the release setting, since it needs both ends of the press. M1 reads ON,
    // so a toggle writes OFF; going by the inverted signal it would write ON. A style outside the
    // known ones writes nothing.
    const Case cases[] = {
        {SwitchStyle::Momentary, false, {{"M2", "ON"}, {"M2", "OFF"}}},
        {SwitchStyle::Momentary, true, {{"M2", "ON"}, {"M2", "OFF"}}},
        {SwitchStyle::SetON, false, {{"M2", "ON"}}},
        {SwitchStyle::SetON, true, {{"M2", "ON"}}},
        {SwitchStyle::SetOFF, false, {{"M2", "OFF"}}},
        {SwitchStyle::Toggle, false, {{"M2", "OFF"}}},
        {SwitchStyle::Toggle, true, {{"M2", "OFF"}}},
        {static_cast<SwitchStyle>(7), false, {}},
    };
    // The lower-case reading has to count as ON for the toggle cases to hold.
    container.values["M1"] = "on";
    button.InvertSignal = true;
    button.UpdateRuntimeState();
    for (const Case& c : cases) {
        button.Style = c.style;
        button.WriteWhenReleaseButton = c.onRelease;
        EXPECT_EQ(Click(), c.writes) << int(c.style) << c.onRelease;
    }

    button.Style = SwitchStyle::SetON;
    button.WriteWhenReleaseButton = true;
    container.writes.clear();
    Mouse(MouseMessage::LeftDown);
    EXPECT_TRUE(container.writes.empty()) << "it writes when let go";

    button.Style = SwitchStyle::Toggle;
    button.WriteWhenReleaseButton = false;
    container.values["M1"] = "OFF";
    button.UpdateRuntimeState();
    container.writes.clear();
    Mouse(MouseMessage::LeftDown);
    // A double click arrives in place of the second press. M1 is not read again in between, so
    // both presses write ON: the toggle goes by its last reading and not by what it wrote.
    Mouse(MouseMessage::LeftDoubleClick);
    EXPECT_EQ(container.writes, (Writes{{"M2", "ON"}, {"M2", "ON"}})) << "a double click is a second press";
}

TEST_F(ToggleSwitchTest, AToggleWithoutAReadingKeepsTheSideItLastRead)
{
    button.Style = SwitchStyle::Toggle;
    container.values["M1"] = "ON";
    button.UpdateRuntimeState();
    // The empty reading leaves the earlier ON in place, so the click writes OFF. Taken as OFF, it
    // would write ON.
    container.values["M1"] = "";
    button.UpdateRuntimeState();
    EXPECT_EQ(Click(), Writes{Off}) << "an empty reading is not OFF";
}

TEST_F(ToggleSwitchTest, APressAlwaysEndsWithTheMouseFreedAndAMomentaryBitOff)
{
    button.Style = SwitchStyle::Momentary;
    // Without monitoring nothing is written, but the press must still release the mouse.
    container.monitoring = false;
    EXPECT_TRUE(Click().empty());
    EXPECT_FALSE(container.captured);

    container.monitoring = true;
    EXPECT_TRUE(Mouse(MouseMessage::LeftDown));
    EXPECT_TRUE(container.captured);
    EXPECT_EQ(container.focus, &button);
    // The mouse is captured, so a release far outside the box still belongs to this press. Without
    // that, the momentary bit would stay ON.
    EXPECT_TRUE(Mouse(MouseMessage::LeftUp, 500, 500)) << "let go beside the switch";
    EXPECT_EQ(container.writes.back(), Off);
    EXPECT_FALSE(Mouse(MouseMessage::LeftUp)) << "no press to end";
    EXPECT_FALSE(Mouse(MouseMessage::LeftDown, 500, 500));

    // Held while its enabling bit drops.
    button.SetEnableMode(true);
    button.SetEnableElementTag("M7");
    container.values["M7"] = "ON";
    button.UpdateRuntimeState();
    Mouse(MouseMessage::LeftDown);
    container.values["M7"] = "OFF";
    // The press has just written ON, so the OFF at the end of the list can only come from this
    // update, which cancels the press without a release.
    button.UpdateRuntimeState();
    EXPECT_FALSE(container.captured);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(container.writes.back(), Off);
    container.writes.clear();
    EXPECT_FALSE(Mouse(MouseMessage::LeftDown)) << "a disabled switch takes no press";
    EXPECT_TRUE(container.writes.empty());

    // Held while the panel stops running.
    container.values["M7"] = "ON";
    button.UpdateRuntimeState();
    Mouse(MouseMessage::LeftDown);
    container.editMode = true;
    // The panel is already in edit mode when the reset ends the press, and the OFF must go out all
    // the same. The list was cleared before this press, so it cannot be an older one.
    button.ResetRuntimeState();
    EXPECT_FALSE(container.captured);
    EXPECT_EQ(container.writes.back(), Off);
    EXPECT_FALSE(Mouse(MouseMessage::LeftDown)) << "a designed switch leaves the mouse to the panel";
}

TEST_F(ToggleSwitchTest, ANavigationLabelAsksForItsPanelInsteadOfWriting)
{
    button.Style = SwitchStyle::Momentary;
    // Spaces around the label do not count, but a space inside the panel name is kept. The second
    // pair also has a name outside ASCII.
    for (const auto& [label, target] :
         {std::pair("  $SwitchToPanel Main$ ", "Main"), std::pair("$SwitchToPanel 第二 页$", "第二 页")}) {
        button.GetLabels().GetItem(0)->Content = label;
        container.switchedTo.clear();
        EXPECT_EQ(Click(), (Writes{{"M2", "ON"}, {"M2", "OFF"}})) << "the press ends, and its bit goes off";
        EXPECT_EQ(container.switchedTo, std::vector<QString>{target});
        EXPECT_FALSE(container.captured);
        EXPECT_FALSE(button.IsPressed());
    }
    // A target needs the dollar sign at both ends and a name between them; each of these lacks one
    // of the three.
    for (const char* label : {"$SwitchToPanel$", "$SwitchToPanel Main", "SwitchToPanel Main$"})
        EXPECT_EQ(CToggleSwitch::NavigationTarget(label), std::nullopt) << label;
}

TEST_F(ToggleSwitchTest, ThePictureFollowsTheInvertedBitAndTheLabelTheBitAsRead)
{
    container.AddSolidImage("System\\Switch\\1", {{0, Red}, {1, Green}});
    button.GetImage().ImageName = "System\\Switch\\1";
    button.GetLabels().GetItem(0)->Content = "";
    button.GetLabels().GetItem(1)->TextColor = Blue;
    // M1 reads ON, so the picture takes state 0, Red, while the label stays with state 1. Label 0
    // is empty, so any blue text must come from label 1.
    button.InvertSignal = true;
    container.values["M1"] = "ON";
    button.UpdateRuntimeState();
    EXPECT_EQ(button.GetShownState(), 0);
    QImage picture = Draw(button);
    // A point near the corner, away from the centred label, shows the picture alone.
    EXPECT_EQ(g_fColorAt(picture, 12, 12), Red);
    int blue = 0;
    int grey = 0;
    for (int y = 10; y < 40; ++y) {
        for (int x = 10; x < 110; ++x)
            blue += g_fColorAt(picture, x, y) == Blue ? 1 : 0;
    }
    EXPECT_GT(blue, 5) << "label 1, in its colour";

    button.SetEnableMode(true);
    button.SetEnableElementTag("M7");
    container.values["M7"] = "OFF";
    button.ResetRuntimeState();
    container.values["M1"] = "ON";
    button.UpdateRuntimeState();
    picture = Draw(button);
    for (int y = 10; y < 40; ++y) {
        for (int x = 10; x < 110; ++x) {
            const tagColor pixel = g_fColorAt(picture, x, y);
            // Counts the pixels that are neither the picture's colours nor Blue. The box has 3000
            // pixels, so three blue ones at 1000 each are enough to push the sum below zero and
            // show a label that kept its colour.
            grey += pixel == Blue ? -1000 : pixel != Red && pixel != Green ? 1 : 0;
        }
    }
    EXPECT_GT(grey, 5) << "a disabled switch greys its label";
    EXPECT_EQ(button.GetShownState(), 0) << "still read while disabled";
}

TEST_F(ToggleSwitchTest, StoresItsKeysAndStartsWithItsNumberOnBothLabels)
{
    EXPECT_EQ(button.GetLabels().GetItem(1)->Content, "TS5");
    button.Style = SwitchStyle::Momentary;
    // The element is set without a type; the type BOOL is added when the keys are written.
    button.ReadElementTag = "D100.5";
    const QString keys = KindKeys(button);
    EXPECT_TRUE(keys.startsWith("\t<ReadElementTag>D100.5:BOOL</ReadElementTag>\n"
                                "\t<InvertSignal>false</InvertSignal>\n"
                                "\t<WriteElementTag>M2:BOOL</WriteElementTag>\n"
                                "\t<WriteWhenReleaseButton>false</WriteWhenReleaseButton>\n"
                                "\t<SwitchStyle>Momentary</SwitchStyle>\n"
                                "\t<ImageName>System\\Switches\\0</ImageName>\n"
                                "\t<UseLabel>true</UseLabel>\n"
                                "\t<Label0>\n"))
        << keys.toStdString();
    EXPECT_TRUE(keys.contains("<Label1>"));

    // The older address keys fill the two elements. The WORD type is not carried over to the tag,
    // and the unknown style Hold falls back to Toggle.
    tagLoadedItem old("<ReadAddress>M5</ReadAddress><PLCDataType>WORD</PLCDataType><WriteAddress>Y0</WriteAddress>"
                      "<SwitchStyle>Hold</SwitchStyle>");
    CToggleSwitch loaded(&container, 6);
    ASSERT_TRUE(loaded.LoadXml(old.loader));
    EXPECT_EQ(loaded.ReadElementTag, "M5");
    EXPECT_EQ(loaded.WriteElementTag, "Y0");
    EXPECT_EQ(loaded.Style, SwitchStyle::Toggle);
    EXPECT_EQ(loaded.GetFlags().toInt(), 0x1D);
}

TEST_F(ToggleSwitchTest, ANewSwitchLabelsInWhiteOnItsDarkPicturesAndASavedOneKeepsItsColours)
{
    EXPECT_EQ(button.GetImage().ImageName, CControlShape::DefaultSwitchImage);
    for (int state = 0; state < 2; ++state)
        EXPECT_EQ(button.GetLabels().GetItem(state)->TextColor, White) << state;
    const QString keys = KindKeys(button);
    // 16777215 is 0xFFFFFF, white, once for each label.
    EXPECT_EQ(keys.count("<TextColor>16777215</TextColor>"), 2) << keys.toStdString();

    // A stored 0 is a real colour and must replace the white a new switch starts with. 255 reads
    // as Red because red sits in the lowest byte.
    tagLoadedItem saved("<UseLabel>true</UseLabel>"
                        "<Label0><Content>Pump</Content><TextColor>0</TextColor></Label0>"
                        "<Label1><Content>Pump</Content><TextColor>255</TextColor></Label1>");
    CToggleSwitch loaded(&container, 6);
    ASSERT_TRUE(loaded.LoadXml(saved.loader));
    EXPECT_EQ(loaded.GetLabels().GetItem(0)->TextColor, Black);
    EXPECT_EQ(loaded.GetLabels().GetItem(1)->TextColor, Red);
}

} // namespace
