/*
 * Tests downloading to and uploading from a simulated PLC, with the dialogs in which the parts are
 * chosen. A download reads its parts from files, so most tests write these first, then run the
 * progress dialog to its end and compare the command numbers that arrived. Cancelling gets the
 * most attention: Ctrl+B is pressed at chosen moments, and the closing message must tell truly
 * which parts the PLC has. The message boxes are answered by the script of the base class.
 */
#include "app/framework/passwords/DlgPassCode.h"
#include "app/online/transfer/DlgDownload.h"
#include "app/online/transfer/DlgProgress.h"
#include "app/online/transfer/DlgUpload.h"
#include "app/online/transfer/DownloadParts.h"
#include "comm/link/CommInterface.h"
#include "compiler/BuildFiles.h"
#include "datamodel/hardware/HDSetData.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "tests/app/online/transfer/OnlineDialogTest.h"

#include <QProgressBar>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

using testing::ElementsAre;
using enum EnumHardFileType;

class Transfer : public COnlineDialogTest
{
protected:
    // Writes the files that a download will find. The hardware part is made by the hardware data
    // itself, the others are frames around 500 equal bytes. A type left out stands for a part that
    // does not exist.
    void WriteParts(std::initializer_list<EnumHardFileType> types = {Program, Hardware, DataBlock, UnitInfo,
                                                                     GlobalVariables})
    {
        for (const EnumHardFileType type : types) {
            QByteArray part;
            if (type == Hardware)
                ASSERT_TRUE(shell.dataCenter.GetHDSetDataPtr()->SaveHardwareFile(part));
            else
                part = *CFileStruct().MakeFrame(type, QByteArray(500, char(type)));
            ASSERT_TRUE(WriteFileSafely(DownloadPartPath(shell.dataCenter, type), part));
        }
    }

    /// Shows the dialog, tries to close it, and waits for its own end.
    int Run(TransferMode mode, tagPartChoice parts = tagPartChoice::All(), bool noFinalStep = false)
    {
        CDlgProgress dialog(mode, parts, noFinalStep, shell.dataCenter);
        // Records each change of the overall bar, which lets a test check the whole course and not
        // just the end.
        QObject::connect(&Child<QProgressBar>(dialog, "overallProgress"), &QProgressBar::valueChanged, [&](int value) {
            percentages.push_back(value);
            if (value == 48)
                SaveScreenshot(dialog, "transfer-progress");
        });
        dialog.show();
        // Escape, Return and closing must all be ignored while the transfer runs, hence the check
        // that the dialog is still visible.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Return);
        dialog.close();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }));
        allSucceeded = dialog.AllSucceeded();
        return dialog.result();
    }

    enum class Key { Tapped, Held };

    /// Downloads everything and presses Ctrl+B once `moment` holds: at once after the dialog shows, or later. A held
    /// key is let go after the dialog has ended. Gives the message that the dialog showed.
    QString DownloadCancelledWhen(const std::function<bool(const CDlgProgress&)>& moment, Key key)
    {
        CDlgProgress dialog(TransferMode::Download, tagPartChoice::All(), false, shell.dataCenter);
        bool pressed = false;
        const auto pressWhenDue = [&] {
            if (pressed || !moment(dialog))
                return;
            // Set before the key goes down, because handling the key may run events that call this
            // function again.
            pressed = true;
            if (key == Key::Held)
                QTest::keyPress(&dialog, Qt::Key_B, Qt::ControlModifier);
            else
                QTest::keyClick(&dialog, Qt::Key_B, Qt::ControlModifier);
        };
        QTimer watch;
        watch.setInterval(std::chrono::milliseconds(1));
        QObject::connect(&watch, &QTimer::timeout, pressWhenDue);
        watch.start();
        // Accepts any box that the test has not announced. Its text can still be read from the
        // script afterwards.
        dialogs.Otherwise([](QDialog& box) { box.accept(); });
        dialog.show();
        // Called directly as well, so that a moment which holds at once is met before the first
        // part can start.
        pressWhenDue();
        EXPECT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }));
        // The dialog is hidden by now but still exists, so the release reaches the window that got
        // the press.
        if (key == Key::Held)
            QTest::keyRelease(&dialog, Qt::Key_B, Qt::ControlModifier);
        EXPECT_TRUE(pressed);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        return dialogs.Messages().isEmpty() ? QString() : dialogs.Messages().last();
    }
    /// Whether the PLC has seen the first frame of that command.
    bool Began(int command) const
    {
        // Frames that a fault discards are recorded too, so this holds even for a part that the
        // PLC does not take. CommandCodes leaves such a part out.
        return std::ranges::any_of(plc.ReceivedFrames(),
                                   [command](const sim::tagFrame& frame) { return frame.type == command; });
    }
    static bool Shows(const CDlgProgress& dialog, int percent)
    {
        return Child<QProgressBar>(dialog, "overallProgress").value() == percent;
    }

    void ExpectPassword(const QString& password)
    {
        dialogs.Expect<CDlgPassCode>([password](CDlgPassCode& dialog) {
            TypeOver(Child<QLineEdit>(dialog, "password"), password);
            dialog.accept();
        });
    }

    std::vector<int> percentages;
    bool allSucceeded = false;
};

