/*
 * Tests edits on whole blocks and rows of a ladder: deleting, inserting, copying, pasting and
 * undoing them. Given sets up a ladder from one string per row, Picture gives it back in the same
 * notation, and ExpectUndoesTo checks that undoing leads to an earlier picture. Pasting depends on
 * the clipboard, on the shell's choice to overwrite or insert, and on the answers scripted in the
 * view, so the tests set these before they paste. The last test mixes all of it at random and
 * checks the undo history against remembered pictures.
 */
#include "app/framework/controls/Clipboard.h"
#include "app/framework/controls/ClipboardFormats.h"
#include "tests/app/editors/ladder/document/LadderFixture.h"

#include <random>

using LadderBlocks = LadderFixture;

namespace {

// Cells are separated by commas; "." is an empty cell, "-" a horizontal line, and "|" a vertical
// line down to the next row. Here the bars in column 1 tie the three contacts together in front of
// the coil.
const QStringList ThreeBranches = {"LD X0, |OUT Y0", "LD X1, |", "LD X2"};

} // namespace

TEST_F(LadderBlocks, RowsComeAndGoWithTheirVerticalLines)
{
    // Without row 1, the line of row 0 leads to X2 instead. Without row 2, the line of row 1 has
    // nowhere to lead and goes as well.
    const std::pair<int, QStringList> deletions[] = {
        {0, {"LD X1, |", "LD X2"}}, {1, {"LD X0, |OUT Y0", "LD X2"}}, {2, {"LD X0, |OUT Y0", "LD X1"}}};
    for (const auto& [row, after] : deletions) {
        Given(ThreeBranches);
        EXPECT_TRUE(document.DeleteRow(row));
        EXPECT_EQ(Picture(), after);
        ExpectUndoesTo(ThreeBranches);
    }

    // Several rows go in one step, as if they went one by one from the bottom.
    const QStringList branches = {"LD X0, |OUT Y0, |", "LD X1, |-, |", "LD X2, |-", "LD X3, -, |", "LD X4, -"};
    // The last pair reaches past the five rows, so DeleteRows has to stop at the end of the ladder
    // by itself.
    for (const auto& [first, last] : {std::pair(1, 2), std::pair(1, 3), std::pair(0, 1), std::pair(2, 9)}) {
        Given(branches);
        // From the bottom up, so that the numbers of the rows still to be deleted do not shift.
        for (int row = std::min(last, 4); row >= first; --row)
            document.DeleteRow(row);
        const QStringList oneByOne = Picture();
        Given(branches);
        EXPECT_TRUE(document.DeleteRows(first, last));
        EXPECT_EQ(Picture(), oneByOne) << first << "-" << last;
        ExpectUndoesTo(branches);
    }

    Given(ThreeBranches);
    // Row 3 is just past the end, and neither call may accept it.
    EXPECT_FALSE(document.InsertRow(3) || document.DeleteRow(3));
    // The new row gets a vertical line of its own in column 1; without it the rung would fall
    // apart between X0 and X1.
    EXPECT_TRUE(document.InsertRow(1));
    EXPECT_EQ(Picture(), (QStringList{"LD X0, |OUT Y0", "., |", "LD X1, |", "LD X2"}));
    ExpectUndoesTo(ThreeBranches);
}

TEST_F(LadderBlocks, DeletingKeepsTheLinesThatLeadOut)
{
    Given(ThreeBranches);
    // That cell holds a contact and no line of either sort, so both calls refuse.
    EXPECT_FALSE(document.DeleteHorizontalLine({0, 0}) || document.DeleteVerticalLine({0, 0}));
    // Rows 0 and 1, columns 0 and 1. The line between the two rows goes, while the one from row 1
    // to row 2 leaves the block and stays.
    EXPECT_TRUE(document.DeleteBlock({0, 1, 0, 1}));
    EXPECT_EQ(Picture(), (QStringList{"", "., |", "LD X2"}));
    ExpectUndoesTo(ThreeBranches);
}

TEST_F(LadderBlocks, CopiesAsTheseBytesWithoutTheLineBelow)
{
    Given({"", "", "., ., ., |LD X1, |"});
    const QByteArray bytes = Hex("02000000 02000000 03000000 03000000 0100"
                                 "00000000 02000000 03000000 01000000 02 5831 00 00");
    ASSERT_TRUE(document.CopyBlock({2, 2, 3, 3}));
    EXPECT_EQ(CClipboard::GetData(ClipboardFormat::Ladder), bytes);
    // Copying leaves the source as it was, including the line that the clip does without.
    EXPECT_TRUE(ladder->HasVerticalLine({2, 3}));

    // This cell has nothing but a line to the row below. The call succeeds, yet the clipboard
    // still holds the earlier clip.
    EXPECT_TRUE(document.CopyBlock({2, 2, 4, 4}));
    EXPECT_EQ(CClipboard::GetData(ClipboardFormat::Ladder), bytes);
}

