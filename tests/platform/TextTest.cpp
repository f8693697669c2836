#include "platform/Checksums.h"
#include "platform/CodePage936.h"
#include "platform/Numbers.h"

#include "tests/support/TestSupport.h"

#include <QLocale>

#include <limits>

TEST(CodePage936, MarksWhatItCannotConvert)
{
    EXPECT_EQ(ToCp936(u"A，€✓😀"), Hex("41 A3AC 80 3F 3F"));
    EXPECT_FALSE(ToCp936Exactly(u"A✓"));
    EXPECT_EQ(FromCp936(Hex("41 A3AC 80 C6 20 C6")), "A，€\uFFFD \uFFFD");
}

TEST(CodePage936, LimitsCountBytesAndKeepCharactersWhole)
{
    EXPECT_EQ(Cp936Length(u"A启动😀"), 7);
    EXPECT_EQ(LeftCp936(u"A启动", 4), "A启");
    EXPECT_EQ(LeftCp936(u"A启动", 5), "A启动");
    EXPECT_EQ(LeftCp936(u"A😀", 2), "A");
    EXPECT_EQ(ToCp936Field(u"A启动", 4), Hex("41 C6F4 00"));
    EXPECT_EQ(FromCp936Field(Hex("41 C6F4 00 42")), "A启");
}

TEST(Numbers, LeadingDigitsElseZero)
{
    const struct
    {
        QString text;
        qint32 value;
        bool startsWithNumber;
    } cases[] = {
        {"", 0, false},
        {"x1", 0, false},
        {"-", 0, false},
        {" +12ab", 12, true},
        {"-7.9", -7, true},
        {"1e3", 1, true},
        {"١٢", 0, false},
        {"- 1", 0, false},
        {" 0", 0, true},
        {"2147483648", INT32_MAX, true},
        {"-99999999999999999999999", INT32_MIN, true},
    };
    for (const auto& [text, value, startsWithNumber] : cases) {
        EXPECT_EQ(LeadingInt(text), value) << text;
        EXPECT_EQ(StartsWithNumber(text), startsWithNumber) << text;
    }
    EXPECT_TRUE(StartsWithNumber(u"-7", 8));
    EXPECT_FALSE(StartsWithNumber(u"8", 8));
    EXPECT_EQ(LeadingInt(u"178", 8), 15);
    EXPECT_EQ(LeadingUInt(u"fFFFFFFEg", 16), 0xFFFFFFFE);
    EXPECT_EQ(LeadingUInt(u"4294967296"), 0xFFFFFFFF);
    EXPECT_EQ(LeadingUInt(u"-2"), 0xFFFFFFFE);
}

TEST(Numbers, DecimalPointWhateverTheLocale)
{
    QLocale::setDefault(QLocale::German);
    const std::pair<QString, double> cases[] = {{"1.5", 1.5}, {"1,5", 1},     {"-.5x", -0.5}, {"2.", 2},
                                                {"1e", 1},    {"1E+3", 1000}, {".", 0},       {"nan", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingDouble(text), value) << text;
    EXPECT_EQ(FormatFixed(1.5, 2), "1.50");
    const std::tuple<double, int, const char*> fixed[] = {
        {2.5, 0, "2"},      {3.5, 0, "4"},      {-2.5, 0, "-2"},
        {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {1.6, 0, "2"},
        {0.15, 1, "0.1"},   {-0.4, 0, "-0"},    {1e20, 0, "100000000000000000000"},
        {1.0, -3, "1"},     {0.5, 0, "0"},      {1.5, 0, "2"},
    };
    for (const auto& [value, decimals, text] : fixed)
        EXPECT_EQ(FormatFixed(value, decimals), text) << value << " at " << decimals;
    // The sign, 309 digits, the point and a decimal.
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::max(), 1).size(), 312);
    EXPECT_EQ(FormatGeneral(1234567.0), "1.23457e+06");
    EXPECT_EQ(FormatDigits(0xAB, 16, 4), "00AB");
    QLocale::setDefault(QLocale::c());
}

TEST(Numbers, StrictParsingTakesTheWholeText)
{
    EXPECT_EQ(ParseInt(u"-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseDouble(u"-1.5E+3"), -1500);
    for (const QString text : {"", "+", " 1", "1x", "1.0", "9223372036854775808"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const QString text : {"", "1e", "inf", "1e999", "1,5"})
        EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Checksums, MatchTheirCheckValues)
{
    EXPECT_EQ(Crc16Modbus(QByteArray("123456789")), 0x4B37);
    EXPECT_EQ(Crc16Xmodem(QByteArray("123456789")), 0x31C3);
    EXPECT_EQ(Crc16Modbus(Hex("01 03 02 FF FF")), 0xF4B9);
}
