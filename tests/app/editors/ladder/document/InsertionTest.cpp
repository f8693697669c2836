/*
 * Checks what entering or modifying an instruction does to the grid around it, and when it is
 * refused. Most of it is a table of small ladders that one test runs through, comparing the
 * picture, the warning and the undo step of each case. The tests after it cover what the table
 * cannot express, such as cursor moves, alignment, comments that open a row, and changes of
 * contact kind.
 */
#include "tests/app/editors/ladder/document/LadderFixture.h"

using LadderInsertion = LadderFixture;

namespace {

// One entry into a small ladder. An outcome of rows means success, a refusal means that the ladder
// stays as it was and the user is warned.
struct tagCase
{
    QStringList before;
    LDInsertMode mode;
    tagElemPosition cell;
    QString line;
    /// The ladder afterwards, or why it stays as it was.
    std::variant<QStringList, LDRefusal> outcome;
};

constexpr auto Overwrite = LDInsertMode::Overwrite;
constexpr auto Insert = LDInsertMode::Insert;
constexpr auto Modify = LDInsertMode::Modify;
using Rows = QStringList;

// Thirty empty cells, so what follows lands in columns 30 and 31, the last two. Inserting is
// refused there even though the cells before them are empty.
const QString Far = QString("., ").repeated(30);

// Each string is a row: "." is an empty cell, "-" a wire, and a leading "|" a line down the cell's
// left edge to the next row. A contact takes one column and a comparison three. So OR X1 at {1, 0}
// becomes LD X1 with a line at column 1, which shows as "|OUT Y0", while OR> D1 2 under LD= D0 1
// gets its line at column 3. With a contact under a comparison the right edges differ, and no line
// is drawn.
const tagCase Cases[] = {
    // Parallel forms draw their branch.
    {{"LD X0, OUT Y0"}, Overwrite, {1, 0}, "OR X1", Rows{"LD X0, |OUT Y0", "LD X1"}},
    {{"-, LD X0"}, Overwrite, {1, 1}, "ORP X1", Rows{"-, |LD X0, |", "., LDP X1"}},
    {{"LD= D0 1"}, Overwrite, {1, 0}, "OR> D1 2", Rows{"LD= D0 1, |", "LD> D1 2"}},
    {{"LD X0, OUT Y0", "LD= D0 1"}, Overwrite, {1, 0}, "OR X1", Rows{"LD X0, |OUT Y0", "LD X1"}},
    {{"LD= D0 1"}, Overwrite, {1, 0}, "OR X1", Rows{"LD= D0 1", "LD X1"}},

    // Overwriting keeps the line at the cell's edge, and takes what it covers.
    {{"LD X0, |LD X1", "LD X2"}, Overwrite, {0, 1}, "LDI M0", Rows{"LD X0, |LDI M0", "LD X2"}},
    {{"-, |-, -, |", "LD X0, LD X1, |-, OUT Y0"},
     Overwrite,
     {1, 0},
     "LD= D0 1",
     Rows{"-, -, -, |", "LD= D0 1, OUT Y0"}},
    {{"LD= D0 1, OUT Y0"}, Overwrite, {0, 1}, "LD X0", Rows{"., LD X0, ., OUT Y0"}},

    // Inserting pushes whole branches, and fills the gaps behind them.
    {{"LD X0, |OUT Y0", "LD X1"}, Insert, {0, 0}, "LD M0", Rows{"LD M0, LD X0, |OUT Y0", "LD X1, -"}},
    {{"LD X0, |OUT Y0", "LD X1, OUT Y1"},
     Insert,
     {1, 0},
     "LD= D0 1",
     Rows{"LD X0, -, -, -, |OUT Y0", "LD= D0 1, LD X1, OUT Y1"}},
    {{"LD X0, |OUT Y0", "LD X1"}, Insert, {0, 1}, "LD M0", Rows{"LD X0, |LD M0, OUT Y0", "LD X1"}},
    {{"LD= D0 1, OUT Y0"}, Insert, {0, 2}, "LD X0", Rows{"LD X0, LD= D0 1, OUT Y0"}},
    {{Far + "-, OUT Y0"}, Insert, {0, 0}, "LD X0", LDRefusal::NoRoomToShift},
    {{"//note"}, Insert, {0, 4}, "LD X0", LDRefusal::NoRoomToShift},

    // Outputs end their rows.
    {{"LD X0, OUT Y0"}, Overwrite, {0, 2}, "LD X1", LDRefusal::RightOfOutput},
    {{"LD X0, LD X1"}, Overwrite, {0, 0}, "OUT Y0", LDRefusal::OutputNotLast},
    {{"LD X0, OUT Y0"}, Insert, {0, 1}, "OUT Y1", LDRefusal::OutputNotLast},
    {{"-, -, |-"}, Overwrite, {1, 1}, "OUT Y0", LDRefusal::OutputNotLast},
    {{}, Overwrite, {0, 30}, "MOV D0 D1", LDRefusal::PastLastColumn},

    {{"LD X0, OUT Y0"}, Overwrite, {0, 1}, "|", Rows{"LD X0, |OUT Y0"}},
    {{"LD X0, -", "LD= D0 1"}, Overwrite, {0, 1}, "|", LDRefusal::LineEndsInsideElement},
    {{"-, -, -", "LD X0, OUT Y0"}, Overwrite, {0, 2}, "|", LDRefusal::RightOfOutput},
    {{"-, |-"}, Overwrite, {1, 5}, "//note", Rows{"-, -", "//note"}},
    {{"LD X0, |OUT Y0", "LD X1"}, Overwrite, {1, 3}, "//note", LDRefusal::CommentInsideRung},
    {{"LD X0, |OUT Y0", "., |", "LD X1"}, Overwrite, {1, 0}, "//note", LDRefusal::CommentInsideRung},

    {{"LD X0", "LDP X1, OUT Y0"}, Modify, {1, 0}, "ORP X2", Rows{"LD X0", "LDP X2, OUT Y0"}},
    {{"LD X0, MOV D0 D1"}, Modify, {0, 2}, "OUT Y0", Rows{"LD X0, OUT Y0"}},
    {{"LD X0, LD X1, OUT Y0"}, Modify, {0, 1}, "OUT Y1", LDRefusal::OutputNotLast},
    {{"//old"}, Modify, {0, 7}, "//new", Rows{"//new"}},
};

} // namespace

