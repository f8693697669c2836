#include "app/hardware/document/HDSetDoc.h"
#include "app/hardware/forms/NumberField.h"
#include "app/hardware/motion/HighSpeedCounterForm.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>

namespace {

/// A module of the motion family, added to a fresh project and shown in its form.
template <typename Form>
class MotionForm : public ::testing::Test
{
protected:
    MotionForm() : fake(0xA004), document(fake.services) {}

    Form& Open(const QString& model)
    {
        const CXMLHDSetQueryer& catalogue = *fake.GetHDSetQueryer();
        for (const auto& family : {catalogue.GetIOModule(), catalogue.GetSpecialModule(), catalogue.GetCardModule()}) {
            for (const tagModule& module : family) {
                if (module.TypeName == model && index < 0) {
                    Hardware().AddModule(module);
                    index = Hardware().GetModuleCount() - 1;
                }
            }
        }
        if (index < 0)
            throw std::runtime_error("no model " + model.toStdString());
        form = std::make_unique<Form>(document, index);
        form->OnInitialUpdate();
        form->resize(1100, 700);
        ShowAndActivate(*form);
        return *form;
    }

    template <typename Widget = QWidget>
    Widget& Field(const QString& name)
    {
        return Child<Widget>(*form, name);
    }

    void Choose(const QString& list, int entry)
    {
        auto& combo = Field<QComboBox>(list);
        combo.setCurrentIndex(entry);
        emit combo.activated(entry);
    }

    /// Types into a field and leaves it, as a user does with the tab key.
    void Enter(const QString& name, const QString& text)
    {
        TypeOver(Field(name), text);
        QTest::keyClick(&Field(name), Qt::Key_Tab);
    }

    CHDSetData& Hardware() { return *document.GetHDSetData(); }
    tagModule& Module() { return (*Hardware().GetHDsetProAddr())[static_cast<std::size_t>(index)]; }

    CFakeServices fake;
    CQLHDSetDoc document;
    std::unique_ptr<Form> form;
    CDialogScript dialogs;
    int index = -1;
};

using HighSpeedCounterForm = MotionForm<CQLHDSetView2HC>;

} // namespace

TEST_F(HighSpeedCounterForm, WritesTheWidthIntoTheModeCode)
{
    Open("RI2D-2HC");
    ASSERT_GE(Field<QComboBox>("5186").count(), 3);
    Click(Field("5649"));
    Choose("5186", 2);
    EXPECT_EQ(Module().HC[0].ModeCode, 5);
    Click(Field("5650"));
    EXPECT_EQ(Module().HC[0].ModeCode, 4);
    EXPECT_TRUE(Module().HC[0].Is32Bit);
    EXPECT_EQ(Module().HC[1].ModeCode, 0) << "the other channel keeps its own";

    const int last = Field<QComboBox>("5193").count() - 1;
    EXPECT_FALSE(Field("5655").isEnabled());
    Choose("5193", last);
    EXPECT_TRUE(Field("5655").isEnabled()) << "the option belongs to the last mode";
    Click(Field("5655"));
    EXPECT_TRUE(Module().HC[1].LastModeOption);
    Choose("5193", 0);
    EXPECT_FALSE(Field("5655").isEnabled());
    EXPECT_TRUE(Module().HC[1].LastModeOption) << "a disabled option keeps its value";
}

TEST_F(HighSpeedCounterForm, ChecksEachPresetAgainstItsOwnChannelsWidth)
{
    Open("RI2D-2HC");
    Click(Field("5654"));
    dialogs.ExpectMessage("counter 1: preset 1 must lie from 0 to 65535");
    Enter("5397", "65536");
    EXPECT_TRUE(dialogs.Finished());
    EXPECT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(Module().HC[0].Presets[0], 0xFFFF);
    EXPECT_EQ(Field<CNumberField>("5397").Value(), 0xFFFF);

    Enter("5413", "70000");
    EXPECT_EQ(Module().HC[1].Presets[0], 70000);
    Enter("5423", "-5");
    EXPECT_EQ(Module().HC[1].Presets[3], -5);

    // Back to 16 bits, the presets take their defaults, which fit.
    Click(Field("5653"));
    EXPECT_EQ(Module().HC[1].Presets, tagHCMoudle{}.Presets);
    EXPECT_EQ(Field<CNumberField>("5413").Value(), 65535);
}

TEST_F(HighSpeedCounterForm, TicksTheOptionsInTheirOwnOrderAndRestoresTheDefaults)
{
    Open("RI2D-2HC");
    Click(Field("5216"));
    Click(Field("5230"));
    EXPECT_TRUE(Module().HC[0].Options[3]);
    EXPECT_TRUE(Module().HC[1].Options[7]);
    Click(Field("5650"));
    Enter("5406", "100000");
    fake.projectModified = false;

    Click(Field("5036"));
    EXPECT_EQ(Module().HC[0], tagHCMoudle());
    EXPECT_EQ(Module().HC[1], tagHCMoudle());
    EXPECT_TRUE(Field<QRadioButton>("5649").isChecked());
    EXPECT_EQ(Field<QComboBox>("5186").currentIndex(), 0);
    EXPECT_TRUE(fake.projectModified);
}
