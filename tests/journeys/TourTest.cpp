#include "app/chart/MonitChartPane.h"
#include "app/chart/OscilloChart.h"
#include "app/editors/ladder/view/LDView.h"
#include "app/framework/grid/VSFlexGrid.h"
#include "app/online/transfer/link/DlgProPortSetting.h"
#include "app/shell/help/AboutDlg.h"
#include "app/shell/help/HelpPages.h"
#include "app/shell/project/dialogs/ProjectProperty.h"
#include "app/shell/settings/ProjectSetSheet.h"
#include "app/visualpanel/model/kinds/BitLamp.h"
#include "app/visualpanel/model/kinds/ToggleSwitch.h"
#include "app/visualpanel/sheets/ElementAddressCtrl.h"
#include "app/visualpanel/sheets/kinds/BitLampSheet.h"
#include "app/visualpanel/sheets/kinds/SwitchSheets.h"
#include "app/visualpanel/window/PanelCommands.h"
#include "app/visualpanel/window/VisualPanel.h"
#include "app/visualpanel/window/VisualPanelPane.h"
#include "datamodel/core/chart/MonitChartData.h"
#include "platform/Language.h"
#include "platform/Program.h"
#include "tests/journeys/Journey.h"

#include <QFileDialog>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

#include <cmath>

namespace {

constexpr Command AppendRI2D0808ERN{10368};
constexpr int PaneHeight = 420;
const QStringList ShownInTheTour{"hardware.md", "monitor-chart.md", "chart-keys.md", "visual-panel.md"};

QWidget* FindVisible(const QString& name)
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

/// The windows that a new user meets first, each left as a screenshot named after the language and the screen.
template <Language Spoken>
class Tour : public tagSpeaking, public CJourney
{
protected:
    Tour() : tagSpeaking(Spoken) {}

    /// In pixels, so that the pictures at double scale have names of their own.
    static int ScreenPixelWidth()
    {
        const QScreen& screen = *QGuiApplication::primaryScreen();
        return qRound(screen.size().width() * screen.devicePixelRatio());
    }

    QString ShotName(const QString& what) const
    {
        return QString("tour-%1-%2-%3")
            .arg(Spoken == Language::Chinese ? "zh" : "en")
            .arg(ScreenPixelWidth())
            .arg(what);
    }

