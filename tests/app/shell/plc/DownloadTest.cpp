/*
 * Runs the download, upload and online edit commands against a simulated PLC and checks the
 * command codes that reach it, in order. A test first sets the state or faults of the PLC and
 * scripts the answers to the coming dialogs, because Do returns after the command has finished.
 * TakeCommands then returns the recorded codes and empties the record, so a check covers what was
 * sent since the previous one. The upload tests build on the download fixture and start from a
 * project that is already in the PLC.
 */
#include "app/online/transfer/DlgDownload.h"
#include "app/online/transfer/DlgProgress.h"
#include "app/online/transfer/DlgUpload.h"
#include "catalogue/records/ProjectSet.h"
#include "comm/link/CommInterface.h"
#include "datamodel/core/files/Crypter.h"
#include "platform/Files.h"
#include "tests/app/shell/plc/PlcTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Download : public CPlcTest
{
protected:
    // Upload inherits this check, so its tests too must leave no *.ql_ file in the project folder,
    // even after a failed transfer.
    void TearDown() override { EXPECT_THAT(Files("*.ql_"), IsEmpty()); }
    // The project made in SetUp is named Plant, and compiling it puts this file beside it.
    QString UserCode() const { return folder.filePath("Plant.ucd"); }

    /// Monitoring in online edit ends, but the PLC does not confirm the end of online edit. The command tries once
    /// more to end it, and does nothing else. Then the PLC answers again.
    void ExpectRefusalAfterALostEndOfOnlineEdit(Command command)
    {
        StartOnlineEdit();
        // The fault must be set before monitoring is switched off, because the 40 sent at that
        // point is the one that has to fail.
        plc.RefuseCommand(40);
        Do(Command::Monitor);
        dialogs.ExpectMessage("has not confirmed the end");
        Do(command);
        // The first 40 comes from leaving monitoring, the second from the retry by the given
        // command. No third code means that the command stopped there.
        EXPECT_THAT(TakeCommands(), ElementsAre(40, 40));
        plc.ClearFaults();
    }
};

TEST_F(Download, AndRunStopsSendsRunsAndMonitors)
{
    // A running PLC makes the download start with the stop, code 4.
    plc.State()->running = true;
    DownloadAndRun();
    EXPECT_THAT(TakeCommands(), ElementsAre(4, 36, 10, 14, 13, 11, 12, 18, 3, 38));
    // SetUp empties this list at its end, so a single entry means one switch to monitoring, with
    // no refresh or compile result noted by a view.
    EXPECT_THAT(editorCalls, ElementsAre("monitoring"));
    EXPECT_TRUE(WaitUntil([&] { return StatusBarText().contains("PLC running"); }));
    EXPECT_TRUE(StatusBarText().contains("UDP 127.0.0.1"));
    EXPECT_FALSE(Query(Command::Download).enabled);
    EXPECT_FALSE(Query(Command::PlcAddressOverNetwork).enabled);
    SaveScreenshot(app.Frame(), "plc-monitoring");
}

TEST_F(Download, AndRunWorksOverASerialLink)
{
    // Replaces the UDP settings made in SetUp before anything is sent.
    app.Services().link.SetCommConfig(SerialConfigFor(plc));
    DownloadAndRun();
    Yes("Run the PLC");
    Do(Command::RunPlc);
    // With the earlier requests gone, more than one new 31 shows that monitoring keeps polling
    // over this link. TakeCommands filters 31 out, so the requests are counted directly.
    plc.ClearRecords();
    EXPECT_TRUE(WaitUntil([&] { return plc.Requests(31).size() > 1; }));
    EXPECT_TRUE(app.State().IsMonitoring());
}

