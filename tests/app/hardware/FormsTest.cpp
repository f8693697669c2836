#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/boards/SerialBoardForms.h"
#include "app/hardware/document/HDSetDoc.h"
#include "app/hardware/forms/ports/PortDialogs.h"
#include "app/hardware/io/IOModuleForm.h"
#include "app/hardware/main/MainModuleForm.h"
#include "app/hardware/main/PulseOutputDialog.h"
#include "catalogue/XMLHDSetQueryer.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

/// One form of the open project's hardware, shown as the editor shows it.
template <typename Form>
class FormTest : public ::testing::Test
{
protected:
    explicit FormTest(quint16 model = 0xA004) : fake(model), document(fake.services) {}

    Form& Open(int moduleIndex = 0)
    {
        form = std::make_unique<Form>(document, moduleIndex);
        form->OnInitialUpdate();
        form->resize(1000, 700);
        ShowAndActivate(*form);
        return *form;
    }

    template <typename Widget = QWidget>
    Widget& Field(const QString& name)
    {
        return Child<Widget>(*form, name);
    }

    void Choose(const QString& list, int index)
    {
        auto& combo = Field<QComboBox>(list);
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }

    CHDSetData& Hardware() { return *document.GetHDSetData(); }
    tagProjectPro& Pro() { return *Hardware().GetProjectPro(); }
    int AddModule(const QString& model)
    {
        for (const auto& family : {fake.GetHDSetQueryer()->GetIOModule(), fake.GetHDSetQueryer()->GetSpecialModule(),
                                   fake.GetHDSetQueryer()->GetCardModule()}) {
            for (const tagModule& module : family) {
                if (module.TypeName == model) {
                    Hardware().AddModule(module);
                    return Hardware().GetModuleCount() - 1;
                }
            }
        }
        throw std::runtime_error("no model " + model.toStdString());
    }

    CFakeServices fake;
    CQLHDSetDoc document;
    std::unique_ptr<Form> form;
    CDialogScript dialogs;
};

using MainModuleForm = FormTest<CQLHDSetView>;

} // namespace

TEST_F(MainModuleForm, ShowsTheFiltersOfTheInputsThatTheModuleHas)
{
    Open();
    EXPECT_TRUE(Field("5304").isVisible()) << "14 inputs reach X15";
    EXPECT_EQ(Field<QLabel>("5916").text(), "X10 to X15:");
    EXPECT_FALSE(Field("5302").isVisible());
    EXPECT_FALSE(Field("5303").isVisible());
    EXPECT_FALSE(Field("2325").isVisible()) << "no pulse outputs on this series";

    auto& run = Field<QComboBox>("5254");
    EXPECT_EQ(run.count(), 15);
    EXPECT_EQ(run.itemText(9), "X11");
    Click(Field("5168"));
    EXPECT_TRUE(run.isEnabled());
    Choose("5254", 14);
    EXPECT_EQ(Pro().RunInput, tagProjectPro::RunInputSM17);
    Choose("5301", 2);
    EXPECT_EQ(Pro().FilterX0, 2);

    Click(Field("5036"));
    EXPECT_EQ(Pro().FilterX0, 4);
    EXPECT_EQ(Field<QComboBox>("5301").currentText(), "12.8");
    EXPECT_TRUE(Pro().RunInputOff);
    EXPECT_TRUE(fake.projectModified);
}

TEST_F(MainModuleForm, ChoosesTheOutputsThatKeepTheirStateAndThePortProtocols)
{
    Open();
    Click(Field("5627"));
    EXPECT_TRUE(Pro().OutputMode2);
    EXPECT_TRUE(Field("5058").isEnabled());
    EXPECT_TRUE(Field("5067").isEnabled()) << "Y11, the tenth output";
    EXPECT_FALSE(Field("5068").isEnabled());
    Click(Field("5059"));
    EXPECT_EQ(Pro().OutputMask[0], 2);
    Click(Field("5624"));
    EXPECT_EQ(Pro().OutputMask[0], 0);
    EXPECT_FALSE(Field("5059").isEnabled());
    Click(Field("5627"));
    EXPECT_EQ(Pro().OutputMask[0], 2) << "the ticked output is chosen again";

    EXPECT_FALSE(Field("5025").isEnabled());
    Click(Field("5631"));
    EXPECT_TRUE(Pro().Port1Proto1);
    EXPECT_FALSE(Pro().Port1Proto0);
    EXPECT_TRUE(Field("5025").isEnabled());
    EXPECT_FALSE(Field("5027").isEnabled());
    Click(Field("5638"));
    EXPECT_TRUE(Field("5029").isEnabled());
    EXPECT_FALSE(Field("5026").isEnabled());
}

