/*
 * Exercises the PLC element field in its two forms, with and without a data type list, against a
 * test project to which one variable, M0, is added. Text goes in through SetElementText or
 * straight into the edit, and the tests read back the validity, the normalised reference, the
 * comment, the status mark and the offered types. The allowed types are set before the text, since
 * they decide whether an address counts as valid and which types are offered. A parameterised
 * suite then takes a screenshot in English and in Chinese.
 */
#include "app/visualpanel/sheets/ElementAddressCtrl.h"

#include "datamodel/core/variables/GVTItem.h"
#include "platform/Language.h"
#include "tests/datamodel/support/TestProject.h"
#include "tests/support/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr DataTypes BitTypes = DataType::Bool;
constexpr DataTypes WordTypes = DataType::Word | DataType::Int | DataType::DWord | DataType::DInt | DataType::Real;

struct ElementAddress : testing::Test
{
    // The third text is what the field shows as the comment once M0 is entered; D100.3, which is
    // valid but has no entry here, shows an empty one.
    ElementAddress() { project.globals->Add(std::make_unique<CGVTItem>("M0", "Start", "Start button"), ElemClass::M); }

    QStringList Offered(const CDlgElementAddressCtrl& control) const
    {
        auto& types = Child<QComboBox>(control, "dataType");
        QStringList names;
        for (int index = 0; index < types.count(); ++index)
            names << types.itemText(index);
        return names;
    }

    CTestProject project;
};

TEST_F(ElementAddress, ChecksWhatIsTypedAgainstTheAllowedTypes)
{
    struct tagCase
    {
        const char* typed;
        DataTypes allowed;
        bool valid;
        const char* reference;
        const char* comment;
        // Tells a wrong entry from an absent one: D0 is invalid and carries a mark, an empty field
        // is invalid and carries none.
        bool cross;
    };
    const tagCase cases[] = {
        {" m0 ", BitTypes, true, "M0", "Start button", false},
        {"D0", BitTypes, false, "", "", true},
        {"X8", BitTypes, false, "", "", true},
        {"D100.3", BitTypes, true, "D100.3", "", false},
        {"", BitTypes, false, "", "", false},
    };
    for (const tagCase& test : cases) {
        CDlgElementAddressCtrl control(project.dataCenter, false);
        control.SetAllowedTypes(test.allowed);
        control.SetElementText(test.typed);
        EXPECT_EQ(control.IsValid(), test.valid) << test.typed;
        EXPECT_EQ(control.GetElementText(), test.reference) << test.typed;
        EXPECT_EQ(Child<QLineEdit>(control, "element").text(), test.typed) << "what was typed stays";
        EXPECT_EQ(Child<QLabel>(control, "comment").text(), test.comment) << test.typed;
        const auto& status = Child<QLabel>(control, "status");
        // Valid and wrong entries both put a picture in the label, so this checks that there is a
        // mark, not which one it is.
        EXPECT_EQ(!status.pixmap().isNull(), test.valid || test.cross) << test.typed;
    }
}

TEST_F(ElementAddress, OffersTheTypesThatBothTheElementAndThePageAccept)
{
    CDlgElementAddressCtrl control(project.dataCenter, true);
    control.SetAllowedTypes(WordTypes);
    control.SetElementText("D0");
    EXPECT_EQ(Offered(control), QStringList({"WORD", "INT", "DWORD", "DINT", "REAL"}));
    EXPECT_EQ(control.GetElementText(), "D0:WORD") << "BOOL is not offered, so the first type is taken";

    control.SetElementText("D0:INT");
    EXPECT_EQ(control.GetElementText(), "D0:INT");
    auto& types = Child<QComboBox>(control, "dataType");
    EXPECT_TRUE(types.isEnabled());
    types.setCurrentIndex(4);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // test emits it. Index 4 is REAL in the list checked above.
    emit types.activated(4);
    EXPECT_EQ(control.GetDataType(), DataType::Real);
    // 62 is binary 111110: five bits, as many as the types offered for D0.
    EXPECT_EQ(control.GetElementTypes().toInt(), 62);

    control.SetAllowedTypes(DataType::Bool | DataType::DInt);
    control.SetElementText("C250");
    EXPECT_EQ(Offered(control), QStringList({"BOOL", "DINT"}));
    control.SetElementText("T0");
    EXPECT_EQ(Offered(control), QStringList({"BOOL"}));

    Child<QLineEdit>(control, "element").setText("Y");
    EXPECT_FALSE(control.IsValid());
    EXPECT_TRUE(Offered(control).isEmpty());
    EXPECT_FALSE(types.isEnabled());
    // T0 was offered as BOOL alone, yet 7 has three bits set: the result is the element's own
    // types, not narrowed to those the page allows.
    EXPECT_EQ(control.GetElementTypes().toInt(), 7)
        << "T0's types, of the last valid entry, stay of the last valid entry stay";
}

// With false as the second argument the type list is hidden, and a typed suffix is accepted but
// dropped from the reference.
TEST_F(ElementAddress, WithoutTypeGivesTheBareName)
{
    CDlgElementAddressCtrl control(project.dataCenter, false);
    control.SetAllowedTypes(WordTypes);
    control.SetElementText("D0:DINT");
    EXPECT_EQ(control.GetElementText(), "D0");
    EXPECT_TRUE(Child<QComboBox>(control, "dataType").isHidden());
}

// The destructor installs English again, so that a Chinese run does not leave its language to the
// tests after it.
class ElementAddressLooks : public ElementAddress, public testing::WithParamInterface<Language>
{
public:
    ElementAddressLooks() { InstallTranslations("RERadovevuza", GetParam()); }
    ~ElementAddressLooks() override { InstallTranslations("RERadovevuza", Language::English); }
};

TEST_P(ElementAddressLooks, ShowsMarkAndComment)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* good = new CDlgElementAddressCtrl(project.dataCenter, true);
    auto* bad = new CDlgElementAddressCtrl(project.dataCenter, true);
    layout->addWidget(good);
    layout->addWidget(bad);
    good->SetAllowedTypes(BitTypes);
    good->SetElementText(" m0 ");
    bad->SetAllowedTypes(BitTypes);
    bad->SetElementText("D0");
    page.resize(320, page.sizeHint().height());
    ShowAndActivate(page);
    SaveScreenshot(page, GetParam() == Language::Chinese ? "element_address_zh" : "element_address_en");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ElementAddressLooks, testing::Values(Language::English, Language::Chinese));

} // namespace
