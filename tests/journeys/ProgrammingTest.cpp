/*
 * Drives the editor through its keys, menus, tools and project tree, with a PLC held by the test
 * at the other end of the link. A journey makes or opens a project, compiles or downloads it, and
 * compares what the window shows with the program and memory found in the PLC. Dialogs are
 * answered in advance, so AnswerMessage, Confirm, WatchTransfer and Answer stand before the step
 * that opens the dialog. State that changes while the PLC is working is polled with Await instead
 * of being checked once.
 */
#include "app/editors/ladder/view/LDView.h"
#include "app/online/transfer/link/DlgProPortSetting.h"
#include "datamodel/program/sfc/SFCFileData.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ladder/ChartPicture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Programming : public CJourney
{
protected:
    // A failed ASSERT returns from this helper alone, so the calling test still goes on to its
    // next step.
    void Compile()
    {
        Press("F4");
        ASSERT_THAT(Output(MessagePage::Compile).toStdString(), HasSubstr("Compiled without errors"));
    }

    /// How many pixels of the ladder's cell have the colour of flowing power.
    int LitPixels(tagElemPosition cell)
    {
        // GetCellRect gives document coordinates and the grab needs those of the viewport, so
        // DocToClient comes in between. The cast throws std::bad_cast if the active view is not a
        // ladder.
        auto& view = dynamic_cast<CLDView&>(ActiveView());
        const QImage image = view.viewport()->grab(view.DocToClient(view.GetCellRect(cell)).ToQRect()).toImage();
        int lit = 0;
        // A pixel counts as 1 when its blue exceeds its red by more than 200: blue 255 with red 0
        // counts, white gives 255 - 255 = 0 and does not.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                lit += image.pixelColor(x, y).blue() - image.pixelColor(x, y).red() > 200;
        }
        return lit;
    }

    void TypeIntoChartElement(tagElemPosition cell, const QByteArray& text)
    {
        OpenChartElement(cell);
        Type(text);
        Press("Ctrl+W");
        ASSERT_EQ(QApplication::focusWidget()->objectName(), "chartView");
    }

    QByteArray ProgramInPlc() { return plc.State()->parts[sim::Part::UserCode]; }
};

TEST_F(Programming, FromANewProjectToALitContactAndBack)
{
    CreateProject("Press", "Ladder");
    Type("LD X0\nANI X1\nOUT Y0\n");
    ASSERT_THAT(Rungs(), ElementsAre("LD X0, LDI X1, OUT Y0"));

    OpenFromTree(UnitId::GlobalVariables);
    for (int row = 0; const char* name : {"Start\n", "Guard\n"}) {
        ClickVariableName(ActiveView(), row++);
        Type(name);
    }
    OpenFromTree(UnitId::FirstMainProgram);
    Press("Ctrl+T");
    ASSERT_THAT(Rungs(), ElementsAre("LD Start, LDI Guard, OUT Y0"));
    Press("Ctrl+S");
    EXPECT_FALSE(app.Session().IsModified());
    Compile();

    AnswerMessage("Compile the project again", QMessageBox::No);
    Confirm();
    WatchTransfer();
    Choose(Download);
    ASSERT_FALSE(ProgramInPlc().isEmpty());
    AnswerMessage("Run the PLC?", QMessageBox::Yes);
    ClickTool(RunPlc);
    ClickTool(Monitor);
    Await("the running PLC", [this] { return StatusBarSays("PLC running"); });

    ClickLadderCell({0, 0});
    Await("the contact's value", [this] { return app.Services().monitor.HasMonitorValue({"X0", DataType::Bool}); });
    ClickLadderCell({1, 0});
    // Both counts are taken with the cursor on {1, 0}, so the cursor's own colours add nothing to
    // the difference between them.
    const int dark = LitPixels({0, 0});
    ClickLadderCell({0, 0});
    Confirm();
    ClickTool(Force);
    ClickLadderCell({1, 0});
    Await("the contact to light", [&] { return LitPixels({0, 0}) > dark + 50; });
    EXPECT_TRUE(plc.State()->memory.Bit("X0"));

    ClickTool(FreeAllForces);
    Await("the release", [this] { return plc.State()->memory.Forces().empty(); });
    AnswerMessage("Stop the PLC?", QMessageBox::Yes);
    ClickTool(StopPlc);
    Await("the stopped PLC", [this] { return StatusBarSays("PLC stopped"); });
    ClickTool(Monitor);

    Choose(CloseProject);
    ASSERT_FALSE(app.Session().HasOpenProject());
    Choose("recentMenu", "Press.qlpj");
    EXPECT_THAT(Rungs(), ElementsAre("LD Start, LDI Guard, OUT Y0"));
    Choose(Exit);
    EXPECT_FALSE(app.Frame().isVisible());
}

