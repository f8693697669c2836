#include "app/framework/grid/VSFlexGrid.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/journeys/Journey.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

/// What the PLC keeps of a channel.
struct tagChannelSettings
{
    qint16 selection;
    qint16 zero;
    qint16 max;
    qint16 sample;
    qint16 check;
    qint16 out;
    bool operator==(const tagChannelSettings&) const = default;
};

class AnalogModules : public CJourney
{
protected:
    CHDSetData& Data() { return *app.Services().module.GetDataCenter().GetHDSetDataPtr(); }

    /// Every special module's channels, and each weighing channel, as the image carries them.
    std::vector<tagChannelSettings> Settings()
    {
        std::vector<tagChannelSettings> settings;
        for (const tagModule& module : *Data().GetHDsetProAddr()) {
            if (module.Kind() != ModuleKind::Special)
                continue;
            for (const tagMode& channel : module.ChannelList)
                settings.push_back(
                    {channel.Selection, channel.Zero, channel.Max, channel.Sample, channel.Check, channel.Out});
            for (const tagWTModule& channel : module.WT) {
                settings.push_back({static_cast<qint16>(channel.Mode), static_cast<qint16>(channel.Sensitivity),
                                    static_cast<qint16>(channel.FullScale), static_cast<qint16>(channel.AverageCount),
                                    channel.Check, static_cast<qint16>(channel.CalibrationWeight)});
            }
        }
        return settings;
    }

    /// Shows the form of the module at `index` of the configuration, as a click on its row does.
    QWidget& ShowForm(int index, int kind)
    {
        auto& grid = Child<CVSFlexGrid>(*ActiveView().window()->findChild<QWidget*>("moduleList"), "grid");
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(index, 0)).center());
        Settle();
        QWidget* form = ActiveView().window()->findChild<QWidget*>(QString("moduleForm%1").arg(kind));
        EXPECT_NE(form, nullptr) << kind;
        return *form;
    }

    void ChooseEntry(QWidget& form, const QString& list, int entry)
    {
        auto& combo = Child<QComboBox>(form, list);
        combo.setCurrentIndex(entry);
        emit combo.activated(entry);
    }

    void TypeAndLeave(QWidget& form, const QString& field, const QString& text)
    {
        TypeOver(Child<QWidget>(form, field), text);
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(form.width() - 5, form.height() - 5));
    }

    int IndexOf(const QString& model)
    {
        const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
        return static_cast<int>(std::ranges::find(modules, model, &tagModule::TypeName) - modules.begin());
    }
};

constexpr Command AppendRI2D4AD{10383};
constexpr Command AppendRI2D4DA{10385};
constexpr Command AppendRI2D8TC{10389};
constexpr Command AppendRI2D2AD2DA{10377};
constexpr Command AppendRI2D4WT{10388};

} // namespace

TEST_F(AnalogModules, SetUpInTheirFormsSurviveSavingCompilingAndAnUpload)
{
    CreateProject("Dosing", "Ladder");
    OpenFromTree(UnitId::Hardware);
    for (const Command append : {AppendRI2D4AD, AppendRI2D4DA, AppendRI2D8TC, AppendRI2D2AD2DA, AppendRI2D4WT})
        Choose(append);

    QWidget& input = ShowForm(IndexOf("RI2D-4AD"), 246);
    ChooseEntry(input, "5214", 0);
    TypeAndLeave(input, "5399", "9000");
    ChooseEntry(input, "5287", 3);
    QWidget& output = ShowForm(IndexOf("RI2D-4DA"), 249);
    ChooseEntry(output, "5223", 0);
    Click(Child<QCheckBox>(output, "5141"));
    TypeAndLeave(output, "5418", "1500");
    QWidget& thermocouple = ShowForm(IndexOf("RI2D-8TC"), 246);
    ChooseEntry(thermocouple, "5237", 1);
    QWidget& board = ShowForm(IndexOf("RI2D-2AD2DA"), 243);
    ChooseEntry(board, "2149", 0);
    ChooseEntry(board, "2160", 0);
    QWidget& weighing = ShowForm(IndexOf("RI2D-4WT"), 257);
    ChooseEntry(weighing, "2060", 0);
    TypeAndLeave(weighing, "2186", "3");
    SaveScreenshot(app.Frame(), "journey-analog-weighing");

    const std::vector<tagChannelSettings> set = Settings();
    const tagMode& typed = Data().GetHDsetProAddr()->at(IndexOf("RI2D-4AD")).ChannelList[0];
    EXPECT_EQ(typed.Max, 9000);
    EXPECT_EQ(typed.Sample, 3);
    EXPECT_EQ(Data().GetHDsetProAddr()->at(IndexOf("RI2D-4DA")).ChannelList[1].Out, 1500);
    EXPECT_EQ(Data().GetHDsetProAddr()->at(IndexOf("RI2D-4WT")).WT[2].Sensitivity, 3);

    Press("Ctrl+S");
    const QString path = app.Services().project.GetProjectFilePath();
    Choose(CloseProject);
    OpenProjectFile(path);
    EXPECT_EQ(Settings(), set) << "after saving and opening again";

    DownloadRunAndMonitor();
    ClickTool(Monitor);
    AnswerNewProject("Fetched");
    Confirm();
    WatchTransfer();
    ClickTool(Upload);
    ASSERT_EQ(app.Session().GetProjectFilePath(), folder.filePath("Fetched.qlpj"));
    EXPECT_EQ(Settings(), set) << "after an upload";
}