TEST_F(Download, NeverRunsThePlcAfterAFailure)
{
    plc.RefuseCommand(13);
    ExpectTransfer();
    dialogs.ExpectMessage("download failed");
    Do(Command::DownloadAndRun);
    // The refused 13 does not keep 11 and 12 from being sent, but the 18 and 3 that end a
    // successful run are missing.
    EXPECT_THAT(TakeCommands(), ElementsAre(36, 10, 14, 13, 11, 12));

    plc.ClearFaults();
    plc.State()->downloadPassword = "secret";
    ExpectPassword("guess");
    dialogs.ExpectMessage("password is wrong");
    Do(Command::DownloadAndRun);
    EXPECT_THAT(TakeCommands(), testing::Each(36));

    // This text does not compile, so the command ends before any dialog or transfer, and nothing
    // is scripted for it.
    SetText(Main, "LD X0\nOUT X999\n");
    Do(Command::DownloadAndRun);
    EXPECT_THAT(TakeCommands(), IsEmpty());
    EXPECT_FALSE(app.State().IsMonitoring());
}

TEST_F(Download, ThatFailedIsRecalledBeforeRunningUntilItsPartsHaveArrived)
{
    plc.RefuseCommand(14);
    ExpectTransfer();
    dialogs.ExpectMessage("download failed");
    Do(Command::DownloadAndRun);
    plc.ClearFaults();

    // Declining reuses the result of the compile that the failed download had already made.
    No("Compile the project again");
    dialogs.Expect<CDlgDownload>([](CDlgDownload& dialog) {
        // The click clears the box. The program, whose 14 was refused before, is therefore still
        // not in the PLC after this download succeeds.
        Click(Child<QCheckBox>(dialog, "program"));
        dialog.accept();
    });
    ExpectTransfer();
    Do(Command::Download);
    No("only a part of the program");
    Do(Command::RunPlc);

    // A full download delivers what was missing, so the next question about running is the plain
    // one.
    DownloadAndRun();
    No("Run the PLC");
    Do(Command::RunPlc);
    EXPECT_FALSE(dialogs.Messages().last().contains("failed"));
}

TEST_F(Download, ThatStoppedThePlcSaysHowItEndedAndOffersToRunIt)
{
    // Each stops a running PLC, and then ends before the transfer.
    const std::function<void()> endings[] = {
        [&] { SetText(Main, "LD X0\nOUT X999\n"); },
        [&] {
            plc.State()->downloadPassword = "secret";
            // An empty password makes the helper reject the dialog, which stands for a user who
            // cancels.
            ExpectPassword({});
        },
        [&] {
            plc.State()->downloadPassword = "secret";
            ExpectPassword("guess");
            dialogs.ExpectMessage("password is wrong");
        },
    };
    for (const std::function<void()>& ending : endings) {
        plc.State()->running = true;
        ending();
        No("Nothing was downloaded, and the PLC, which was running, is now stopped");
        Do(Command::DownloadAndRun);
        EXPECT_FALSE(plc.State()->running);
        const std::vector<int> commands = TakeCommands();
        EXPECT_THAT(commands, testing::Contains(4));
        // In a complete download 10 is the first code after the password check, so its absence
        // shows that the transfer did not begin.
        EXPECT_THAT(commands, testing::Not(testing::Contains(10)));
        // Both changes are undone here, otherwise the next round would end for the reason of this
        // one.
        SetText(Main, MainText);
        plc.State()->downloadPassword.clear();
    }

    // The user agrees to stop it, and then cancels the choice of parts.
    Do(Command::CompileProject);
    plc.State()->running = true;
    dialogs.ExpectMessage("must be stopped");
    No("Compile the project again");
    dialogs.Expect<CDlgDownload>([](CDlgDownload& dialog) { dialog.reject(); });
    Yes("Nothing was downloaded");
    Do(Command::Download);
    // The 3 comes from answering Yes to the offer: the PLC was stopped by 4, the choice of parts
    // was cancelled, and the PLC was started again.
    EXPECT_THAT(TakeCommands(), ElementsAre(4, 36, 3));
    EXPECT_TRUE(plc.State()->running);

    // A finished download offers it too; a PLC that was stopped already needs no word.
    dialogs.ExpectMessage("must be stopped");
    No("Compile the project again");
    ExpectPartChoice();
    ExpectTransfer();
    No("The download is complete. The PLC was running before it");
    Do(Command::Download);
    EXPECT_FALSE(plc.State()->running);
    // The No above left the PLC stopped, so this failed compile has no stop to report.
    SetText(Main, "LD X0\nOUT X999\n");
    Do(Command::DownloadAndRun);
    // Three endings plus the cancelled choice and the finished download give five messages. The
    // last command must not add a sixth.
    EXPECT_EQ(dialogs.Messages().filter("is now stopped").size(), std::size(endings) + 2);
}

