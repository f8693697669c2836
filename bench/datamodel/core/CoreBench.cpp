// Both run for every element painted or every tick, so neither may grow with its table.

#include "datamodel/core/chart/OscilloAxisY.h"
#include "datamodel/core/variables/GVTFileData.h"
#include "datamodel/core/variables/Symbols.h"

#include <benchmark/benchmark.h>

namespace {

void ShowAddressAsSymbol(benchmark::State& state)
{
    CGVTFileData globals;
    for (int number = 0; number < state.range(); ++number)
        globals.Define(QString("D%1").arg(number), QString("Level%1").arg(number));
    const tagSymbolScope scope{&globals};
    // D99 is the last address defined in the run of 100 and an early one among 30,000, so both
    // sizes time a lookup that finds its symbol.
    const QString address = "D99";
    for (auto _ : state)
        benchmark::DoNotOptimize(scope.ToSymbol(address));
}
BENCHMARK(ShowAddressAsSymbol)->Arg(100)->Arg(30'000);

void SampleAndClip(benchmark::State& state)
{
    const int history = static_cast<int>(state.range());
    COscilloAxisY curve;
    qint64 time = 0;
    // The history is filled before the clock starts. With 1,000 it holds the times 1 to 1,000, and
    // the first timed point is 1,001, so time keeps rising from fill to measurement.
    while (time < history)
        curve.AddPoint({++time, 1});
    for (auto _ : state) {
        curve.AddPoint({++time, 1});
        benchmark::DoNotOptimize(curve.ClipPoints(1, history));
    }
}
BENCHMARK(SampleAndClip)->Arg(1'000)->Arg(1'000'000);

} // namespace