TEST_F(LadderInsertion, ChangesTheGridInOneStepOrNotAtAll)
{
    for (const auto& [before, mode, cell, line, outcome] : Cases) {
        SCOPED_TRACE((line + " into " + before.join(" / ")).toStdString());
        Given(before);
        shell.overwrite = mode == Overwrite;
        const bool done = mode == LDInsertMode::Modify ? Modify(cell, line) : Enter(cell, line);

        // Null when the case holds rows, so a null pointer stands for an expected success.
        const auto* refusal = std::get_if<LDRefusal>(&outcome);
        EXPECT_EQ(done, !refusal);
        // A refusal gives exactly one warning, a success none.
        EXPECT_EQ(prompts.warnings, refusal ? QStringList{RefusalText(*refusal)} : QStringList{});
        EXPECT_EQ(Picture(), refusal ? before : std::get<QStringList>(outcome));
        // `done` serves as the number of steps: 1 after a change, 0 after a refusal, which must
        // leave nothing to undo.
        ExpectUndoesTo(before, done);
    }
}

TEST_F(LadderInsertion, AlignsOutputsAndLeavesTheBranchWhereItWas)
{
    CConfigPersist::WriteValue(Setting::LDAutoFormat, true);
    view.alignColumns = 6;
    Given({"LD X0, |", "LD X1"});
    ASSERT_TRUE(Enter({0, 1}, "MOV D0 D1"));
    // MOV D0 D1 is three columns wide, so ending at column 6 means starting at 3. Wires fill
    // columns 1 and 2, and the line stays at column 1.
    EXPECT_EQ(Picture(), (QStringList{"LD X0, |-, -, MOV D0 D1", "LD X1"}));
    // The cursor follows the output from column 1 to where the alignment put it.
    EXPECT_EQ(view.cursor, (tagElemPosition{0, 3}));
    EXPECT_EQ(view.calls, QStringList{"Advance"});
    // Entry and alignment are undone together.
    ExpectUndoesTo({"LD X0, |", "LD X1"});
}

