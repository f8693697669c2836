#include "app/framework/geometry/Bezier.h"
#include "app/framework/geometry/ShapePoints.h"

#include <benchmark/benchmark.h>

namespace {

/// An ellipse the size of the argument, as a back end without ellipses builds it in each frame.
void EllipsePoints(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(g_fBuildEllipsePoints(0, 0, size, size / 2));
}
BENCHMARK(EllipsePoints)->Arg(40)->Arg(400)->Arg(4000);

/// A wave of curves across a panel, as a path object flattens it when it is drawn or hit.
void FlattenWave(benchmark::State& state)
{
    std::vector<QPoint> points{{0, 300}};
    for (int x = 0; x < state.range(0) * 60; x += 60)
        points.insert(points.end(), {{x + 20, 0}, {x + 40, 600}, {x + 60, 300}});
    for (auto _ : state)
        benchmark::DoNotOptimize(g_fFlattenBezier(points));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FlattenWave)->Arg(1)->Arg(100);

/// A miss tests every chord of the curve.
void HitTestMiss(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_fHitTestBezier({0, 300}, {200, 0}, {400, 600}, {600, 300}, {300, 0}));
}
BENCHMARK(HitTestMiss);

} // namespace
