#pragma once

#include <QtGlobal>

#include <benchmark/benchmark.h>

/// The iterations of a benchmark that counts its own: one while scripts/bench-once runs it, which sets RER_BENCH_ONCE.
inline benchmark::IterationCount Times(benchmark::IterationCount iterations)
{
    return qEnvironmentVariableIsSet("RER_BENCH_ONCE") ? 1 : iterations;
}