TEST_F(MainModuleForm, OpensThePortDialogsOnTheirRecords)
{
    Open();
    Click(Field("5636"));
    dialogs.Expect<CModbusSet>([](CModbusSet& dialog) {
        EXPECT_FALSE(Child<QComboBox>(dialog, "5268").isEnabled()) << "port 1 is slave only";
        dialog.reject();
    });
    Click(Field("5027"));
    Click(Field("5637"));
    dialogs.Expect<CModbusSet>([](CModbusSet& dialog) {
        EXPECT_TRUE(Child<QComboBox>(dialog, "5268").isEnabled());
        Child<QComboBox>(dialog, "5211").setCurrentIndex(0);
        dialog.accept();
    });
    fake.projectModified = false;
    Click(Field("5028"));
    EXPECT_EQ(Hardware().GetModbusSet1()->Baud, 0);
    EXPECT_TRUE(fake.projectModified);
}

class MainModuleWithoutPort2 : public FormTest<CQLHDSetView>
{
protected:
    MainModuleWithoutPort2() : FormTest(0x8033) {}
};

TEST_F(MainModuleWithoutPort2, DisablesEveryControlOfPort2)
{
    Pro().Port2Proto0 = false;
    Pro().Port2Proto1 = true;
    Open();
    for (const char* name : {"5639", "5632", "5637", "5638", "5026", "5028", "5029"})
        EXPECT_FALSE(Field(name).isEnabled()) << name;
    EXPECT_TRUE(Field("5641").isEnabled());
}

class MainModuleWithPulseOutputs : public FormTest<CQLHDSetView>
{
protected:
    MainModuleWithPulseOutputs() : FormTest(0xC044) {}
    tagPulseOutput& Pulse(int index) { return Hardware().GetProjectSet()->PulseOutputs[index]; }
};

TEST_F(MainModuleWithPulseOutputs, PairsAPulseOutputWithItsNeighbour)
{
    Open();
    EXPECT_TRUE(Field("2325").isVisible());
    EXPECT_TRUE(Field("2065").isVisible());
    const bool eight = fake.GetHDSetQueryer()->GetProgLimit(0xC044).MaxHOutCh > 4;
    EXPECT_EQ(Field("2066").isVisible(), eight);
    EXPECT_EQ(Field<QComboBox>("2063").count(), 1);

    Choose("2062", 1);
    EXPECT_EQ(Pulse(0).Mode, 1);
    EXPECT_EQ(Pulse(0).Name, "Y1");
    EXPECT_EQ(Pulse(1).Name, "");
    EXPECT_FALSE(Field("2063").isEnabled());
    EXPECT_FALSE(Field("2015").isEnabled());
    Choose("2062", 0);
    EXPECT_EQ(Pulse(0).Name, "Y10");
    EXPECT_EQ(Pulse(1).Name, "Y11");
    EXPECT_TRUE(Field("2063").isEnabled());
}

TEST_F(MainModuleWithPulseOutputs, TheFirstBlockSetsTheBlocksOfTheOthers)
{
    Open();
    Pulse(0).DRegister = "D3000";
    dialogs.Expect<CQL2VHSOConfigDlg>([](CQL2VHSOConfigDlg& dialog) { dialog.accept(); });
    EXPECT_TRUE(form->OpenPulseOutputDialog(0));
    EXPECT_EQ(Pulse(0).DRegister, "D3000");
    EXPECT_EQ(Pulse(1).DRegister, "D3500");
    EXPECT_EQ(Pulse(7).DRegister, "D6500");

    Pulse(3).Param1 = 1;
    Click(Field("5036"));
    EXPECT_EQ(Pulse(3).Param1, 200000);
    EXPECT_EQ(Pulse(3).DRegister, "D3500");
    EXPECT_EQ(Pulse(0).DRegister, "D2000");
    dialogs.Expect<CQL2VHSOConfigDlg>([](CQL2VHSOConfigDlg& dialog) { dialog.accept(); });
    EXPECT_TRUE(form->OpenPulseOutputDialog(0)) << "the defaults can be confirmed";
    EXPECT_EQ(Pulse(3).Name, "Y13");
}

using IOModuleForm = FormTest<CQLHDSetIOView>;

TEST_F(IOModuleForm, ChoosesOutputsOnlyInTheThirdMode)
{
    const int index = AddModule("RI2D-0808ERN");
    Open(index);
    EXPECT_EQ(Field<QLabel>("5913").text(), "Inputs: X20-X27");
    Click(Field("5627"));
    EXPECT_TRUE(Field("5572").isEnabled());
    EXPECT_FALSE(Field("5573").isVisible()) << "the module has eight outputs";
    Click(Field("5566"));
    EXPECT_EQ(Hardware().GetHDsetProAddr()->at(index).IOOutMask, 2);
    Click(Field("5635"));
    EXPECT_EQ(Hardware().GetHDsetProAddr()->at(index).IOOutMask, 0);
    EXPECT_TRUE(Field<QCheckBox>("5566").isChecked()) << "the box stays ticked, disabled";
    EXPECT_FALSE(Field("5566").isEnabled());
    Click(Field("5627"));
    EXPECT_EQ(Hardware().GetHDsetProAddr()->at(index).IOOutMask, 2);

    Choose("5301", 1);
    Click(Field("5036"));
    const tagModule& module = Hardware().GetHDsetProAddr()->at(index);
    EXPECT_EQ(Field<QComboBox>("5301").currentText(), "12.8");
    EXPECT_EQ(module.IOOutMask, 0);
    EXPECT_TRUE(module.IOOutMode0);
}

