#include "app/visualpanel/sheets/kinds/NumericSheet.h"

#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/kinds/NumericLimits.h"
#include "platform/Language.h"
#include "tests/app/visualpanel/support/FakeContainer.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

using Format = CNumericLimits;

TEST(NumericFormat, DerivesTheLimitsFromTheDigitsWithinTheFormatsRange)
{
    struct tagCase
    {
        DataFormat format;
        int before;
        int after;
        const char* low;
        const char* high;
    };
    const tagCase cases[] = {
        {DataFormat::INT16, 3, 2, "-32768", "32767"}, // 99999 does not fit
        {DataFormat::UINT16, 5, 0, "0", "65535"},
        {DataFormat::INT32, 4, 0, "-9999", "9999"},
        {DataFormat::BCD16, 2, 2, "0", "9999"},
        {DataFormat::BCD16, 4, 10, "0", "9999"},
        {DataFormat::BCD32, 8, 10, "0", "99999999"}, // 18 nibbles saturate first
        {DataFormat::HEX16, 3, 0, "0", "FFF"},
        {DataFormat::BIN16, 8, 0, "0", "FF"},
        {DataFormat::BIN32, 32, 0, "0", "FFFFFFFF"},
        {DataFormat::INT32, 10, 10, "-2147483648", "2147483647"}, // 10^20 saturates first
        {DataFormat::UINT32, 10, 10, "0", "4294967295"},
        {DataFormat::FLOAT32, 3, 2, "-999.99", "999.99"},
    };
    for (const tagCase& test : cases) {
        const auto [low, high] = Format::GetLimitRange(test.format, test.before, test.after);
        EXPECT_EQ(Format::FormatLimit(low, test.format, test.after), test.low)
            << static_cast<int>(test.format) << " " << test.before << "." << test.after;
        EXPECT_EQ(Format::FormatLimit(high, test.format, test.after), test.high)
            << static_cast<int>(test.format) << " " << test.before << "." << test.after;
    }
}

TEST(NumericFormat, ReadsTypedLimitsInPlcUnitsAndShowsThemAsTheObjectWill)
{
    struct tagCase
    {
        DataFormat format;
        int after;
        const char* typed;
        double value;
        const char* shown;
    };
    const tagCase cases[] = {
        {DataFormat::BCD16, 2, "1234", 0x1234, "12.34"},
        {DataFormat::BCD16, 2, " 99x", 0x99, "0.99"},
        {DataFormat::BCD32, 0, "12345678901234567890", 0x99999999, "99999999"}, // saturates, then the range
        {DataFormat::HEX16, 0, "ff", 255, "FF"},
        {DataFormat::BIN16, 0, "1F", 31, "1F"},
        {DataFormat::INT16, 2, "-5", -5, "-0.05"},
        {DataFormat::INT16, 0, "70000", 32767, "32767"},
        {DataFormat::UINT32, 1, "4294967295", 4294967295.0, "429496729.5"},
        {DataFormat::FLOAT32, 2, "3.14159", 3.14, "3.14"},
        {DataFormat::FLOAT32, 10, "3e38", 922337203.6854776, nullptr}, // 3e38 × 10^10 saturates
        {DataFormat::FLOAT32, 1, "abc", 0, "0.0"},
    };
    for (const tagCase& test : cases) {
        EXPECT_DOUBLE_EQ(Format::ParseLimit(test.typed, test.format, test.after), test.value) << test.typed;
        if (test.shown) {
            EXPECT_EQ(Format::FormatAsDisplayed(test.typed, test.format, test.after), test.shown) << test.typed;
        }
    }
}

TEST(NumericFormat, BuildsTheSampleOfEachKindOfFormat)
{
    EXPECT_EQ(Format::SampleText(DataFormat::HEX16, 4, 0), "FFFF");
    EXPECT_EQ(Format::SampleText(DataFormat::BIN16, 8, 0), "11111111");
    EXPECT_EQ(Format::SampleText(DataFormat::INT32, 4, 2), "####.##");
    EXPECT_EQ(Format::SampleText(DataFormat::BCD16, 2, 2), "##.##");
    EXPECT_EQ(Format::SampleText(DataFormat::FLOAT32, 3, 0), "###");
}

struct NumericSheet : testing::Test
{
    NumericSheet() : numeric(&container, 4) {}

    template <typename Widget>
    Widget& Field(const QString& name)
    {
        return Child<Widget>(sheet, name);
    }

    void ChooseFormat(DataFormat format) { ChooseData(Field<QComboBox>("dataFormat"), static_cast<int>(format)); }

    QStringList Formats()
    {
        auto& list = Field<QComboBox>("dataFormat");
        QStringList names;
        for (int index = 0; index < list.count(); ++index)
            names << list.itemText(index);
        return names;
    }

