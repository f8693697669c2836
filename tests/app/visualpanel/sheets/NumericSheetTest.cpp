/*
 * Checks how a numeric's limits follow from its data format and digit counts, first in the static
 * functions of CNumericLimits and then through the property sheet. In the sheet, the elements
 * entered on page 0 decide which formats page 1 lists, format and digits set the limits, and
 * accept() writes the outcome to the CNumeric. Limits are held in PLC units, so a BCD limit of
 * 9999 is stored as 0x9999. One test goes on to feed values within the accepted limits to the
 * object and searches the drawn picture for alarm colours. Refusals arrive as messages, which a
 * test scripts before it calls accept().
 */
#include "app/visualpanel/sheets/kinds/NumericSheet.h"

#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/kinds/NumericLimits.h"
#include "platform/Language.h"
#include "tests/app/visualpanel/model/KindFixture.h"
#include "tests/app/visualpanel/support/FakeContainer.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

using Format = CNumericLimits;

// Integer formats add up the digits before and after the point, as the point is a matter of
// display: INT16 with 3 and 2 gives 99999, which is cut to -32768..32767, while INT32 with 4 and 0
// keeps -9999..9999. In BCD and hex a digit is a nibble, so HEX16 with 3 gives FFF. A binary digit
// is one bit and the limit is written in hex: 8 digits give FF. FLOAT32 keeps the decimals in the
// value, so 3 and 2 give 999.99.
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
        // Compared as text, so the case also fixes the notation: hex digits for the binary
        // formats, and as many decimals as the digits after the point for FLOAT32.
        EXPECT_EQ(Format::FormatLimit(low, test.format, test.after), test.low)
            << static_cast<int>(test.format) << " " << test.before << "." << test.after;
        EXPECT_EQ(Format::FormatLimit(high, test.format, test.after), test.high)
            << static_cast<int>(test.format) << " " << test.before << "." << test.after;
    }
}

// ParseLimit reads BCD, hex and binary limits as hex digits, stops at the first character that
// does not fit, and cuts the outcome to the format's range: " 99x" in BCD16 gives 0x99 = 153. Text
// without a number gives 0. Float limits lose surplus decimals by truncation: -1.159 with 2
// decimals gives -1.15, where rounding would give -1.16. FormatAsDisplayed puts the point into the
// digits of an integer limit: 1234 in BCD16 with 2 decimals is shown as 12.34.
TEST(NumericFormat, ReadsTypedLimitsInPlcUnitsAndShowsThemAsTheObjectWill)
{
    struct tagCase
    {
        DataFormat format;
        int after;
        const char* typed;
        double value;
        // Null skips the check of the display text; the value is still compared.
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
        {DataFormat::FLOAT32, 10, "3e38", 3e38, nullptr},
        {DataFormat::FLOAT32, 0, "1e39", 3.4028234663852886e38, nullptr}, // the largest float
        {DataFormat::FLOAT32, 2, "1.15", 1.15, "1.15"},                   // no digit lost to the binary form
        {DataFormat::FLOAT32, 2, "-1.159", -1.15, "-1.15"},
        {DataFormat::FLOAT32, 1, "abc", 0, "0.0"},
        {DataFormat::HEX16, 0, "0x10", 16, "10"},
        {DataFormat::BIN16, 0, " 0X1f", 31, "1F"},
        {DataFormat::HEX32, 0, "0xx1", 0, "0"},
    };
    for (const tagCase& test : cases) {
        // Holds to within four units in the last place, so a computed fraction such as 1.15 need
        // not match to the last bit.
        EXPECT_DOUBLE_EQ(Format::ParseLimit(test.typed, test.format, test.after), test.value) << test.typed;
        if (test.shown) {
            EXPECT_EQ(Format::FormatAsDisplayed(test.typed, test.format, test.after), test.shown) << test.typed;
        }
    }
}

// Hex shows an F and binary a 1 for each digit, while the INT32, BCD16 and FLOAT32 cases show a #
// for each. The point appears once there are decimals: 4 and 2 give ####.##, 3 and 0 give ###.
TEST(NumericFormat, BuildsTheSampleOfEachKindOfFormat)
{
    EXPECT_EQ(Format::SampleText(DataFormat::HEX16, 4, 0), "FFFF");
    EXPECT_EQ(Format::SampleText(DataFormat::BIN16, 8, 0), "11111111");
    EXPECT_EQ(Format::SampleText(DataFormat::INT32, 4, 2), "####.##");
    EXPECT_EQ(Format::SampleText(DataFormat::BCD16, 2, 2), "##.##");
    EXPECT_EQ(Format::SampleText(DataFormat::FLOAT32, 3, 0), "###");
}

// The order of the members matters, as they are built in the order of their declaration: numeric
// is given the container, and sheet is given numeric and the project's data center. Destruction
// runs backwards, so the sheet goes before the objects it was built on. The id 4 shows up in the
// title as NE_4.
struct NumericSheet : testing::Test
{
    NumericSheet() : numeric(&container, 4) {}

