/*
 * Checks the module list, the project settings and their sheet, and what a change of model or
 * series does to them. Most tests act on the workspace through tree nodes, commands and queued
 * dialog answers, then compare the hardware data, the tree or the address of a named word. Module
 * 0 is the main module, so added modules count from 1 while their U addresses count from 0. Those
 * addresses follow from the order of the modules, which is why moving, removing or replacing one
 * shifts the names behind it.
 */
#include "app/shell/hardware/RetentiveRanges.h"
#include "app/shell/settings/ProjectSetSheet.h"
#include "tests/app/shell/workspace/WorkspaceFixture.h"

#include <QCheckBox>
#include <QComboBox>

using testing::ElementsAre;

namespace {

constexpr quint16 DigitalModule = 203;
constexpr quint16 AnalogInputs = 302;
constexpr quint16 AnalogOutputs = 402;

// Finds the spin box by its object name. The value goes through the box, so it is clamped to the
// range the box allows.
void Set(QWidget& sheet, const QString& field, int value)
{
    Child<QSpinBox>(sheet, field).setValue(value);
}

} // namespace

TEST_F(Workspace, NamedWordsFollowTheirModuleWhenItMovesAndOthersGo)
{
    DoubleClick({NodeKind::ModuleList});
    for (const quint16 id : {AnalogInputs, AnalogOutputs})
        DoubleClick({NodeKind::CatalogueModule, id});
    EXPECT_THAT(Children(NodeKind::ModuleList), ElementsAre("RI2D-4024M", "RI2D-4AD", "RI2D-4DA"));
    // U0 is the analog input module at index 1 and U1 the output module at index 2.
    Globals().Define("U0.1", "Level");
    Globals().Define("U1.1", "Valve");
    SaveAndReopen();

    // Index 1 is already the highest place for an added module, since the main module keeps index
    // 0 and cannot be removed.
    EXPECT_FALSE(IsEnabled(Command::MoveItemUp, {NodeKind::Module, 1}));
    EXPECT_FALSE(IsEnabled(Command::RemoveModule, {NodeKind::Module, 0}));
    EXPECT_TRUE(Run(Command::MoveItemUp, {NodeKind::Module, 2}));
    EXPECT_TRUE(app.Session().IsModified());
    // The output module now comes first and takes U0, so the input module and its name move on to
    // U1.
    EXPECT_EQ(AddressOf("Level"), "U1.1");

    dialogs.ExpectMessage("[RI2D-4DA]");
    // No node is given: the command acts on the current item, which is still the output module
    // that was just moved.
    Run(Command::RemoveModule);
    EXPECT_EQ(AddressOf("Level"), "U0.1");
    // Its module is gone, so the name has no address left, while Level falls back to U0.
    EXPECT_EQ(AddressOf("Valve"), "");
    EXPECT_EQ(Hardware().GetHDsetProAddr()->back().number, 1);
}

TEST_F(Workspace, ModuleLimitsHoldAndABoardThatStaysKeepsItsSettings)
{
    NewProject("Small", 0x8033);
    for (int count = 0; count < 4; ++count)
        EXPECT_TRUE(app.Hardware().AddModule(DigitalModule));
    dialogs.ExpectMessage("at most 4 I/O");
    EXPECT_FALSE(app.Hardware().AddModule(DigitalModule));

    // Boards are not counted among the four I/O modules, but they have places of their own: the
    // CAN board leaves none for the RS485 board, yet the Ethernet board still fits.
    EXPECT_TRUE(app.Hardware().AddModule(ModuleId::CanBoard));
    dialogs.ExpectMessage("no free place");
    EXPECT_FALSE(app.Hardware().AddModule(ModuleId::Rs485Board));
    EXPECT_TRUE(app.Hardware().AddModule(ModuleId::EthernetBoard));

    Hardware().GetCanbusSet()->Prescaler = 77;
    dialogs.ExpectMessage("[RI2D-ETH-BD]");
    // The main module is 0, the digital modules are 1 to 4, the CAN board is 5 and the Ethernet
    // board 6. Removing 6 first leaves index 5 valid.
    app.Hardware().RemoveModule(6);
    EXPECT_EQ(Hardware().GetCanbusSet()->Prescaler, 77);
    dialogs.ExpectMessage("[RI2D-CAN-BD]");
    app.Hardware().RemoveModule(5);
    // Only removing the CAN board itself drops its settings.
    EXPECT_NE(Hardware().GetCanbusSet()->Prescaler, 77);
}