TEST_F(LadderInsertion, AVerticalLineAtTheRailOnlyMovesTheCursor)
{
    // Counts as done although nothing is stored, as the rail already joins the rows.
    EXPECT_TRUE(Enter({0, 0}, "|"));
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(view.calls, QStringList{"AdvanceDown"});
}

TEST_F(LadderInsertion, ACommentOpensAUsedRowInAStepOfItsOwn)
{
    Given({"LD X0, OUT Y0"});
    EXPECT_TRUE(Enter({0, 1}, "//note"));
    EXPECT_EQ(Picture(), (QStringList{"//note", "LD X0, OUT Y0"}));
    // One step opened the row and one entered the comment, so it takes two undos to get back.
    ExpectUndoesTo({"LD X0, OUT Y0"}, 2);
}

TEST_F(LadderInsertion, ACommentLineOpensNoRowPastTheLast)
{
    ASSERT_TRUE(Enter({CLDElement::LastRow, 0}, "LD X0"));
    // The row is in use and none can be opened below it, so the entry is refused.
    EXPECT_FALSE(Enter({CLDElement::LastRow, 0}, "//note"));
    EXPECT_EQ(prompts.warnings, QStringList{RefusalText(LDRefusal::NoRowLeft)});
    // The stored ladder must still load with an element in the last row.
    EXPECT_TRUE(LoadBytes(*ladder, StoredBytes(*ladder)));
}

TEST_F(LadderInsertion, AContactChangesItsKindInPlaceInEitherMode)
{
    Given({"LD X0, |LD X1, OUT Y0"});
    shell.overwrite = false;
    view.cursor = {0, 1};
    // Operand and vertical line stay; only the kind changes. The cell tried next holds an output,
    // which is no contact.
    EXPECT_TRUE(document.ChangeContactKind(ElemKind::LDF));
    view.cursor = {0, 2};
    EXPECT_FALSE(document.ChangeContactKind(ElemKind::LD));
    EXPECT_EQ(Picture(), QStringList{"LD X0, |LDF X1, OUT Y0"});
    // The change in place must not leave the user's insert mode switched.
    EXPECT_FALSE(shell.overwrite);
}

TEST_F(LadderInsertion, OnlyLikeReplacesLike)
{
    using enum ElemKind;
    // Wanted kind, existing kind, and whether the swap is accepted. Contacts replace contacts, a
    // box and a coil replace each other's kind, and an empty cell accepts the coil.
    const std::tuple<ElemKind, ElemKind, bool> cases[] = {
        {LDP, LDP, true}, {LD, LDF, true},      {Box, Out, true},     {Out, LD, false},
        {LD, Box, false}, {Compare, LD, false}, {Comment, LD, false}, {Out, None, true},
    };
    for (const auto& [wanted, existing, accepted] : cases)
        EXPECT_EQ(document.CheckReplaceCategory({.Kind = wanted}, existing), accepted);
    // One warning for each of the four refused pairs, and none for the accepted ones.
    EXPECT_EQ(prompts.warnings.size(), 4);
}

TEST_F(LadderInsertion, EveryComparisonIsStoredAsALineThatVerifies)
{
    int count = 0;
    for (const tagInstruction& instruction : shell.GetInsQueryer()->GetAllInstructions()) {
        if (instruction.Kind != ElemKind::Compare)
            continue;
        // Every comparison goes into the same cell, each overwriting the one before.
        ASSERT_TRUE(Enter({0, 0}, instruction.Name + " D0 D2"));
        const LDElementPtr element = document.GetElemByCoor(0, 0);
        // Whatever form was typed, the stored name is an LD form, and verifying the stored line
        // must give that same name back.
        EXPECT_TRUE(element->GetInstructionName().contains("LD")) << instruction.Name;
        EXPECT_EQ(Verified(element->GetWholeInstruction()).Name, element->GetInstructionName());
        ++count;
    }
    // Without this the test would pass if the table held no comparisons at all.
    EXPECT_GT(count, 0);
}