    template <typename Widget>
    Widget& Field(const QString& name)
    {
        return Child<Widget>(sheet, name);
    }

    // Picks by the format's value, which is the item's data, so the choice does not depend on a
    // position in a list whose content changes with the elements.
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

// Follows one set-up from entry to stored object. Two and two digits make four BCD digits, so the
// limits in PLC units read 0 and 9999, and with the point in place the sheet shows 0.00 and 99.99.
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
    // The four digits are stored as nibbles: 0x9999 is 39321 in decimal, not 9999.
    EXPECT_EQ(numeric.LimitPLCHigh, 0x9999);
    EXPECT_EQ(numeric.SampleLabel, "##.##");
}

// A limit is corrected when its edit loses the focus, not at each key. The sheet is shown and
// activated first because Qt gives the keyboard focus to widgets of an active window; without it,
// leaving the edit would not bring 70000 back to 32767.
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
    // Moving the focus to the other edit ends the entry in limitHigh, which is then cut to INT16's
    // maximum.
    Field<QLineEdit>("limitLow").setFocus();
    EXPECT_EQ(high.text(), "32767");

    // Both limits are now 32767, and equal limits are already refused: low has to be strictly
    // below high.
    TypeOver(Field<QLineEdit>("limitLow"), "32767");
    dialogs.ExpectMessage("low limit must be below the high limit");
    sheet.accept();
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_NE(sheet.result(), QDialog::Accepted);
}

/// Numerics whose limits the user takes as the sheet shows them, on a panel that runs.
struct NumericLimitsAsShown : KindTest
{
    /// The pixels whose colour leans to blue, the text's own colour, and those that lean to red or yellow, the
    /// alarm colours; smoothed edges included, since a row of asterisks has hardly a pixel of the pure colour.
    static std::pair<int, int> OwnAndAlarmed(const QImage& picture)
    {
        std::pair<int, int> counts;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor color = picture.pixelColor(x, y);
                // Comparing two channels leaves out greys, black and white, where red equals blue.
                // A half-smoothed blue edge on white, (128, 128, 255), still counts as the text's
                // own colour.
                counts.first += color.blue() > color.red() ? 1 : 0;
                counts.second += color.red() > color.blue() ? 1 : 0;
            }
        }
        return counts;
    }

    CTestProject project;
};