TEST_F(Workspace, AnotherModelKeepsTheExpansionModulesButNotTheBuiltInOnes)
{
    // One change of model, with the number of modules and the address of Level expected after it.
    // In the first row the new model brings one built-in module that takes two U blocks, so the
    // input module becomes the third and its words start at U2. The second row goes the other way,
    // back to U0.
    struct tagChange
    {
        quint16 from;
        quint16 to;
        int modules;
        const char* level;
    };
    for (const tagChange change :
         {tagChange{0xA004, 0xA404, 3, "U2.1"}, {0xA404, 0xA004, 2, "U0.1"}, {0x7044, 0x7244, 4, "U1.1"}}) {
        NewProject(QString::number(change.from), change.from);
        ASSERT_TRUE(app.Hardware().AddModule(AnalogInputs));
        // The index is that of the module just added, so the count of blocks in front of it gives
        // its own U number.
        Globals().Define(QString("U%1.1").arg(app.Hardware().CountUBlocks(Hardware().GetModuleCount() - 1)), "Level");
        // The settings are passed as a copy, so the call does not read from the set it is about to
        // change.
        app.Hardware().ApplyProjectSettings(PropertiesFor(change.to), tagProjectSet(*Hardware().GetProjectSet()));
        SaveAndReopen();
        EXPECT_EQ(Hardware().GetMainModule()->TypeNo, change.to);
        EXPECT_EQ(Hardware().GetModuleCount(), change.modules);
        EXPECT_EQ(Children(NodeKind::ModuleList).last(), "RI2D-4AD");
        EXPECT_EQ(AddressOf("Level"), change.level);
    }
}

TEST_F(Workspace, AnotherSeriesKeepsUnsavedTextAndCancelChangesNothing)
{
    Type(Main, "LD X1\n");
    const CXMLHDSetQueryer* before = app.Services().module.GetHDSetQueryer();
    dialogs.Expect<CProjectSetSheet>([](CProjectSetSheet& sheet) {
        Child<QComboBox>(sheet, "series").setCurrentText("VA1R");
        sheet.reject();
    });
    DoubleClick({NodeKind::SettingsPage, 0});
    // The same pointer means that the description of the hardware was not loaded anew for a series
    // that was only looked at.
    EXPECT_EQ(app.Services().module.GetHDSetQueryer(), before);

    dialogs.Expect([&](QDialog& dialog) {
        Child<QComboBox>(dialog, "series").setCurrentText("VA1R");
        // Queued from inside the handler, because accepting the dialog is what raises this
        // question.
        dialogs.ExpectMessage("Changing the series", QMessageBox::Yes);
        dialog.accept();
    });
    Run(Command::ItemProperties, {NodeKind::Root});
    EXPECT_THAT(Children(NodeKind::ModuleList), ElementsAre("VA1R-1410M"));
    const QString path = app.Session().GetProjectFilePath();
    // No save is asked for here, so the text typed at the start must have been written without
    // one.
    app.Session().CloseProject();
    ASSERT_TRUE(app.Session().OpenProject(path));
    EXPECT_EQ(app.Session().GetMainModuleName(), "VA1R");
    EXPECT_EQ(TextOf(Main), "LD X1");
}

TEST_F(Workspace, RetentiveRangesThatAnotherSeriesCannotKeepBecomeItsDefaultsAloud)
{
    tagProjectSet settings = *Hardware().GetProjectSet();
    // Copies empty ranges over the present ones, so that D alone decides the size.
    CopyRetentiveRanges({}, settings);
    // At two bytes a word, 1001 words take 2002 bytes, just over the limit of 2000.
    settings.Dlongth = 1001;
    dialogs.ExpectMessage("cannot keep");
    app.Hardware().ApplyProjectSettings(PropertiesFor(0xA004), settings);
    EXPECT_LE(RetentiveBytes(*Hardware().GetProjectSet()), 2000);

    settings.Dlongth = 1000;
    // 1000 words fill the 2000 bytes exactly. No message is queued, as the range has to be kept
    // without one.
    app.Hardware().ApplyProjectSettings(PropertiesFor(0x9443), settings);
    EXPECT_EQ(Hardware().GetProjectSet()->Dlongth, 1000);
}