TEST_F(Download, NeverWritesToARunningPlc)
{
    plc.State()->downloadPassword = "secret";
    // The PLC starts running while the password is being asked, after the first look at its state.
    // The download has to look again before it writes.
    app.Registry().online.askPassword = [&](const QString&, QWidget*) {
        plc.State()->running = true;
        return "secret";
    };
    // The stop gets an empty reply, so the PLC is still running when the download checks whether
    // it has stopped.
    plc.ReplyWith(4, {});
    No("did not confirm the stop, so nothing was downloaded");
    Do(Command::DownloadAndRun);
    // Must come before TakeCommands, which clears the record and also leaves 17 out of its result.
    // The count is 1 + 1 + 10.
    EXPECT_THAT(plc.Requests(17), testing::SizeIs(12)) << "before the compile, before the stop, and ten times after it";
    // No 10 follows the 4, so nothing was written after the unconfirmed stop.
    EXPECT_THAT(TakeCommands(), ElementsAre(36, 36, 36, 36, 4));
}

TEST_F(Download, ToASilentPlcCanBeGivenUpAndRepeated)
{
    dialogs.Expect<CDlgProgress>([&](CDlgProgress& dialog) {
        plc.GoSilent();
        ShowAndActivate(dialog);
        // The key is pressed but not released, because the dialog may close on the press. The
        // release goes to the main frame further down.
        QTest::keyPress(dialog.windowHandle(), Qt::Key_B, Qt::ControlModifier);
    });
    // Whether a frame had gone out by the cancel depends on the timing, so either report of a cancelled download may
    // come.
    dialogs.ExpectMessage("The download was cancelled");
    Do(Command::DownloadAndRun);
    EXPECT_FALSE(plc.State()->running);
    EXPECT_TRUE(app.State().IsIdle());

    QTest::keyRelease(app.Frame().windowHandle(), Qt::Key_B, Qt::ControlModifier);
    plc.ClearFaults();
    // The cancelled transfer must leave the link usable, so the same command now has to succeed.
    DownloadAndRun();
}

TEST_F(Download, WithNoPlcShowsItsWaitAndEndsOnCtrlBWithALineInOutput)
{
    plc.GoSilent();
    __CommConfigInfo_struct serial = SerialConfigFor(plc);
    serial.timeoutMs = 0;
    app.Services().link.SetCommConfig(serial);
    // Well into the search, which takes nine seconds in all. The notice has the keyboard by then.
    QTimer::singleShot(2000, &app.Frame(), [] {
        // This runs while Do below is still waiting, so the active modal widget is the notice of
        // the search.
        QWidget* notice = QApplication::activeModalWidget();
        ASSERT_NE(notice, nullptr);
        SaveScreenshot(*notice, "download-waits-for-a-plc");
        QTest::keyClick(notice->windowHandle(), Qt::Key_B, Qt::ControlModifier);
    });
    Do(Command::Download);

    const auto mentioning = [](const char* text) {
        return testing::Truly([text](const QString& shown) { return shown.contains(text); });
    };
    EXPECT_THAT(dialogs.Waits(), testing::Contains(mentioning("Searching for a PLC on COM9 at")));
    EXPECT_THAT(dialogs.Waits(), testing::Each(mentioning("press Ctrl+B to stop")));
    EXPECT_TRUE(Output().contains("The search for a PLC on COM9 was stopped with Ctrl+B")) << Output().toStdString();
    // Stopping the search must also close the port.
    EXPECT_FALSE(CCommInterface::IsCommumicatorOpened());
    EXPECT_THAT(plc.ReceivedFrames(), testing::SizeIs(testing::Lt(40))) << "the search went on after the key";
}

