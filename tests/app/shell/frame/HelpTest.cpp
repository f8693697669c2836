/*
 * Checks the help from its sources to its window. One group of tests compares the page files of
 * both languages with the commands and topics they refer to, and the tables that lead from a
 * context, dialog or view to a page. The others start the program, ask for help by context,
 * keyword or instruction, and read the text that the help window shows. The helpers gather what
 * several tests share: the open help window, its text, the references in a page, and the full list
 * of commands.
 */
#include "tests/app/shell/frame/ShellFixture.h"

#include "app/Features.h"
#include "app/chart/DlgMonitChartAxisPropertiesX.h"
#include "app/chart/DlgMonitChartAxisPropertiesY.h"
#include "app/chart/DlgMonitChartExchange.h"
#include "app/chart/DlgMonitChartTimeDescription.h"
#include "app/chart/DlgMonitChartWriteElementValue.h"
#include "app/chart/DlgOscDataImportFromPLC.h"
#include "app/chart/MonitChartPane.h"
#include "app/editors/ladder/LadderCommands.h"
#include "app/editors/ladder/LadderEditor.h"
#include "app/editors/text/source/SourceEditors.h"
#include "app/editors/text/source/TextCommands.h"
#include "app/editors/text/tables/TableEditors.h"
#include "app/editors/text/wizards/Wizards.h"
#include "app/hardware/HardwareEditor.h"
#include "app/hardware/analog/LoopControlDialog.h"
#include "app/hardware/forms/ports/PortDialogs.h"
#include "app/hardware/main/PulseOutputDialog.h"
#include "app/hardware/network/EthernetForm.h"
#include "app/hardware/network/LinkStationDialogs.h"
#include "app/online/monitor/MonitorCommands.h"
#include "app/online/monitor/MonitorTools.h"
#include "app/online/transfer/DlgDownload.h"
#include "app/online/transfer/DlgProgress.h"
#include "app/online/transfer/DlgUpload.h"
#include "app/online/transfer/RegisterOnlineDialogs.h"
#include "app/online/transfer/link/DlgProPortSetting.h"
#include "app/shell/exchange/DLGProgInOrOut.h"
#include "app/shell/help/AboutDlg.h"
#include "app/shell/help/HelpPages.h"
#include "app/shell/help/HelpWindow.h"
#include "app/shell/options/DlgOption.h"
#include "app/shell/project/dialogs/DlgChooseBackupFile.h"
#include "app/shell/project/dialogs/DlgCrpyt.h"
#include "app/shell/project/dialogs/ProjectProperty.h"
#include "app/visualpanel/images/ImageInfoDialog.h"
#include "app/visualpanel/images/ImageManagerDialog.h"
#include "app/visualpanel/images/ImageStateIdDialog.h"
#include "app/visualpanel/images/LibraryNameDialog.h"
#include "app/visualpanel/sheets/DlgObjectStyleBar.h"
#include "app/visualpanel/sheets/TabSheet.h"
#include "app/visualpanel/sheets/kinds/NumericSheet.h"
#include "app/visualpanel/window/DlgVisualPanelWriteElementValue.h"
#include "app/visualpanel/window/VisualPanelFeature.h"
#include "platform/Files.h"

#include <QDialog>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QTranslator>

namespace {

CHelpWindow& HelpWindow()
{
    // The help window is looked up among all top-level windows, because its parent changes with
    // the dialog that asks for help. If there is none, the exception fails the test at once
    // instead of handing out a null reference.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<CHelpWindow*>(window))
            return *help;
    }
    throw std::runtime_error("No help window");
}

QString ShownPage()
{
    return Child<QTextBrowser>(HelpWindow(), "helpPage").toPlainText();
}

