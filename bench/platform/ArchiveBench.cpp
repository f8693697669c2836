/*
 * Times a round trip of 10,000 equal strings of Latin and Chinese text: stored into bytes, then
 * loaded back into the same vector.
 */
#include "platform/Archive.h"

#include <benchmark/benchmark.h>

static void StoreAndLoadComments(benchmark::State& state)
{
    std::vector<QString> comments(10'000, "Conveyor 启动按钮");
    for (auto _ : state) {
        CArchive storing = CArchive::ForStoring();
        storing.Transfer(comments);
        CArchive::ForLoading(storing.Bytes()).Transfer(comments);
    }
}
BENCHMARK(StoreAndLoadComments)->Unit(benchmark::kMillisecond);
