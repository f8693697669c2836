/*
 * Configures hardware modules through the hardware editor's list, forms and dialogs, and checks
 * that the settings survive saving, reopening and a round trip through the simulated PLC. The
 * fixture finds a module in the project's data, clicks the row at the same position in the list
 * and returns the form that opens. The tests compare what was set with the data of the reopened
 * project and, for several modules, with those of a project uploaded after a download. A second
 * fixture repeats its tests in English and Chinese and checks which help page belongs to each form
 * and dialog.
 */
#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/HardwareEditor.h"
#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/forms/ports/PortDialogs.h"
#include "app/hardware/list/ModuleMenus.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/journeys/Journey.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

// Works on whichever project is open. References and iterators into its module list must not be
// kept across closing, opening or uploading, which is why the tests copy settings they compare
// later.
class Hardware : public CJourney
{
protected:
    // Asked for anew on each call, so it follows the session from one project to the next.
    CHDSetData& Data() { return *app.Services().module.GetDataCenter().GetHDSetDataPtr(); }

    QStringList ModelNames()
    {
        QStringList names;
        for (const tagModule& module : *Data().GetHDsetProAddr())
            names << module.TypeName;
        return names;
    }

    // Searches the whole window of the active view, so the form with that control has to be
    // showing already.
    void ClickInForm(const QString& name) { Click(Child<QWidget>(*ActiveView().window(), name)); }

    /// The number of the layout of the form that edits modules of that setup, as the hardware editor files it.
    static int LayoutOf(ModuleSetup setup)
    {
        // The registry is filled once, on the first call, by the same registration function that
        // supplies the forms. A setup without a form yields 0.
        static const CModuleForms forms = [] {
            CModuleForms all;
            RegisterModuleForms(all);
            return all;
        }();
        return forms.LayoutOf(setup).value_or(0);
    }

    /// Shows the form of the first module of that setup, as a click on its row does.
    QWidget& ShowForm(ModuleSetup setup)
    {
        // When no module has that setup the search returns the end, which ShowFormAt turns into an
        // exception.
        const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
        return ShowFormAt(
            std::ranges::find_if(modules, [setup](const tagModule& entry) { return entry.Traits().setup == setup; }));
    }

    QWidget& ShowFormAt(std::vector<tagModule>::const_iterator module)
    {
        const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
        // GoogleTest reports the exception as a failure of the test. Going on would click a row
        // that does not exist.
        if (module == modules.end())
            throw std::runtime_error("The configuration has no such module");
        auto& grid = Child<CVSFlexGrid>(*ActiveView().window()->findChild<QWidget*>("moduleList"), "grid");
        // List rows follow the order of the modules, so a module's distance from the beginning is
        // its row, counted from 0.
        const int row = static_cast<int>(module - modules.begin());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, 0)).center());
        Settle();
        // The form is looked up by the name its layout gives it, so this also fails when the click
        // has opened a different form.
        return Child<QWidget>(*ActiveView().window(), CModuleForms::FormName(LayoutOf(module->Traits().setup)));
    }

    // Sends the open project to the PLC and reads it back into a new one. Each call within a test
    // needs a name of its own, because the new project file is created in the same folder.
    void UploadIntoANewProject(const QString& name = "Fetched")
    {
        DownloadRunAndMonitor();
        // Monitoring was started by the line above, and this second use of the switch ends it
        // before the upload.
        ClickTool(Monitor);
        // The answers are given in the order of the dialogs that the upload opens, and all of them
        // have to be in place before the click.
        AnswerNewProject(name);
        Confirm();
        WatchTransfer();
        ClickTool(Upload);
        // Shows that the new project is the open one. Otherwise a comparison afterwards would find
        // the old project equal to itself.
        ASSERT_EQ(app.Session().GetProjectFilePath(), folder.filePath(name + ".qlpj"));
    }

    /// What the PLC keeps of the counter, pulse output, CAN and Ethernet modules.
    struct tagMotionSettings
    {
        // The types compare with ==, so each group of settings can be checked as a whole.
        std::vector<tagHCMoudle> counters;
        std::vector<tagPGModule> pulseOutputs;
        tagCANbusSet can;
        tagETHSet ethernet;
        quint16 station = 0;
    };
    // Returns copies, which stay valid when another project takes the place of this one.
    tagMotionSettings MotionSettings()
    {
        tagMotionSettings settings{
            {}, {}, *Data().GetCanbusSet(), *Data().GetETHSet(), Data().GetETHModbusSet()->Station};
        for (const tagModule& module : *Data().GetHDsetProAddr()) {
            // The settings of several modules of one kind are strung together in list order.
            // Without such a module the vector stays empty.
            if (module.TypeNo == ModuleNo::HighSpeedCounter)
                settings.counters.insert(settings.counters.end(), module.HC.begin(), module.HC.end());
            if (module.TypeNo == ModuleNo::PulseOutput)
                settings.pulseOutputs.insert(settings.pulseOutputs.end(), module.PG.begin(), module.PG.end());
        }
        return settings;
    }
};

