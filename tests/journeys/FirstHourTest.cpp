/*
 * Plays through a beginner's first steps with the samples and the simulated PLC, and checks what
 * the program tells the user on the way. The three tests follow a force through the end of
 * monitoring, a change of project, downloads and exit; a sample that is opened, edited and closed
 * while the shipped file stays as it was; and commands that are refused while monitoring. Input
 * goes through menus, keys and clicks, while results are read from the windows, the files and the
 * simulated PLC's own state. Answers to dialogs are arranged before the action that opens them.
 */
#include "app/shell/frame/FrameMenus.h"
#include "app/shell/project/UnitNumbers.h"
#include "platform/Program.h"
#include "tests/journeys/Journey.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QToolTip>

using testing::HasSubstr;

namespace {

/// What a new user meets in the first hour with the samples and the simulated PLC.
class FirstHour : public CJourney
{
protected:
    static constexpr int Element = CMonitTablePane::Element;
    static constexpr int NewValue = CMonitTablePane::NewValue;

    // The name is the text of the entry in the samples menu. An ASSERT leaves only this function
    // and not the test that called it.
    void OpenSample(const char* name)
    {
        Choose("samplesMenu", name);
        ASSERT_TRUE(app.Session().HasOpenProject());
    }

    // GetCellRect takes the column first, whereas GetCellText, used by the tests, takes the row
    // first. The click goes to the viewport because the cell's rectangle is in its coordinates.
    void ClickTableCell(CMonitTablePane& table, int column, int row)
    {
        ns_flexgrid::CFlexGrid& grid = table.Grid();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.GetCellRect({column, row}).Center());
        Settle();
    }

    std::string Communication() const { return Output(MessagePage::Communication).toStdString(); }
    // Asks the simulated PLC itself, so the answer does not depend on what the windows show.
    bool HasForces() { return !plc.State()->memory.Forces().empty(); }
};

TEST_F(FirstHour, AForceOutlastsMonitoringTheProjectAndADownloadAndIsNeverSilent)
{
    OpenSample("MotorStarter");
    DownloadRunAndMonitor();
    CMonitTablePane& table = OpenTable();
    ClickTableCell(table, Element, 0);
    Type("Y0\n");
    ClickTableCell(table, NewValue, 0);
    Type("ON\n");
    ASSERT_EQ(table.GetCellText(0, NewValue), "ON") << "a typed item of the list is chosen";
    Execute(Command::TableForce);
    // The force travels to the PLC, and the count in the status bar comes back separately, so both
    // are waited for.
    Await("the force", [this] { return HasForces(); });
    Await("the count of forces", [this] { return StatusBarSays("PLC running (1 forced)"); });

    // Ends monitoring, since the key is a switch. The force has to survive this, and the message
    // has to name the element.
    Press("Ctrl+M");
    EXPECT_THAT(Communication(), HasSubstr("Monitoring has ended. These elements stay forced in the PLC: Y0."));
    Await("the count of forces", [this] { return StatusBarSays("Not monitoring (1 forced)"); });
    SaveScreenshot(app.Frame(), "forces-remain");
    // The project was changed by typing into the table, so opening another one asks about it. The
    // answer must be in place before OpenSample, as the question comes up during that call.
    AnswerMessage("Save the changes", QMessageBox::No);
    OpenSample("TankLevel");
    EXPECT_THAT(Communication(), HasSubstr("The project is closed. These elements stay forced in the PLC: Y0."));

    // Cancelled after the PLC was stopped for it, a download says so, and runs it again when asked.
    ASSERT_TRUE(plc.State()->running);
    // Three dialogs in the order in which they appear: the stop is agreed to, the next dialog is
    // left with Escape, and the offer to run the PLC again is accepted. That is why the PLC is
    // running afterwards.
    AnswerMessage("must be stopped");
    Answer<QDialog>([](QDialog& dialog) { QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape); });
    AnswerMessage("Nothing was downloaded, and the PLC, which was running, is now stopped.", QMessageBox::Yes);
    Press("Ctrl+D");
    EXPECT_TRUE(plc.State()->running);

    // This time the download goes through, and the offer to run the PLC is declined. It must
    // therefore be stopped at the end, with its force still in place.
    AnswerMessage("must be stopped");
    AnswerMessage("Compile the project again", QMessageBox::No);
    Confirm();
    WatchTransfer();
    AnswerMessage("The download is complete. The PLC was running before it", QMessageBox::No);
    Press("Ctrl+D");
    EXPECT_FALSE(plc.State()->running);
    EXPECT_THAT(Communication(), HasSubstr("The download does not change what is forced. These elements stay forced"));
    EXPECT_TRUE(HasForces());

    // Exit must name the forced element once more, although another project is open than the one
    // it was forced from.
    AnswerMessage("stay forced in the PLC after the program has ended: Y0");
    Choose(Exit);
    EXPECT_FALSE(app.Frame().isVisible());
}

