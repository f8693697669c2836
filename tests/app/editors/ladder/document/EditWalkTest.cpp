/*
 * Applies long pseudo-random sequences of edits to ladder documents and checks the grid after each
 * step. FaultsOf looks for broken structure, while OutputsOf simulates the flow of power and
 * LogicOf repeats that under several mixes of operand values, so that edits which must not alter
 * the logic can be compared before and after. The first walk also records the stored bytes at each
 * depth of the history and expects the same bytes whenever that depth is reached again. Both walks
 * end each run by undoing everything and redoing as much. The second walk edits a transition's
 * condition through an inner document.
 */
#include "app/editors/ladder/document/LDPlacement.h"
#include "tests/app/editors/ladder/document/LadderFixture.h"

#include <random>

namespace {

/// What no sequence of edits may leave behind: elements filed away from their cells, covering each other or the
/// grid's edge, lines at the rail, lines that end inside an element, and anything that joins a row right of an output.
QStringList FaultsOf(const CLDFileData& ladder)
{
    QStringList faults;
    const auto fault = [&](const CLDElement& element, const char* what) {
        faults << QString("(%1, %2) %3: %4")
                      .arg(element.GetRow())
                      .arg(element.GetCol())
                      .arg(element.GetWholeInstruction(), what);
    };
    // Nothing is returned early: each fault adds a line with cell and instruction, so a failure
    // shows all of them at once.
    for (const auto& [key, element] : ladder.GetElemMap()) {
        const auto [row, column] = element->GetPosition();
        if (key != element->GetKey())
            fault(*element, "filed under another key");
        // GetEndCol is the column just past the element, so it may equal ColumnCount for an
        // element that ends at the grid's edge.
        if (element->GetWidth() < 1 || element->GetEndCol() > CLDElement::ColumnCount)
            fault(*element, "reaches past the grid");
        // Testing the starting cells is enough: when two elements of a row overlap, the one
        // further right starts inside the other.
        if (FindOverlappingElement(ladder, element->GetPosition()))
            fault(*element, "starts inside another element");
        if (!element->HasVLine())
            continue;
        if (column == 0)
            fault(*element, "has a line at the rail");
        // A line runs down the left edge of its column from this row to the next, so its lower end
        // has to be checked in the row below.
        if (FindOverlappingElement(ladder, {row + 1, column}))
            fault(*element, "has a line that ends inside an element");
        const auto outputLeft = [&](int line) {
            return std::ranges::any_of(ladder.GetCells(line, 0, column - 1), &CLDElement::IsOutput);
        };
        // The line joins two rows, and an output to the left in either of them makes it a fault.
        if (outputLeft(row) || outputLeft(row + 1))
            fault(*element, "has a line right of an output");
    }
    for (const auto& [key, element] : ladder.GetElemMap()) {
        if (!element->IsOutput())
            continue;
        if (!ladder.GetCells(element->GetRow(), element->GetEndCol(), CLDElement::LastColumn).empty())
            fault(*element, "is an output with elements right of it");
    }
    return faults;
}

/// What the outputs of the ladder get, in map order, when each operand has the value that `valueOf` gives it. Power
/// flows from the rail to the right, and vertical lines join the rows at the left edge of their column.
QStringList OutputsOf(const CLDFileData& ladder, const std::function<bool(const QString&)>& valueOf)
{
    // One row more than the last used one, because a vertical line there still reaches down. With
    // elements up to row 3 there are rows 0 to 4, five in all.
    const int rows = ladder.GetMaxElemRow() + 2;
    // Indexed by row and edge. Edge n is the left side of column n, so the columns have one edge
    // more than their number, and edge 0 is the rail, which is live in each row.
    std::vector<std::array<bool, CLDElement::ColumnCount + 1>> power(rows);
    for (auto& row : power) {
        row.fill(false);
        row[0] = true;
    }
    QStringList outputs;
    const auto conducts = [&](const CLDElement& element, bool in) {
        switch (element.GetType()) {
        case ElemKind::HorizontalLine:
        case ElemKind::EU:
        case ElemKind::ED:
            return in;
        case ElemKind::INV:
            return !in;
        case ElemKind::LDI:
            return in && !valueOf(element.GetText());
        case ElemKind::LD:
        case ElemKind::LDP:
        case ElemKind::LDF:
        case ElemKind::STL:
            // The key joins name and operand, as in "LDM99", so LD X0 and LDP X0 can have
            // different values in the same mix.
            return in && valueOf(element.GetInstructionName() + element.GetText());
        case ElemKind::Compare:
            return in && valueOf(element.GetText());
        default:
            // Outputs and bare vertical lines pass nothing to the right; the lines take effect
            // when the rows are joined below.
            return false;
        }
    };
    // Goes from left to right, so the power at an element's left edge is final before the
    // element's right edge is worked out. This relies on widths of at least 1, which FaultsOf
    // checks.
    for (int edge = 1; edge <= CLDElement::ColumnCount; ++edge) {
        for (const auto& [key, element] : ladder.GetElemMap()) {
            if (element->GetEndCol() == edge)
                power[element->GetRow()][edge] |= conducts(*element, power[element->GetRow()][element->GetCol()]);
        }
        // Splits the rows into groups linked by lines at this edge. No column starts at the last
        // edge, so no line can stand there.
        for (int top = 0; top < rows && edge < CLDElement::ColumnCount;) {
            int bottom = top;
            while (ladder.HasVerticalLine({bottom, edge}))
                ++bottom;
            bool joined = false;
            // Takes two passes, because power spreads upwards as well as down: any live row of the
            // group makes all of them live.
            for (int row = top; row <= bottom; ++row)
                joined |= power[row][edge];
            for (int row = top; row <= bottom; ++row)
                power[row][edge] = joined;
            top = bottom + 1;
        }
    }
    for (const auto& [key, element] : ladder.GetElemMap()) {
        // The text leaves out the cell, so a ladder whose outputs merely moved compares equal as
        // long as their order stays the same.
        if (element->IsOutput())
            outputs << element->GetWholeInstruction() + (power[element->GetRow()][element->GetCol()] ? "=1" : "=0");
    }
    return outputs;
}

/// The outputs under a few mixes of the operands' values.
QStringList LogicOf(const CLDFileData& ladder, std::function<bool(const QString&)> fixed = {})
{
    QStringList logic;
    for (const uint mix : {0u, 1u, 2u, 3u, 5u, 7u, 11u, 13u}) {
        logic << OutputsOf(ladder, [&](const QString& operand) {
            // A fixed operand is true in each mix, which makes its contact act like a wire.
            if (fixed && fixed(operand))
                return true;
            // Mix 0 makes every operand true and, being tested first, keeps the division from
            // seeing a zero. Otherwise the quotient's lowest bit decides: a hash of 10 gives 3
            // with mix 3, so true, and 2 with mix 5, so false.
            return mix == 0 || ((qHash(operand) / mix) % 2 == 1);
        });
    }
    return logic;
}

class LadderEditWalk : public LadderFixture
{
protected:
    int Depth() { return document.GetHistory().ChangeCount(); }
    QByteArray Bytes() const { return StoredBytes(*ladder); }

