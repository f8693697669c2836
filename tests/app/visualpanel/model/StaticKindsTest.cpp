/*
 * Checks the static text and the static image through their drawn pixels, flags and stored keys.
 * Blinking is driven by hand: each tick passed to OnTimerTick decides whether the text shows, and
 * the next drawing follows that decision.
 */
#include "app/visualpanel/model/kinds/StaticImage.h"
#include "app/visualpanel/model/kinds/StaticText.h"
#include "tests/app/visualpanel/model/KindFixture.h"

namespace {

using StaticKindsTest = KindTest;

TEST_F(StaticKindsTest, ATextShowsItsNumberAndBlinksForOneMoreThanHalfItsPeriod)
{
    CStaticText text(&container, 7);
    EXPECT_EQ(text.GetLabel().GetItem(0)->Content, "Text7");
    EXPECT_EQ(text.GetDefaultName(), "ST_7");
    EXPECT_EQ(text.GetFlags().toInt(), 0x09);
    text.SetBoundingBox({10, 10, 130, 46}, true);
    text.GetLabel().UseLabel = false;
    EXPECT_GT(Inked(Draw(text), {10, 10, 130, 46}), 20) << "a text draws its label whatever UseLabel says";

    text.BlinkingTime = 500;
    // A blinking time adds bit 0x40 to the flags, and the timer interval equals that time.
    EXPECT_EQ(text.GetFlags().toInt(), 0x49);
    EXPECT_EQ(text.GetTimerInterval(), 500);
    // A full period is twice the time, so 1000. The text shows while the tick modulo 1000 is at
    // most 500: 1500 leaves 500 and shows, 1501 leaves 501 and hides.
    for (const auto& [tick, shown] : {std::pair(1000u, true), std::pair(1500u, true), std::pair(1501u, false),
                                      std::pair(1999u, false), std::pair(2000u, true)}) {
        text.OnTimerTick(tick);
        EXPECT_EQ(text.IsTextShown(), shown) << tick;
    }
    text.OnTimerTick(1700);
    EXPECT_EQ(Inked(Draw(text), {0, 0, 200, 200}), 0);
    text.OnTimerTick(2000);
    // Twice this time is 2 to the power 32, which would wrap to 0 in 32 bits and leave nothing to
    // divide by.
    text.BlinkingTime = 0x80000000;
    text.OnTimerTick(0x90000000);
    EXPECT_FALSE(text.IsTextShown()) << "twice the period is counted in 64 bits";
    // Zero stops the blinking: tick 1700, which hid the text above, now leaves it shown.
    text.BlinkingTime = 0;
    text.OnTimerTick(1700);
    EXPECT_GT(Inked(Draw(text), {10, 10, 130, 46}), 20);

    EXPECT_TRUE(KindKeys(text).startsWith("\t<BlinkingTime>0</BlinkingTime>\n"
                                          "\t<UseLabel>false</UseLabel>\n"
                                          "\t<Label0>\n"));
}

TEST_F(StaticKindsTest, AnImageShowsItsOwnStateOnly)
{
    container.AddSolidImage("System\\Pictures\\3", {{0, Red}, {2, Blue}});
    CStaticImage picture(&container, 8);
    EXPECT_EQ(picture.GetRect(false), (tagRect{0, 0, 120, 120}));
    std::set<QString> images;
    picture.CollectReferences(&images, nullptr);
    EXPECT_EQ(images, std::set<QString>{""}) << "even an empty name";

    picture.GetImage().ImageName = "System\\Pictures\\3";
    picture.StateIndex = 2;
    EXPECT_EQ(g_fColorAt(Draw(picture), 60, 60), Blue);
    picture.StateIndex = 1;
    EXPECT_EQ(g_fColorAt(Draw(picture), 60, 60), White) << "no lower state is tried";
    EXPECT_EQ(KindKeys(picture).toStdString(), "\t<ImageName>System\\Pictures\\3</ImageName>\n"
                                               "\t<StateIndex>1</StateIndex>\n");
    EXPECT_EQ(picture.GetDefaultName(), "GP_8");
}

} // namespace
