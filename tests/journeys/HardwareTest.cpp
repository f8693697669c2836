#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/forms/ports/PortDialogs.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/journeys/Journey.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

class Hardware : public CJourney
{
protected:
    CHDSetData& Data() { return *app.Services().module.GetDataCenter().GetHDSetDataPtr(); }

    QStringList ModelNames()
    {
        QStringList names;
        for (const tagModule& module : *Data().GetHDsetProAddr())
            names << module.TypeName;
        return names;
    }

    void ClickInForm(const QString& name) { Click(Child<QWidget>(*ActiveView().window(), name)); }
};

constexpr Command AppendRI2D0808ERN{10368};
constexpr Command AppendRI2D4AD{10383};
constexpr Command AppendRS485Board{10395};

} // namespace

TEST_F(Hardware, AddsModulesSetsAPortAndTheDownloadImageKeepsIt)
{
    CreateProject("Plant", "Ladder");
    OpenFromTree(UnitId::Hardware);
    const int before = static_cast<int>(ModelNames().size());
    for (const Command append : {AppendRI2D0808ERN, AppendRI2D4AD, AppendRS485Board})
        Choose(append);
    ASSERT_EQ(ModelNames().size(), before + 3) << ModelNames().join(", ").toStdString();
    EXPECT_EQ(ModelNames().last(), "RI2D-RS485-BD");
    EXPECT_NE(ActiveView().window()->findChild<QWidget*>("moduleForm256"), nullptr) << "the new board's form";

    QWidget& list = *ActiveView().window()->findChild<QWidget*>("moduleList");
    Child<CVSFlexGrid>(list, "grid").Select(1, 1);
    Settle();
    ClickInForm("5636");
    Answer<CModbusSet>([](CModbusSet& dialog) {
        auto& baud = Child<QComboBox>(dialog, "5211");
        baud.setCurrentIndex(7);
        Click(Child<QPushButton>(dialog, "5601"));
    });
    ClickInForm("5027");
    EXPECT_TRUE(Data().GetProjectPro()->Port1Proto2);
    EXPECT_EQ(Data().GetModbusSet0()->Baud, 7);
    SaveScreenshot(app.Frame(), "hardware-main-module");
    Press("Ctrl+S");
    EXPECT_FALSE(app.Session().IsModified());

    const QString path = app.Services().project.GetProjectFilePath();
    Choose(CloseProject);
    OpenProjectFile(path);
    EXPECT_EQ(ModelNames().size(), before + 3);
    EXPECT_TRUE(Data().GetProjectPro()->Port1Proto2);
    Press("F4");
    QByteArray image;
    ASSERT_TRUE(Data().SaveHardwareFile(image)) << Data().GetImageError().toStdString();
    // Port 1 on Modbus at 115200 baud, with the rest of its defaults.
    EXPECT_TRUE(image.contains(QByteArray::fromHex("2780"))) << image.toHex().toStdString();
}