// Braces let an enumeration with a fixed underlying type take a number without a cast. Each number
// has to match the menu entry of its model, as it is all that Choose is given.
constexpr Command AppendRI2D0808ERN{10368};
constexpr Command AppendRI2D4AD{10383};
constexpr Command AppendRS485Board{10395};
constexpr Command AppendRI2D8TC{10389};
constexpr Command AppendRI2D4DA{10385};
constexpr Command AppendRI2D2AD2DA{10377};
constexpr Command AppendRI2D4WT{10388};
constexpr Command AppendRI2D2HC{10379};
constexpr Command AppendRI2D2PG{10380};
constexpr Command AppendCanBoard{10390};
constexpr Command AppendCanRs232Board{10391};
constexpr Command AppendEthernetBoard{10392};
constexpr Command AppendRS232Board{10394};
constexpr Command AppendGM{10393};

} // namespace

TEST_F(Hardware, AddsModulesSetsAPortAndTheDownloadImageKeepsIt)
{
    CreateProject("Plant", "Ladder");
    OpenFromTree(UnitId::Hardware);
    // A new project already has modules of its own, so the test counts from there instead of from
    // zero.
    const int before = static_cast<int>(ModelNames().size());
    for (const Command append : {AppendRI2D0808ERN, AppendRI2D4AD, AppendRS485Board})
        Choose(append);
    ASSERT_EQ(ModelNames().size(), before + 3) << ModelNames().join(", ").toStdString();
    EXPECT_EQ(ModelNames().last(), "RI2D-RS485-BD");
    EXPECT_NE(ActiveView().window()->findChild<QWidget*>("moduleForm256"), nullptr) << "the new board's form";

    QWidget& list = *ActiveView().window()->findChild<QWidget*>("moduleList");
    // Select counts module rows from 1, whereas item, used for the clicks elsewhere, counts from
    // 0. This is therefore the first module, the main one.
    Child<CVSFlexGrid>(list, "grid").Select(1, 1);
    Settle();
    ClickInForm("port1Modbus");
    // The answer waits for a dialog of this type, which the click on the settings button opens.
    // Choosing the protocol comes first.
    Answer<CModbusSet>([](CModbusSet& dialog) {
        auto& baud = Child<QComboBox>(dialog, "baudRate");
        baud.setCurrentIndex(7);
        Click(Child<QPushButton>(dialog, "ok"));
    });
    ClickInForm("port1ModbusSettings");
    EXPECT_TRUE(Data().GetProjectPro()->Port1Proto2);
    // The setting keeps the position in the list, 7, and not the baud rate itself.
    EXPECT_EQ(Data().GetModbusSet0()->Baud, 7);
    SaveScreenshot(app.Frame(), "hardware-main-module");
    Press("Ctrl+S");
    EXPECT_FALSE(app.Session().IsModified());
    // Looking at a module's form changes nothing, whichever module it is.
    for (const QString& model : {QString("RI2D-4AD"), ModelNames().first()}) {
        // The position in the names starts at 0 and Select's rows at 1, hence the addition: the
        // first model, at position 0, is row 1.
        Child<CVSFlexGrid>(list, "grid").Select(static_cast<int>(ModelNames().indexOf(model)) + 1, 1);
        Settle();
        EXPECT_FALSE(app.Session().IsModified()) << model.toStdString();
    }

    // Noted while the project is still open, since it is needed to open the same file again after
    // closing.
    const QString path = app.Services().project.GetProjectFilePath();
    Choose(CloseProject);
    OpenProjectFile(path);
    // From here on the values come from the file, as closing has dropped those in memory.
    EXPECT_EQ(ModelNames().size(), before + 3);
    EXPECT_TRUE(Data().GetProjectPro()->Port1Proto2);
    Press("F4");
    QByteArray image;
    // Writes the image into the array and reports success. On failure the reason is in
    // GetImageError, which the message prints.
    ASSERT_TRUE(Data().SaveHardwareFile(image)) << Data().GetImageError().toStdString();
    // Port 1 on Modbus at 115200 baud, with the rest of its defaults.
    EXPECT_TRUE(image.contains(QByteArray::fromHex("2780"))) << image.toHex().toStdString();
}