TEST_F(Workspace, TheSettingsSheetKeepsAPageUntilItIsRight)
{
    NewProject("Mixer", 0xA004);
    dialogs.Expect<CProjectSetSheet>([&](CProjectSetSheet& sheet) {
        // Tries to go one page on, and expects the given message and the same page afterwards.
        const auto stays = [&](const QString& message) {
            const int page = sheet.GetActivePage();
            dialogs.ExpectMessage(message);
            sheet.SetActivePage(page + 1);
            EXPECT_EQ(sheet.GetActivePage(), page);
        };
        const auto next = [&] {
            SaveScreenshot(sheet, QString("settings-%1").arg(sheet.GetActivePage()));
            sheet.SetActivePage(sheet.GetActivePage() + 1);
        };
        EXPECT_EQ(Child<QComboBox>(sheet, "series").currentText(), "VA1R");
        Child<QLineEdit>(sheet, "author").setText("Li");
        next();

        Set(sheet, "beginM1", 100);
        Set(sheet, "lengthM1", 50);
        // The first range covers M100 to M149, so a start at 149 overlaps by one and 150 is the
        // first that fits.
        Set(sheet, "beginM2", 149);
        Set(sheet, "lengthM2", 10);
        stays("ranges of M overlap");
        Set(sheet, "beginM2", 150);
        Set(sheet, "beginT1", 250);
        // From T250 a length of 6 ends at T255; 7 would go one past it.
        Set(sheet, "lengthT1", 7);
        stays("at most 6");
        Set(sheet, "lengthT1", 6);
        // These words alone take 2000 bytes, so the M and T ranges already entered push the sum
        // over the limit.
        Set(sheet, "lengthD1", 1000);
        stays("only 2000");
        Set(sheet, "lengthD1", 10);
        next();

        Set(sheet, "watchdog", 50);
        stays("from 100 to 1000");
        // Sets the watchdog back to the 200 checked at the end. The scan time is entered after it,
        // or the button could overwrite it.
        Click(Child<QPushButton>(sheet, "defaultTimes"));
        Set(sheet, "scanTime", 15);
        next();

        Child<QCheckBox>(sheet, "boundToPlc").setChecked(true);
        // The last three codes do have nine digits and are still refused, so the length is not the
        // only rule. The accepted code below differs from the last of them in the fifth digit
        // alone.
        for (const char* code : {"", "24121000", "241310001", "240010001", "241260001"}) {
            Child<QLineEdit>(sheet, "bindingCode").setText(code);
            stays("nine digits");
        }
        Child<QLineEdit>(sheet, "bindingCode").setText("241250001");
        next();

        Child<QCheckBox>(sheet, "thirdSystemOption").setChecked(true);
        SaveScreenshot(sheet, "settings-4");
        sheet.accept();
    });
    DoubleClick({NodeKind::SettingsPage, 0});
    SaveAndReopen();
    const tagProjectSet& stored = *Hardware().GetProjectSet();
    EXPECT_THAT((std::array{stored.Mbegin2, stored.Tlongth, stored.WatchDog, stored.Scantime, stored.ExpertSet}),
                ElementsAre(150, 6, 200, 15, 0x41));
    EXPECT_EQ(stored.Author, "Li");
    EXPECT_EQ(stored.BindingCode, "241250001");
}