TEST_F(Download, AsksBeforeStoppingAndShowsThePasswordsOfTheImage)
{
    plc.State()->running = true;
    dialogs.ExpectMessage("must be stopped", QMessageBox::Cancel);
    Do(Command::Download);
    // Cancelling the question leaves the PLC untouched: not even the stop has been sent.
    EXPECT_THAT(TakeCommands(), IsEmpty());

    Settings().DownloadPw = "down";
    // The upload option is set without a password text being given here, while the download
    // password has a text but not its option. The dialog must tick the download box and leave the
    // upload box clear.
    Settings().ExpertSet = DownloadOption::HasUploadPassword;
    // The PLC asks for the same password that the project holds. No password dialog is scripted,
    // so the download has to get by without asking.
    plc.State()->downloadPassword = "down";
    dialogs.ExpectMessage("must be stopped");
    dialogs.Expect<CDlgDownload>([](CDlgDownload& dialog) {
        EXPECT_TRUE(Child<QCheckBox>(dialog, "downloadPassword").isChecked());
        EXPECT_FALSE(Child<QCheckBox>(dialog, "uploadPassword").isChecked());
        Click(Child<QCheckBox>(dialog, "program"));
        dialog.accept();
    });
    ExpectTransfer();
    No("Run the PLC?");
    Do(Command::Download);
    // Compared with a full download, 10, 14, 13 and 11 are missing because the program box was
    // cleared.
    EXPECT_THAT(TakeCommands(), ElementsAre(4, 36, 36, 12, 18));
    EXPECT_TRUE(Output().contains("Download: done"));
}

TEST_F(Download, RemembersAnAcceptedPasswordUntilThePlcIsFormatted)
{
    plc.State()->downloadPassword = "secret";
    ExpectPassword("secret");
    EXPECT_TRUE(app.Services().link.ConnectPLC() && app.Services().link.VerifyPLCPassword());
    // One password answer is scripted for two checks, so the second has to use the remembered
    // password.
    EXPECT_TRUE(app.Services().link.VerifyPLCPassword());

    // Gives the consent to formatting without showing a dialog.
    app.Registry().online.confirmByCode = [](QWidget*) { return true; };
    dialogs.ExpectMessage("PLC command 41");
    Do(Command::FormatPlc);
    plc.State()->downloadPassword = "secret";
    // The user cancels this time. If the old password were still remembered, the check below would
    // succeed without asking.
    ExpectPassword({});
    EXPECT_FALSE(app.Services().link.ConnectPLC() && app.Services().link.VerifyPLCPassword());
}

