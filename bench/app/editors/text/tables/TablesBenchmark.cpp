/*
 * Times how long the table editors take to show the registers of one class. The same named and
 * used registers serve all three tables, and each pass creates its own editor, so no page is left
 * over from the pass before.
 */
#include "app/editors/text/tables/TableEditors.h"
#include "app/editors/text/tables/form/ElemClassTabs.h"
#include "tests/app/support/FakeServices.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int NamedRows = 2000;

/// From the click on the tab D to the painted page, with 2,000 registers that are named and used.
void OpenPageD(benchmark::State& state, FileType table)
{
    CFakeServices shell;
    RegisterTableEditors(shell.registry, shell.services);
    for (int index = 0; index < NamedRows; ++index) {
        CCRTRefItem use;
        // The names leave gaps, running D0, D3, D6 and so on up to D5997.
        use.SetElemName(QString("D%1").arg(index * 3));
        shell.globals->Define(use.GetElemName(), QString("VALUE_%1").arg(index), "A comment");
        shell.crossReferences->Add(use);
    }
    for (auto _ : state) {
        state.PauseTiming();
        const tagEditor editor = shell.registry.editors.at(table)();
        QWidget& window = editor.view->Widget();
        editor.view->OnInitialUpdate();
        window.resize(1000, 700);
        window.show();
        state.ResumeTiming();

        window.findChild<CElemClassTabs*>()->SelectClass(ElemClass::D);
        // Grabbing renders the window, which brings the painting into the measured time.
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK_CAPTURE(OpenPageD, GlobalVariables, FileType::GlobalVariables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPageD, CrossReference, FileType::CrossReference)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenPageD, ElementUse, FileType::ElementUse)->Unit(benchmark::kMillisecond);

} // namespace