    void Shoot(const QString& what)
    {
        Settle();
        SaveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), ShotName(what));
    }

    /// The main window without the title bar, which names the folder the project lies in: a picture for the README.
    void ShootFrame(const QString& what)
    {
        Settle();
        SaveScreenshot(app.Frame(), ShotName(what));
    }

    /// The main window, and the pane alone, floating at the size that the help has room for.
    void ShootWithPane(const QString& what, QDockWidget& pane, QSize forHelp)
    {
        ShootFrame(what);
        pane.setFloating(true);
        pane.resize(forHelp);
        Settle();
        SaveScreenshot(pane, ShotName(what + "-pane"));
        pane.setFloating(false);
        Settle();
    }

    template <typename Dialog>
    void ShootDialog(const QString& what, std::function<void(Dialog&)> more = {})
    {
        Answer<Dialog>([this, what, more](Dialog& dialog) {
            QCoreApplication::processEvents();
            Shoot(what);
            if (more)
                more(dialog);
            // A dialog that is still at work keeps itself open.
            Await("the dialog to close", [&dialog] {
                dialog.reject();
                return !dialog.isVisible();
            });
        });
    }

    void OpenSettings()
    {
        CProjectTree& tree = app.Workspace().Tree();
        QTreeWidgetItem* item = tree.FindNode({NodeKind::SettingsPage, 0});
        ASSERT_TRUE(item);
        for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        tree.scrollToItem(item);
        tree.setCurrentItem(item);
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_Return);
        Settle();
    }

    void Walk()
    {
        Choose("samplesMenu", "MotorStarter");
        OpenFromTree(UnitId::FirstMainProgram);
        auto& ladder = dynamic_cast<CLDView&>(ActiveView());
        Shoot("ladder");
        EXPECT_EQ(ladder.horizontalScrollBar()->value(), 0) << "the ladder starts at its left edge";
        EXPECT_EQ(ladder.horizontalScrollBar()->maximum(), 0) << "the ladder fits the window";
        Press("Ctrl+End");
        Shoot("ladder-end");

        OpenFromTree(UnitId::GlobalVariables);
        Shoot("global-variables");
        OpenTable();
        Shoot("monitor-table");

        Choose("samplesMenu", "TankLevel");
        OpenFromTree(UnitId::FirstMainProgram);
        Shoot("instruction-list");

        ShootDialog<QMessageBox>("short-message");
        Execute(Command::DownloadFile);
        ShootDialog<CAboutDlg>("about");
        Choose(Command::About);
        ShootDialog<CDlgProPortSetting>("communication");
        Choose(Command::CommunicationSettings);
        ShootDialog<CProjectSetSheet>("settings-1", [this](CProjectSetSheet& sheet) {
            for (int page = 1; page < 5; ++page) {
                sheet.SetActivePage(page);
                Shoot(QString("settings-%1").arg(page + 1));
            }
        });
        OpenSettings();
        ShootDialog<QFileDialog>("open");
        Press("Ctrl+O");

        ShootDialog<CProjectProperty>("new-project", [this](CProjectProperty& dialog) {
            QTest::keyClick(&dialog, Qt::Key_F1);
            Await("the help window", [] { return FindVisible("helpWindow") != nullptr; });
            Shoot("new-project-help");
        });
        Press("Ctrl+N");
    }

    /// The README's first five minutes, a picture for each step, and the monitored ladder that the README opens with.
    void FiveMinutesWithTheDemo()
    {
        Choose("samplesMenu", "MotorStarter");
        OpenFromTree(UnitId::FirstMainProgram);
        Press("Ctrl+T");
        Shoot("demo-1-addresses");
        Press("Ctrl+T");

        const QStringList sample = Rungs();
        ClickLadderCell({static_cast<int>(sample.size()), 0});
        Type("LD Motor\nOUT Y2\n");
        EXPECT_GT(Rungs().size(), sample.size());
        Shoot("demo-2-typed");
        Press("Ctrl+Z");
        Press("Ctrl+Z");
        EXPECT_EQ(Rungs(), sample) << "Ctrl+Z takes back one instruction at a time";

        Press("F4");
        EXPECT_FALSE(Output(MessagePage::Compile).isEmpty());
        Shoot("demo-3-compiled");

        DownloadRunAndMonitorByKey();
        // Below the rung's remark.
        ClickLadderCell({1, 0});
        CloseTheStopAndOverloadContacts();
        ShootFrame("monitored");
        Press("Ctrl+1");
        Await("Start lit", [this] { return app.Services().monitor.GetMonitorValue({"X0", DataType::Bool}) == "ON"; });
        Press("Down");
        Shoot("demo-4-start-on");
        EXPECT_FALSE(plc.State()->memory.Bit("Y0")) << "the simulated PLC runs nothing";

        OpenTable();
        Shoot("demo-5-monitor-table");
        Press("Ctrl+M");
        EXPECT_FALSE(app.State().IsMonitoring());

        OpenFromTree(UnitId::FirstMainProgram);
        AnswerMessage(QCoreApplication::translate("CBuildController",
                                                  "The ladder's comments may be lost in the conversion. Convert it?"));
        Choose(Command::ConvertToIL);
        Shoot("demo-6-instruction-list");
        Choose(Command::ConvertToLD);
        EXPECT_EQ(Rungs(), sample) << "the same logic back in ladder";
        Shoot("demo-6-ladder-again");

        // The cursor is on the first rung's remark.
        Press("F1");
        AwaitHelpPage("ladder-comments.md");
        Shoot("demo-7-help");
    }

    /// The hardware editor, a monitored chart and a running panel, as the README leads to them. docs/ keeps the
    /// pictures that the README and the help show, those in Chinese in docs/zh_CN/.
    void WalkTheNewest()
    {
        Choose("samplesMenu", "MotorStarter");
        ShowTheMainModule();
        ShootFrame("hardware");
        ChartTwoCurves();
        ShootWithPane("chart", ChartPane(), {880, 400});
        // As the README says: the panel then opens for drawing.
        Press("Ctrl+M");
        ASSERT_FALSE(app.State().IsMonitoring());
        RunASwitchAndALamp();
        ShootWithPane("panel", *app.Windows().Panes().FindPaneItem(PanelUnit()), {560, 240});
        ClickTool(Command::Monitor);
    }

    /// Every page in the help window, none wider than the window, and pictures of those of the newest windows.
    void ReadTheHelp()
    {
        Press("F1");
        QWidget* help = FindVisible("helpWindow");
        ASSERT_TRUE(help);
        auto& contents = Child<QListWidget>(*help, "helpContents");
        auto& page = Child<QTextBrowser>(*help, "helpPage");
        const QStringList topics = CHelpPages::Topics();
        EXPECT_EQ(contents.horizontalScrollBar()->maximum(), 0) << "every title is seen whole";
        for (int row = 0; row < topics.size(); ++row) {
            contents.setCurrentRow(row);
            AwaitHelpPage(topics[row]);
            QCoreApplication::processEvents();
            EXPECT_EQ(page.horizontalScrollBar()->maximum(), 0) << topics[row].toStdString();
            EXPECT_FALSE(page.toPlainText().contains("**"))
                << "bold that Markdown left as it was typed in " << topics[row].toStdString();
            if (ShownInTheTour.contains(topics[row]))
                Shoot("help-" + topics[row].chopped(3));
        }
        help->close();
    }

    /// As the README says it: the keys, wherever the keyboard is.
    void DownloadRunAndMonitorByKey()
    {
        WatchTransfer();
        Press("Ctrl+Shift+D");
        Await("the monitored PLC", [this] { return app.State().IsMonitoring(); });
    }

    /// As on a machine at rest: nobody presses Stop, and the overload relay has not tripped.
    void CloseTheStopAndOverloadContacts()
    {
        for (const char* input : {"X1", "X2"}) {
            plc.State()->memory.SetBit(input, true);
            Await("the input monitored", [this, input] {
                return app.Services().monitor.GetMonitorValue({input, DataType::Bool}) == "ON";
            });
        }
    }

    /// Drags the splitter above the pane, as one does to see a pane at the bottom better.
    void GiveRoomTo(QDockWidget& pane)
    {
        app.Frame().resizeDocks({&pane}, {PaneHeight}, Qt::Vertical);
        Settle();
    }

    void ShowTheMainModule()
    {
        OpenFromTree(UnitId::Hardware);
        Choose(AppendRI2D0808ERN);
        auto& grid = Child<CVSFlexGrid>(*ActiveView().window()->findChild<QWidget*>("moduleList"), "grid");
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 0)).center());
        Settle();
    }

    /// The simulated PLC runs no program, so the test moves D100 and X10 as a machine would. It numbers its inputs in
    /// decimal: X10 is its X8.
    void ChartTwoCurves()
    {
        Choose(Command::AddMonitorChart);
        Settle();
        ChartPane().ShowPane();
        GiveRoomTo(ChartPane());
        AddCurve("D100");
        AddCurve("X10");
        QTimer machine;
        int tick = 0;
        QObject::connect(&machine, &QTimer::timeout, [this, &tick] {
            ++tick;
            auto state = plc.State();
            state->memory.SetWord("D100", static_cast<int>(std::lround(60 + 40 * std::sin(tick / 8.0))));
            state->memory.SetBit("X8", tick / 15 % 2 == 1);
        });
        machine.start(100);
        ChartPane().Chart().setFocus();
        DownloadRunAndMonitorByKey();
        Await("a few seconds of both curves", [this] {
            const auto& curves = ChartPane().ChartData()->GetCurves();
            return std::ranges::all_of(curves, [](const auto& curve) { return curve->GetDataLength() > 120; });
        });
        // A bit drawn on the scale of D100 would lie flat on the plot's bottom edge.
        ASSERT_TRUE(ChartPane().Chart().ExecuteCommand(ChartCommand::StackCurves));
    }

    /// As the README has it: a double click opens the object's sheet, M0 goes into its bits, and OK confirms.
    template <typename Sheet>
    void TypeM0Into(CVisualPanelPane& pane, QPoint at, bool writes)
    {
        Answer<Sheet>([writes](Sheet& sheet) {
            TypeOver(Child<CDlgElementAddressCtrl>(sheet, "readElement").GetEdit(), "M0");
            if (writes)
                TypeOver(Child<CDlgElementAddressCtrl>(sheet, "writeElement").GetEdit(), "M0");
            Click(Child<QWidget>(sheet, "ok"));
        });
        QTest::mouseDClick(&pane.Panel(), Qt::LeftButton, {}, at);
        Settle();
        ASSERT_TRUE(dialogs.Finished()) << "the sheet opens on a double click";
    }

    void RunASwitchAndALamp()
    {
        CVisualPanelPane& pane = OpenPanel();
        GiveRoomTo(pane);
        ASSERT_TRUE(pane.Panel().IsEditMode()) << "the panel opens for drawing";
        ASSERT_TRUE(pane.QueryCommand(PanelCommand::ToggleSwitch).enabled);
        Draw(pane, PanelCommand::ToggleSwitch, {60, 40}, {124, 104});
        auto& toggle = dynamic_cast<CToggleSwitch&>(*pane.Panel().Panel().GetObjects().back());
        Draw(pane, PanelCommand::BitLamp, {180, 40}, {244, 104});
        auto& lamp = dynamic_cast<CBitLamp&>(*pane.Panel().Panel().GetObjects().back());
        TypeM0Into<CDlgToggleSwitch>(pane, {92, 72}, true);
        TypeM0Into<CDlgBitLamp>(pane, {212, 72}, false);
        ASSERT_EQ(std::tuple(toggle.ReadElementTag, toggle.WriteElementTag, lamp.ReadElementTag),
                  std::tuple("M0", "M0", "M0"));
        DownloadRunAndMonitorByKey();
        Await("the panel to run", [&pane] { return !pane.Panel().IsEditMode(); });
        QTest::mouseClick(&pane.Panel(), Qt::LeftButton, {}, {92, 72});
        Await("the lamp to light", [&lamp] { return lamp.IsLit() && lamp.GetShownState() == 1; });
        pane.Panel().repaint();
    }
};

using English = Tour<Language::English>;
using Chinese = Tour<Language::Chinese>;

TEST_F(English, TheFirstWindowsOfANewUser)
{
    Walk();
}

TEST_F(Chinese, TheFirstWindowsOfANewUser)
{
    Walk();
}

TEST_F(English, FiveMinutesWithTheDemo)
{
    FiveMinutesWithTheDemo();
}

TEST_F(Chinese, FiveMinutesWithTheDemo)
{
    FiveMinutesWithTheDemo();
}

TEST_F(English, EveryHelpPageFitsItsWindow)
{
    ReadTheHelp();
}

TEST_F(Chinese, EveryHelpPageFitsItsWindow)
{
    ReadTheHelp();
}

TEST_F(English, TheHardwareEditorAMonitoredChartAndARunningPanel)
{
    WalkTheNewest();
}

TEST_F(Chinese, TheHardwareEditorAMonitoredChartAndARunningPanel)
{
    WalkTheNewest();
}

} // namespace
