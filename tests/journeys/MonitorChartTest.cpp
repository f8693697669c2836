/*
 * Takes a monitor chart through its life against the simulated PLC: curves are added, a logged
 * trace is imported, samples are collected, and the chart is exported to a file and read back. On
 * the way the pane is shown floating, docked and as a document tab. A second, parameterised test
 * opens the chart's dialogs in English and Chinese and expects the matching help page. In both,
 * the answer to a dialog is set up before the click that opens it.
 */
#include "app/chart/DlgMonitChartAxisPropertiesY.h"
#include "app/chart/DlgMonitChartExchange.h"
#include "app/chart/DlgOscDataImportFromPLC.h"
#include "app/chart/MonitChartCommands.h"
#include "app/chart/MonitChartControlBarX.h"
#include "app/chart/MonitChartPane.h"
#include "app/chart/OscilloChart.h"
#include "app/services/commands/PaneBar.h"
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/chart/MonitChartFile.h"
#include "platform/Language.h"
#include "tests/journeys/Journey.h"

#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

class MonitorChartJourney : public CJourney
{
protected:
    // Prepares the answer to the next file dialog and returns at once, so it has to be called
    // before that dialog opens. The path is captured by value because the answer runs later.
    void ChooseFile(const QString& path)
    {
        Answer<QFileDialog>([path](QFileDialog& dialog) {
            auto& name = Child<QLineEdit>(dialog, "fileNameEdit");
            name.setText(path);
            QTest::keyClick(&name, Qt::Key_Return);
        });
    }

    // Pairs the name of a curve with 1 if it holds samples and 0 if it holds none. The number of
    // samples is not part of the result.
    std::vector<std::pair<QString, int>> Curves()
    {
        std::vector<std::pair<QString, int>> curves;
        for (const auto& curve : ChartPane().ChartData()->GetCurves())
            curves.emplace_back(curve->elementName, curve->GetDataLength() > 0);
        return curves;
    }
};

