/*
 * Runs link calls against a simulated PLC while input arrives at a shown text field, and checks
 * what is held back, what cancels and what still gets through. A test queues its input with
 * Meanwhile, then starts a blocking call, whose wait runs that input. Ordinary keys and clicks
 * must take effect after the call, whereas Ctrl+B and Escape act at once on the waiting work. The
 * text, the shortcut counter and the frames the PLC received show which of these happened.
 */
#include "comm/nethelp/NetHelp.h"
#include "tests/comm/link/LinkTest.h"
#include "tests/support/DialogScript.h"
#include "tests/support/Widgets.h"

#include <QTimer>
#include <QWindow>

namespace {

/// What the user does while a call waits for the PLC. The input enters at the window, as the system's does.
class InputDuringAWait : public CLinkTest
{
protected:
    InputDuringAWait()
    {
        // Both shortcuts raise the same counter, so a test can tell a Ctrl+B that was used up as a
        // cancel (0) from one that also reached the field.
        m_field.addAction("Save", Qt::CTRL | Qt::Key_S, &m_field, [this] { ++m_shortcuts; });
        m_field.addAction("Bold", Qt::CTRL | Qt::Key_B, &m_field, [this] { ++m_shortcuts; });
        ShowAndActivate(m_field);
    }

    // The zero timer fires only when events are next processed, which is inside the wait of the
    // call that follows. Queue the action before that call.
    void Meanwhile(std::function<void()> action) { QTimer::singleShot(0, &m_field, action); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(m_field.windowHandle(), key, modifiers);
    }

    QLineEdit m_field;
    int m_shortcuts = 0;
};

TEST_F(InputDuringAWait, KeysShortcutsAndClosingComeAfterwards)
{
    // Closing is sent last, and the B here has no modifier, so it is text and must not cancel.
    Meanwhile([&] {
        Press(Qt::Key_A);
        Press(Qt::Key_S, Qt::ControlModifier);
        Press(Qt::Key_B);
        m_field.windowHandle()->close();
    });
    // The input arrives during the first call. The second one shows that it stays held when
    // another wait follows directly.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Done);
        EXPECT_EQ(m_field.text(), "");
        EXPECT_EQ(m_shortcuts, 0);
        EXPECT_TRUE(m_field.isVisible());
    }
    // The close was sent after the keys, so once the field is hidden they have been delivered too.
    EXPECT_TRUE(WaitUntil([&] { return !m_field.isVisible(); }));
    EXPECT_EQ(m_field.text(), "ab");
    EXPECT_EQ(m_shortcuts, 1);
}

TEST_F(InputDuringAWait, ClicksComeAfterwards)
{
    QPushButton button("Download");
    button.setCheckable(true);
    ShowAndActivate(button);
    Meanwhile([&] { QTest::mouseClick(button.windowHandle(), Qt::LeftButton); });
    EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Done);
    EXPECT_FALSE(button.isChecked());
    EXPECT_TRUE(WaitUntil([&] { return button.isChecked(); }));
}

TEST_F(InputDuringAWait, DialogThatOpensCanBeAnswered)
{
    CDialogScript dialogs;
    // QMessageBox::information returns only when the box is closed, so holding this click back as
    // well would leave the call stuck.
    dialogs.Expect<QMessageBox>([](QMessageBox& box) { Click(*box.button(QMessageBox::Ok)); });
    Meanwhile([&] { QMessageBox::information(&m_field, "Monitor", "The link is down."); });
    EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Done);
}

TEST_F(InputDuringAWait, CtrlBCancelsOneCommand)
{
    m_plc.AddFault({});
    Meanwhile([&] {
        // Waiting for a frame makes sure that the press meets a command already sent.
        EXPECT_TRUE(WaitUntil([&] { return !m_plc.ReceivedFrames().empty(); }));
        Press(Qt::Key_B, Qt::ControlModifier);
    });
    EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Cancelled);
    // The same press must not reach into the next command.
    EXPECT_EQ(Wait(Link::PLC_Heartbeat), Result::Done);
    // Gives a Ctrl+B that was merely postponed the chance to arrive, so that the zero below means
    // something.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_shortcuts, 0);
}

TEST_F(InputDuringAWait, CtrlBCancelsAnAsynchronousCommand)
{
    m_plc.GoSilent();
    CReceiver window;
    Link::PLC_Heartbeat(true, 0, 3, 0, &window);
    ASSERT_TRUE(WaitUntil([&] { return !m_plc.ReceivedFrames().empty(); }));
    Press(Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(window.AwaitFinished(1));
    EXPECT_THAT(window.finished, testing::ElementsAre(0x0053000B));
}

TEST_F(InputDuringAWait, CtrlBEndsWhatWasQueuedBeforeItAndNothingQueuedAfter)
{
    m_plc.GoSilent();
    CReceiver window;
    const __PLC_ExecuteSingle_In_struct run{PlcCommand::Run};
    const __PLC_ExecuteSingle_In_struct stop{PlcCommand::Stop};
    Link::PLC_ExecuteSingle(true, 0, 3, 0, &window, &run);
    Link::PLC_ExecuteSingle(true, 0, 3, 0, &window, &stop);
    Link::PLC_ReadClock(true, 0, 3, 0, &window, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return !m_plc.ReceivedFrames().empty(); }));
    Press(Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(window.AwaitFinished(3));
    // The run, already sent, ends with 0x000C in the low half. The two still queued end with
    // 0x000B, in the order they were queued.
    EXPECT_THAT(window.finished, testing::ElementsAre(0x0003000C, 0x0004000B, 0x0001000B));
    for (const sim::tagFrame& frame : m_plc.ReceivedFrames())
        EXPECT_EQ(frame.type, 3) << "only the run went out";

    m_plc.ClearFaults();
    EXPECT_EQ(Send(Link::PLC_ExecuteSingle, {PlcCommand::Stop}), Result::Done) << "the press is over";
    // The same call now reports 0x0001 in its low half, where the cancelled one had 0x000B.
    Link::PLC_ReadClock(true, 0, 3, 0, &window, nullptr);
    ASSERT_TRUE(window.AwaitFinished(4));
    EXPECT_EQ(window.finished.back(), 0x00010001U);
}

TEST_F(InputDuringAWait, HeldCtrlBEndsEveryWaitUntilItIsLetGo)
{
    m_plc.GoSilent();
    QTest::keyPress(m_field.windowHandle(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Wait(Link::PLC_ReadClock, nullptr), Result::Cancelled);
    EXPECT_EQ(Wait(Link::PLC_ReadClock, nullptr), Result::Cancelled);
    // With the key down, the calls end before anything is sent.
    EXPECT_TRUE(m_plc.ReceivedFrames().empty());
    QTest::keyRelease(m_field.windowHandle(), Qt::Key_B, Qt::ControlModifier);
    m_plc.ClearFaults();
    EXPECT_EQ(Wait(Link::PLC_ReadClock, nullptr), Result::Done);
}

TEST_F(InputDuringAWait, EscapeCancelsTheDiscovery)
{
    SetNetHelpOptions(NetHelpOptionsFor(m_plc));
    Meanwhile([&] { Press(Qt::Key_Escape); });
    std::uint32_t size = 0;
    EXPECT_EQ(ZIRI_GetPLCInLANAddressesA(nullptr, &size, 60'000, true), NetHelpResult::Cancelled);
}

} // namespace
