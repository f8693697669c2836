#include "app/chart/MonitChartPane.h"
#include "app/chart/CurveListBar.h"
#include "app/chart/DlgMonitChartAxisPropertiesX.h"
#include "app/chart/DlgMonitChartExchange.h"
#include "app/chart/DlgMonitChartWriteElementValue.h"
#include "app/chart/MonitChartCommands.h"
#include "app/chart/OscilloChart.h"
#include "app/chart/Oscilloscope.h"
#include "app/services/commands/CommandTable.h"
#include "datamodel/core/chart/MonitChartData.h"
#include "datamodel/core/chart/MonitChartFile.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "tests/app/support/FakeServices.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Answers the file dialogs with a path, and every question with yes.
class CScriptedPrompts : public IPrompts
{
public:
    void Inform(const QString& text) override { said << "Inform " + text; }
    void Warn(const QString& text) override { said << "Warn " + text; }
    void ShowError(const QString& text) override { said << "Error " + text; }
    bool AskYesNo(const QString& question) override { return said << "Ask " + question, yes; }
    bool AskOkCancel(const QString&, PromptIcon) override { return yes; }
    Answer AskYesNoCancel(const QString&) override { return yes ? Answer::Yes : Answer::No; }
    QString ChooseFileToOpen(const QString&, const QString&, const QString&) override { return file; }
    QString ChooseFileToSave(const QString&, const QString& start, const QString&, const QString&) override
    {
        offered = start;
        return file;
    }

    QString file;
    QString offered;
    bool yes = true;
    QStringList said;
};

class MonitorChart : public testing::Test
{
protected:
    MonitorChart()
    {
        RegisterOscilloscope(shell.registry, shell.services);
        RegisterMonitorChart(shell.registry, shell.services);
        shell.commands.AddCommands(shell.registry.commands.Rows());
        chart->Clear();
        // The tests take their samples themselves: the pane's own tick must not add one while they wait.
        chart->GetAxisX().tick = CDlgMonitChartAxisPropertiesX::MaxTick;
        AddCurve("Level", "d100", DataType::Int);
        AddCurve("Idle", "X10", DataType::Bool);
        shell.values[{"D100", DataType::Int}] = "12.6";
        shell.values[{"X8", DataType::Bool}] = "ON";
        shell.monitoring = true;
        tagFileProp item;
        item.id = 7;
        item.Caption = "Chart1";
        item.FileType = FileType::MonitorChart;
        shell.files.push_back(item);
        pane.emplace(7, chart, shell.services);
        pane->resize(900, 400);
        ShowAndActivate(*pane);
        QCoreApplication::processEvents();
    }

    void AddCurve(const QString& title, const QString& element, DataType type)
    {
        chart->AddCurve().CopyWithoutData({.name = title, .elementName = element, .dataType = type});
    }

    QStringList Watched()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QStringList names;
        for (const _PLCElementTag& element : shell.watched[&*pane])
            names << element.name + ":" + DataTypeName(element.type);
        return names;
    }

    std::vector<double> Values(int curve) const
    {
        std::vector<double> values;
        for (const tagChartPoint& point : chart->GetCurves()[curve]->GetPoints())
            values.push_back(point.value);
        return values;
    }

    CScriptedPrompts user;
    CFakeServices shell{CFakeServices::DefaultModel, &user};
    std::shared_ptr<CMonitChartData> chart = std::make_shared<CMonitChartData>();
    std::optional<CMonitChartPane> pane;
};

TEST_F(MonitorChart, SamplesEachCurveOnEveryTickUntilPaused)
{
    EXPECT_TRUE(pane->IsSampling());
    EXPECT_THAT(Watched(), ElementsAre("X8:BOOL", "D100:INT"));
    pane->TakeSample();
    shell.values[{"X8", DataType::Bool}] = "OFF";
    shell.values[{"D100", DataType::Int}] = "-3.2";
    pane->TakeSample();
    EXPECT_THAT(Values(0), ElementsAre(13, -3));
    EXPECT_THAT(Values(1), ElementsAre(1, 0));

    pane->ExecuteCommand(ChartPaneCommand::Pause);
    EXPECT_TRUE(pane->IsPaused());
    pane->TakeSample();
    EXPECT_EQ(chart->GetCurves()[0]->GetDataLength(), 2);
}

