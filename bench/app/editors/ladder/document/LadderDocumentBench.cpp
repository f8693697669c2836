/*
 * Times edits, drawing and formatting of a ladder without its window, on ladders built from one
 * repeated rung. Each edit measure makes its CLDEdit inside the loop, so its end takes the change
 * back and the next pass finds the same ladder. Filling the ladder is left out of the times.
 */
#include "app/editors/ladder/document/LDBlocks.h"
#include "app/editors/ladder/document/LDDrawing.h"
#include "app/editors/ladder/document/LDInserter.h"
#include "tests/support/ladder/LadderPicture.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Columns = 12;

void FillWithRungs(CLDFileData& ladder, int rungs)
{
    FillLadder(ladder, QStringList(rungs, "LD X0, LDI M1, MOV D0 D1"));
    ladder.FormatDisplay(Columns);
}

/// The edit is never released, so it is taken back too.
void InsertAndUndo(benchmark::State& state)
{
    CLDFileData ladder;
    FillWithRungs(ladder, state.range());
    const tagCompileResult contact{.Kind = ElemKind::LD, .Name = "LD", .Operands = {"X1"}};
    for (auto _ : state) {
        CLDEdit edit(ladder);
        CLDInserter(edit).Insert(contact, {10, 0}, {LDInsertMode::Insert});
    }
}

// The time includes taking the new row back when the edit goes out of scope.
void OpenRowAndUndo(benchmark::State& state)
{
    CLDFileData ladder;
    FillWithRungs(ladder, state.range());
    for (auto _ : state) {
        CLDEdit edit(ladder);
        OpenRow(edit, 0);
    }
}

/// A tenth of the rungs at once.
void DeleteRowsAndUndo(benchmark::State& state)
{
    CLDFileData ladder;
    FillWithRungs(ladder, state.range());
    // At least one row goes, however small the ladder. With a maximum row of 200, rows 0 to 19 are
    // removed.
    const int rows = std::max(1, ladder.GetMaxElemRow() / 10);
    for (auto _ : state) {
        CLDEdit edit(ladder);
        RemoveRows(edit, 0, rows - 1);
    }
}

void DrawPage(benchmark::State& state)
{
    CLDFileData ladder;
    FillWithRungs(ladder, state.range());
    MeasureGrid();
    QImage page(1100, 700, QImage::Format_RGB32);
    QPainter painter(&page);
    for (auto _ : state) {
        // Finding the elements that show on the page is timed along with drawing them, so a slow
        // search in a long ladder would show here.
        for (const LDElementPtr& element : ElementsShowingIn(ladder, *CellsInArea(tagRect::FromQRect(page.rect()), 0)))
            element->Draw(painter, LDViewMode::Edit, ladder.GetLVTData(), nullptr, 0, 0);
    }
}

// FillWithRungs has formatted the ladder already, so this times formatting it again.
void Format(benchmark::State& state)
{
    CLDFileData ladder;
    FillWithRungs(ladder, state.range());
    for (auto _ : state) {
        ladder.RemoveEmptyLines();
        ladder.FormatDisplay(Columns);
    }
}

} // namespace

// The two sizes show how the cost grows with the number of rungs.
BENCHMARK(InsertAndUndo)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenRowAndUndo)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeleteRowsAndUndo)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawPage)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Format)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);
