/*
 * Drives a line edit that completes mnemonics through simulated keys and checks its text, its
 * candidate list and its operand tip. The fixture builds the edit over a queryer for one module
 * and gives it a hook that records keys and can keep one of them. Tests type into the edit, then
 * read the popups through references it hands out. The caret parser is checked apart from the
 * widgets, as it needs just a line and a position.
 */
#include "app/framework/completion/ACListBox.h"
#include "app/framework/completion/ACListBoxToolTip.h"
#include "app/framework/completion/AccEditBox.h"
#include "catalogue/Almanac.h"
#include "datamodel/core/ConfigPersist.h"
#include "tests/support/Widgets.h"

#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

struct Completion : testing::Test
{
    Completion() { ShowAndActivate(edit); }

    void Type(const char* text) { QTest::keyClicks(&edit, text); }

    // The edit comes after the queryers, the recorded keys and the kept key because its two
    // callbacks reach them through this; members are destroyed in reverse, so the edit goes first.
    tagModuleQueryers queryers = g_CreateModuleQueryer("RI2D");
    InsQueryerSource source = [this] { return queryers.Instructions.get(); };
    std::vector<int> hookedKeys;
    int keptKey = Qt::Key_Slash;
    CAccEditBox edit{source, [this](const QKeyEvent& key) {
                         hookedKeys.push_back(key.key());
                         return key.key() == keptKey;
                     }};
    CACListBox& list = edit.GetList();
    const CACListBoxToolTip& tip = list.GetTip();
};

TEST(CaretContext, CountsOperandsUpToTheCaret)
{
    // Index -1 means the caret still touches the mnemonic, as at 5 in "  MOV D0". A run of blanks
    // or a tab separates once: caret 9 in "MOV D0  D1 //x" is in operand 1. A caret past the end
    // counts as at the end, and one inside a comment gives the empty context.
    const std::tuple<const char*, int, tagCaretContext> cases[] = {{"", 0, {}},
                                                                   {"  MOV D0", 5, {"MOV", -1}},
                                                                   {"MOV ", 4, {"MOV", 0}},
                                                                   {"MOV D0", 6, {"MOV", 0}},
                                                                   {"MOV D0", 20, {"MOV", 0}},
                                                                   {"MOV D0\t", 7, {"MOV", 1}},
                                                                   {"MOV D0  D1 //x", 9, {"MOV", 1}},
                                                                   {"MOV D0 //x", 10, {}},
                                                                   {"//MOV", 0, {}}};
    for (const auto& [line, caret, expected] : cases)
        EXPECT_EQ(tagCaretContext::Of(line, caret), expected) << line << " at " << caret;
}

TEST_F(Completion, CompletesTheMnemonicThenFollowsTheOperands)
{
    Type("mo");
    ASSERT_TRUE(list.isVisible());
    EXPECT_TRUE(list.GetSelectedText().startsWith("MO"));
    for (int step = 0; step < list.GetCandidates().indexOf("MOV"); ++step)
        QTest::keyClick(&edit, Qt::Key_Down);
    SaveScreenshot(list, "completion-list");

    // The space accepts the selected candidate and adds itself; the slash is the hook's kept key,
    // so it never reaches the text.
    Type(" /");
    EXPECT_EQ(edit.text(), "MOV ");
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.GetOperandIndex(), 0);
    Type("D0 ");
    EXPECT_EQ(tip.GetOperandIndex(), 1);
    SaveScreenshot(Child<QWidget>(edit, "completionTip"), "completion-tip");
    // This puts the caret in operand index 2, where the tip still shows; the next space begins
    // index 3 and hides it.
    Type("D1 x");
    EXPECT_TRUE(tip.isVisible());
    Type(" ");
    EXPECT_FALSE(tip.isVisible());
    EXPECT_TRUE(edit.hasFocus());
}

TEST_F(Completion, ClosesWithoutTakingLaterKeys)
{
    int entered = 0;
    // Declared after the counter, so the connection ends before the counter it writes to does; the
    // edit outlives both.
    const QObject listener;
    QObject::connect(&edit, &QLineEdit::returnPressed, &listener, [&] { ++entered; });
    const std::function<void()> waysToClose[] = {[&] { QTest::keyClick(&edit, Qt::Key_Backspace); },
                                                 [&] { QTest::keyClick(&edit, Qt::Key_Escape); },
                                                 [&] { QTest::mouseClick(&edit, Qt::LeftButton); }};
    for (const auto& close : waysToClose) {
        edit.clear();
        Type("l");
        ASSERT_TRUE(list.isVisible());
        close();
        EXPECT_FALSE(list.isVisible() || tip.isVisible());
        QTest::keyClick(&edit, Qt::Key_Return);
    }
    // One Return per way of closing must get through to the edit; a closed list that still took
    // Return would lower the count.
    EXPECT_EQ(entered, 3);
}

TEST_F(Completion, TheDialogSeesEveryKeyBeforeTheList)
{
    keptKey = Qt::Key_Return;
    Type("mo");
    ASSERT_TRUE(list.isVisible());
    const QString second = list.GetCandidates()[1];
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_THAT(hookedKeys, testing::ElementsAre(Qt::Key_M, Qt::Key_O, Qt::Key_Down, Qt::Key_Return));
    EXPECT_EQ(edit.text(), "mo") << "a key that the dialog keeps must not accept a candidate";
    EXPECT_TRUE(list.isVisible());
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(edit.text(), second + ' ');
}

TEST_F(Completion, ScrollsAndStaysOnTheScreen)
{
    const QRect screen = edit.screen()->geometry();
    list.UpdateList("d", 1, screen.bottomRight());
    ASSERT_GT(list.GetCandidates().size(), 10);
    // Compares a global x with the screen's width, so it expects a screen that starts at x = 0.
    EXPECT_EQ(list.x(), screen.width() - 114);
    EXPECT_TRUE(screen.contains(list.geometry()) && screen.contains(tip.geometry()));
    EXPECT_FALSE(list.geometry().intersects(tip.geometry()));

    const auto turnWheel = [&](int delta) {
        QWheelEvent wheel({5, 5}, list.mapToGlobal(QPoint(5, 5)), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&list, &wheel);
    };
    // Three parts of -40 make one notch of -120 and move one row; the -60 stays as a remainder.
    // The later 60 cancels it, so the full -120 then moves just one more row, to 2.
    for (const int part : {-40, -40, -40, -60})
        turnWheel(part);
    EXPECT_EQ(list.findChild<QScrollBar*>()->value(), 1) << "one row for each whole notch";
    turnWheel(60);
    turnWheel(-120);
    EXPECT_EQ(list.findChild<QScrollBar*>()->value(), 2);
    list.findChild<QScrollBar*>()->setValue(0);

    // Ten steps down select index 10. The click on the top row must then hit index 1, which holds
    // if the list scrolled by exactly one row.
    for (int step = 0; step < 10; ++step)
        QTest::keyClick(&edit, Qt::Key_Down);
    const QString second = list.GetCandidates()[1];
    QTest::mouseClick(&list, Qt::LeftButton, {}, {10, 5});
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(edit.text(), second + ' ');
}

TEST_F(Completion, CanBeSwitchedOff)
{
    // Written before the edit is built, so the setting is in place from its construction on.
    CConfigPersist::WriteValue("enable_acc_tooltip", false);
    CLDAccEdit plain(source);
    ShowAndActivate(plain);
    QTest::keyClicks(&plain, "mo ");
    EXPECT_EQ(plain.text(), "mo ");
}

} // namespace