    CTestProject project;
    CFakeContainer container;
    CNumeric numeric;
    CDlgNumeric sheet{numeric, {&project.dataCenter, {}}};
    CDialogScript dialogs;
};

TEST_F(NumericSheet, ANumericOnD0InTwoAndTwoBcdDigits)
{
    EXPECT_EQ(sheet.windowTitle(), "NE_4 (Numeric) Properties");
    Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit().setText("D0");
    Child<CDlgElementAddressCtrl>(sheet, "writeElement").GetEdit().setText("D0");
    ASSERT_TRUE(sheet.SwitchToPage(1));
    EXPECT_EQ(Formats(),
              (QStringList{"16-bit BCD", "32-bit BCD", "16-bit Hex", "32-bit Hex", "16-bit Binary", "32-bit Binary",
                           "16-bit Unsigned", "16-bit Signed", "32-bit Unsigned", "32-bit Signed", "32-bit Float"}))
        << "D0 is read as any type";

    ChooseFormat(DataFormat::BCD16);
    Field<QSpinBox>("beforeDecimalPoint").setValue(2);
    Field<QSpinBox>("afterDecimalPoint").setValue(2);
    EXPECT_EQ(Field<QLineEdit>("limitLow").text(), "0");
    EXPECT_EQ(Field<QLineEdit>("limitHigh").text(), "9999");
    EXPECT_EQ(Field<QLineEdit>("limitLowShown").text(), "0.00");
    EXPECT_EQ(Field<QLineEdit>("limitHighShown").text(), "99.99");

    ASSERT_TRUE(sheet.SwitchToPage(2));
    EXPECT_EQ(Field<QLineEdit>("sampleLabel").text(), "##.##");
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(numeric.ReadElementTag, "D0");
    EXPECT_EQ(numeric.Format, DataFormat::BCD16);
    EXPECT_EQ(numeric.BeforeDecimalPoint, 2);
    EXPECT_EQ(numeric.AfterDecimalPoint, 2);
    EXPECT_EQ(numeric.LimitPLCLow, 0.0);
    EXPECT_EQ(numeric.LimitPLCHigh, 0x9999);
    EXPECT_EQ(numeric.SampleLabel, "##.##");
}

TEST_F(NumericSheet, ALimitBeyondTheDigitsIsBroughtBackAsItIsLeft)
{
    Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit().setText("D0");
    Child<CDlgElementAddressCtrl>(sheet, "writeElement").GetEdit().setText("D1");
    ShowAndActivate(sheet);
    ASSERT_TRUE(sheet.SwitchToPage(1));
    ChooseFormat(DataFormat::INT16);
    Field<QSpinBox>("beforeDecimalPoint").setValue(5);
    auto& high = Field<QLineEdit>("limitHigh");
    high.setFocus();
    TypeOver(high, "70000");
    EXPECT_EQ(Field<QLineEdit>("limitHighShown").text(), "32767") << "not refreshed while typing";
    Field<QLineEdit>("limitLow").setFocus();
    EXPECT_EQ(high.text(), "32767");

    TypeOver(Field<QLineEdit>("limitLow"), "32767");
    dialogs.ExpectMessage("low limit must be below the high limit");
    sheet.accept();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_NE(sheet.result(), QDialog::Accepted);
}

TEST_F(NumericSheet, TheFormatsFollowTheElementsTypes)
{
    numeric.AcceptDataTypes = DataType::Word | DataType::Int;
    CDlgNumeric sheet(numeric, {&project.dataCenter, {}});
    auto& list = Child<QComboBox>(sheet, "dataFormat");
    list.setCurrentIndex(list.findData(static_cast<int>(DataFormat::HEX16)));
    numeric.AcceptDataTypes = DataType::Real;
    sheet.NotifyPages(&sheet.GetPage(0), PageNotification::DataTypesChanged, 0);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.currentText(), "32-bit Float");
    EXPECT_EQ(Child<QLineEdit>(sheet, "limitHigh").text(), "99999") << "the full range of its 5 digits";

    Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit().setText("D0");
    Child<CDlgElementAddressCtrl>(sheet, "writeElement").GetEdit().setText("M0");
    dialogs.ExpectMessage("element to write");
    sheet.accept();
    EXPECT_TRUE(dialogs.Finished());

    // A timer and a 32-bit counter are both bits, which a numeric does not show.
    Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit().setText("T0");
    Child<CDlgElementAddressCtrl>(sheet, "writeElement").GetEdit().setText("C250");
    dialogs.ExpectMessage("no type in common");
    sheet.accept();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(numeric.AcceptDataTypes, DataTypes(DataType::Real)) << "a refusal keeps what was accepted";
}

} // namespace