/// The commands and pages that a page's source refers to.
std::set<QString> ReferencesOf(const QString& path)
{
    // Matches either a command in braces or a page name: "{Copy}, see ladder.md" gives "{Copy}"
    // and "ladder.md". The result is a set, so a translation may mention them in another order or
    // more often.
    static const QRegularExpression reference(R"(\{[^}]+\}|[\w-]+\.md)");
    std::set<QString> references;
    for (const auto& match : reference.globalMatch(QString::fromUtf8(ReadWholeFile(path, FileBound::Project).value())))
        references.insert(match.captured());
    return references;
}

/// The frame's and the editors' commands.
std::vector<tagCommandInfo> AllCommands()
{
    CFeatureCommands features;
    AddLadderCommands(features);
    AddTextCommands(features);
    AddMonitorTableCommands(features);
    AddWizardCommands(features);
    std::vector<tagCommandInfo> commands(CommandTable().begin(), CommandTable().end());
    // The rows are copied, since features ends with this function.
    commands.insert(commands.end(), features.Rows().begin(), features.Rows().end());
    return commands;
}

/// The pages that the features file as they register, which the fixture's test editors do not.
void AddFeatureHelpPages(CFeatureHelp& help)
{
    // EveryContextHasItsOwnPage depends on this list. A feature whose function is absent here has
    // no pages in that test, even if RegisterFeatures files them for the program.
    for (const auto addPages : {AddLadderHelpPages, AddSourceEditorHelpPages, AddTableEditorHelpPages,
                                AddMonitorToolHelpPages, AddWizardHelpPages, AddMonitorChartHelpPages,
                                AddVisualPanelHelpPages, AddHardwareHelpPages, AddOnlineDialogHelpPages})
        addPages(help);
}

} // namespace

TEST(HelpPages, BothLanguagesReferToTheSameExistingCommandsAndPages)
{
    const std::vector<tagCommandInfo> commands = AllCommands();
    const QStringList topics = CHelpPages::Topics();
    // The comparison works both ways: a file that is not a topic fails as much as a topic without
    // a file.
    EXPECT_THAT(QDir(":/help/en").entryList(), testing::UnorderedElementsAreArray(topics));
    for (const QString& topic : topics) {
        // Topic puts the names of commands in place of the braces, so a brace that is left over
        // points to a command that does not exist.
        EXPECT_FALSE(CHelpPages::Topic(topic, commands).contains('{')) << CHelpPages::Topic(topic, commands);
        const std::set<QString> references = ReferencesOf(":/help/en/" + topic);
        // Once both languages have the same references, checking the English ones below covers the
        // Chinese ones as well.
        EXPECT_EQ(ReferencesOf(":/help/zh_CN/" + topic), references) << topic;
        for (const QString& reference : references)
            EXPECT_TRUE(reference.startsWith('{') || topics.contains(reference)) << reference;
    }
}

TEST_F(Shell, EveryContextHasItsOwnPage)
{
    StartWithProject();
    AddFeatureHelpPages(app->Registry().help);
    std::set<QString> pages;
    // Context 121 stands last out of order, because its page has to remain in the window for the
    // check of "Normally Open Contact (F5)" after the loop.
    const auto contexts = {0,   105, 106, 107, 108, 109, 118, 119, 120, 122, 123, 124, 125, 126, 127,
                           128, 129, 130, 131, 132, 133, 134, 137, 138, 140, 141, 142, 500, 121};
    for (const int context : contexts) {
        app->Services().help.WinHelp(static_cast<HelpContext>(context));
        pages.insert(ShownPage());
    }
    // The set drops equal texts, so its size matches the number of contexts only if no two of them
    // show the same page.
    EXPECT_EQ(pages.size(), contexts.size());
    EXPECT_FALSE(pages.contains(""));
    EXPECT_TRUE(ShownPage().contains("Normally Open Contact (F5)"));
    SaveScreenshot(HelpWindow(), "help-topic");

    Windows().OpenFileById(UnitId::GlobalVariables);
    // No context is passed here: the command has to find the page from the view that is active.
    Run(Command::ContextHelp);
    EXPECT_TRUE(ShownPage().startsWith("Variables"));
}