// One module of each of four kinds is clicked in the list. The name in each pair serves the
// messages and the screenshot, while the form is found through its setup.
TEST_F(Hardware, EveryModuleOpensItsFormFromTheList)
{
    CreateProject("Line", "Ladder");
    OpenFromTree(UnitId::Hardware);
    for (const Command append : {AppendRI2D0808ERN, AppendGM, AppendRS485Board})
        Choose(append);
    auto& grid = Child<CVSFlexGrid>(*ActiveView().window()->findChild<QWidget*>("moduleList"), "grid");
    const std::pair<ModuleSetup, const char*> forms[] = {{ModuleSetup::IO, "io-module"},
                                                         {ModuleSetup::Motion, "type-number-5"},
                                                         {ModuleSetup::Rs485Board, "rs485-board"},
                                                         {ModuleSetup::Main, "main-module"}};
    // The reference stays good through the loop, because no module is added or removed after it is
    // taken.
    const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
    for (const auto& [setup, name] : forms) {
        const auto module =
            std::ranges::find_if(modules, [setup](const tagModule& entry) { return entry.Traits().setup == setup; });
        ASSERT_NE(module, modules.end()) << name;
        // Counted from 1 here and reduced by 1 for the item below, so the first module is row 1
        // and item 0.
        const int row = static_cast<int>(module - modules.begin()) + 1;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row - 1, 0)).center());
        Settle();
        const QString formName = CModuleForms::FormName(LayoutOf(setup));
        EXPECT_NE(ActiveView().window()->findChild<QWidget*>(formName), nullptr) << name;
        SaveScreenshot(app.Frame(), QString("journey-hardware-%1").arg(name));
    }
}