TEST_F(MonitorChart, AnElementWithoutValueGetsNoPointButOldPointsStillGo)
{
    chart->GetAxisX().pointCount = 1000;
    const qint64 now = CMonitChartData::GetCurrentTickTime();
    for (const qint64 age : {5000, 4000, 3000, 500})
        chart->GetCurves()[1]->AddPoint({now - age, 1});
    shell.values.erase({"X8", DataType::Bool});
    pane->TakeSample();
    // One point older than the history stays, so that the line reaches the edge.
    EXPECT_EQ(chart->GetCurves()[1]->GetDataLength(), 2);
    EXPECT_EQ(chart->GetCurves()[0]->GetDataLength(), 1);
}

TEST_F(MonitorChart, HidingTheChartStopsSamplingAndUnregistersItsElements)
{
    EXPECT_THAT(Watched(), testing::SizeIs(2));
    pane->hide();
    EXPECT_THAT(Watched(), IsEmpty());
    EXPECT_FALSE(pane->IsSampling());
    pane->show();
    EXPECT_THAT(Watched(), testing::SizeIs(2));
    EXPECT_TRUE(pane->IsSampling());
    shell.monitoring = false;
    pane->SetMonitorMode(false);
    EXPECT_FALSE(pane->IsSampling());
}

TEST_F(MonitorChart, MovesAndDeletesTheSelectedCurve)
{
    pane->CurveList().SelectCurve(0);
    EXPECT_FALSE(pane->QueryCommand(ChartPaneCommand::MoveCurveUp).enabled);
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::MoveCurveDown));
    EXPECT_EQ(chart->GetCurves()[1]->name, "Level");
    EXPECT_TRUE(chart->GetCurves()[1]->active);
    EXPECT_FALSE(pane->QueryCommand(ChartPaneCommand::MoveCurveDown).enabled);
    EXPECT_TRUE(shell.projectModified);

    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::DeleteCurve));
    ASSERT_EQ(chart->GetCurves().size(), 1U);
    EXPECT_EQ(chart->GetCurves()[0]->name, "Idle");
    EXPECT_TRUE(chart->GetCurves()[0]->active);
    EXPECT_THAT(Watched(), ElementsAre("X8:BOOL"));
}

TEST_F(MonitorChart, WritesOnlyToAnElementThatCanBeWritten)
{
    pane->CurveList().SelectCurve(1);
    ASSERT_TRUE(pane->ExecuteCommand(Command::WriteOn));
    EXPECT_THAT(shell.calls, ElementsAre("WriteElements X8=ON"));
    pane->CurveList().SelectCurve(0);
    EXPECT_FALSE(pane->QueryCommand(Command::WriteOn).enabled);
}

TEST(ChartWrite, SendsOnlyNumbersThatTheTypeCanHold)
{
    using enum DataType;
    const std::tuple<QString, DataType, std::optional<QString>> cases[] = {
        {"16#FF", Word, "255"},    {"2#101", Int, "5"},  {"65535", Word, "65535"},
        {"-32768", Int, "-32768"}, {"70000", Int, {}},   {"-32769", Word, {}},
        {"abc", Word, {}},         {"12abc", DInt, {}},  {"4294967295", DWord, "4294967295"},
        {"4294967296", DInt, {}},  {"1.5", Real, "1.5"}, {"x", Real, {}},
        {"ON", Bool, "ON"},        {"1", Bool, {}},
    };
    for (const auto& [text, type, sent] : cases)
        EXPECT_EQ(CDlgMonitChartWriteElementValue::ValueToSend(text, type), sent) << text.toStdString();
}

TEST_F(MonitorChart, TheWriteDialogSendsAValueThatFitsAndKeepsTheUserOnOneThatDoesNot)
{
    chart->GetCurves()[0]->dataType = DataType::Word;
    pane->CurveList().SelectCurve(0);
    CDialogScript dialogs;
    dialogs.Expect<CDlgMonitChartWriteElementValue>([](CDlgMonitChartWriteElementValue& dialog) {
        auto& value = Child<QLineEdit>(dialog, "valueField");
        SaveScreenshot(dialog, "chart-write-dialog");
        value.setText("abc");
        dialog.accept();
        value.setText(" 16#FF ");
        dialog.accept();
    });
    dialogs.ExpectMessage("abc");
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::WriteElement));
    EXPECT_THAT(shell.calls, ElementsAre("WriteElements D100=255"));
}

void ExportThroughBrowse(CDialogScript& dialogs, bool closes = true)
{
    dialogs.Expect<CDlgMonitChartExport>([closes](CDlgMonitChartExport& dialog) {
        Child<QPushButton>(dialog, "browseButton").click();
        dialog.accept();
        if (!closes && dialog.isVisible())
            dialog.reject();
    });
}