TEST_F(Shell, EveryContextDialogAndKindOfWindowOpensItsPage)
{
    // The features file their pages as the program registers them, and the frame its own beside them.
    CEditorRegistry registry;
    RegisterFeatures(registry, app->Services());
    const std::vector<tagCommandInfo> commands = AllCommands();
    const CHelpService help(app->Services().module, commands, registry.help);

    using enum HelpContext;
    // Some contexts share a page, such as the two pulse board forms, so this table checks the
    // pairs and not that pages differ.
    const std::pair<HelpContext, const char*> contexts[] = {
        {Contents, "contents.md"},
        {SettingsPage1, "settings-basic.md"},
        {SettingsPage2, "settings-retentive.md"},
        {SettingsPage3, "settings-timing.md"},
        {SettingsPage4, "settings-passwords.md"},
        {SettingsPage5, "settings-advanced.md"},
        {LadderComment, "ladder-comments.md"},
        {LadderLines, "ladder-lines.md"},
        {InstructionEntry, "entering-instructions.md"},
        {LadderEditor, "ladder.md"},
        {ILEditor, "instruction-list.md"},
        {SFCEditor, "sfc.md"},
        {CrossReference, "cross-references.md"},
        {ElementUse, "element-use.md"},
        {DataBlock, "data-block.md"},
        {MonitorTable, "monitor-table.md"},
        {PIDWizard, "pid-wizard.md"},
        {PulseWizard, "pulse-wizard.md"},
        {TemperaturePIDWizard, "temperature-pid-wizard.md"},
        {GlobalVariables, "variables.md"},
        {MainModuleForm, "hardware.md"},
        {IOModuleForm, "io-module.md"},
        {CanCardForm, "can-board.md"},
        {CanRs232BoardForm, "can-board.md"},
        {AnalogInputForm, "analog-input.md"},
        {AnalogOutputForm, "analog-output.md"},
        {MonitorChart, "monitor-chart.md"},
        {VisualPanel, "visual-panel.md"},
        {HardwareConfiguration, "hardware.md"},
        {BuiltInChannelsForm, "built-in-channels.md"},
        {CounterForm, "counter.md"},
        {PulseOutputBoardForm, "pulse-boards.md"},
        {PulseGeneratorForm, "pulse-boards.md"},
        {LoopControlForm, "loop-control.md"},
        {EthernetForm, "ethernet.md"},
        {SerialBoardForm, "serial-boards.md"},
    };
    for (const auto& [context, topic] : contexts)
        EXPECT_STREQ(help.TopicOf(context), topic) << static_cast<int>(context);

    // The static meta objects name the classes, so no dialog has to be built, with the data it
    // would need, to find its page.
    const std::pair<const QMetaObject&, const char*> dialogs[] = {
        {CProjectProperty::staticMetaObject, "projects.md"},
        {CDlgChooseBackupFile::staticMetaObject, "projects.md"},
        {CDlgCrpyt::staticMetaObject, "projects.md"},
        {CDLGProgInOrOut::staticMetaObject, "projects.md"},
        {CDlgDownload::staticMetaObject, "transfer.md"},
        {CDlgUpload::staticMetaObject, "transfer.md"},
        {CDlgProgress::staticMetaObject, "transfer.md"},
        {CDlgProPortSetting::staticMetaObject, "transfer.md"},
        {CDlgMonitChartAxisPropertiesX::staticMetaObject, "chart-dialogs.md"},
        {CDlgMonitChartAxisPropertiesY::staticMetaObject, "chart-dialogs.md"},
        {CDlgMonitChartExport::staticMetaObject, "chart-dialogs.md"},
        {CDlgMonitChartImport::staticMetaObject, "chart-dialogs.md"},
        {CDlgMonitChartTimeDescription::staticMetaObject, "chart-dialogs.md"},
        {CDlgMonitChartWriteElementValue::staticMetaObject, "chart-dialogs.md"},
        {CDlgOscDataImportFromPLC::staticMetaObject, "chart-dialogs.md"},
        {CDlgTabSheet::staticMetaObject, "panel-sheets.md"},
        // An object's property sheet, of a class derived from the family's.
        {CDlgNumeric::staticMetaObject, "panel-sheets.md"},
        {CDlgObjectStyleBar::staticMetaObject, "visual-panel.md"},
        {CDlgVisualPanelWriteElementValue::staticMetaObject, "visual-panel.md"},
        {CDlgImageManagerNT::staticMetaObject, "image-manager.md"},
        {CDlgImageInfoNT::staticMetaObject, "image-manager.md"},
        {CDlgImageStateID::staticMetaObject, "image-manager.md"},
        {CDlgChangeLibraryName::staticMetaObject, "image-manager.md"},
        {CDlgLCControl::staticMetaObject, "loop-control.md"},
        {CQL2VHSOConfigDlg::staticMetaObject, "hardware.md"},
        {CFreedomSet::staticMetaObject, "hardware.md"},
        {CModbusSet::staticMetaObject, "hardware.md"},
        {CVODuruSet::staticMetaObject, "hardware.md"},
        {CDlgCanVODuruSet::staticMetaObject, "can-board.md"},
        {CDlgETHVODuruSet::staticMetaObject, "ethernet.md"},
        {CDlgETHModbusSet::staticMetaObject, "ethernet.md"},
        {CDlgOption::staticMetaObject, "contents.md"},
    };
    for (const auto& [dialogClass, topic] : dialogs)
        EXPECT_STREQ(help.TopicOfDialog(dialogClass), topic) << dialogClass.className();

    const std::pair<ViewKind, HelpContext> kinds[] = {
        {ViewKind::GlobalVariables, GlobalVariables}, {ViewKind::CrossReference, CrossReference},
        {ViewKind::ElementUse, ElementUse},           {ViewKind::ElementMonitor, MonitorTable},
        {ViewKind::Hardware, HardwareConfiguration},  {ViewKind::MonitorChart, MonitorChart},
        {ViewKind::VisualPanel, VisualPanel},
    };
    for (const auto& [kind, context] : kinds)
        EXPECT_EQ(registry.help.ContextOf(kind), context) << static_cast<int>(kind);
    // A ladder has no context among the features' pages, and the answer is an empty optional, not
    // some default page.
    EXPECT_EQ(registry.help.ContextOf(ViewKind::LD), std::nullopt);
}