// Sets one value or more in each of four modules, then follows them through two checks: saved and
// reopened, then downloaded and uploaded. The first shows that the file keeps them, the second
// that the PLC's image does.
TEST_F(Hardware, SetsUpTheCounterPulseCanAndEthernetModulesAndTheProjectKeepsThem)
{
    CreateProject("Motion", "Ladder");
    OpenFromTree(UnitId::Hardware);
    const std::pair<Command, ModuleSetup> appends[] = {{AppendRI2D2HC, ModuleSetup::HighSpeedCounter},
                                                       {AppendRI2D2PG, ModuleSetup::PulseOutput},
                                                       {AppendCanBoard, ModuleSetup::CanBoard},
                                                       {AppendEthernetBoard, ModuleSetup::EthernetBoard}};
    for (const auto& [append, setup] : appends)
        Choose(append);
    auto& grid = Child<CVSFlexGrid>(*ActiveView().window()->findChild<QWidget*>("moduleList"), "grid");
    // Unlike ShowForm it returns null for a missing module or form, so the loop below can fail
    // with the number of the layout instead of an exception.
    const auto show = [&](ModuleSetup setup) -> QWidget* {
        const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
        const auto module =
            std::ranges::find_if(modules, [setup](const tagModule& entry) { return entry.Traits().setup == setup; });
        if (module == modules.end())
            return nullptr;
        const int row = static_cast<int>(module - modules.begin());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, 0)).center());
        Settle();
        return ActiveView().window()->findChild<QWidget*>(CModuleForms::FormName(LayoutOf(setup)));
    };
    // Every form is opened once before anything is set, so the screenshots show the defaults.
    for (const auto& [append, setup] : appends) {
        QWidget* form = show(setup);
        ASSERT_NE(form, nullptr) << LayoutOf(setup);
        SaveScreenshot(app.Frame(), QString("journey-hardware-form%1").arg(LayoutOf(setup)));
    }

    show(ModuleSetup::HighSpeedCounter);
    auto& mode = Child<QComboBox>(*ActiveView().window(), "counter1Mode");
    mode.setCurrentIndex(2);
    // Setting the index in code does not emit activated, which Qt keeps for a choice by the user.
    // The signal is sent by hand so that the form takes over the new value; the same holds for the
    // other lists in these tests.
    emit mode.activated(2);
    ClickInForm("counter1Width32");
    show(ModuleSetup::PulseOutput);
    auto& operation = Child<QComboBox>(*ActiveView().window(), "out1Operation");
    operation.setCurrentIndex(6);
    emit operation.activated(6);
    show(ModuleSetup::CanBoard);
    ClickInForm("parameterMode");
    show(ModuleSetup::EthernetBoard);
    ClickInForm("modbusProtocol");
    auto& station = Child<QComboBox>(*ActiveView().window(), "station");
    station.setCurrentIndex(4);
    emit station.activated(4);
    Press("Ctrl+S");
    EXPECT_FALSE(app.Session().IsModified());

    const QString path = app.Services().project.GetProjectFilePath();
    Choose(CloseProject);
    OpenProjectFile(path);
    // Returns a copy of the first module with that type number. The module must be in the
    // configuration, as the search result is used directly.
    const auto moduleOf = [this](quint16 typeNo) {
        const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
        return *std::ranges::find(modules, typeNo, &tagModule::TypeNo);
    };
    EXPECT_TRUE(moduleOf(0x5010).HC[0].Is32Bit);
    // Stored codes are not list positions: position 2 of the mode is kept as 4, position 6 of the
    // operation as 7, and position 4 of the station as 5.
    EXPECT_EQ(moduleOf(0x5010).HC[0].ModeCode, 4);
    EXPECT_EQ(moduleOf(0x6001).PG[0].Operation, 7);
    EXPECT_TRUE(Data().GetCanbusSet()->ParameterMode);
    EXPECT_TRUE(Data().GetETHSet()->Modbus);
    EXPECT_EQ(Data().GetETHModbusSet()->Station, 5);
    Press("F4");
    QByteArray image;
    ASSERT_TRUE(Data().SaveHardwareFile(image)) << Data().GetImageError().toStdString();

    // Taken before the upload, which replaces the open project and with it everything that Data
    // refers to.
    const tagMotionSettings saved = MotionSettings();
    UploadIntoANewProject();
    const tagMotionSettings uploaded = MotionSettings();
    EXPECT_EQ(uploaded.counters, saved.counters) << "the counter keeps its 32 bits";
    EXPECT_EQ(uploaded.pulseOutputs, saved.pulseOutputs);
    EXPECT_EQ(uploaded.can, saved.can);
    EXPECT_EQ(uploaded.ethernet, saved.ethernet);
    EXPECT_EQ(uploaded.station, saved.station);
}

TEST_F(Hardware, SetsUpTheCanRs232BoardAndThePulseGeneratorBoardOfAProject)
{
    CreateProject("Boards", "Ladder");
    OpenFromTree(UnitId::Hardware);
    Choose(AppendCanRs232Board);
    // The reference to the form serves until the project is closed; after that a form has to be
    // shown again.
    QWidget& can = ShowForm(ModuleSetup::CanRs232Board);
    Click(Child<QWidget>(can, "parameterMode"));
    Click(Child<QWidget>(can, "modbusProtocol"));
    SaveScreenshot(app.Frame(), "journey-hardware-can-rs232");
    Press("Ctrl+S");
    const QString path = app.Services().project.GetProjectFilePath();
    Choose(CloseProject);
    OpenProjectFile(path);
    EXPECT_TRUE(Data().GetRSCanSet()->ParameterMode);
    EXPECT_TRUE(Data().GetRS232()->Modbus);
    // Both are copies, since the pointers lead into the data of the project that the upload
    // replaces.
    const tagCANbusSet bus = *Data().GetRSCanSet();
    const tagRS232 serial = *Data().GetRS232();
    UploadIntoANewProject();
    EXPECT_EQ(*Data().GetRSCanSet(), bus);
    EXPECT_EQ(*Data().GetRS232(), serial);

    // The pulse generator board comes with a project that has it; the module menus do not offer it.
    CreateProject("Pulses", "Ladder");
    const std::vector<tagModule> boards = app.Services().module.GetHDSetQueryer()->GetCardModule();
    // Searched for among the known board models, because no menu command exists that could append
    // it.
    const auto board = std::ranges::find(boards, ModuleId::PulseBoard, &tagModule::TypeID);
    ASSERT_NE(board, boards.end());
    Data().AddModule(*board);
    // The board went straight into the data, past the commands, so the project is marked as
    // modified by hand before it is saved.
    app.Services().project.SetModifiedFlag(true);
    Press("Ctrl+S");
    const QString pulses = app.Services().project.GetProjectFilePath();
    Choose(CloseProject);
    OpenProjectFile(pulses);
    OpenFromTree(UnitId::Hardware);
    QWidget& generator = ShowForm(ModuleSetup::PulseBoard);
    Click(Child<QCheckBox>(generator, "allowOutputElement"));
    Click(Child<QCheckBox>(generator, "driveOutputElement"));
    TypeOver(Child<QWidget>(generator, "outputElement"), "12");
    // A click into the bare corner of the form takes the keyboard away from the field, which makes
    // it hand over the typed number.
    QTest::mouseClick(&generator, Qt::LeftButton, {}, QPoint(generator.width() - 5, generator.height() - 5));
    // The user types 12 in octal, and 1 * 8 + 2 = 10 is what the data hold.
    EXPECT_EQ(Data().GetPGSet()->OutputNumber, 10) << "Y12 counts in octal";
    SaveScreenshot(app.Frame(), "journey-hardware-pulse-generator");
    Press("Ctrl+S");
    Choose(CloseProject);
    OpenProjectFile(pulses);
    const tagPG generatorSettings = *Data().GetPGSet();
    EXPECT_EQ(generatorSettings.OutputNumber, 10);
    EXPECT_TRUE(generatorSettings.OutputOption);
    Press("F4");
    QByteArray image;
    ASSERT_TRUE(Data().SaveHardwareFile(image)) << Data().GetImageError().toStdString();
    // The name differs from the default one, which the first upload of this test has already used.
    UploadIntoANewProject("FetchedPulses");
    EXPECT_EQ(*Data().GetPGSet(), generatorSettings);
}

