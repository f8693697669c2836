/*
 * Checks how a command router chooses the target that runs a command, using a real window that
 * holds two widgets which are also command targets. The fixture names the view as the active
 * target, installs the shortcuts and shows the window; the tests then give commands to the pane,
 * the view or the frame, move the focus, and execute a command or press a key. Whatever runs adds
 * its name to one shared list, so its order is checked as well as its number. The closing test
 * needs no window and checks how menu marks are taken out of a command's text.
 */
#include "app/services/commands/CommandRouter.h"
#include "app/services/commands/CommandTable.h"

#include "tests/support/Widgets.h"

#include <QAction>
#include <QTest>
#include <QVBoxLayout>

namespace {

class CTargetWidget : public QWidget, public CCommandTarget
{
public:
    CTargetWidget() { setFocusPolicy(Qt::StrongFocus); }
};

// Two commands of editors that share a key, as a ladder's and a chart's do.
constexpr tagCommandInfo EditorRows[] = {
    {Command::LadderOpenContact, "Normally Open Contact", "", "F5"},
    {Command::SfcStep, "Step", "", "F5"},
};

class CommandRouter : public testing::Test
{
protected:
    CommandRouter()
    {
        // The rows go in before InstallShortcuts, so that F5 is known when the window gets its
        // keys.
        m_router.AddCommands(EditorRows);
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_pane);
        layout->addWidget(m_view);
        // The pane is left out on purpose: it can be reached through the focus alone, while the
        // view is also reached as the active target.
        m_router.SetActiveTargets([this] { return CCommandRouter::Targets{m_view}; });
        m_router.InstallShortcuts(m_window);
        // Qt gives a widget the keyboard focus only within the active window, so the tests'
        // setFocus calls depend on this step.
        ShowAndActivate(m_window);
    }

    void Add(CCommandTarget& target, Command command, const QString& name, CCommandTarget::Rule enabled = {})
    {
        target.AddCommand(
            command, [this, name] { m_ran << name; }, std::move(enabled));
    }

    CCommandRouter m_router;
    QWidget m_window;
    // The layout makes both widgets children of m_window, which deletes them. m_router is declared
    // before the window and so is destroyed after it.
    CTargetWidget* m_pane = new CTargetWidget;
    CTargetWidget* m_view = new CTargetWidget;
    QStringList m_ran;
};

} // namespace

TEST_F(CommandRouter, TheNearestTargetDecidesEvenWhenItRefuses)
{
    // With the focus in the pane, SaveProject stops at the pane's rule, although the frame could
    // run it. Find has no entry in the pane and goes on to the view, ahead of the frame. Once the
    // view has the focus, the pane is no longer asked and the frame saves.
    Add(m_router.FrameCommands(), Command::SaveProject, "frame save");
    Add(*m_pane, Command::SaveProject, "pane save", [] { return false; });
    Add(m_router.FrameCommands(), Command::Find, "frame find");
    Add(*m_view, Command::Find, "view find");

    m_pane->setFocus();
    EXPECT_FALSE(m_router.Execute(Command::SaveProject));
    EXPECT_FALSE(m_router.Execute(Command::Print));
    EXPECT_TRUE(m_router.Execute(Command::Find));
    m_view->setFocus();
    EXPECT_TRUE(m_router.Execute(Command::SaveProject));
    EXPECT_EQ(m_ran, QStringList({"view find", "frame save"}));
}

TEST_F(CommandRouter, DeleteInAPaneNeverReachesTheEditor)
{
    Add(*m_view, Command::Clear, "view clear");
    m_pane->setFocus();
    QTest::keyClick(m_pane, Qt::Key_Delete);
    EXPECT_EQ(m_ran, QStringList());

    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_Delete);
    EXPECT_EQ(m_ran, QStringList{"view clear"});
}