TEST_F(Programming, AnUploadConvertedToLadderIsTheSameLogic)
{
    OpenProjectFile(CopyOfSample("MotorStarter"));
    // Comments do not travel.
    QStringList rungs = Rungs();
    rungs.removeIf([](const QString& row) { return row.startsWith("//"); });
    DownloadRunAndMonitor();
    ClickTool(Monitor);
    const QByteArray program = ProgramInPlc();

    AnswerNewProject("Fetched");
    Confirm();
    WatchTransfer();
    ClickTool(Upload);
    ASSERT_EQ(app.Session().GetProjectFilePath(), folder.filePath("Fetched.qlpj"));
    ASSERT_EQ(app.Windows().GetActiveFileKind(), ViewKind::IL);
    EXPECT_FALSE(app.Session().IsModified()) << "the upload has saved the project";
    AnswerNewProject("Again");
    Confirm();
    WatchTransfer();
    ClickTool(Upload);
    ASSERT_EQ(app.Session().GetProjectFilePath(), folder.filePath("Again.qlpj")) << "with no question to save";
    Choose(ConvertToLD);
    EXPECT_EQ(Rungs(), rungs);
    Press("Ctrl+T");
    EXPECT_THAT(Rungs().first().toStdString(), HasSubstr("OUT Motor"));

    // With the PLC emptied, the last comparison can only succeed if the converted project is
    // downloaded afresh and gives the same bytes as the sample did.
    plc.State()->parts.clear();
    DownloadRunAndMonitor();
    EXPECT_EQ(ProgramInPlc(), program);
}

TEST_F(Programming, AChartIsDrawnAndDownloadedOverTheSerialLink)
{
    CreateProject("Gate", "Sequential");
    for (const char* key : {"F8", "Shift+F5", "F6", "F5", "F6"})
        Press(key);
    Confirm();
    Press("F7");
    // The first number is the row in the picture checked below: 0 is LAD, 2 the transition X0, 3
    // the step S20 and 4 the transition X1.
    TypeIntoChartElement({0, 0}, "LD SM1\nSET S0\n");
    TypeIntoChartElement({2, 0}, "LD X0\n");
    TypeIntoChartElement({3, 0}, "LD X2\nOUT Y0\n");
    TypeIntoChartElement({4, 0}, "LD X1\n");
    Compile();
    const tagFileProp unit = app.Session().GetFileProp(UnitId::FirstMainProgram).value();
    EXPECT_THAT(PictureOf(dynamic_cast<CSFCFileData&>(*unit.Data)), ElementsAre("LAD", "S0", "X0", "S20", "X1", ">S0"));

    // The line's usual time-out is too short for a busy computer.
    app.Services().link.SetCommConfig(SerialConfigFor(plc, 1));
    Answer<CDlgProPortSetting>([](CDlgProPortSetting& dialog) {
        const auto& status = Child<QLabel>(dialog, "status");
        // The dialog stays open until the search has found the PLC on COM1, the port that the
        // status bar must name after the download.
        Await("the search", [&status] { return status.text().contains("Connected to the PLC on COM1"); });
        Click(Child<QPushButton>(dialog, "dismiss"));
    });
    Choose(CommunicationSettings);
    DownloadRunAndMonitor();
    EXPECT_TRUE(StatusBarSays("COM1: 19200 baud"));
    EXPECT_THAT(ProgramInPlc().toStdString(), HasSubstr("STL"));
}

TEST_F(Programming, EverySampleIsInTheMenuAndCompilesClean)
{
    for (const char* name : {"MotorStarter", "TankLevel", "TrafficLight"}) {
        SCOPED_TRACE(name);
        Choose("samplesMenu", name);
        EXPECT_FALSE(app.Session().IsModified());
        OpenProjectFile(CopyOfSample(name));
        Compile();
    }
}

} // namespace
