#include "app/framework/grid/VSFlexGrid.h"
#include "app/hardware/forms/ModuleFormFactory.h"
#include "app/hardware/forms/ports/PortDialogs.h"
#include "datamodel/core/DataCenter.h"
#include "datamodel/hardware/HDSetData.h"
#include "tests/journeys/Journey.h"

#include <QCheckBox>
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

    /// Shows the form of the first module of that kind, as a click on its row does.
    QWidget& ShowForm(ModuleFormKind kind)
    {
        auto& grid = Child<CVSFlexGrid>(*ActiveView().window()->findChild<QWidget*>("moduleList"), "grid");
        const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
        const auto module =
            std::ranges::find_if(modules, [kind](const tagModule& entry) { return ModuleFormKindOf(entry) == kind; });
        EXPECT_NE(module, modules.end());
        const int row = static_cast<int>(module - modules.begin());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, 0)).center());
        Settle();
        QWidget* form = ActiveView().window()->findChild<QWidget*>(QString("moduleForm%1").arg(static_cast<int>(kind)));
        EXPECT_NE(form, nullptr) << static_cast<int>(kind);
        return *form;
    }

    void UploadIntoANewProject(const QString& name = "Fetched")
    {
        DownloadRunAndMonitor();
        ClickTool(Monitor);
        AnswerNewProject(name);
        Confirm();
        WatchTransfer();
        ClickTool(Upload);
        ASSERT_EQ(app.Session().GetProjectFilePath(), folder.filePath(name + ".qlpj"));
    }

    /// What the PLC keeps of the counter, pulse output, CAN and Ethernet modules.
    struct tagMotionSettings
    {
        std::vector<tagHCMoudle> counters;
        std::vector<tagPGModule> pulseOutputs;
        tagCANbusSet can;
        tagETHSet ethernet;
        quint16 station = 0;
    };
    tagMotionSettings MotionSettings()
    {
        tagMotionSettings settings{
            {}, {}, *Data().GetCanbusSet(), *Data().GetETHSet(), Data().GetETHModbusSet()->Station};
        for (const tagModule& module : *Data().GetHDsetProAddr()) {
            if (module.TypeNo == ModuleNo::HighSpeedCounter)
                settings.counters.insert(settings.counters.end(), module.HC.begin(), module.HC.end());
            if (module.TypeNo == ModuleNo::PulseOutput)
                settings.pulseOutputs.insert(settings.pulseOutputs.end(), module.PG.begin(), module.PG.end());
        }
        return settings;
    }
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
    ClickInForm("port1Modbus");
    Answer<CModbusSet>([](CModbusSet& dialog) {
        auto& baud = Child<QComboBox>(dialog, "baudRate");
        baud.setCurrentIndex(7);
        Click(Child<QPushButton>(dialog, "ok"));
    });
    ClickInForm("port1ModbusSettings");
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

TEST_F(Hardware, EveryModuleOpensItsFormFromTheList)
{
    constexpr Command AppendGM{10393};
    CreateProject("Line", "Ladder");
    OpenFromTree(UnitId::Hardware);
    for (const Command append : {AppendRI2D0808ERN, AppendGM, AppendRS485Board})
        Choose(append);
    auto& grid = Child<CVSFlexGrid>(*ActiveView().window()->findChild<QWidget*>("moduleList"), "grid");
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1") == "1" ? "" : "-x2";
    const std::pair<ModuleFormKind, const char*> forms[] = {{ModuleFormKind::InputOutput, "io-module"},
                                                            {ModuleFormKind::TypeNumber5, "type-number-5"},
                                                            {ModuleFormKind::Rs485Board, "rs485-board"},
                                                            {ModuleFormKind::MainModule, "main-module"}};
    const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
    for (const auto& [kind, name] : forms) {
        const auto module =
            std::ranges::find_if(modules, [kind](const tagModule& entry) { return ModuleFormKindOf(entry) == kind; });
        ASSERT_NE(module, modules.end()) << name;
        const int row = static_cast<int>(module - modules.begin()) + 1;
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row - 1, 0)).center());
        Settle();
        const QString formName = QString("moduleForm%1").arg(static_cast<int>(kind));
        EXPECT_NE(ActiveView().window()->findChild<QWidget*>(formName), nullptr) << name;
        SaveScreenshot(app.Frame(), QString("journey-hardware-%1%2").arg(name, scale));
    }
}

