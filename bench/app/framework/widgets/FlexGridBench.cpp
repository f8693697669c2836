/*
 * Times the repainting of a grid's viewport at 100 and at 100,000 rows. The grid asks its listener
 * for cell texts, and the listener computes them from the row number, so no table data has to be
 * stored.
 */
#include "app/framework/grid/FlexGrid.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ns_flexgrid;

class CRegisterTable : public CEventListener
{
public:
    // Row 7 gives "D00007" in each column, since the column is ignored.
    bool GetCellInfo(int row, int, tagCellInfo& info) override
    {
        info.text = QString("D%1").arg(row, 5, 10, QChar('0'));
        return true;
    }
    void SetCellText(int, int, const QString&) override {}
    bool GetDropDownItems(int, int, QStringList&) override { return false; }
    bool CanEditCell(int, int, EditorKind&) override { return false; }
    void OnHeaderClick(int) override {}
    void OnVisibleRangeChanged() override {}
    void OnAppendRow() override {}
};

/// The cost must not depend on the number of rows.
void PaintGrid(benchmark::State& state)
{
    // Declared before the grid that keeps a pointer to it, so it is destroyed after it.
    CRegisterTable table;
    CFlexGrid grid;
    grid.SetEventListener(&table);
    for (const char* caption : {"", "Name", "Address", "Use", "Comment"})
        grid.AddColumn(caption, 120);
    grid.resize(1000, 700);
    grid.show();
    grid.SetRowCount(static_cast<int>(state.range()));
    grid.SelectRow(grid.GetRowCount() - 1);
    QImage picture(grid.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state)
        grid.viewport()->render(&picture);
}
BENCHMARK(PaintGrid)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