TEST_F(FirstHour, ASampleIsAWorkingCopyAndShowingNamesChangesNothingInIt)
{
    const QDir shipped(ProgramFolder() + "/Samples");
    const QStringList shippedFiles = shipped.entryList(QDir::Files);
    // Read before the sample is opened, to compare byte for byte at the end.
    const QByteArray tankLevel = [&] {
        QFile file(shipped.filePath("TankLevel.qlpj"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // In a folder that cannot be written to, the absence of new files would prove nothing.
    ASSERT_TRUE(QFileInfo(shipped.path()).isWritable());

    OpenSample("TankLevel");
    EXPECT_EQ(QFileInfo(app.Session().GetProjectFilePath()).path(), SampleCopiesFolder());
    OpenFromTree(UnitId::FirstMainProgram);
    // Two rounds switch the names over and back, and neither direction may mark the project as
    // modified.
    for (int round = 0; round < 2; ++round) {
        Press("Ctrl+T");
        EXPECT_FALSE(app.Session().IsModified()) << "after switch " << round + 1;
    }
    EXPECT_FALSE(app.Windows().GetActiveTab()->windowTitle().endsWith('*'));
    Press("Ctrl+W");
    OpenFromTree(UnitId::FirstMainProgram);
    // The counterpart to the rounds above: a real edit does put the star on the window and on the
    // frame.
    Press("Ctrl+End");
    Type("\n");
    EXPECT_TRUE(app.Windows().GetActiveTab()->windowTitle().endsWith('*'));
    EXPECT_TRUE(app.Frame().windowTitle().endsWith('*'));
    Press("F4");
    EXPECT_FALSE(app.Frame().windowTitle().endsWith('*'));

    Choose(CloseProject);
    // Compared after closing, so that files left behind by the whole session would show up in the
    // list.
    EXPECT_EQ(shipped.entryList(QDir::Files), shippedFiles) << "no lock and no build files among the samples";
    QFile file(shipped.filePath("TankLevel.qlpj"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), tankLevel);

    // The copy is the user's work from now on.
    OpenSample("TankLevel");
    EXPECT_EQ(QFileInfo(app.Session().GetProjectFilePath()).path(), SampleCopiesFolder());
}

TEST_F(FirstHour, ACommandOrAKeyRefusedWhileMonitoringSaysWhy)
{
    OpenSample("MotorStarter");
    DownloadRunAndMonitor();
    ClickLadderCell({1, 1});
    // A reference to the live action, so its tool tip can be read again after monitoring has
    // ended.
    const QAction& download = ActionOf(Download);
    ASSERT_FALSE(download.isEnabled());
    EXPECT_THAT(download.toolTip().toStdString(), HasSubstr("(Ctrl+D)\nNot while monitoring. End monitoring first"));

    // Both keys are refused, and the message of the second replaces that of the first, so the text
    // expected below is the one for New Project.
    for (const char* keys : {"Ctrl+D", "Ctrl+N"})
        Press(keys);
    EXPECT_EQ(app.Frame().Status().currentMessage(),
              "New Project: Not while monitoring. End monitoring first (Debug > Monitor, Ctrl+M).");
    SaveScreenshot(app.Frame(), "refused-while-monitoring");

    // So do a disabled button and a disabled entry of a menu when the pointer rests on them.
    const QList<QToolButton*> buttons = app.Frame().findChildren<QToolButton*>();
    // The button is found by the action it stands for, as defaultAction is compared with the
    // address of the action.
    const auto holder = std::ranges::find(buttons, &download, &QToolButton::defaultAction);
    ASSERT_NE(holder, buttons.end());
    QToolButton& button = **holder;
    // The event is sent directly instead of resting the pointer and waiting. It needs the place
    // twice, within the widget and on the screen.
    QHelpEvent onButton(QEvent::ToolTip, button.rect().center(), button.mapToGlobal(button.rect().center()));
    QApplication::sendEvent(&button, &onButton);
    EXPECT_THAT(QToolTip::text().toStdString(), HasSubstr("Not while monitoring."));
    // The button's tip is dismissed before the menu's is asked for, as both contain the same
    // words.
    QToolTip::hideText();
    QMenu& file = *app.Frame().findChild<QMenu*>("fileMenu");
    // popup returns at once, where exec would hold the test until the menu closes. The menu has to
    // be laid out before the place of an entry can be asked for.
    file.popup(app.Frame().mapToGlobal(QPoint(0, 0)));
    Settle();
    const QRect entry = file.actionGeometry(&ActionOf(NewProject));
    QHelpEvent rest(QEvent::ToolTip, entry.center(), file.mapToGlobal(entry.center()));
    QApplication::sendEvent(&file, &rest);
    EXPECT_THAT(QToolTip::text().toStdString(), HasSubstr("Not while monitoring."));
    Await("the tool tip", [] { return QToolTip::isVisible(); });
    Settle();
    // The menu and the tool tip are windows of their own, so a picture of the frame alone would
    // not show them.
    SaveScreenshot(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), "refused-in-menu");
    file.close();

    // So are the keys that would change the program.
    app.Frame().Status().clearMessage();
    // The message was cleared just before, so the text that follows can only come from this key.
    Type("L");
    EXPECT_EQ(app.Frame().Status().currentMessage(), "The program cannot be changed while it is monitored. End "
                                                     "monitoring first (Debug > Monitor, Ctrl+M).");
    Press("Ctrl+M");
    // With monitoring over, the tip has lost its second line with the reason, and below the same
    // key no longer draws a message.
    EXPECT_EQ(download.toolTip(), "Download to PLC (Ctrl+D)");
    app.Frame().Status().clearMessage();
    Type("L");
    Press("Escape");
    EXPECT_EQ(app.Frame().Status().currentMessage(), "");
}

} // namespace