TEST_F(Hardware, SetsUpTheCounterPulseCanAndEthernetModulesAndTheProjectKeepsThem)
{
    CreateProject("Motion", "Ladder");
    OpenFromTree(UnitId::Hardware);
    const std::pair<Command, ModuleFormKind> appends[] = {{Command{10379}, ModuleFormKind::HighSpeedCounter},
                                                          {Command{10380}, ModuleFormKind::PulseOutputBoard},
                                                          {Command{10390}, ModuleFormKind::ExpansionCard},
                                                          {Command{10392}, ModuleFormKind::Ethernet}};
    for (const auto& [append, kind] : appends)
        Choose(append);
    auto& grid = Child<CVSFlexGrid>(*ActiveView().window()->findChild<QWidget*>("moduleList"), "grid");
    const auto show = [&](ModuleFormKind kind) -> QWidget* {
        const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
        const auto module =
            std::ranges::find_if(modules, [kind](const tagModule& entry) { return ModuleFormKindOf(entry) == kind; });
        if (module == modules.end())
            return nullptr;
        const int row = static_cast<int>(module - modules.begin());
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, 0)).center());
        Settle();
        return ActiveView().window()->findChild<QWidget*>(QString("moduleForm%1").arg(static_cast<int>(kind)));
    };
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1") == "1" ? "" : "-x2";
    for (const auto& [append, kind] : appends) {
        QWidget* form = show(kind);
        ASSERT_NE(form, nullptr) << static_cast<int>(kind);
        SaveScreenshot(app.Frame(), QString("journey-hardware-form%1%2").arg(static_cast<int>(kind)).arg(scale));
    }

    show(ModuleFormKind::HighSpeedCounter);
    auto& mode = Child<QComboBox>(*ActiveView().window(), "counter1Mode");
    mode.setCurrentIndex(2);
    emit mode.activated(2);
    ClickInForm("counter1Width32");
    show(ModuleFormKind::PulseOutputBoard);
    auto& operation = Child<QComboBox>(*ActiveView().window(), "out1Operation");
    operation.setCurrentIndex(6);
    emit operation.activated(6);
    show(ModuleFormKind::ExpansionCard);
    ClickInForm("parameterMode");
    show(ModuleFormKind::Ethernet);
    ClickInForm("modbusProtocol");
    auto& station = Child<QComboBox>(*ActiveView().window(), "station");
    station.setCurrentIndex(4);
    emit station.activated(4);
    Press("Ctrl+S");
    EXPECT_FALSE(app.Session().IsModified());

    const QString path = app.Services().project.GetProjectFilePath();
    Choose(CloseProject);
    OpenProjectFile(path);
    const auto moduleOf = [this](quint16 typeNo) {
        const std::vector<tagModule>& modules = *Data().GetHDsetProAddr();
        return *std::ranges::find(modules, typeNo, &tagModule::TypeNo);
    };
    EXPECT_TRUE(moduleOf(0x5010).HC[0].Is32Bit);
    EXPECT_EQ(moduleOf(0x5010).HC[0].ModeCode, 4);
    EXPECT_EQ(moduleOf(0x6001).PG[0].Operation, 7);
    EXPECT_TRUE(Data().GetCanbusSet()->ParameterMode);
    EXPECT_TRUE(Data().GetETHSet()->Modbus);
    EXPECT_EQ(Data().GetETHModbusSet()->Station, 5);
    Press("F4");
    QByteArray image;
    ASSERT_TRUE(Data().SaveHardwareFile(image)) << Data().GetImageError().toStdString();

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
    Choose(Command{10391});
    QWidget& can = ShowForm(ModuleFormKind::CanRs232);
    Click(Child<QWidget>(can, "parameterMode"));
    Click(Child<QWidget>(can, "modbusProtocol"));
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1") == "1" ? "" : "-x2";
    SaveScreenshot(app.Frame(), "journey-hardware-can-rs232" + scale);
    Press("Ctrl+S");
    const QString path = app.Services().project.GetProjectFilePath();
    Choose(CloseProject);
    OpenProjectFile(path);
    EXPECT_TRUE(Data().GetRSCanSet()->ParameterMode);
    EXPECT_TRUE(Data().GetRS232()->Modbus);
    const tagCANbusSet bus = *Data().GetRSCanSet();
    const tagRS232 serial = *Data().GetRS232();
    UploadIntoANewProject();
    EXPECT_EQ(*Data().GetRSCanSet(), bus);
    EXPECT_EQ(*Data().GetRS232(), serial);

    // The pulse generator board comes with a project that has it; the module menus do not offer it.
    CreateProject("Pulses", "Ladder");
    const std::vector<tagModule> boards = app.Services().module.GetHDSetQueryer()->GetCardModule();
    const auto board = std::ranges::find(boards, ModuleId::PulseBoard, &tagModule::TypeID);
    ASSERT_NE(board, boards.end());
    Data().AddModule(*board);
    app.Services().project.SetModifiedFlag(true);
    Press("Ctrl+S");
    const QString pulses = app.Services().project.GetProjectFilePath();
    Choose(CloseProject);
    OpenProjectFile(pulses);
    OpenFromTree(UnitId::Hardware);
    QWidget& generator = ShowForm(ModuleFormKind::PulseGenerator);
    Click(Child<QCheckBox>(generator, "allowOutputElement"));
    Click(Child<QCheckBox>(generator, "driveOutputElement"));
    TypeOver(Child<QWidget>(generator, "outputElement"), "12");
    QTest::mouseClick(&generator, Qt::LeftButton, {}, QPoint(generator.width() - 5, generator.height() - 5));
    EXPECT_EQ(Data().GetPGSet()->OutputNumber, 10) << "Y12 counts in octal";
    SaveScreenshot(app.Frame(), "journey-hardware-pulse-generator" + scale);
    Press("Ctrl+S");
    Choose(CloseProject);
    OpenProjectFile(pulses);
    const tagPG generatorSettings = *Data().GetPGSet();
    EXPECT_EQ(generatorSettings.OutputNumber, 10);
    EXPECT_TRUE(generatorSettings.OutputOption);
    Press("F4");
    QByteArray image;
    ASSERT_TRUE(Data().SaveHardwareFile(image)) << Data().GetImageError().toStdString();
    UploadIntoANewProject("FetchedPulses");
    EXPECT_EQ(*Data().GetPGSet(), generatorSettings);
}