TEST_F(Transfer, FullDownloadSendsEveryPartAndThenTheClosingCommand)
{
    WriteParts();
    EXPECT_EQ(Run(TransferMode::Download), QDialog::Accepted);
    // 10 is the program, 14 the unit information, 13 the global variables, 11 the hardware, 12 the
    // data block, and 18 tells the PLC to store it all.
    EXPECT_THAT(plc.CommandCodes(), ElementsAre(10, 14, 13, 11, 12, 18));
    // Six steps at 100 / 6 = 16 percent each, rounded down, give 80 after the five parts. The
    // closing command then sets 100 instead of 96.
    EXPECT_THAT(percentages, ElementsAre(16, 32, 48, 64, 80, 100));
    EXPECT_EQ(plc.State()->parts[sim::Part::DataBlock],
              ReadWholeFile(DownloadPartPath(shell.dataCenter, DataBlock), FileBound::Project));
}

TEST_F(Transfer, FailedPartLetsTheOthersRunButIsNeverClosed)
{
    WriteParts();
    plc.RefuseCommand(13);
    dialogs.ExpectMessage("download failed");
    EXPECT_EQ(Run(TransferMode::Download), QDialog::Rejected);
    // The parts after the refused one are still sent, but without 18, so the PLC is not told to
    // store an incomplete program.
    EXPECT_THAT(plc.CommandCodes(), ElementsAre(10, 14, 13, 11, 12));
}

TEST_F(Transfer, FailedClosingCommandFailsTheDownload)
{
    WriteParts({Program, UnitInfo});
    plc.RefuseCommand(18);
    dialogs.ExpectMessage("download failed");
    EXPECT_EQ(Run(TransferMode::Download), QDialog::Rejected);
    // Parts without a file are skipped, and the download still goes on to its closing command.
    EXPECT_THAT(plc.CommandCodes(), ElementsAre(10, 14, 18));
}

TEST_F(Transfer, ClosingCommandCancelledAfterItWentOutMayHaveStoredTheProgram)
{
    WriteParts({Program, UnitInfo});
    // Only the closing command is answered with that number here.
    plc.AddFault({.direction = sim::Direction::FromPlc, .sequence = 0xFF, .times = sim::Always});
    // Cancels after 18 has arrived but before an answer can. The program may be stored by then, so
    // the message must not claim that nothing happened.
    CCommInterface::SetCancelHook([this] { return !plc.Requests(18).empty(); });
    const auto unhook = qScopeGuard([] { CCommInterface::SetCancelHook({}); });
    dialogs.ExpectMessage("after the PLC had been told to store it");
    EXPECT_EQ(Run(TransferMode::Download), QDialog::Rejected);
    EXPECT_THAT(plc.CommandCodes(), ElementsAre(10, 14, 18));
}

TEST_F(Transfer, CtrlBStopsTheWholeDownloadWhetherTappedOrHeld)
{
    WriteParts();
    // The PLC does not take global variables, so that their part is still on its way when the key goes down.
    plc.AddFault({.type = 13, .times = sim::Always});
    // Both ways must have the same effect: a short tap must not be missed, and a key held down
    // must stop all the parts and not just the current one.
    for (const Key key : {Key::Tapped, Key::Held}) {
        plc.ClearRecords();
        const QString message = DownloadCancelledWhen([this](const CDlgProgress&) { return Began(13); }, key);
        EXPECT_THAT(plc.CommandCodes(), ElementsAre(10, 14)) << "nothing after the global variables";
        EXPECT_THAT(message.toStdString(), testing::HasSubstr("Received by the PLC: Program, POUINFO.\n"
                                                              "Perhaps received in part: Global variables.\n"
                                                              "Not sent: System block, Data block."));
    }
}

TEST_F(Transfer, TheCancelledDownloadNamesItsPartsInEitherLanguage)
{
    WriteParts();
    plc.AddFault({.type = 13, .times = sim::Always});
    // The translation holds for the whole process, so English is put back for the tests that
    // follow.
    const auto english = qScopeGuard([] { InstallTranslations("RERadovevuza", Language::English); });
    for (const auto& [language, name] : {std::pair{Language::English, "en"}, {Language::Chinese, "zh"}}) {
        InstallTranslations("RERadovevuza", language);
        plc.ClearRecords();
        // Announced boxes come before the general answer in DownloadCancelledWhen, so the
        // screenshot is taken and the box closed here.
        dialogs.Expect<QMessageBox>([name](QMessageBox& box) {
            SaveScreenshot(box, QString("transfer-cancelled-") + name);
            box.accept();
        });
        const QString message = DownloadCancelledWhen([this](const CDlgProgress&) { return Began(13); }, Key::Tapped);
        if (language == Language::Chinese) {
            EXPECT_TRUE(message.contains(QString::fromUtf8("未发送：系统块、数据块。"))) << message.toStdString();
        }
    }
}