TEST_F(Shell, APagesPicturesShowWithinItsWidth)
{
    // Captures the target of a picture link: "![Pane](docs/a.png)" gives "docs/a.png".
    static const QRegularExpression picture(R"(\]\(([^)]+\.png)\))");
    int pictures = 0;
    for (const char* folder : {":/help/en/", ":/help/zh_CN/"}) {
        for (const QString& topic : CHelpPages::Topics()) {
            const QString page = QString::fromUtf8(ReadWholeFile(folder + topic, FileBound::Project).value());
            for (const QRegularExpressionMatch& match : picture.globalMatch(page)) {
                ++pictures;
                // The link is resolved against the page that holds it, as a browser would do. From
                // "help:/ladder.md", the link "docs/a.png" becomes "help:/docs/a.png", whose path
                // with a colon in front is the resource ":/docs/a.png".
                const QUrl url = QUrl("help:/" + topic).resolved(match.captured(1));
                EXPECT_TRUE(QFile::exists(':' + url.path())) << folder << match.captured(1).toStdString();
            }
        }
    }
    // Without this check the loops would also pass if the expression matched nothing at all.
    EXPECT_GT(pictures, 0);

    Start();
    app->Services().help.ShowHelpKeyword("Monitor chart");
    auto& browser = Child<QTextBrowser>(HelpWindow(), "helpPage");
    ASSERT_TRUE(browser.toPlainText().startsWith("Monitor chart\n")) << browser.toPlainText();
    // Asks the document for the picture as the browser provides it, not for the file, so that any
    // scaling to the window is included.
    const QImage shown = browser.document()
                             ->resource(QTextDocument::ImageResource, QUrl("help:/docs/monitor-chart-pane.png"))
                             .value<QImage>();
    ASSERT_FALSE(shown.isNull());
    // The size is taken without the device pixel ratio, because a picture for a dense screen has
    // more pixels than the width it fills. The viewport's width is in the same units.
    EXPECT_LE(shown.deviceIndependentSize().width(), browser.viewport()->width());
    EXPECT_EQ(browser.horizontalScrollBar()->maximum(), 0);
    SaveScreenshot(HelpWindow(), "help-picture");
}