class HardwareHelpIn : public tagSpeaking, public Hardware, public testing::WithParamInterface<Language>
{
protected:
    HardwareHelpIn() : tagSpeaking(GetParam()) {}
};

TEST_P(HardwareHelpIn, HelpOnThisWindowExplainsEachModulesForm)
{
    CreateProject("Help", "Ladder");
    OpenFromTree(UnitId::Hardware);
    const std::tuple<std::optional<Command>, ModuleFormKind, const char*> forms[] = {
        {{}, ModuleFormKind::MainModule, "hardware.md"},
        {AppendRI2D0808ERN, ModuleFormKind::InputOutput, "io-module.md"},
        {AppendRI2D4AD, ModuleFormKind::AnalogInput, "analog-input.md"},
        {Command{10379}, ModuleFormKind::HighSpeedCounter, "counter.md"},
        {Command{10380}, ModuleFormKind::PulseOutputBoard, "pulse-boards.md"},
        {Command{10392}, ModuleFormKind::Ethernet, "ethernet.md"},
        {AppendRS485Board, ModuleFormKind::Rs485Board, "serial-boards.md"},
    };
    for (const auto& [append, kind, page] : forms) {
        if (append)
            Choose(*append);
    }
    for (const auto& [append, kind, page] : forms) {
        QWidget& form = ShowForm(kind);
        form.setFocus();
        Press("F1");
        AwaitHelpPage(page);
        ActiveView().window()->activateWindow();
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HardwareHelpIn, testing::Values(Language::English, Language::Chinese),
                         LanguageName);
