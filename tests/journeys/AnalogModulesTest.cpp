/*
 * Sets up analog modules through their forms as a user does and checks that the settings survive
 * saving, compiling, a download and an upload. The test edits three projects in turn: one with
 * appended modules, one whose main module brings control loops and one with built-in channels.
 * After each round of editing it first checks some typed values in the data, then hands over to a
 * helper that compares a snapshot of all settings. That helper closes the project and ends in a
 * fetched one, so widgets and data references taken before it must not be used afterwards.
 */
#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/analog/LoopControlDialog.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/journeys/Journey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

/// What the PLC keeps of a channel.
struct tagChannelSettings
{
    // Weighing channels share this struct with the others and put their own values into its
    // fields; here it is their Mode.
    qint16 selection;
    // The Sensitivity of a weighing channel.
    qint16 zero;
    qint16 max;
    // The AverageCount of a weighing channel.
    qint16 sample;
    qint16 check;
    // The CalibrationWeight of a weighing channel.
    qint16 out;
    bool operator==(const tagChannelSettings&) const = default;
};

/// What the PLC keeps of the analog modules: their channels and the control loops.
struct tagAnalogSettings
{
    std::vector<tagChannelSettings> channels;
    std::vector<tagLCControl> loops;
    // Compares element by element, so a module that changes its place counts as a difference even
    // if its values are kept.
    bool operator==(const tagAnalogSettings&) const = default;
};

class AnalogModules : public CJourney
{
protected:
    // Looked up anew on each call, because the journeys change the open project between calls.
    CHDSetData& Data() { return *app.Services().module.GetDataCenter().GetHDSetDataPtr(); }

    /// The channels of every special module and of the main module's built-in ones, each weighing channel and the
    /// control loops, as the image carries them.
    tagAnalogSettings Settings()
    {
        // The loops are copied, so the snapshot outlives the project it was taken from.
        tagAnalogSettings settings{{}, *Data().GetLCControlList()};
        for (const tagModule& module : *Data().GetHDsetProAddr()) {
            if (module.Kind() != ModuleKind::Special && module.Kind() != ModuleKind::BuiltIn)
                continue;
            for (const tagMode& channel : module.ChannelList)
                settings.channels.push_back(
                    {channel.Selection, channel.Zero, channel.Max, channel.Sample, channel.Check, channel.Out});
            // A module's weighing channels follow its ordinary ones, and both loops run for each
            // module, whichever list it fills.
            for (const tagWTModule& channel : module.WT) {
                settings.channels.push_back(
                    {static_cast<qint16>(channel.Mode), static_cast<qint16>(channel.Sensitivity),
                     static_cast<qint16>(channel.FullScale), static_cast<qint16>(channel.AverageCount), channel.Check,
                     static_cast<qint16>(channel.CalibrationWeight)});
            }
        }
        return settings;
    }

    /// The form of the channels that come with that main module of the series VA1R, in a new project of its own.
    QWidget& BuiltInFormOfANewProject(const QString& name, const QString& model, const QString& channels, int kind)
    {
        CreateProjectOn(name, "VA1R", model);
        // The hardware window must be open before ShowForm, which looks for the module list in the
        // window of the active view.
        OpenFromTree(UnitId::Hardware);
        return ShowForm(IndexOf(channels), kind);
    }

    /// Saves, opens again, downloads with a compile and uploads into a new project, which must all keep the settings.
    void ExpectSavingCompilingAndAnUploadKeepTheSettings(const QString& fetched)
    {
        // Taken before anything is saved, as the measure for both comparisons below.
        const tagAnalogSettings set = Settings();
        Press("Ctrl+S");
        // The path has to be read while the project is still open.
        const QString path = app.Services().project.GetProjectFilePath();
        Choose(CloseProject);
        OpenProjectFile(path);
        EXPECT_EQ(Settings(), set) << "after saving and opening again";

        DownloadRunAndMonitor();
        ClickTool(Monitor);
        // The answers are arranged before the click on Upload that calls for them.
        AnswerNewProject(fetched);
        Confirm();
        WatchTransfer();
        ClickTool(Upload);
        // Without this check the comparison below could pass on the old project, which still has
        // the settings. A failure here leaves just this helper, and the test goes on.
        ASSERT_EQ(app.Session().GetProjectFilePath(), folder.filePath(fetched + ".qlpj"));
        EXPECT_EQ(Settings(), set) << "after an upload";
    }