    /// The bytes at each depth of the history that has been seen.
    std::vector<std::optional<QByteArray>> states;
};

// The order matters: modifying draws from the first 13 entries only, which are the instructions
// before the "-". The vertical line is listed three times to be drawn more often.
const QStringList Lines = {"LD X0",  "LDI X1",    "LDP X2", "OR X3",    "ORI X4",   "ORF X5",     "OUT Y0",
                           "OUT Y1", "MOV D0 D1", "SET M0", "LD= D0 1", "OR> D1 2", "AND<> D2 3", "-",
                           "|",      "|",         "|",      "//c",      "INV",      "EU",         "ADD D0 D1 D2"};

const QStringList Start = {"LD X0, |LD X1, -, |OUT Y0", "LD X2, |-, ., |", "LD X4, -, -, LD= D0 1, OUT Y1", "LD M0"};

} // namespace

TEST_F(LadderEditWalk, NoSequenceOfEditsLeavesAFaultOrUndoesToOtherBytes)
{
    using Answer = CDlgQuery::Answer;
    // The fixed seed lets a failing run and step be repeated.
    std::mt19937 random(5);
    bool redoing = false;
    const auto below = [&](qsizetype limit) { return static_cast<int>(random() % limit); };
    const auto cell = [&] {
        // Rows are 0 to 7. Three times in four the column is 0 to 7 as well, which keeps edits
        // close together; otherwise it is one of the last four, to try the right edge of the grid.
        return tagElemPosition{below(8), below(4) ? below(8) : CLDElement::LastColumn - below(4)};
    };
    const auto block = [&] { return tagLDCellBlock::Between(cell(), cell()); };
    const auto enter = [&] { Enter(cell(), Lines[below(Lines.size())]); };
    const auto modify = [&] { Modify(cell(), Lines[below(13)]); };
    // One entry is drawn evenly per step, so repeats act as weights: plain entry has six of the 24
    // places, a quarter of the steps.
    const std::function<void()> edits[] = {
        enter,
        enter,
        enter,
        enter,
        enter,
        enter,
        modify,
        modify,
        [&] { document.DeleteBlock(block()); },
        [&] { document.DeleteVerticalLine(cell()); },
        [&] { document.DeleteHorizontalLine(cell()); },
        [&] { document.InsertRow(below(6)); },
        [&] {
            const tagLDCellBlock rows = block();
            document.DeleteRows(rows.firstRow, rows.lastRow);
        },
        [&] {
            // ChangeContactKind takes its cell from the view's cursor.
            view.cursor = cell();
            constexpr ElemKind kinds[] = {ElemKind::LD, ElemKind::LDI, ElemKind::LDP, ElemKind::LDF};
            document.ChangeContactKind(kinds[below(4)]);
        },
        [&] {
            const tagLDCellBlock cut = block();
            // Cuts only what was really copied, as a refused copy must not lose the block.
            if (document.CopyBlock(cut))
                document.DeleteBlock(cut);
        },
        [&] {
            // Replaces the whole queue, so an answer left over from a paste that asked nothing
            // cannot be used here.
            view.answers = {Answer(below(3))};
            document.CopyBlock(block());
            document.Paste(cell(), below(2));
        },
        [&] { document.ReplaceInElement(cell(), {"X"}, "M"); },
        [&] { document.ReplaceAll({below(2) ? "D0" : "1"}, "7"); },
        [&] {
            // Whatever is pushed aside, a wire or a closed contact in its place leaves the logic as it was.
            const tagElemPosition target = cell();
            const LDElementPtr occupant = document.GetElemCovering(target);
            // Only a cell that was occupied is compared. In an empty one a wire may close a gap,
            // which rightly changes the logic.
            const bool pushes = occupant && occupant->GetType() != ElemKind::VerticalLine;
            // M99 counts as closed in the logic taken beforehand too, since earlier steps may have
            // entered such contacts already.
            const auto closed = [](const QString& operand) { return operand == "LDM99"; };
            const QStringList logic = LogicOf(*ladder, closed);
            shell.overwrite = false;
            if (Enter(target, below(2) ? "LD M99" : "-") && pushes) {
                ASSERT_EQ(LogicOf(*ladder, closed), logic) << target.Row << ", " << target.Column;
            }
        },
        [&] {
            // A comment line only ever takes lines that lead nowhere.
            const QStringList logic = LogicOf(*ladder);
            if (Enter(cell(), "//c")) {
                ASSERT_EQ(LogicOf(*ladder), logic);
            }
        },
        [&] { document.Undo(); },
        [&] { document.Undo(); },
        [&] {
            // Tells the step loop that a greater depth comes from a redo, so the states recorded
            // further on stay valid.
            redoing = true;
            document.Redo();
        },
        [&] {
            // Undo and redo put back what they hold in the form that shows, whichever that was.
            const auto show = [&](bool symbols) {
                CConfigPersist::WriteValue(Setting::ShowSymbol, symbols);
                document.SetAddressingWay(symbols);
            };
            show(true);
            redoing = below(2);
            if (redoing)
                document.Redo();
            else
                document.Undo();
            // The recorded states are in address form, so the step has to end with symbols off or
            // the bytes would not compare.
            show(false);
        },
    };

    // These operands occur in the lines and the starting ladder, which gives the symbol step
    // something to convert.
    shell.globals->Define("X0", "Start");
    shell.globals->Define("D0", "Speed");
    shell.globals->Define("Y1", "Lamp");
    for (int run = 0; run < 80; ++run) {
        Given(Start);
        document.GetHistory().MarkSaved();
        // Odd runs format automatically after edits, even runs do not.
        CConfigPersist::WriteValue(Setting::LDAutoFormat, run % 2);
        states = {Bytes()};
        for (int step = 0; step < 60; ++step) {
            shell.overwrite = below(2);
            redoing = false;
            const int depthBefore = Depth();
            const QStringList pictureBefore = Picture();
            edits[below(std::size(edits))]();
            const QString trace = QString("run %1 step %2 from\n%3\nto\n%4")
                                      .arg(run)
                                      .arg(step)
                                      .arg(pictureBefore.join('\n'), Picture().join('\n'));
            ASSERT_EQ(FaultsOf(*ladder), QStringList()) << trace.toStdString();

            const int depth = Depth();
            // A new edit discards what could have been redone, so the states beyond the old depth
            // go. With six states known and the depth back at 3, an edit to depth 4 cuts them to
            // four, and the next line makes room for a fifth.
            if (depth > depthBefore && !std::exchange(redoing, false))
                states.resize(depthBefore + 1);
            states.resize(std::max<std::size_t>(states.size(), depth + 1));
            // An edit that takes two steps leaves the depth between them empty until an undo first
            // gets there. A depth seen before must match its recorded bytes.
            if (!states[depth])
                states[depth] = Bytes();
            ASSERT_EQ(Bytes(), *states[depth]) << trace.toStdString();
        }
        const QByteArray last = Bytes();
        const QStringList logic = LogicOf(*ladder);
        int undone = 0;
        for (; document.CanUndo(); ++undone)
            document.Undo();
        ASSERT_EQ(Bytes(), states[0]) << "run " << run;
        // Redoes exactly as many steps as were undone. The walk may have stopped with redo steps
        // still ahead, so redoing until none is left could go past the last state.
        while (undone-- > 0)
            document.Redo();
        ASSERT_EQ(Bytes(), last) << "run " << run;

        const QStringList picture = Picture();
        // Widths run from 8 to 27. Formatting may move elements but has to keep the logic.
        document.Format(8 + run % 20);
        ASSERT_EQ(FaultsOf(*ladder), QStringList()) << picture.join('\n').toStdString();
        ASSERT_EQ(LogicOf(*ladder), logic) << picture.join('\n').toStdString() << "\nto\n"
                                           << Picture().join('\n').toStdString();
        const QByteArray formatted = Bytes();
        // Formatting again with the same width must change nothing.
        document.Format(8 + run % 20);
        ASSERT_EQ(Bytes(), formatted) << picture.join('\n').toStdString();
    }
}