// Takes each format through the whole path: the sheet derives the limits, accept() stores them,
// and the object then draws values at or within those limits. A limit stored in other units than
// the value is compared in would show here as an alarm colour.
TEST_F(NumericLimitsAsShown, EachFormatStoresTheLimitsItShowsAndValuesWithinThemRaiseNoAlarm)
{
    struct tagCase
    {
        DataFormat format;
        int before;
        int after;
        const char* lowText;
        const char* highText;
        double low;
        double high;
        const char* highShown;
        // Values as the container hands them over, in decimal even for BCD: 39321 is 0x9999 and
        // 2576980377 is 0x99999999, the highest that four and eight digits allow. Near 1e10
        // neighbouring 32-bit floats are 1024 apart, so 9999999999 would round up to 1e10, above
        // the limit; 9999999488 rounds down to 9999998976 and stays within.
        std::vector<const char*> inside;
    };
    const tagCase cases[] = {
        {DataFormat::BCD16, 4, 10, "0", "9999", 0, 0x9999, "0.0000009999", {"0", "39321"}},
        {DataFormat::BCD16, 1, 0, "0", "9", 0, 9, "9", {"9"}},
        {DataFormat::BCD32, 8, 10, "0", "99999999", 0, 0x99999999, "0.0099999999", {"2576980377"}},
        {DataFormat::HEX16, 4, 0, "0", "FFFF", 0, 65535, "FFFF", {"65535"}},
        {DataFormat::HEX16, 1, 0, "0", "F", 0, 15, "F", {"15"}},
        {DataFormat::HEX32, 8, 0, "0", "FFFFFFFF", 0, 4294967295.0, "FFFFFFFF", {"4294967295"}},
        {DataFormat::BIN16, 16, 0, "0", "FFFF", 0, 65535, "FFFF", {"65535"}},
        {DataFormat::BIN16, 1, 0, "0", "1", 0, 1, "1", {"1"}},
        {DataFormat::BIN32, 32, 0, "0", "FFFFFFFF", 0, 4294967295.0, "FFFFFFFF", {"4294967295"}},
        {DataFormat::INT16, 5, 10, "-32768", "32767", -32768, 32767, "0.0000032767", {"-32768", "32767"}},
        {DataFormat::INT16, 1, 0, "-9", "9", -9, 9, "9", {"-9", "9"}},
        {DataFormat::INT32,
         10,
         10,
         "-2147483648",
         "2147483647",
         -2147483648.0,
         2147483647,
         "0.2147483647",
         {"-2147483648", "2147483647"}},
        {DataFormat::UINT16, 5, 10, "0", "65535", 0, 65535, "0.0000065535", {"0", "65535"}},
        {DataFormat::UINT32, 10, 10, "0", "4294967295", 0, 4294967295.0, "0.4294967295", {"4294967295"}},
        {DataFormat::UINT32, 1, 0, "0", "9", 0, 9, "9", {"9"}},
        {DataFormat::FLOAT32,
         10,
         10,
         "-10000000000.0000000000",
         "10000000000.0000000000",
         -1e10,
         1e10,
         "10000000000.0000000000",
         {"1e+09", "-1e+10", "1e+10"}},
        {DataFormat::FLOAT32,
         1,
         10,
         "-9.9999999999",
         "9.9999999999",
         -9.9999999999,
         9.9999999999,
         "9.9999999999",
         {"9.999999", "-9.999999"}},
        {DataFormat::FLOAT32,
         10,
         0,
         "-9999999999",
         "9999999999",
         -9999999999.0,
         9999999999.0,
         "9999999999",
         {"9999999488", "-9999999488"}},
        {DataFormat::FLOAT32, 1, 0, "-9", "9", -9, 9, "9", {"-9", "9"}},
    };
    for (const tagCase& test : cases) {
        // Names the case in a failure by its format and digits, for instance 4.10 for four digits
        // before and ten after the point.
        const std::string name = CNumericLimits::FormatName(test.format).toStdString() + " " +
                                 std::to_string(test.before) + "." + std::to_string(test.after);
        // A new object for each case, so that no limits or digit counts carry over from the case
        // before.
        CNumeric numeric(&container, 4);
        // Blue keeps the text apart from the red and yellow of an alarm, which is what
        // OwnAndAlarmed relies on.
        numeric.GetLabel().GetItem(0)->TextColor = Blue;
        {
            // The sheet lives in a scope of its own and is gone before the object is run and
            // drawn, so what follows rests on what accept() stored.
            CDlgNumeric sheet(numeric, {&project.dataCenter, {}});
            Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit().setText("D0");
            Child<CDlgElementAddressCtrl>(sheet, "writeElement").GetEdit().setText("D0");
            ASSERT_TRUE(sheet.SwitchToPage(1));
            auto& list = Child<QComboBox>(sheet, "dataFormat");
            ChooseData(list, static_cast<int>(test.format));
            Child<QSpinBox>(sheet, "beforeDecimalPoint").setValue(test.before);
            Child<QSpinBox>(sheet, "afterDecimalPoint").setValue(test.after);
            EXPECT_EQ(Child<QLineEdit>(sheet, "limitLow").text(), test.lowText) << name;
            EXPECT_EQ(Child<QLineEdit>(sheet, "limitHigh").text(), test.highText) << name;
            EXPECT_EQ(Child<QLineEdit>(sheet, "limitHighShown").text(), test.highShown) << name;
            sheet.accept();
            ASSERT_EQ(sheet.result(), QDialog::Accepted) << name;
        }
        EXPECT_EQ(numeric.LimitPLCLow, test.low) << name;
        EXPECT_EQ(numeric.LimitPLCHigh, test.high) << name;

        numeric.ResetRuntimeState();
        for (const char* value : test.inside) {
            // The value is filed under the element with its type, the name the numeric reads by,
            // and has to be there before UpdateRuntimeState() and the drawing.
            container.values[numeric.GetElementWithType(true)] = value;
            numeric.UpdateRuntimeState();
            const auto [own, alarmed] = OwnAndAlarmed(Draw(numeric));
            // Without this check an empty picture would pass, as it has no alarm colour either.
            EXPECT_GT(own, 0) << name << " at " << value;
            EXPECT_EQ(alarmed, 0) << name << " at " << value;
        }
    }
}

// When the accepted types change, the format list is filled again, and a chosen format that no
// longer fits gives way to one that does. The second half checks which pairs of elements the sheet
// refuses.
TEST_F(NumericSheet, TheFormatsFollowTheElementsTypes)
{
    numeric.AcceptDataTypes = DataType::Word | DataType::Int;
    // This sheet hides the fixture's own of the same name; both work on the same numeric, but this
    // one is built after AcceptDataTypes was narrowed, which leaves 16-bit formats such as HEX16
    // to choose from.
    CDlgNumeric sheet(numeric, {&project.dataCenter, {}});
    auto& list = Child<QComboBox>(sheet, "dataFormat");
    list.setCurrentIndex(list.findData(static_cast<int>(DataFormat::HEX16)));
    numeric.AcceptDataTypes = DataType::Real;
    // Setting AcceptDataTypes alone does not reach the open pages; the notification, sent in the
    // name of page 0, makes the format page read it again.
    sheet.NotifyPages(&sheet.GetPage(0), PageNotification::DataTypesChanged, 0);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.currentText(), "32-bit Float");
    EXPECT_EQ(Child<QLineEdit>(sheet, "limitHigh").text(), "99999") << "the full range of its 5 digits";

    Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit().setText("D0");
    // M0 is a bit, so it is refused as the target of a numeric although D0 is fine to read.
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