    /// Shows the form of the module at `index` of the configuration, as a click on its row does.
    QWidget& ShowForm(int index, int kind)
    {
        // The rows of the grid are taken to stand in the order of the configuration, so an index
        // from IndexOf serves as a row.
        auto& grid = Child<CVSFlexGrid>(*ActiveView().window()->findChild<QWidget*>("moduleList"), "grid");
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(index, 0)).center());
        Settle();
        // The kind is part of the widget's name: 246 looks for "moduleForm246".
        QWidget* form = ActiveView().window()->findChild<QWidget*>(QString("moduleForm%1").arg(kind));
        EXPECT_NE(form, nullptr) << kind;
        return *form;
    }

    void ChooseEntry(QWidget& form, const QString& list, int entry)
    {
        auto& combo = Child<QComboBox>(form, list);
        combo.setCurrentIndex(entry);
        // Qt emits activated for a choice by the user but not for setCurrentIndex, so a form that
        // listens to it would miss the change.
        emit combo.activated(entry);
    }

    void TypeAndLeave(QWidget& form, const QString& field, const QString& text)
    {
        TypeOver(Child<QWidget>(form, field), text);
        // Clicks five pixels inside the lower right corner to leave the field. A form with a
        // control in that corner would get that control clicked instead.
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(form.width() - 5, form.height() - 5));
    }

    int IndexOf(const QString& model)
    {
        const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
        // Finds the first module of that type. If there is none, the result is the number of
        // modules, one past the last, on which at() throws.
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
    // The modules are found by their type name later, so neither this order nor the rows of the
    // main module matter below.
    for (const Command append : {AppendRI2D4AD, AppendRI2D4DA, AppendRI2D8TC, AppendRI2D2AD2DA, AppendRI2D4WT})
        Choose(append);

    QWidget& input = ShowForm(IndexOf("RI2D-4AD"), 246);
    ChooseEntry(input, "ch1Mode", 0);
    TypeAndLeave(input, "ch1Maximum", "9000");
    ChooseEntry(input, "ch1Averaging", 3);
    QWidget& output = ShowForm(IndexOf("RI2D-4DA"), 249);
    ChooseEntry(output, "ch2Mode", 0);
    Click(Child<QCheckBox>(output, "ch2Output"));
    TypeAndLeave(output, "ch2OutputValue", "1500");
    // The same kind as for the RI2D-4AD, so both modules are looked for under the same form name.
    QWidget& thermocouple = ShowForm(IndexOf("RI2D-8TC"), 246);
    ChooseEntry(thermocouple, "ch8Mode", 1);
    QWidget& board = ShowForm(IndexOf("RI2D-2AD2DA"), 243);
    ChooseEntry(board, "in2Mode", 0);
    ChooseEntry(board, "out1Mode", 0);
    QWidget& weighing = ShowForm(IndexOf("RI2D-4WT"), 257);
    ChooseEntry(weighing, "ch3Mode", 0);
    TypeAndLeave(weighing, "ch3Sensitivity", "3");
    SaveScreenshot(app.Frame(), "journey-analog-weighing");

    // Channels count from 1 in the forms and from 0 in the data: ch1 is ChannelList[0], ch2 of the
    // output module is ChannelList[1] and ch3 of the weighing module is WT[2].
    const tagMode& typed = Data().GetHDsetProAddr()->at(IndexOf("RI2D-4AD")).ChannelList[0];
    EXPECT_EQ(typed.Max, 9000);
    // The data keep the position of the chosen entry in the list, here 3.
    EXPECT_EQ(typed.Sample, 3);
    EXPECT_EQ(Data().GetHDsetProAddr()->at(IndexOf("RI2D-4DA")).ChannelList[1].Out, 1500);
    EXPECT_EQ(Data().GetHDsetProAddr()->at(IndexOf("RI2D-4WT")).WT[2].Sensitivity, 3);
    ExpectSavingCompilingAndAnUploadKeepTheSettings("Fetched");

    // The loop-control channels come with their main module.
    QWidget& loops = BuiltInFormOfANewProject("Ovens", "VA1R-1410M-6LC", "VA1R-6LC", 253);
    ChooseEntry(loops, "ch1Mode", 1);
    ChooseEntry(loops, "ch1Averaging", 2);
    Click(Child<QCheckBox>(loops, "ch1Loop"));
    // Must stand before the click on ch1LoopSettings, which opens the dialog this answers.
    Answer<CDlgLCControl>([](CDlgLCControl& dialog) {
        TypeOver(Child<QWidget>(dialog, "setValue"), "1500");
        TypeOver(Child<QWidget>(dialog, "integralTime"), "120");
        Click(*dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    Click(Child<QPushButton>(loops, "ch1LoopSettings"));
    SaveScreenshot(app.Frame(), "journey-analog-loop-control");
    // Stops the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(Data().GetLCControlList()->empty());
    EXPECT_EQ(Data().GetLCControlList()->front().SetPoint, 1500);
    EXPECT_EQ(Data().GetLCControlList()->front().IntegralTime, 120);
    // The ticked ch1Loop is expected as 1 in Check of the channel, apart from the loop's own
    // values in the control list.
    EXPECT_EQ(Data().GetHDsetProAddr()->at(IndexOf("VA1R-6LC")).ChannelList[0].Check, 1);
    ExpectSavingCompilingAndAnUploadKeepTheSettings("FetchedOvens");

    // So do the built-in analog input, temperature input and analog output.
    QWidget& builtIn = BuiltInFormOfANewProject("Mixer", "VA1R-1410M-1AD1PT1DA", "VA1R-1AD-1PT-1DA", 241);
    ChooseEntry(builtIn, "ad1Mode", 1);
    TypeAndLeave(builtIn, "ad1Maximum", "3000");
    ChooseEntry(builtIn, "pt1Mode", 2);
    ChooseEntry(builtIn, "da1Mode", 0);
    Click(Child<QCheckBox>(builtIn, "da1Output"));
    TypeAndLeave(builtIn, "da1OutputValue", "1200");
    SaveScreenshot(app.Frame(), "journey-analog-built-in");
    const tagModule& mixer = Data().GetHDsetProAddr()->at(IndexOf("VA1R-1AD-1PT-1DA"));
    EXPECT_EQ(mixer.ChannelList[0].Max, 3000);
    // The single analog output is at index 4, so a channel's place in this list does not follow
    // from counting the fields of the form.
    EXPECT_EQ(mixer.ChannelList[4].Out, 1200);
    ExpectSavingCompilingAndAnUploadKeepTheSettings("FetchedMixer");
}
