#include "app/visualpanel/model/kinds/Numeric.h"
#include "tests/app/visualpanel/model/KindFixture.h"

#include <cmath>
#include <limits>

namespace {

struct NumericTest : KindTest
{
    NumericTest()
    {
        numeric.ReadElementTag = "D100";
        numeric.SetBoundingBox({10, 10, 142, 38}, true);
        numeric.ResetRuntimeState();
    }

    /// What the object shows once the value has been read.
    QString Shown(const QString& value)
    {
        container.values["D100:INT"] = value;
        numeric.UpdateRuntimeState();
        numeric.Draw();
        return numeric.GetLabel().GetItem(0)->Content;
    }

    int Colored(const QImage& picture, tagColor color)
    {
        int count = 0;
        for (int y = 10; y < 38; ++y) {
            for (int x = 10; x < 142; ++x)
                count += g_fColorAt(picture, x, y) == color ? 1 : 0;
        }
        return count;
    }

    CNumeric numeric{&container, 6};
};

TEST_F(NumericTest, FormatsItsValueInEachFormatOrRefusesWhatDoesNotFit)
{
    struct Case
    {
        DataFormat format;
        int before;
        int after;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {DataFormat::INT16, 5, 2, -1234, "-00012.34"},
        {DataFormat::INT16, 5, 2, 1234, "00012.34"},
        {DataFormat::INT16, 5, 0, 70000, "70000"},
        {DataFormat::INT16, 4, 0, 70000, nullptr},
        {DataFormat::INT16, 5, 0, -7, "-00007"},
        {DataFormat::UINT32, 10, 3, 4294967295.0, "0004294967.295"},
        {DataFormat::BCD16, 3, 2, 0x1205, "012.05"},
        {DataFormat::BCD16, 4, 0, 0x12AB, "12**"},
        {DataFormat::BCD16, 2, 0, 0x1234, nullptr},
        {DataFormat::BCD16, 4, 0, -1, nullptr}, // no BCD digits at all
        {DataFormat::BCD32, 8, 2, -0x1205, nullptr},
        {DataFormat::BCD16, 4, 0, 0, "0000"},
        {DataFormat::HEX32, 8, 0, 0x1A2B, "0000 1A2B"},
        {DataFormat::HEX16, 3, 0, 0x1A2, "1A2"},
        {DataFormat::HEX16, 2, 0, 0x1A2, nullptr},
        {DataFormat::HEX16, 4, 0, -1, nullptr},
        {DataFormat::BIN16, 12, 0, 5, "0000 00000101"},
        {DataFormat::FLOAT32, 3, 2, 3.14159, "003.14"},
        {DataFormat::FLOAT32, 3, 0, 1234.5, nullptr},
        {DataFormat::FLOAT32, 3, 1, std::numeric_limits<double>::infinity(), nullptr},
        {DataFormat::FLOAT32, 3, 1, std::nan(""), nullptr},
    };
    for (const Case& c : cases) {
        numeric.Format = c.format;
        numeric.BeforeDecimalPoint = c.before;
        numeric.AfterDecimalPoint = c.after;
        const std::optional<QString> shown = numeric.FormatValue(c.value);
        if (c.shown)
            EXPECT_EQ(shown.value_or("none").toStdString(), c.shown) << c.value;
        else
            EXPECT_EQ(shown, std::nullopt) << c.value;
    }
}

TEST_F(NumericTest, ShowsTheSampleWhileDesignedAndAsterisksForWhatItCannotShow)
{
    container.editMode = true;
    QImage picture = Draw(numeric);
    EXPECT_EQ(numeric.GetLabel().GetItem(0)->Content, "#####");
    EXPECT_GT(Inked(picture, {10, 10, 142, 38}), 20) << "a new object has its font at the first drawing";

    container.editMode = false;
    EXPECT_EQ(Shown(""), "*****") << "monitoring without a value";
    EXPECT_EQ(Shown("1234"), "01234");
    EXPECT_EQ(Shown("70000"), "70000");
    numeric.BeforeDecimalPoint = 4;
    EXPECT_EQ(Shown("70000"), "*****");
    EXPECT_EQ(Shown("junk"), "*****");

    container.monitoring = false;
    numeric.BeforeDecimalPoint = 5;
    EXPECT_EQ(Shown("12"), "*****") << "it keeps its last text while not monitoring";
}

TEST_F(NumericTest, TakesAlarmColoursBeyondItsLimitsAndBlinksThereOnRequest)
{
    numeric.GetLabel().GetItem(0)->TextColor = Blue;
    numeric.LimitPLCLow = 10;
    numeric.LimitPLCHigh = 100;
    numeric.AlarmBlinkHigh = true;
    Shown("50");
    EXPECT_GT(Colored(Draw(numeric), Blue), 10);
    Shown("5");
    EXPECT_GT(Colored(Draw(numeric), Yellow), 10);
    Shown("500");
    numeric.OnTimerTick(2400);
    EXPECT_GT(Colored(Draw(numeric), Red), 10);
    numeric.OnTimerTick(2501);
    EXPECT_FALSE(numeric.IsBlinkShown());
    EXPECT_EQ(Inked(Draw(numeric), {0, 0, 200, 200}), 0) << "the dark half of the blink";
    EXPECT_EQ(container.repaints.back(), &numeric);

    numeric.UseAlarmColor = false;
    EXPECT_EQ(numeric.GetFlags().toInt(), 0x1D);
    EXPECT_GT(Colored(Draw(numeric), Blue), 10);
}

TEST_F(NumericTest, ADoubleClickWhileRunningAndMonitoringOpensTheWriteDialog)
{
    EXPECT_FALSE(numeric.HandleMouseMessage(MouseMessage::LeftDown, 20, 20, {}));
    EXPECT_TRUE(numeric.HandleMouseMessage(MouseMessage::LeftDoubleClick, 20, 20, {}));
    EXPECT_EQ(container.writeDialogs, std::vector<const CNumeric*>{&numeric});

    container.monitoring = false;
    EXPECT_FALSE(numeric.HandleMouseMessage(MouseMessage::LeftDoubleClick, 20, 20, {}));
    container.monitoring = true;
    numeric.AllowInput = false;
    EXPECT_FALSE(numeric.HandleMouseMessage(MouseMessage::LeftDoubleClick, 20, 20, {}));
    EXPECT_EQ(numeric.GetDefaultName(), "ND_6");
    numeric.AllowInput = true;
    EXPECT_EQ(numeric.GetDefaultName(), "NE_6");
}

TEST_F(NumericTest, StoresElementNamesAndWatchesThemWithTheFormatsType)
{
    numeric.WriteElementTag = "D101";
    numeric.Format = DataFormat::FLOAT32;
    std::set<QString> elements;
    numeric.CollectReferences(nullptr, &elements);
    EXPECT_EQ(elements, (std::set<QString>{"D100:REAL", "D101:REAL"}));

    numeric.Format = DataFormat::INT16;
    EXPECT_EQ(KindKeys(numeric).toStdString(), "\t<AllowInput>true</AllowInput>\n"
                                               "\t<ReadElementTag>D100</ReadElementTag>\n"
                                               "\t<WriteElementTag>D101</WriteElementTag>\n"
                                               "\t<AcceptDataTypes>0</AcceptDataTypes>\n"
                                               "\t<PromptText />\n"
                                               "\t<DataFormat>INT16</DataFormat>\n"
                                               "\t<BeforeDecimalPoint>5</BeforeDecimalPoint>\n"
                                               "\t<AfterDecimalPoint>0</AfterDecimalPoint>\n"
                                               "\t<SampleLabel>#####</SampleLabel>\n"
                                               "\t<LimitPLCLow>-32768</LimitPLCLow>\n"
                                               "\t<LimitPLCHigh>32767</LimitPLCHigh>\n"
                                               "\t<UseAlarmColor>true</UseAlarmColor>\n"
                                               "\t<AlarmColorLow>65535</AlarmColorLow>\n"
                                               "\t<AlarmColorHigh>255</AlarmColorHigh>\n"
                                               "\t<AlarmBlinkLow>false</AlarmBlinkLow>\n"
                                               "\t<AlarmBlinkHigh>false</AlarmBlinkHigh>\n"
                                               "\t<UseLabel>true</UseLabel>\n");

    tagLoadedItem old("<ReadAddress>U1.2</ReadAddress><WriteElementTag>D7:DINT</WriteElementTag>"
                      "<DataFormat>HEX16</DataFormat><BeforeDecimalPoint>9</BeforeDecimalPoint>"
                      "<AfterDecimalPoint>3</AfterDecimalPoint><AcceptDataTypes>10</AcceptDataTypes>");
    CNumeric loaded(&container, 7);
    ASSERT_TRUE(loaded.LoadXml(old.loader));
    EXPECT_EQ(loaded.ReadElementTag, "U1.2") << "a word bit keeps its bit";
    EXPECT_EQ(loaded.WriteElementTag, "D7") << "the format gives the type";
    EXPECT_EQ(loaded.GetElementWithType(false), "D7:WORD");
    EXPECT_EQ(loaded.BeforeDecimalPoint, 4);
    EXPECT_EQ(loaded.AfterDecimalPoint, 0);
    EXPECT_EQ(loaded.AcceptDataTypes, DataType::Word | DataType::DWord);
}

} // namespace