TEST_F(LadderBlocks, PastesOverOrBetweenRowsInTwoSteps)
{
    const QStringList block = {"//note", "LD X0, |EU, -, MOV D0 D1", "LD X1"};
    Given(block);
    // Columns 0 to 31 are the full width, so whole rows are copied.
    ASSERT_TRUE(document.CopyBlock({0, 2, 0, 31}));
    const QStringList before = {"LD M0", "LD M1, OUT M2", "LD M3"};
    // Overwriting replaces M1 and M3 with the three rows of the block; inserting pushes them down
    // below it.
    for (const bool overwrite : {true, false}) {
        Given(before);
        shell.overwrite = overwrite;
        EXPECT_TRUE(document.Paste({1, 0}, true));
        EXPECT_EQ(Picture(), before.mid(0, 1) + block + (overwrite ? QStringList() : before.mid(1)));
        // The last pasted row: three rows from row 1 on end at row 3.
        EXPECT_EQ(view.cursor, (tagElemPosition{3, 0}));
        ExpectUndoesTo(before, 2);
    }
}

TEST_F(LadderBlocks, RefusesAClipThatIsTooWideOrDamaged)
{
    Given({"-, ., ., ., ., -"});
    // The block is 21 columns wide, but the clip only counts as far as its last used cell, column
    // 5. Pasted at 27 it would reach column 32, one too many, while at 26 it ends on column 31.
    ASSERT_TRUE(document.CopyBlock({0, 0, 0, 20}));
    EXPECT_FALSE(document.Paste({1, 27}, false));
    EXPECT_EQ(prompts.warnings, QStringList{RefusalText(LDRefusal::ClipDoesNotFit)});
    EXPECT_TRUE(document.Paste({1, 26}, false));

    const QByteArray bytes = *CClipboard::GetData(ClipboardFormat::Ladder);
    const QStringList before = Picture();
    // Three kinds of damage, each on a fresh copy of a good clip: the last byte missing, four
    // bytes replaced, and one byte changed.
    for (const QByteArray& damaged : {bytes.chopped(1), QByteArray(bytes).replace(4, 4, Hex("FFFFFF7F")),
                                      QByteArray(bytes).replace(8, 1, Hex("03"))}) {
        ASSERT_TRUE(CClipboard().SetData(ClipboardFormat::Ladder, damaged));
        EXPECT_FALSE(document.Paste({0, 0}, false));
        EXPECT_EQ(prompts.warnings.last(), RefusalText(LDRefusal::ClipUnreadable));
    }
    // A clip that cannot be read is refused before the ladder is touched.
    EXPECT_EQ(Picture(), before);

    // A contact without an operand reads well, but is verified like any other.
    ASSERT_TRUE(CClipboard().SetData(ClipboardFormat::Ladder, Hex("00000000 00000000 00000000 00000000 0100"
                                                                  "00000000 00000000 00000000 01000000 00 00 00")));
    EXPECT_FALSE(document.Paste({0, 0}, false));
    EXPECT_TRUE(prompts.warnings.last().contains("\"LD\""));
    EXPECT_FALSE(document.GetElemByCoor(0, 0));
}

TEST_F(LadderBlocks, PastesNothingThatCutsARungApart)
{
    Given({"//note"});
    ASSERT_TRUE(document.CopyBlock({0, 0, 0, 31}));
    const QStringList rung = {"LD X0, |OUT Y0", "LD X1, |LD X2", "LD X3"};
    Given(rung);
    // Refused, but not without effect: X1 in the target cell has been cleared, while the vertical
    // line and X2 stay. One undo brings it back.
    EXPECT_FALSE(document.Paste({1, 0}, false));
    EXPECT_EQ(prompts.warnings, (QStringList{RefusalText(LDRefusal::CommentInsideRung),
                                             "The comment line \"note\" cannot be pasted here."}));
    EXPECT_EQ(Picture(), (QStringList{"LD X0, |OUT Y0", "., |LD X2", "LD X3"}));
    ExpectUndoesTo(rung);

    Given(rung);
    // Inserting at row 2 would push the rung's last row away from the others. It is refused before
    // any change, so there is nothing to undo.
    shell.overwrite = false;
    EXPECT_FALSE(document.Paste({2, 0}, true));
    EXPECT_EQ(prompts.warnings, QStringList{RefusalText(LDRefusal::RowsInsideRung)});
    EXPECT_FALSE(document.CanUndo());
    // Row 3 is the first below the rung, where new rows separate nothing.
    EXPECT_TRUE(document.Paste({3, 0}, true));
    EXPECT_EQ(Picture(), rung + QStringList{"//note"});
}