TEST_F(Shell, AModelNamedByAFormLeadsToThePageOfItsModule)
{
    Start();
    // The keyword is a model and not the title of a page, so the help has to know which page
    // covers it.
    app->Services().help.ShowHelpKeyword("RI2D-4WT");
    EXPECT_TRUE(ShownPage().startsWith("Weighing modules\n")) << ShownPage();
    EXPECT_FALSE(ShownPage().contains("keywords")) << "the page's own comment stays unseen";
}

TEST_F(Shell, AnInstructionsFormsLeadToItsBasePage)
{
    StartWithProject();
    const CXMLInsQueryer* instructions = app->Services().module.GetInsQueryer();
    for (const auto& [name, base] :
         {std::pair{"DMOVP", "MOV"}, {"DMOV", "MOV"}, {"MOVP", "MOV"}, {"DIV", "DIV"}, {"DP", "DP"}})
        EXPECT_EQ(CHelpService::BaseInstruction(name, instructions), base);
    // Without the list of instructions nothing can be told about the letters, and the name comes
    // back as it was given.
    EXPECT_EQ(CHelpService::BaseInstruction("DMOV", nullptr), "DMOV");

    // The angle brackets are part of the name and must appear as text, not be taken for markup.
    app->Services().help.ShowInstructionHelp("LD<>");
    EXPECT_TRUE(ShownPage().startsWith("LD<>\n")) << ShownPage();
    app->Services().help.ShowInstructionHelp("DMOVP");
    EXPECT_TRUE(ShownPage().startsWith("MOV\n"));
    // The base page also has to mention the form that the reader asked about.
    EXPECT_TRUE(ShownPage().contains("DMOVP"));
    SaveScreenshot(HelpWindow(), "help-instruction");
}

TEST_F(Shell, AnInstructionPageNamesItsKindsOfOperandInTheReadersLanguage)
{
    StartWithProject();
    const CXMLInsQueryer& instructions = *app->Services().module.GetInsQueryer();
    EXPECT_TRUE(CHelpPages::Instruction("TON", instructions).contains("Takes: Constant, KnX"));
    EXPECT_TRUE(CHelpPages::Instruction("ASC", instructions).contains("Takes: Text"));

    // This program has no Chinese of its own, so that its windows speak English: it gets the two words it needs.
    class CWords : public QTranslator
    {
    public:
        QString translate(const char* context, const char* text, const char*, int) const override
        {
            // An empty string tells Qt that this translator has no entry, so other texts keep
            // their source wording. That is why "KnX" stays as it is in the expected line while
            // "Constant" changes.
            const std::map<QString, QString> words{{"Takes: %1", "适用元件：%1"}, {"Constant", "常数"}};
            const auto found = words.find(text);
            return QString(context) == "CHelpPages" && found != words.end() ? found->second : QString();
        }
    } words;
    // The translator is active just while the page is built, so that the later tests and windows
    // keep their English.
    QCoreApplication::installTranslator(&words);
    const QString page = CHelpPages::Instruction("TON", instructions);
    QCoreApplication::removeTranslator(&words);
    EXPECT_TRUE(page.contains("适用元件：常数, KnX")) << page;
}