/// Where F1 in a hardware window should lead: the form of a model, or the dialog that a button of its form opens
/// once `choose` has been clicked in the form.
struct tagHelpStop
{
    // Null stands for the main module, the first in the list.
    const char* model;
    const char* page;
    // Null when the button can be used without choosing anything first.
    const char* choose = nullptr;
    // Null when F1 is pressed in the form itself; in that case choose and dialog are not looked
    // at.
    const char* open = nullptr;
    const char* dialog = nullptr;
};

// Bases are constructed in the order written, so the language is chosen before CJourney sets up
// the program, and it is given back only after the program is gone.
class HardwareHelpIn : public tagSpeaking, public Hardware, public testing::WithParamInterface<Language>
{
protected:
    HardwareHelpIn() : tagSpeaking(GetParam()) {}

    /// Shows the form of the model, or of the main module when there is none, as a click on its row does.
    QWidget& ShowModule(const char* model)
    {
        const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
        // A model that is not in the configuration gives the end of the list and so the exception
        // of ShowFormAt.
        return ShowFormAt(model ? std::ranges::find(modules, QString(model), &tagModule::TypeName) : modules.begin());
    }

    /// F1 in the form, or in the dialog that its buttons open, shows the stop's page; the frame has the keyboard again
    /// after it.
    void ExpectHelpAt(const tagHelpStop& stop)
    {
        OpenHelpAt(stop);
        // The keys that follow are the frame's: the help window, still active, would take them without a word.
        CloseHelp();
        ActiveView().window()->activateWindow();
        Settle();
    }

    /// The help window stays with the stop's page.
    void OpenHelpAt(const tagHelpStop& stop)
    {
        // Names the stop in every failure below, since many stops go through this one function.
        SCOPED_TRACE(std::string(stop.model ? stop.model : "main module") + " " + (stop.open ? stop.open : ""));
        // A page still open from the stop before could satisfy the wait without F1 having done
        // anything.
        CloseHelp();
        QWidget& form = ShowModule(stop.model);
        if (!stop.open) {
            // F1 goes by where the keyboard is, so the form gets the focus before the key is
            // pressed.
            form.setFocus();
            Press("F1");
            AwaitHelpPage(stop.page);
        } else {
            if (stop.choose)
                Click(Child<QWidget>(form, stop.choose));
            // Has to be arranged before the click: the dialog gets its F1 while it is open, and
            // the click comes back after it has closed.
            AnswerWithHelp(stop.dialog, stop.page);
            Click(Child<QWidget>(form, stop.open));
            // Fails if the button did not open the expected dialog, as the arranged answer would
            // then still be waiting.
            EXPECT_TRUE(dialogs.Finished()) << stop.open;
        }
    }