TEST_F(LadderBlocks, AsksAboutEachInstructionThatCannotBePasted)
{
    using Answer = CDlgQuery::Answer;
    Given({"LD X0, LD X9, LD X1, LD Unknown, LD X2"});
    ASSERT_TRUE(document.CopyBlock({0, 0, 0, 31}));
    // X9 and Unknown cannot be pasted. Ok skips one and asks again at the next, which makes two
    // questions; the third choice skips the rest without asking; Cancel stops at X9 and keeps the
    // X0 already pasted.
    const std::tuple<Answer, int, QString> cases[] = {{Answer::Ok, 2, "LD X0, ., LD X1, ., LD X2"},
                                                      {Answer::ThirdChoice, 1, "LD X0, ., LD X1, ., LD X2"},
                                                      {Answer::Cancel, 1, "LD X0"}};
    for (const auto& [answer, questions, after] : cases) {
        Given({});
        view.calls.clear();
        view.answers = {answer};
        // Even a cancelled paste reports true, as part of the clip is in the ladder.
        EXPECT_TRUE(document.Paste({0, 0}, false));
        EXPECT_EQ(Picture(), QStringList{after});
        ASSERT_EQ(view.calls.size(), questions);
        EXPECT_TRUE(view.calls[0].contains("LD X9"));
    }
}

TEST_F(LadderBlocks, RandomEditsUndoAndRedoExactly)
{
    const QStringList lines = {"LD X0", "OR X1", "LD= D0 1", "OR= D0 2", "OUT Y0", "MOV D0 D1", "-", "|", "|", "//c"};
    // The fixed seed makes a failing run repeat itself on the same build.
    std::mt19937 random(16);
    // A number from 0 to limit - 1; the limit must not be 0.
    const auto below = [&](qsizetype limit) { return static_cast<int>(random() % limit); };
    // Five rows by seven columns, small enough that the edits keep running into each other.
    const auto cell = [&] { return tagElemPosition{below(5), below(7)}; };
    const auto enter = [&] { Enter(cell(), lines[below(lines.size())]); };
    // One entry is drawn per step. Entering an element is listed five times out of fifteen so that
    // the ladder fills up faster than the deletions empty it.
    const std::function<void()> edits[] = {
        enter,
        enter,
        enter,
        enter,
        enter,
        [&] { Modify(cell(), lines[below(6)]); },
        [&] { document.DeleteBlock(tagLDCellBlock::Between(cell(), cell())); },
        [&] { document.DeleteVerticalLine(cell()); },
        [&] { document.InsertRow(below(5)); },
        [&] { document.DeleteRow(below(5)); },
        [&] {
            const tagLDCellBlock rows = tagLDCellBlock::Between(cell(), cell());
            document.DeleteRows(rows.firstRow, rows.lastRow);
        },
        [&] {
            view.cursor = cell();
            document.ChangeContactKind(below(2) ? ElemKind::LDP : ElemKind::LDI);
        },
        [&] { document.CopyBlock(tagLDCellBlock::Between(cell(), cell())) && document.Paste(cell(), below(2)); },
        [&] { document.ReplaceAll({"D0"}, "D7"); },
        [&] { document.Undo(); },
    };

    for (int run = 0; run < 60; ++run) {
        Given(ThreeBranches);
        CConfigPersist::WriteValue(Setting::LDAutoFormat, run % 2);
        // Depth is counted from here, so that undoing never goes back beyond the starting picture.
        const int firstCount = document.GetHistory().ChangeCount();
        const auto depth = [&] { return document.GetHistory().ChangeCount() - firstCount; };
        // The picture that belongs to each undo depth, with the start at 0.
        std::map<int, QStringList> pictures{{0, ThreeBranches}};
        for (int step = 0; step < 80; ++step) {
            shell.overwrite = below(2);
            const int depthBefore = depth();
            edits[below(std::size(edits))]();
            ASSERT_FALSE(Picture().join(' ').contains("OVERLAPPING")) << Picture().join('\n');
            // A paste can take two steps. Going from depth 4 to 6 skips 5, and a picture stored
            // for 5 would come from edits since undone, so it is dropped.
            if (depth() > depthBefore + 1)
                pictures.erase(depth() - 1);
            // A deeper history brings a new picture, and a depth reached again without one is
            // filled in. Otherwise the stored picture stands, so the check below proves that an
            // undo restores it and that an edit which adds no step changes nothing.
            if (depth() > depthBefore || !pictures.contains(depth()))
                pictures[depth()] = Picture();
            ASSERT_EQ(Picture(), pictures[depth()]);
        }
        ExpectUndoesTo(ThreeBranches, depth());
        // A failed check inside a helper ends only the helper, so this stops the remaining runs.
        ASSERT_FALSE(HasFailure());
    }
}