TEST_F(Download, CanReuseTheLastCompileButOnlyAWholeOne)
{
    Do(Command::CompileProject);
    // The source can no longer be compiled, so the full transfer below can come from the earlier
    // result alone.
    SetText(Main, "not a program");
    No("Compile the project again");
    ExpectPartChoice();
    ExpectTransfer();
    Do(Command::Download);
    EXPECT_THAT(TakeCommands(), ElementsAre(36, 10, 14, 13, 11, 12, 18));

    tagUserCode code;
    ASSERT_TRUE(CUCodeCrypt::UCodeDecrypt(UserCode(), code));
    // The file is decrypted, shortened and encrypted again. It can still be read as a file, and
    // the refusal has to come from the incomplete image inside it.
    code.image.chop(3);
    ASSERT_TRUE(CUCodeCrypt::UCodeEncrypt(code, UserCode()));
    No("Compile the project again");
    dialogs.ExpectMessage("missing or damaged");
    Do(Command::Download);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(Download, RefusesAnotherModel)
{
    // A running PLC shows that the model is checked before the stop: the empty list at the end
    // holds no 4.
    plc.State()->running = true;
    const quint16 otherModel = g_CreateModuleQueryer("VA1R").Hardware->GetMainModule().front().TypeNo;
    // One number belongs to another model in the catalogue, and the other two lead to different
    // messages.
    const std::pair<quint16, QString> cases[] = {{otherModel, "but the program is for the model RI2D-4024M"},
                                                 {0x80FF, "does not know"},
                                                 {0x1234, "no PLC series"}};
    for (const auto& [number, message] : cases) {
        plc.State()->mainModule = number;
        dialogs.ExpectMessage(message);
        Do(Command::DownloadAndRun);
    }
    // The commands are taken once after the loop, so this covers the three cases together.
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(Download, OfACompiledFileNeedsNoProject)
{
    Do(Command::CompileProject);
    dialogs.ExpectMessage("Close the project first");
    // With a project open the command is refused, so no file dialog is scripted yet.
    Do(Command::DownloadFile);
    Do(Command::CloseProject);

    plc.State()->running = true;
    dialogs.ExpectFileDialog(UserCode());
    ExpectTransfer();
    Yes("The download is complete. The PLC was running before it");
    Do(Command::DownloadFile);
    // Here the password check, 36, comes before the stop, while the download of a project stops
    // the PLC first. The final 3 is the Yes to the offer.
    EXPECT_THAT(TakeCommands(), ElementsAre(36, 4, 10, 14, 13, 11, 12, 18, 3));
    // Downloading a file must not register it as the compiled code of a project.
    EXPECT_EQ(app.Services().module.GetDataCenter().GetUserCodePath(), "");

    plc.State()->mainModule = g_CreateModuleQueryer("VA1R").Hardware->GetMainModule().front().TypeNo;
    dialogs.ExpectFileDialog(UserCode());
    dialogs.ExpectMessage("but the program is for");
    // Without an open project the plain download command asks for a file as well.
    Do(Command::Download);
    EXPECT_THAT(TakeCommands(), IsEmpty());
}

TEST_F(Download, InOnlineEditSendsOnlyTheProgramAndKeepsThePlcRunning)
{
    StartOnlineEdit();
    SetText(Main, "LD X1\nOUT Y1\n");
    ExpectTransfer();
    Do(Command::Download);
    // There is no 4, so the PLC is not stopped, and the 13, 11, 12 and 18 of a full download are
    // left out.
    EXPECT_THAT(TakeCommands(), ElementsAre(36, 10, 14));
    EXPECT_TRUE(app.State().IsMonitoring());

    Yes("Stop the PLC");
    Yes("ends online edit");
    Yes("Keep the changes");
    Do(Command::StopPlc);
    // Keeping the changes adds the 18 between the stop and the 40 that ends online edit.
    EXPECT_THAT(TakeCommands(), ElementsAre(4, 18, 40));
    EXPECT_FALSE(app.State().IsInOutOnline());
}

TEST_F(Download, InOnlineEditAsksBeforeRunningAStoppedPlc)
{
    StartOnlineEdit();
    // Set directly in the simulator, so this stop leaves no code in the record.
    plc.State()->running = false;
    Yes("must run");
    ExpectTransfer();
    Do(Command::Download);
    EXPECT_THAT(TakeCommands(), ElementsAre(3, 36, 10, 14));

    plc.State()->running = false;
    No("must run");
    No("Keep the changes");
    Do(Command::Download);
    // Declining to run the PLC ends online edit instead. The changes are not kept, so 40 goes out
    // without an 18.
    EXPECT_THAT(TakeCommands(), ElementsAre(40));
}

TEST_F(Download, InOnlineEditThatFailedIsNeverKept)
{
    StartOnlineEdit();
    plc.RefuseCommand(14);
    ExpectTransfer();
    dialogs.ExpectMessage("download failed");
    Do(Command::Download);
    Yes("Stop the PLC");
    Yes("ends online edit");
    // After a failed transfer this is a statement and not the question whether to keep the
    // changes.
    dialogs.ExpectMessage("are not kept");
    Do(Command::StopPlc);
    // No 18 stands between 4 and 40, unlike after a successful download in online edit.
    EXPECT_THAT(TakeCommands(), ElementsAre(36, 10, 14, 4, 40));
}

TEST_F(Download, InOnlineEditNeverTurnsIntoOneThatStopsThePlc)
{
    StartOnlineEdit();
    plc.State()->downloadPassword = "secret";
    app.Registry().online.askPassword = [&](const QString&, QWidget*) {
        // Refusing the polled 31 breaks monitoring while the password is being asked. The correct
        // password is returned after online edit has ended, so the download meets a changed state.
        plc.RefuseCommand(31);
        EXPECT_TRUE(WaitUntil([&] { return !app.State().IsInOutOnline(); }));
        return "secret";
    };
    dialogs.ExpectMessage("Online edit has ended");
    Do(Command::Download);
    // Neither the stop, 4, nor the start of a transfer, 10, may appear. The 40 is allowed because
    // online edit ends in the meantime.
    EXPECT_THAT(TakeCommands(), testing::Each(testing::AnyOf(36, 40)));
}

TEST_F(Download, DoesNotRelyOnOnlineEditAfterALostLink)
{
    ExpectRefusalAfterALostEndOfOnlineEdit(Command::Download);
    // The command is now treated as an ordinary download, which asks before it stops the PLC.
    dialogs.ExpectMessage("must be stopped", QMessageBox::Cancel);
    Do(Command::Download);
    // The outstanding end of online edit is sent first, and the cancelled question keeps anything
    // else from following.
    EXPECT_THAT(TakeCommands(), ElementsAre(40));
}

// Starts each test with a main program, a subroutine and a changed setting in the PLC, with
// monitoring off and an empty command record. The same project is still open, so a test can
// compare it with what comes back.
class Upload : public Download
{
protected:
    void SetUp() override
    {
        Download::SetUp();
        const tagFileProp subroutine = *app.Session().GetFileProp(Subroutine);
        // The main program calls the subroutine by its caption, so the compiled program contains
        // both units.
        SetText(Main, MainText + QString("LD X1\nCALL %1\n").arg(subroutine.Caption));
        SetText(Subroutine, "LD M0\nMOV 5 D0\n");
        Settings().WatchDog = 345;
        DownloadAndRun();
        // Monitoring is on after DownloadAndRun, and the command switches it off.
        Do(Command::Monitor);
        TakeCommands();
    }

    // Call before the upload command. The answers are scripted in the order new project, choice of
    // parts, progress.
    void ExpectUpload()
    {
        ExpectNewProject("Copy");
        dialogs.Expect<CDlgUpload>([](CDlgUpload& dialog) { dialog.accept(); });
        ExpectTransfer();
    }

    static constexpr int Subroutine = UnitIds::Subroutines.first;
};

TEST_F(Upload, GivesTheSameProgramInANewSavedProject)
{
    // Read before the upload, which replaces the open project.
    const QStringList texts{TextOf(Main), TextOf(Subroutine)};
    // A file of the user in the same folder, which must keep its place and its content.
    ASSERT_TRUE(WriteFileSafely(folder.filePath("MAIN0.IL"), "the user's notes"));
    ExpectUpload();
    Do(Command::Upload);
    // There is no 4 or 3 here: an upload leaves the PLC in its state.
    EXPECT_THAT(TakeCommands(), ElementsAre(34, 26, 30, 29, 27, 28));
    EXPECT_EQ(app.Windows().GetActiveUnitId(), Main);
    EXPECT_THAT(Files(), ElementsAre("Copy.qlpj", "MAIN0.IL", "Plant.qlpj", "Plant.ucd"));
    EXPECT_EQ(ReadWholeFile(folder.filePath("MAIN0.IL"), FileBound::Unit), "the user's notes");

    // Closing and reopening makes the comparison use what was saved to disk, not what the upload
    // left in memory.
    app.Session().CloseProject();
    ASSERT_TRUE(app.Session().OpenProject(folder.filePath("Copy.qlpj")));
    EXPECT_EQ(QStringList({TextOf(Main), TextOf(Subroutine)}), texts);
    EXPECT_EQ(Settings().WatchDog, 345);

    // The uploaded copy matches the PLC closely enough to be monitored without a new download.
    Do(Command::Monitor);
    EXPECT_TRUE(app.State().IsMonitoring());
}

TEST_F(Upload, ThatSucceededLeavesNothingToSave)
{
    ExpectUpload();
    Do(Command::Upload);
    EXPECT_FALSE(app.Session().IsModified());
    // Frees the name so that the second upload can create Copy again.
    ASSERT_TRUE(QFile::remove(folder.filePath("Copy.qlpj")));
    // A question to save would find no answer in the script.
    ExpectUpload();
    Do(Command::Upload);
    EXPECT_EQ(app.Session().GetProjectFilePath(), folder.filePath("Copy.qlpj"));
}

TEST_F(Upload, ThatFailsRemovesOnlyItsOwnFiles)
{
    // Has the base name of the new project but does not belong to it, so cleaning up by name alone
    // would delete it.
    ASSERT_TRUE(WriteFileSafely(folder.filePath("Copy.pdf"), "manual"));
    // 27 is the fifth of the six codes of an upload, so the failure comes after much of the data
    // has arrived.
    plc.RefuseCommand(27);
    ExpectUpload();
    dialogs.ExpectMessage("upload failed");
    Do(Command::Upload);
    EXPECT_FALSE(app.Session().HasOpenProject());
    EXPECT_THAT(Files(), ElementsAre("Copy.pdf", "Plant.qlpj", "Plant.ucd"));
}

TEST_F(Upload, FirstEndsOnlineEditThatALostLinkLeftBehind)
{
    ExpectRefusalAfterALostEndOfOnlineEdit(Command::Upload);
    // The refused upload leaves the project that was open in place.
    EXPECT_EQ(app.Session().GetProjectFilePath(), folder.filePath("Plant.qlpj"));

    ExpectUpload();
    Do(Command::Upload);
    EXPECT_FALSE(app.State().IsInOutOnline());
    EXPECT_EQ(app.Session().GetProjectFilePath(), folder.filePath("Copy.qlpj"));
    // The 40 that was not confirmed before goes out first, then the usual upload sequence.
    EXPECT_THAT(TakeCommands(), ElementsAre(40, 34, 26, 30, 29, 27, 28));
}

TEST_F(Upload, OfADamagedProgramClosesTheProjectAndKeepsTheMessages)
{
    // The transfer itself succeeds. The damage shows when the shortened program is turned back
    // into source.
    plc.State()->parts[sim::Part::UserCode].chop(5);
    ExpectUpload();
    Do(Command::Upload);
    EXPECT_FALSE(app.Session().HasOpenProject());
    // The messages must outlast the closing of the project, since they tell the user why the
    // upload gave nothing.
    EXPECT_THAT(CErrorCenter::GetMessages(MessagePage::Compile), testing::Not(IsEmpty()));
    EXPECT_THAT(Files(), ElementsAre("Plant.qlpj", "Plant.ucd")) << "no empty project is left behind";
}

} // namespace