TEST_F(Transfer, CtrlBAtAnyMomentOfADownloadSendsNothingAfterIt)
{
    // All five parts are there, so a part missing from the commands below was stopped and not
    // merely absent.
    WriteParts();
    struct tagMoment
    {
        const char* name;
        std::function<bool(const CDlgProgress&)> due;
        std::vector<int> sent;
        const char* message;
        /// A part that the PLC does not take, so that it is still on its way when the key goes down.
        std::optional<int> stalled;
    };
    const tagMoment moments[] = {
        {"before the first part", [](const CDlgProgress&) { return true; }, {}, "before anything was sent"},
        {"between two parts",
         [](const CDlgProgress& dialog) { return Shows(dialog, 32); },
         {10, 14},
         "Received by the PLC: Program, POUINFO.\n"},
        {"during the last part",
         [this](const CDlgProgress&) { return Began(12); },
         {10, 14, 13, 11},
         "Perhaps received in part: Data block.\n\nThe PLC may",
         12},
        {"before the final step",
         [](const CDlgProgress& dialog) { return Shows(dialog, 80); },
         {10, 14, 13, 11, 12},
         "Received by the PLC: Program, POUINFO, Global variables, System block, Data block.\n\nThe PLC may"},
    };
    for (const tagMoment& moment : moments) {
        // A stalled part from the case before would otherwise hold up this one as well.
        plc.ClearFaults();
        plc.ClearRecords();
        if (moment.stalled)
            plc.AddFault({.type = moment.stalled, .times = sim::Always});
        const QString message = DownloadCancelledWhen(moment.due, Key::Tapped);
        // Between two parts the next one may have begun, but it cannot have ended.
        EXPECT_EQ(plc.CommandCodes(), moment.sent) << moment.name;
        EXPECT_THAT(message.toStdString(), testing::HasSubstr(moment.message)) << moment.name;
    }
}

TEST_F(Transfer, CtrlBAfterADownloadLeavesTheNextOneAlone)
{
    WriteParts();
    EXPECT_EQ(Run(TransferMode::Download), QDialog::Accepted);
    QWidget window;
    ShowAndActivate(window);
    // Pressed in an unrelated window after the transfer has ended. It must not be remembered and
    // cancel the next one.
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    plc.ClearRecords();
    EXPECT_EQ(Run(TransferMode::Download), QDialog::Accepted);
    EXPECT_THAT(plc.CommandCodes(), ElementsAre(10, 14, 13, 11, 12, 18));
}

TEST_F(Transfer, OnlineEditSendsOnlyTheProgram)
{
    WriteParts();
    EXPECT_EQ(Run(TransferMode::Download, {.program = true}, true), QDialog::Accepted);
    // The unit information goes along with the program even though only the program was chosen.
    // The last argument of Run leaves out 18.
    EXPECT_THAT(plc.CommandCodes(), ElementsAre(10, 14));
}

TEST_F(Transfer, EndsWhenNothingCanBeQueued)
{
    // At first there are no files to send, and later there are files but no communication. Either
    // way the dialog must end with a message instead of waiting for an answer that cannot come.
    dialogs.ExpectMessage("download failed");
    EXPECT_EQ(Run(TransferMode::Download), QDialog::Rejected);

    WriteParts();
    CCommInterface::UnInitialize();
    dialogs.ExpectMessage("download failed");
    EXPECT_EQ(Run(TransferMode::Download), QDialog::Rejected);
    EXPECT_THAT(plc.CommandCodes(), testing::IsEmpty());
}

TEST_F(Transfer, UploadReplacesOldPartsAndIsAcceptedEvenWhenItFails)
{
    WriteParts({Program});
    plc.State()->parts[sim::Part::UserCode] = "user code";
    // Accepted means here that the upload has run to its end. Whether every part arrived is told
    // by AllSucceeded, as the refused part below shows.
    EXPECT_EQ(Run(TransferMode::Upload), QDialog::Accepted);
    EXPECT_TRUE(allSucceeded);
    // Each upload command is the download command of the same part plus 16, in the same order.
    EXPECT_THAT(plc.CommandCodes(), ElementsAre(26, 30, 29, 27, 28));
    EXPECT_EQ(ReadWholeFile(UploadedPartPath(shell.dataCenter.GetProjectPath(), Program), FileBound::Project),
              "user code");
    // The file written for an earlier download must be gone, or it could be taken for the program
    // just uploaded.
    EXPECT_FALSE(ExistingParts(shell.dataCenter).program);

    plc.RefuseCommand(27);
    dialogs.ExpectMessage("upload failed");
    EXPECT_EQ(Run(TransferMode::Upload), QDialog::Accepted);
    EXPECT_FALSE(allSucceeded);
}