TEST_F(Workspace, EachOptionOfTheSettingsNamesTheBitOfTheOptionWordThatItSets)
{
    const std::pair<int, const char*> options[] = {{3, "firstSecurityOption"}, {3, "secondSecurityOption"},
                                                   {4, "firstSystemOption"},   {4, "secondSystemOption"},
                                                   {4, "thirdSystemOption"},   {4, "batteryOption"}};
    const QRegularExpression namesItsBit("\\bbit (\\d+) of the option word", QRegularExpression::CaseInsensitiveOption);
    for (const auto& [page, name] : options) {
        // A fresh copy for each option, so that the option word starts at 0 and the project itself
        // stays unchanged.
        tagProjectSetEdit work{*Hardware().GetProjectSet(), app.Session().GetProperties()};
        work.settings.ExpertSet = 0;
        CProjectSetSheet sheet(work, app.Services(), app.Session(), page);
        auto& option = Child<QCheckBox>(sheet, name);
        // The ampersand marks the shortcut key and could split the words the pattern looks for.
        const QString label = option.text().remove('&');
        const QRegularExpressionMatch bit = namesItsBit.match(label);
        // Must stop the test: without a match the captured text is empty and would read as bit 0.
        ASSERT_TRUE(bit.hasMatch()) << label.toStdString();
        option.setChecked(true);
        sheet.accept();
        // Compares the whole word, so an option that also sets a second bit fails. A label naming
        // bit 6, for example, calls for 64.
        EXPECT_EQ(work.settings.ExpertSet, 1 << bit.captured(1).toInt()) << label.toStdString();
    }
}

TEST_F(Workspace, LookingAtAnotherSeriesLosesNeitherTheRangesNorTheModel)
{
    NewProject("Mixer", 0xA204);
    Hardware().GetProjectSet()->Dlongth = 77;
    dialogs.Expect<CProjectSetSheet>([](CProjectSetSheet& sheet) {
        // Goes to another series and back to the project's own. Turning to page 1 each time makes
        // the sheet leave the series page with that choice.
        for (const char* series : {"DA2R", "VA1R"}) {
            sheet.SetActivePage(0);
            Child<QComboBox>(sheet, "series").setCurrentText(series);
            sheet.SetActivePage(1);
        }
        sheet.accept();
    });
    DoubleClick({NodeKind::SettingsPage, 0});
    EXPECT_EQ(Hardware().GetProjectSet()->Dlongth, 77);
    EXPECT_EQ(Hardware().GetMainModule()->TypeNo, 0xA204);
}

TEST(RetentiveRanges, CountersFrom200TakeFourBytes)
{
    tagProjectSet settings;
    settings.Cbegin = 190;
    settings.Clongth = 20;
    // 20 counters need 20 status bits, rounded up to 3 bytes. C190 to C199 take two bytes each, 20
    // in all, and C200 to C209 take four each, 40 in all.
    EXPECT_EQ(RetentiveBytes(settings), 3 + 40 + 20);
    settings.Cbegin2 = 230;
    settings.Clongth2 = 5;
    // The second range lies wholly above 200: one byte for 5 bits and 5 times 4 bytes for the
    // values, so 63 becomes 84.
    EXPECT_EQ(RetentiveBytes(settings), 63 + 1 + 10 + 10);
}

TEST_F(Workspace, TheProtectionPasswordLocksThePasswordPageUntilItIsEntered)
{
    // Fills all the given fields with the same text and accepts. Run has to return true for a
    // wrong password too: it tells that the command could be carried out, not that the password
    // fitted.
    const auto answer = [&](Command command, const QStringList& fields, const QString& text) {
        dialogs.Expect([=](QDialog& dialog) {
            for (const QString& field : fields)
                Child<QLineEdit>(dialog, field).setText(text);
            dialog.accept();
        });
        if (text == "wrong")
            dialogs.ExpectMessage("is wrong");
        EXPECT_TRUE(Run(command));
    };
    // Builds a new sheet on the password page each time and reads the button without showing the
    // sheet.
    const auto canEditPasswords = [&] {
        tagProjectSetEdit work{*Hardware().GetProjectSet(), app.Session().GetProperties()};
        const CProjectSetSheet sheet(work, app.Services(), app.Session(), 3);
        return Child<QPushButton>(sheet, "uploadPassword").isEnabled();
    };
    // With no protection password set there is nothing to enter, so the command is refused.
    EXPECT_FALSE(Run(Command::EnterProtectionPassword));
    answer(Command::SetProtectionPassword, {"newPassword", "confirmation"}, "guard");
    // After reopening, the password counts as not yet entered.
    SaveAndReopen();
    answer(Command::EnterProtectionPassword, {"password"}, "wrong");
    EXPECT_FALSE(canEditPasswords());
    answer(Command::EnterProtectionPassword, {"password"}, "guard");
    EXPECT_TRUE(canEditPasswords());
    // Once unlocked, the command has nothing left to do and is refused again.
    EXPECT_FALSE(Run(Command::EnterProtectionPassword));
}