TEST_F(IOModuleForm, DisablesTheOutputsOfAnInputModule)
{
    Open(AddModule("RI2D-1600ENN"));
    for (const char* name : {"5917", "5624", "5635", "5627", "5565", "5580"})
        EXPECT_FALSE(Field(name).isEnabled()) << name;
    EXPECT_TRUE(Field("5301").isEnabled());
}

using Rs232BoardForm = FormTest<CQLHDSetviewRS232>;

TEST_F(Rs232BoardForm, ChoosesOneProtocolAndRestoresTheDefault)
{
    Open(AddModule("RI2D-RS232-BD"));
    Click(Field("5664"));
    EXPECT_EQ(*Hardware().GetOnlyRS232(), (tagRS232{false, false, true}));
    EXPECT_TRUE(Field("5044").isEnabled());
    EXPECT_FALSE(Field("5041").isEnabled());
    fake.projectModified = false;
    Click(Field("5664"));
    EXPECT_TRUE(fake.projectModified) << "a click on the checked choice still writes";
    Click(Field("1"));
    EXPECT_EQ(*Hardware().GetOnlyRS232(), tagRS232());
    EXPECT_TRUE(Field<QRadioButton>("5667").isChecked());
    EXPECT_FALSE(Field("5041").isEnabled());
    EXPECT_FALSE(Field("5044").isEnabled());
}

using Rs485BoardForm = FormTest<CQLHDSetViewRS485>;

TEST_F(Rs485BoardForm, EditsCopiesOfThePort2Records)
{
    Hardware().SetProtocolTypePort2(3);
    Open(AddModule("RI2D-RS485-BD"));
    EXPECT_TRUE(Field<QRadioButton>("5638").isChecked());
    EXPECT_TRUE(Field("5046").isEnabled());
    EXPECT_FALSE(Field("5041").isEnabled());
    EXPECT_TRUE(Field("5638").hasFocus());
    EXPECT_FALSE(fake.projectModified);

    Hardware().GetVODuruSet2()->OwnStation = 0;
    Hardware().GetVODuruSet2()->Stations = {{1, 0, 9, 10, 19}, {2, 20, 29, 30, 39}, {3, 40, 49, 50, 59}};
    const tagVODuruSet before = *Hardware().GetVODuruSet2();
    dialogs.Expect<CVODuruSet>([](CVODuruSet& dialog) {
        dialog.Grid().SetText(1, 0, "5");
        dialog.reject();
    });
    Click(Field("5046"));
    EXPECT_EQ(*Hardware().GetVODuruSet2(), before);
    EXPECT_FALSE(fake.projectModified);

    dialogs.Expect<CVODuruSet>([](CVODuruSet& dialog) {
        for (int column = 0; column <= 4; ++column) {
            dialog.Grid().SetText(1, column, {});
            dialog.Grid().SetText(2, column, {});
        }
        dialog.accept();
    });
    Click(Field("5046"));
    EXPECT_EQ(Hardware().GetVODuruSet2()->Stations, (std::vector<tagVODuruStation>{{3, 40, 49, 50, 59}}));
    EXPECT_TRUE(fake.projectModified);

    Hardware().GetFreedomSet2()->Baud = 1;
    Click(Field("5036"));
    EXPECT_EQ(Hardware().GetProtocolTypePort2(), 0);
    EXPECT_EQ(Hardware().GetFreedomSet2()->Baud, 1);
    EXPECT_FALSE(Field("5046").isEnabled());
}

TEST_F(MainModuleForm, ALinkStationReachesTheDownloadImage)
{
    Open();
    Click(Field("5638"));
    dialogs.Expect<CVODuruSet>([](CVODuruSet& dialog) {
        auto& own = Child<QComboBox>(dialog, "5298");
        own.setCurrentIndex(1);
        emit own.activated(1);
        const QStringList row = {"1", "3000", "3009", "3010", "3019"};
        for (int column = 0; column < row.size(); ++column)
            dialog.Grid().SetText(1, column, row[column]);
        dialog.accept();
    });
    Click(Field("5029"));
    QByteArray image;
    ASSERT_TRUE(Hardware().SaveHardwareFile(image)) << Hardware().GetImageError().toStdString();
    // Section 7: the link on port 2 as station 0, link value 10, one station sharing D3000-D3009 and D3010-D3019.
    EXPECT_TRUE(image.contains(QByteArray::fromHex("070024c000010a000100"
                                                   "0a000a0a")))
        << image.toHex(' ').toStdString();

    dialogs.Expect<CVODuruSet>([](CVODuruSet& dialog) {
        const QStringList row = {"2", "3005", "3012", "3030", "3039"};
        for (int column = 0; column < row.size(); ++column)
            dialog.Grid().SetText(2, column, row[column]);
        dialog.accept();
        dialog.reject();
    });
    dialogs.ExpectMessage("row 1 overlaps a range of row 0");
    Click(Field("5029"));
    EXPECT_EQ(Hardware().GetVODuruSet1()->Stations.size(), 1U);
}