TEST_F(Shell, TurningToTheIndexLetsTheReaderTypeAtOnce)
{
    Start();
    app->Services().help.WinHelp(HelpContext::Contents);
    CHelpWindow& help = HelpWindow();
    QApplication::setActiveWindow(&help);
    // QApplication::focusWidget() returns null while no window of the program is active, and the
    // keys below would have no receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    auto& tabs = *help.findChild<QTabBar*>();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
    // The keys go to whichever widget has the focus after the click on the tab. Sending them to
    // the keyword field directly would hide that the tab failed to move the focus there.
    QTest::keyClicks(QApplication::focusWidget(), "TONR");
    EXPECT_EQ(Child<QLineEdit>(help, "helpKeyword").text(), "TONR");
}

TEST_F(Shell, HelpAskedForInADialogIsNotBlockedByIt)
{
    Start();
    app->Services().help.WinHelp(HelpContext::Contents);
    // The handler runs while the dialog is open and modal. The help window was opened before it,
    // so asking for help here has to move an existing window.
    dialogs.Expect<CAboutDlg>([&](CAboutDlg& dialog) {
        SaveScreenshot(dialog, "about");
        const QString report = Child<QPlainTextEdit>(dialog, "serviceReport").toPlainText();
        EXPECT_TRUE(report.startsWith("System, " + QSysInfo::prettyProductName())) << report;
        EXPECT_TRUE(report.contains("\nXML reader, ok\n")) << report;
        EXPECT_FALSE(report.contains("Windows")) << report;
        EXPECT_TRUE(report.contains("\nAccelerated chart, none, the chart draws on the raster back end\n")) << report;
        app->Services().help.ShowHelpKeyword("MOV");
        // A modal dialog blocks the input of other windows but not of its own children, so the
        // help must become a child of the dialog to stay usable.
        EXPECT_EQ(HelpWindow().parentWidget(), &dialog);
        EXPECT_TRUE(ShownPage().startsWith("MOV\n")) << "also without a project";
        dialog.accept();
    });
    Run(Command::About);
    // Qt deletes children with their parent, so the help must also open again after the dialog it
    // belonged to is gone.
    app->Services().help.WinHelp(HelpContext::Contents);
    EXPECT_TRUE(HelpWindow().isVisible());
}

TEST_F(Shell, HelpOpensBesideTheDialogItExplainsAndCoversOnlyOneTooWideForThat)
{
    Start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A small dialog has room beside it; a middle one moves over; a wide one is covered on its side with more room.
    for (const int width : {400, 600, 950}) {
        QDialog dialog(&Frame());
        dialog.resize(width, 420);
        // Centered, the dialog leaves equal room on both sides, which is the hardest place for a
        // window beside it.
        dialog.move(screen.center() - QPoint(width / 2, 210));
        dialogs.Expect<QDialog>([&](QDialog& shown) {
            app->Services().help.WinHelp(HelpContext::Contents);
            // Moves and resizes may still be waiting as events, so they are handled before either
            // frame is measured. The dialog is measured too, because the help may have moved it.
            QApplication::processEvents();
            const QRect help = HelpWindow().frameGeometry();
            const QRect explained = shown.frameGeometry();
            // The 8 pixels allow for window frames that reach slightly over the edge of the
            // screen.
            EXPECT_TRUE(screen.adjusted(-8, -8, 8, 8).contains(help)) << width;
            EXPECT_TRUE(screen.adjusted(-8, -8, 8, 8).contains(explained)) << width;
            if (width <= 600) {
                EXPECT_FALSE(help.intersects(explained)) << width;
            } else {
                // The overlap may be no larger than the lack of room requires. On a screen 1280
                // wide, a dialog of 950 and a help window of 500 are 170 too wide together, so up
                // to 178 is accepted with the same 8 pixels of tolerance.
                EXPECT_LE(help.intersected(explained).width(), explained.width() + help.width() - screen.width() + 8)
                    << width;
            }
            if (width == 600)
                SaveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "help-beside-dialog");
            // Ends the exec() below, which would otherwise keep the loop waiting at this width.
            shown.reject();
        });
        dialog.exec();
        EXPECT_TRUE(dialogs.Finished()) << width;
    }
}