    /// Appends the model, walks its stops and removes it again, so that the main module takes every board in turn.
    void WalkAppended(Command append, std::initializer_list<tagHelpStop> stops)
    {
        Choose(append);
        for (const tagHelpStop& stop : stops)
            ExpectHelpAt(stop);
        Remove(stops.begin()->model);
    }

    void Remove(const char* model)
    {
        // Showing the module selects its row, and the command removes the selected one.
        ShowModule(model);
        // The question is recognised by the model's name in brackets, such as [RI2D-CAN-BD], so a
        // question about a different module would not be answered here.
        AnswerMessage(QString("[%1]").arg(model));
        Choose(RemoveModule);
    }

    // The project is named after its model, so a test can create several without their files
    // meeting.
    void OpenHardwareOn(const QString& series, const QString& model)
    {
        CreateProjectOn(model, series, model);
        OpenFromTree(UnitId::Hardware);
    }
};

TEST_P(HardwareHelpIn, HelpOnThisWindowExplainsEachModulesFormAndItsDialogs)
{
    CreateProject("Help", "Ladder");
    // The pulse generator board comes with a project that has it; the module menus do not offer it.
    const std::vector<tagModule> boards = app.Services().module.GetHDSetQueryer()->GetCardModule();
    // Added before the hardware window opens, so the list shows it from the start.
    Data().AddModule(*std::ranges::find(boards, ModuleId::PulseBoard, &tagModule::TypeID));
    OpenFromTree(UnitId::Hardware);
    for (const tagHelpStop& stop : std::initializer_list<tagHelpStop>{
             {nullptr, "hardware.md"},
             {nullptr, "hardware.md", "port1Freedom", "port1FreedomSettings", "CFreedomSet"},
             {nullptr, "hardware.md", "port1Modbus", "port1ModbusSettings", "CModbusSet"},
             {nullptr, "hardware.md", "port2Link", "port2LinkSettings", "CVODuruSet"},
             {"RI2D-1PG-BD", "pulse-boards.md"},
         })
        ExpectHelpAt(stop);
    // It takes the port of the boards that come next.
    Remove("RI2D-1PG-BD");

    // These modules stay in the configuration while the next ones are appended. The boards that
    // follow are removed one by one instead.
    const std::pair<Command, const char*> modules[] = {
        {AppendRI2D0808ERN, "io-module.md"}, {AppendRI2D4AD, "analog-input.md"},    {AppendRI2D8TC, "analog-input.md"},
        {AppendRI2D4DA, "analog-output.md"}, {AppendRI2D2AD2DA, "analog-board.md"}, {AppendRI2D4WT, "weighing.md"},
        {AppendRI2D2HC, "counter.md"},       {AppendRI2D2PG, "pulse-boards.md"},    {AppendGM, "hardware.md"},
    };
    for (const auto& [append, page] : modules) {
        Choose(append);
        // The model's name comes from the menu row of the command, so the table need not repeat
        // it.
        ExpectHelpAt({FindModuleMenuRow(append)->model, page});
    }

    // The second stop chooses the link mode first and then opens its settings, so the dialog is
    // checked as well as the form.
    WalkAppended(AppendCanBoard, {{"RI2D-CAN-BD", "can-board.md"},
                                  {"RI2D-CAN-BD", "can-board.md", "linkMode", "linkSettings", "CDlgCanVODuruSet"}});
    WalkAppended(AppendCanRs232Board, {{"RI2D-CAN-RS232-BD", "can-board.md"}});
    WalkAppended(AppendEthernetBoard,
                 {{"RI2D-ETH-BD", "ethernet.md"},
                  {"RI2D-ETH-BD", "ethernet.md", "modbusProtocol", "modbusStations", "CDlgETHModbusSet"},
                  {"RI2D-ETH-BD", "ethernet.md", "linkProtocol", "linkSettings", "CDlgETHVODuruSet"}});
    // The form has a page of its own, while the three dialogs share the page of the main module's
    // ports, as they are the same dialog classes.
    WalkAppended(AppendRS485Board,
                 {{"RI2D-RS485-BD", "serial-boards.md"},
                  {"RI2D-RS485-BD", "hardware.md", "freeProtocol", "freeProtocolSettings", "CFreedomSet"},
                  {"RI2D-RS485-BD", "hardware.md", "modbusProtocol", "modbusSettings", "CModbusSet"},
                  {"RI2D-RS485-BD", "hardware.md", "linkProtocol", "linkSettings", "CVODuruSet"}});
    WalkAppended(AppendRS232Board, {{"RI2D-RS232-BD", "serial-boards.md"}});
}