TEST_F(CommandRouter, ASharedKeyGoesToTheCommandThatIsEnabledNow)
{
    bool ladder = true;
    // Both rules read the same variable by reference, so changing it between two presses of F5
    // moves the key from one command to the other without adding anything again.
    Add(*m_view, Command::LadderOpenContact, "contact", [&] { return ladder; });
    Add(*m_view, Command::SfcStep, "step", [&] { return !ladder; });
    m_view->setFocus();

    QTest::keyClick(m_view, Qt::Key_F5);
    ladder = false;
    QTest::keyClick(m_view, Qt::Key_F5);
    EXPECT_EQ(m_ran, QStringList({"contact", "step"}));
}

TEST_F(CommandRouter, AnIdTakenTwiceIsRefusedAndKeepsItsFirstRow)
{
    constexpr Command Measure{10601};
    constexpr tagCommandInfo First[] = {{Measure, "Measure"}};
    constexpr tagCommandInfo Again[] = {
        {Command::Copy, "Copy Twice"}, {Measure, "Measure Again"}, {Command{10602}, "Next"}};
    EXPECT_TRUE(m_router.AddCommands(First).empty());
    // The refused ids come back in the order of the rows. Copy was taken before this test added
    // anything, Measure by First; the row between no others, 10602, is still added.
    EXPECT_EQ(m_router.AddCommands(Again), std::vector<Command>({Command::Copy, Measure}));
    EXPECT_EQ(m_router.Action(Measure)->text(), "Measure");
    EXPECT_EQ(m_router.Action(Command::Copy)->text(), "&Copy");
    EXPECT_EQ(m_router.Action(Command{10602})->text(), "Next");
    EXPECT_EQ(std::ranges::count(m_router.Rows(), Measure, &tagCommandInfo::command), 1);
}

// An arrow moves a pane's objects only while the pane has the focus; elsewhere it stays the focused window's key.
TEST_F(CommandRouter, AKeyOfTheFocusOnlyActsInItsTarget)
{
    constexpr Command NudgeUp{10274};
    constexpr tagCommandInfo Rows[] = {{NudgeUp, "Nudge Up", "", "Up", tagCommandInfo::KeysInFocusOnly}};
    // The fixture installed its shortcuts before this row existed, hence the second
    // InstallShortcuts.
    m_router.AddCommands(Rows);
    m_router.InstallShortcuts(m_window);
    // The view is the active window; its key goes no further than the focus.
    Add(*m_view, NudgeUp, "nudge");
    m_pane->setFocus();
    QTest::keyClick(m_pane, Qt::Key_Up);
    EXPECT_EQ(m_ran, QStringList());
    m_router.UpdateActions();
    EXPECT_TRUE(m_router.Action(NudgeUp)->isEnabled()) << "its menu entry reaches the active window";

    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_Up);
    EXPECT_EQ(m_ran, QStringList{"nudge"});
}

TEST(CommandNames, ButtonsAndSentencesNameACommandWithoutItsMenuMarks)
{
    struct tagCase
    {
        QString text;
        QString withoutMnemonic;
        QString plain;
    };
    // The Chinese form loses the whole "(&D)", not just its ampersand. Dots go from the end of a
    // plain name, while those inside "Wait... then go" stay.
    const tagCase cases[] = {
        {"&Download to PLC...", "Download to PLC...", "Download to PLC"},
        {"下载到 PLC(&D)...", "下载到 PLC...", "下载到 PLC"},
        {"Add Curve from PLC T&race…", "Add Curve from PLC Trace…", "Add Curve from PLC Trace"},
        {"Show &Grid", "Show Grid", "Show Grid"},
        {"Wait... then go", "Wait... then go", "Wait... then go"},
    };
    for (const tagCase& entry : cases) {
        EXPECT_EQ(StripMnemonic(entry.text), entry.withoutMnemonic) << entry.text.toStdString();
        EXPECT_EQ(PlainCommandName(entry.text), entry.plain) << entry.text.toStdString();
    }
}