TEST_F(MonitorChartJourney, AChartOfTwoElementsIsSampledExportedAndImported)
{
    OpenProjectFile(CopyOfSample("MotorStarter"));
    Choose(AddMonitorChart);
    Settle();
    CMonitChartPane& pane = ChartPane();
    pane.ShowPane();
    Settle();
    // A new chart shows the PLC's one-second clock.
    AddCurve("d100");
    AddCurve("X10");
    // The clock that a new chart starts with, plus the two curves just added.
    ASSERT_EQ(pane.ChartData()->GetCurves().size(), 3U);

    // A trace that the PLC logged in D0 to D1000 comes in as a curve of its own, from time 0.
    for (int number = 0; number <= 1000; ++number)
        plc.State()->memory.SetWord(QString("D%1").arg(number), number * 2);
    // Accepts the import with the settings that the dialog proposes.
    Answer<CDlgOscDataImportFromPLC>([](CDlgOscDataImportFromPLC& dialog) {
        Click(*dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    ClickChartTool(ChartPaneCommand::AddTraceCurve);
    ASSERT_EQ(pane.ChartData()->GetCurves().size(), 4U);
    // Refers to a curve inside the chart's data, so it must not be used once that data is cleared
    // further down.
    const COscilloAxisY& trace = *pane.ChartData()->GetCurves()[3];
    ASSERT_EQ(trace.GetDataLength(), 1001);
    // D0 to D1000 are 1001 points with 1000 gaps between them, so a last time of 100'000 means 100
    // for one gap. D1000 was filled with 1000 * 2 = 2000.
    EXPECT_EQ(trace.GetPoints().back().time, 100'000);
    EXPECT_EQ(trace.GetPoints().back().value, 2000);

    DownloadRunAndMonitor();
    // The condition covers all four curves. The imported trace already has its 1001 points, so the
    // wait is for the clock, D100 and X10.
    Await("samples of both curves", [&pane] {
        const auto& curves = pane.ChartData()->GetCurves();
        return std::ranges::all_of(curves, [](const auto& curve) { return curve->GetDataLength() > 40; });
    });
    pane.resize(900, 420);
    Settle();
    SaveScreenshot(pane, "monitor-chart-floating");
    // The pane is docked first, because resizeDocks shares out space among docks inside the frame
    // and has no hold on a floating one.
    pane.setFloating(false);
    app.Frame().resizeDocks({&pane}, {440}, Qt::Vertical);
    app.Frame().resizeDocks({&pane}, {1000}, Qt::Horizontal);
    Settle();
    SaveScreenshot(app.Frame(), "monitor-chart-docked");
    // As a document tab the tool bar lies between the plot and the cards under it.
    emit pane.tabbedDocumentRequested();
    Settle();
    // Makes the visible docks at the bottom low, which leaves height for the document tab.
    for (QDockWidget* dock : app.Frame().findChildren<QDockWidget*>()) {
        if (app.Frame().dockWidgetArea(dock) == Qt::BottomDockWidgetArea && dock->isVisible())
            app.Frame().resizeDocks({dock}, {90}, Qt::Vertical);
    }
    app.Frame().resize(1100, 900);
    Settle();
    ASSERT_TRUE(pane.IsTabbedDocument());
    const auto* tools = pane.Content()->findChild<QToolBar*>("chartToolBar");
    ASSERT_TRUE(tools);
    // The order of plot, tool bar and cards is checked only when the curve list lies horizontally.
    // A greater y means further down.
    if (pane.CurveList().IsHorizontal()) {
        EXPECT_GT(tools->y(), pane.Chart().y());
    }
    SaveScreenshot(app.Frame(), "monitor-chart-tabbed");
    ASSERT_TRUE(app.Services().commands.Execute(DockPane));
    Settle();
    ClickTool(Monitor);
    // Curves are compared after the round trip, so sampling has to be over before they are
    // recorded.
    Await("the end of sampling", [&pane] { return !pane.IsSampling(); });
    pane.ShowPane();
    Settle();
    const auto sampled = Curves();

    const QString file = folder.filePath("Plant.qmc");
    // Three windows follow one another: the export dialog, the file dialog that its browse button
    // opens, and the closing message.
    Answer<CDlgMonitChartExport>([](CDlgMonitChartExport& dialog) {
        SaveScreenshot(dialog, "chart-export-dialog");
        Click(Child<QPushButton>(dialog, "browseButton"));
        dialog.accept();
    });
    ChooseFile(file);
    AnswerMessage("exported");
    ClickChartTool(ChartPaneCommand::SaveChart);
    ASSERT_TRUE(QFile::exists(file));

    // Empties the chart, so that the curves compared at the end can only have come from the file.
    pane.ChartData()->Clear();
    pane.ShowPane();
    Settle();
    // On import the file dialog comes first and the import dialog after it, the other way round
    // from the export.
    ChooseFile(file);
    Answer<CDlgMonitChartImport>([](CDlgMonitChartImport& dialog) { dialog.accept(); });
    AnswerMessage("imported");
    ClickChartTool(ChartPaneCommand::OpenChart);
    EXPECT_EQ(Curves(), sampled);
    // The list beside the plot has to follow the data too: clock, D100, X10 and trace.
    EXPECT_EQ(pane.CurveList().GetCount(), 4);
}

} // namespace

// Base classes are constructed in the order written here, so the language is set before the
// journey builds the application.
class MonitorChartHelpIn : public tagSpeaking, public MonitorChartJourney, public testing::WithParamInterface<Language>
{
protected:
    MonitorChartHelpIn() : tagSpeaking(GetParam()) {}
};

TEST_P(MonitorChartHelpIn, HelpOnThisWindowExplainsTheChartAndItsDialogs)
{
    OpenProjectFile(CopyOfSample("MotorStarter"));
    Choose(AddMonitorChart);
    Settle();
    ChartPane().ShowPane();
    Settle();
    ChartPane().Chart().setFocus();
    Press("F1");
    AwaitHelpPage("monitor-chart.md");

    namespace Cmd = ChartPaneCommand;
    // Adding and editing a curve lead to the same dialog class, so it appears twice.
    const std::pair<Command, const char*> tools[] = {
        {Cmd::AddCurve, "CDlgMonitChartAxisPropertiesY"}, {Cmd::EditCurve, "CDlgMonitChartAxisPropertiesY"},
        {Cmd::TimeAxis, "CDlgMonitChartAxisPropertiesX"}, {Cmd::AddTraceCurve, "CDlgOscDataImportFromPLC"},
        {Cmd::SaveChart, "CDlgMonitChartExport"},
    };
    for (const auto& [tool, dialog] : tools) {
        AnswerWithHelp(dialog, "chart-dialogs.md");
        ClickChartTool(tool);
        // Fails if the tool did not bring up the expected dialog, in which case the help page was
        // not checked either.
        EXPECT_TRUE(dialogs.Finished()) << dialog;
    }

    const QString file = folder.filePath("Clock.qmc");
    // Written directly, without the export dialog, to give the import something to open.
    ASSERT_TRUE(CMonitChartFile::Save(file, *ChartPane().ChartData(), {0}));
    ChooseFile(file);
    AnswerWithHelp("CDlgMonitChartImport", "chart-dialogs.md");
    ClickChartTool(Cmd::OpenChart);

    // A double click on the time strip asks first, then takes the description's text.
    COscilloChart& chart = ChartPane().Chart();
    Confirm();
    AnswerWithHelp("CDlgMonitChartTimeDescription", "chart-dialogs.md");
    // Half the width across and 3 pixels below the strip's upper edge, so the click lands inside
    // the strip.
    QTest::mouseDClick(&chart, Qt::LeftButton, {}, {chart.width() / 2, chart.Model().Scene().TimeStrip().top + 3});
    Settle();
    EXPECT_TRUE(dialogs.Finished());

    AddCurve("D100");
    DownloadRunAndMonitor();
    // The chart's own write command and the general Force command are both expected to open the
    // same dialog class.
    for (const Command write : {Cmd::WriteElement, Force}) {
        AnswerWithHelp("CDlgMonitChartWriteElementValue", "chart-dialogs.md");
        ClickChartTool(write);
        EXPECT_TRUE(dialogs.Finished());
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MonitorChartHelpIn, testing::Values(Language::English, Language::Chinese),
                         LanguageName);
