#include "comm/link/CommInterface.h"
#include "tests/simulator/link/SimulatedLink.h"

#include <QTemporaryFile>

#include <benchmark/benchmark.h>

/// The length, 274 blocks, the end of data and the last acknowledge: 276 gaps of 16 ms lie between them.
/// The processor time is the whole process's, with the simulated PLC.
static void DownloadLargestPartOverUdp(benchmark::State& state)
{
    constexpr double floorSeconds = 276 * 0.016;
    QTemporaryFile part;
    part.open();
    part.write(QByteArray(65535, 'p'));
    part.flush();
    CSimulatedPlc plc;
    const COpenLink link(UdpConfigFor(plc));

    const __PLC_DownloadProgram_In_struct input{PlcCommand::DownloadUserCode, part.fileName()};
    for (auto _ : state) {
        if (CCommInterface::PLC_DownloadProgram(false, 0, 3, 0, nullptr, &input) != __EnumCommResult::Done)
            state.SkipWithError("The download failed");
    }
    state.counters["floor_ms"] = floorSeconds * 1000;
}
BENCHMARK(DownloadLargestPartOverUdp)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Repetitions(1);

static void ConvertNameToTag(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ElementToAddressingTag(u"K4M100Z3", __EnumPLCDataType::Word));
}
BENCHMARK(ConvertNameToTag);