namespace {

/// The condition of a transition, with the fixture's document standing in for the chart's.
class TransitionEditWalk : public LadderFixture
{
protected:
    TransitionEditWalk()
    {
        condition->InitAsTrans();
        inner.SetInnerLadder(condition, EditContext::Transition, document);
    }

    bool EnterInside(tagElemPosition cell, const QString& line, bool modify = false)
    {
        // Set before either call, as neither of them is given the cell.
        innerView.cursor = cell;
        const tagCompileResult result = Verified(line);
        return modify ? inner.ModifyInstruction(result) : inner.InsertInstruction(result);
    }

    const std::shared_ptr<CLDFileData> condition = std::make_shared<CLDFileData>();
    CLDDoc inner{services};
    CFakeLadderView innerView{inner};
};

} // namespace

TEST_F(TransitionEditWalk, KeepsOneTransThroughAnyEditsAndUndoesToTheSameBytes)
{
    // Modifying draws from the first seven entries, up to OUT Y0, and so leaves out the wire, the
    // vertical line and the comment.
    const QStringList lines = {"LD X0", "LDI X1", "OR X2", "LD= D0 1", "OR> D1 2", "TRANS", "OUT Y0", "-", "|", "//c"};
    std::mt19937 random(7);
    const auto below = [&](qsizetype limit) { return static_cast<int>(random() % limit); };
    // A grid of four rows by six columns is small enough for edits to meet the TRANS often.
    const auto cell = [&] { return tagElemPosition{below(4), below(6)}; };
    const auto block = [&] { return tagLDCellBlock::Between(cell(), cell()); };
    const std::function<void()> edits[] = {
        [&] { EnterInside(cell(), lines[below(lines.size())]); },
        [&] { EnterInside(cell(), lines[below(lines.size())]); },
        [&] { EnterInside(cell(), lines[below(7)], true); },
        [&] { inner.DeleteBlock(block()); },
        [&] { inner.InsertRow(below(4)); },
        [&] { inner.DeleteRow(below(4)); },
        [&] { inner.CopyBlock(block()) && inner.Paste(cell(), below(2)); },
        [&] { inner.Undo(); },
        [&] { inner.Redo(); },
    };
    for (int run = 0; run < 40; ++run) {
        // Empties and refills the same object, because the inner document was given this one to
        // edit.
        condition->CopyGridFrom(CLDFileData());
        FillLadder(*condition, {"LD X0, |TRANS", "LD X1"});
        inner.Format(10);
        const QByteArray start = StoredBytes(*condition);
        for (int step = 0; step < 45; ++step) {
            shell.overwrite = below(2);
            innerView.answers = {CDlgQuery::Answer::ThirdChoice};
            edits[below(std::size(edits))]();
            const QStringList picture = PictureOf(*condition);
            ASSERT_EQ(FaultsOf(*condition), QStringList()) << picture.join('\n').toStdString();
            // At most one and not exactly one, since deleting a block or a row may take the TRANS
            // away.
            ASSERT_LE(picture.join(", ").count("TRANS"), 1) << picture.join('\n').toStdString();
        }
        const QByteArray last = StoredBytes(*condition);
        int undone = 0;
        for (; inner.CanUndo(); ++undone)
            inner.Undo();
        ASSERT_EQ(StoredBytes(*condition), start) << "run " << run;
        while (undone-- > 0)
            inner.Redo();
        ASSERT_EQ(StoredBytes(*condition), last) << "run " << run;
        // Inner edits must leave the history of the owning document empty.
        EXPECT_FALSE(document.CanUndo());
    }
}