// Takes models that bring their channels or pulse outputs with them, so nothing is appended and
// each needs a new project.
TEST_P(HardwareHelpIn, HelpOnThisWindowExplainsTheFormsOfTheBuiltInChannelsAndThePulseOutputs)
{
    OpenHardwareOn("VA1R", "VA1R-1410M-6LC");
    ExpectHelpAt({"VA1R-6LC", "loop-control.md"});
    // A loop runs on a channel in use.
    auto& mode = Child<QComboBox>(ShowModule("VA1R-6LC"), "ch1Mode");
    // Choosing the entry in code needs the signal as well, or the form would not learn that the
    // channel is in use.
    mode.setCurrentIndex(1);
    emit mode.activated(1);
    ExpectHelpAt({"VA1R-6LC", "loop-control.md", "ch1Loop", "ch1LoopSettings", "CDlgLCControl"});
    // The mode was changed, and saving it keeps the next project's creation from running into
    // unsaved changes.
    Choose(SaveProject);

    OpenHardwareOn("VA1R", "VA1R-1410M-1AD1PT1DA");
    ExpectHelpAt({"VA1R-1AD-1PT-1DA", "built-in-channels.md"});
    OpenHardwareOn("DA2R", "DA2R-1616M");
    // Nothing has to be chosen before this button, so that field is null and the dialog opens
    // directly.
    ExpectHelpAt({nullptr, "hardware.md", nullptr, "y10Settings", "CQL2VHSOConfigDlg"});
}

TEST_P(HardwareHelpIn, ASentenceOfHelpRunsOnAcrossTheLinesOfItsSource)
{
    CreateProject("Help", "Ladder");
    OpenFromTree(UnitId::Hardware);
    // OpenHelpAt and not ExpectHelpAt, because the page must still be showing when its text is
    // read below.
    OpenHelpAt({nullptr, "hardware.md"});
    // Markdown parts the lines with a space, which Chinese has not, even before a quotation.
    const QStringList joined =
        GetParam() == Language::Chinese
            ? QStringList{"按八进制编号，每个模块", "特殊模块和通信板", "本站号和链接值；0 号站主导链接，并列出"}
            : QStringList{"and analog words (U)", "special modules and boards"};
    // Each text has to appear unbroken in the page; a space left where two source lines were
    // joined would split a Chinese one.
    for (const QString& text : joined)
        EXPECT_TRUE(ShownHelpPage().contains(text)) << text.toStdString();
}

TEST_P(HardwareHelpIn, TheHelpButtonOfAFormLeavesTheFormsButtonsInSight)
{
    CreateProject("Help", "Ladder");
    OpenFromTree(UnitId::Hardware);
    Choose(AppendRI2D4AD);
    QWidget& form = ShowModule("RI2D-4AD");
    // Uses the form's own button in place of F1, as the help window's position beside the form is
    // what matters here.
    Click(Child<QWidget>(form, "help"));
    AwaitHelpPage("analog-input.md");
    QWidget* help = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Identified by object name among all top-level windows, and a hidden one does not count.
        // If none is found, the assertion below ends the test before the pointer is used.
        if (window->objectName() == "helpWindow" && window->isVisible())
            help = window;
    }
    ASSERT_TRUE(help);
    for (const char* button : {"defaults", "help"}) {
        const QWidget& shown = Child<QWidget>(form, button);
        // The button's rectangle is moved to screen coordinates, the ones in which the help
        // window's geometry is given.
        const QRect place(shown.mapToGlobal(QPoint()), shown.size());
        // frameGeometry includes the title bar and borders, which would cover a button just as the
        // page would.
        EXPECT_FALSE(help->frameGeometry().intersects(place)) << button;
    }
    Settle();
    // The locale is part of the name, so the picture of one language does not overwrite that of
    // the other.
    SaveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                   QString("help-beside-analog-input-form-%1").arg(QLocale().name()));
    CloseHelp();
}

// Runs the four parameterised tests once in each language, eight in all. The tests of the plain
// Hardware fixture are not repeated.
INSTANTIATE_TEST_SUITE_P(BothLanguages, HardwareHelpIn, testing::Values(Language::English, Language::Chinese),
                         LanguageName);