TEST_F(MonitorChart, ExportsAndImportsTheChosenCurves)
{
    pane->TakeSample();
    pane->TakeSample();
    shell.monitoring = false;
    pane->SetMonitorMode(false);
    const QTemporaryDir folder;
    user.file = folder.filePath("plant");
    CDialogScript dialogs;
    ExportThroughBrowse(dialogs);
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::SaveChart));
    ASSERT_TRUE(QFile::exists(user.file + ".qmc"));
    const std::vector<double> idle = Values(1);

    chart->Clear();
    shell.projectModified = false;
    user.file += ".qmc";
    dialogs.Expect<CDlgMonitChartImport>([](CDlgMonitChartImport& dialog) {
        auto& grid = Child<QTableWidget>(dialog, "curveGrid");
        ASSERT_EQ(grid.rowCount(), 2);
        grid.item(0, 0)->setCheckState(Qt::Unchecked);
        dialog.accept();
    });
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::OpenChart));
    ASSERT_EQ(chart->GetCurves().size(), 1U);
    EXPECT_EQ(chart->GetCurves()[0]->elementName, "X10");
    EXPECT_EQ(Values(0), idle);
    EXPECT_TRUE(shell.projectModified);
    EXPECT_EQ(pane->CurveList().count(), 1);
}

TEST_F(MonitorChart, AFileThatIsNoChartChangesNothingAndAFailedExportKeepsTheDialog)
{
    pane->TakeSample();
    shell.monitoring = false;
    pane->SetMonitorMode(false);
    const QTemporaryDir folder;
    user.file = folder.filePath("junk.qmc");
    ASSERT_TRUE(WriteFileSafely(user.file, "junk"));
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::OpenChart));
    EXPECT_EQ(chart->GetCurves().size(), 2U);
    EXPECT_FALSE(shell.projectModified);
    ASSERT_FALSE(user.said.isEmpty());
    EXPECT_TRUE(user.said.back().startsWith("Error "));

    user.file = folder.filePath("gone/plant.qmc");
    CDialogScript dialogs;
    ExportThroughBrowse(dialogs, false);
    ASSERT_TRUE(pane->ExecuteCommand(ChartPaneCommand::SaveChart));
    EXPECT_TRUE(user.said.back().startsWith("Error ")) << user.said.back();
}

TEST_F(MonitorChart, TheExportOffersANameNotYetTaken)
{
    const QTemporaryDir folder;
    for (const char* name : {"Plant_Chart1.qmc", "Plant_Chart1 (1).qmc", "Plant_Chart1 (2).qmc"})
        ASSERT_TRUE(WriteFileSafely(folder.filePath(name), "x"));
    const CDlgMonitChartExport dialog(*chart, "Plant_Chart1", folder.path(), user);
    EXPECT_EQ(dialog.Path(), folder.filePath("Plant_Chart1 (3).qmc"));
}

} // namespace

namespace {

TEST(MonitorChartLooks, ShowsLiveCurvesInBothLanguages)
{
    const QScopeGuard english([] { InstallTranslations("RERadovevuza", Language::English); });
    for (const Language language : {Language::English, Language::Chinese}) {
        InstallTranslations("RERadovevuza", language);
        CScriptedPrompts user;
        CFakeServices shell{CFakeServices::DefaultModel, &user};
        RegisterOscilloscope(shell.registry, shell.services);
        RegisterMonitorChart(shell.registry, shell.services);
        shell.commands.AddCommands(shell.registry.commands.Rows());
        auto chart = std::make_shared<CMonitChartData>();
        chart->GetCurves()[0]->dataType = DataType::Bool;
        chart->AddCurve().CopyWithoutData({.name = "Level",
                                           .elementName = "D100",
                                           .dataType = DataType::Int,
                                           .color = tagColor{0xFF0000},
                                           .minBound = -100,
                                           .maxBound = 100,
                                           .active = true});
        // A second of samples fills the window.
        chart->GetAxisX().minBound = chart->GetAxisX().maxBound - 1000;
        shell.monitoring = true;
        CMonitChartPane pane(7, chart, shell.services);
        pane.resize(1000, 440);
        ShowAndActivate(pane);
        for (int tick = 0; tick < 300; ++tick) {
            shell.values[{"SM12", DataType::Bool}] = tick / 30 % 2 ? "ON" : "OFF";
            shell.values[{"D100", DataType::Int}] = QString::number(80 * std::sin(tick / 25.0));
            pane.TakeSample();
            QTest::qWait(3);
        }
        pane.Chart().RequestRepaint(true);
        pane.CurveList().Refresh();
        QTest::qWait(100);
        SaveScreenshot(pane, QString("monitor-chart") + (language == Language::Chinese ? "-zh_CN" : "-en"));
        EXPECT_EQ(pane.CurveList().count(), 2);
    }
}

} // namespace