TEST_F(Transfer, UploadShowsThatTimePasses)
{
    plc.GoSilent();
    CDlgProgress dialog(TransferMode::Upload, {.dataBlock = true}, false, shell.dataCenter);
    dialog.show();
    // The PLC sends nothing at all, so the bar can only have moved because time has passed.
    EXPECT_TRUE(WaitUntil([&] { return Child<QProgressBar>(dialog, "partProgress").value() > 0; }));
    dialogs.ExpectMessage("upload was cancelled");
    CCommInterface::SetCancelHook([] { return true; });
    EXPECT_TRUE(WaitUntil([&] { return !dialog.isVisible(); }));
    // Reached even when an expectation above fails, since EXPECT does not leave the test.
    CCommInterface::SetCancelHook({});
}

TEST_F(Transfer, DownloadChoiceFollowsThePartsAndTheProgramBox)
{
    WriteParts({Program, Hardware, UnitInfo, GlobalVariables});
    CDlgDownload dialog(DownloadOption::HasUploadPassword | DownloadOption::BoundToPlc, shell.dataCenter);
    ShowAndActivate(dialog);
    // The data block has no file, so its flag is false and its box cannot be ticked.
    EXPECT_EQ(dialog.GetChoice(), (tagPartChoice{true, true, true, false}));
    EXPECT_FALSE(Box(dialog, "dataBlock").isEnabled());
    EXPECT_FALSE(Box(dialog, "uploadPassword").isVisible());

    Click(Child<QPushButton>(dialog, "expand"));
    EXPECT_TRUE(Box(dialog, "uploadPassword").isVisible());
    // The two options passed to the dialog decide which boxes start ticked, even while these are
    // folded away.
    EXPECT_TRUE(Box(dialog, "uploadPassword").isChecked());
    EXPECT_FALSE(Box(dialog, "downloadPassword").isChecked());
    SaveScreenshot(dialog, "transfer-download");

    Click(Box(dialog, "program"));
    // Without the program nothing else may be sent, so the whole choice becomes empty. Ticking the
    // program again brings the other parts back.
    EXPECT_EQ(dialog.GetChoice(), tagPartChoice{});
    EXPECT_FALSE(Action(dialog).isEnabled());
    EXPECT_FALSE(Box(dialog, "globalVariables").isEnabled());

    Click(Box(dialog, "program"));
    EXPECT_TRUE(dialog.GetChoice().hardware);
    EXPECT_TRUE(Box(dialog, "globalVariables").isEnabled());
}

TEST_F(Transfer, UploadAsksForThePasswordOnlyUntilItIsKnown)
{
    plc.State()->uploadPassword = "secret";
    CDlgUpload dialog(shell);
    ShowAndActivate(dialog);
    SaveScreenshot(dialog, "transfer-upload");
    ExpectPassword("guess");
    dialogs.ExpectMessage("password is wrong");
    Click(Action(dialog));
    EXPECT_TRUE(dialog.isVisible());
    // A wrong password must not be kept, or the next upload would try it without asking.
    EXPECT_EQ(shell.uploadPassword, std::nullopt);

    ExpectPassword("secret");
    Click(Action(dialog));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    CDlgUpload second(shell);
    // No password dialog is announced here: the one accepted before is used again.
    second.accept();
    EXPECT_EQ(second.result(), QDialog::Accepted);

    // The password that was kept no longer fits, so the dialog has to ask again and replace it.
    plc.State()->uploadPassword = "changed";
    ExpectPassword("changed");
    CDlgUpload(shell).accept();
    EXPECT_EQ(shell.uploadPassword, "changed");
}

TEST_F(Transfer, UploadNeedsAChoiceAndAGrant)
{
    CDlgUpload dialog(shell);
    ShowAndActivate(dialog);
    Click(Box(dialog, "program"));
    // Both boxes start ticked, so clearing the program leaves the data block alone.
    EXPECT_EQ(dialog.GetChoice(), tagPartChoice{.dataBlock = true});

    // Without communication the PLC cannot grant the upload, so the dialog must stay open.
    CCommInterface::UnInitialize();
    dialogs.ExpectMessage("password");
    Click(Action(dialog));
    EXPECT_TRUE(dialog.isVisible());

    Click(Box(dialog, "dataBlock"));
    EXPECT_FALSE(Action(dialog).isEnabled());
}

} // namespace
