#include "datamodel/core/ErrorCenter.h"
#include "tests/app/editors/ladder/document/LadderFixture.h"

using LadderSearch = LadderFixture;

TEST_F(LadderSearch, FindsTheNearestMatchFromTheCellOn)
{
    Given({"LD X1, LD X10", "//X1", "LD M0, LD X1"});
    const tagLDQuery word{"x1", false, true};
    EXPECT_EQ(document.FindElement({0, 0}, word, true), (tagElemPosition{0, 0}));
    EXPECT_EQ(document.FindElement({0, 1}, word, true), (tagElemPosition{2, 1}));
    EXPECT_EQ(document.FindElement({2, 0}, {"x1"}, false), (tagElemPosition{0, 1}));
    EXPECT_EQ(document.FindElement({2, 1}, word, false), (tagElemPosition{2, 1}));
    EXPECT_FALSE(document.FindElement({2, 2}, word, true));
}

TEST(LadderReplaceText, WorksWordByWord)
{
    EXPECT_EQ(ReplaceText("LD  X10", {"x1"}, "Y2"), "LD Y20");
    EXPECT_EQ(ReplaceText("LD X10", {"X1", false, true}, "Y2"), "LD X10");
    EXPECT_EQ(ReplaceText("LD X10", {"x1", true}, "Y2"), "LD X10");
    EXPECT_EQ(ReplaceText("MOV D1 D11", {"1"}, "11"), "MOV D11 D1111");
    EXPECT_EQ(ReplaceText("LD X0", {"X0"}, ""), "LD X0");
    EXPECT_EQ(ReplaceText("INV", {"INV"}, "EU"), "INV");
    EXPECT_EQ(ReplaceText("ASC \"a  b\" D0", {"D0"}, "D5"), "ASC \"a  b\" D5");
}

TEST_F(LadderSearch, ReplacesOperandsButNeverTheInstruction)
{
    CErrorCenter::ClearAllMessage();
    Given({"LD Y0"});
    EXPECT_EQ(document.ReplaceInElement({0, 0}, {"M"}, "Y"), LDReplaceResult::NoMatch);
    EXPECT_EQ(document.ReplaceInElement({0, 0}, {"LD"}, "OUT"), LDReplaceResult::Refused);
    EXPECT_EQ(prompts.warnings, QStringList{RefusalText(LDRefusal::InstructionWouldChange)});
    EXPECT_EQ(document.ReplaceInElement({0, 0}, {"0"}, "8"), LDReplaceResult::Refused);
    EXPECT_EQ(CErrorCenter::GetMessages(MessagePage::Compile).size(), 1);
    EXPECT_EQ(document.ReplaceInElement({0, 0}, {"y"}, "m"), LDReplaceResult::Replaced);
    EXPECT_EQ(Picture(), QStringList{"LD M0"});
    ExpectUndoesTo({"LD Y0"});
}

TEST_F(LadderSearch, ReplacesAllThatItCanSilentlyInOneStep)
{
    const QStringList before = {"//M0", "LD M0, LD M8, LDI M1"};
    Given(before);
    EXPECT_EQ(document.ReplaceAll({"M"}, "X"), 2);
    EXPECT_EQ(Picture(), (QStringList{"//M0", "LD X0, LD M8, LDI X1"}));
    EXPECT_TRUE(prompts.warnings.isEmpty());
    ExpectUndoesTo(before);
}

TEST_F(LadderSearch, FormattingEmptiesTheHistoryAndOnlyTheUsersSavesTheProject)
{
    ASSERT_TRUE(Enter({2, 0}, "LD X0") && Enter({2, 1}, "OUT Y0") && Enter({3, 0}, "LD X1"));
    document.Undo();
    shell.projectModified = true;
    document.Format(3);
    EXPECT_EQ(Picture(), QStringList{"LD X0, -, OUT Y0"});
    EXPECT_FALSE(document.CanUndo() || document.CanRedo());
    EXPECT_TRUE(document.IsModified());
    EXPECT_THAT(shell.calls, testing::IsEmpty()) << "a layout of the program's own writes nothing";

    ASSERT_TRUE(Enter({1, 0}, "LD X2"));
    document.Format(3, CLDDoc::FormatKind::Requested);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(shell.calls, QStringList{"Save"});
}
