#include "app/framework/link/SerialSearch.h"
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

/// Every fourth acknowledge reaches the computer with a damaged byte, so a quarter of the frames go twice.
static void DownloadLargestPartWithEveryFourthAcknowledgeDamaged(benchmark::State& state)
{
    QTemporaryFile part;
    part.open();
    part.write(QByteArray(65535, 'p'));
    part.flush();
    CSimulatedPlc plc;
    const bool serial = state.range(0);
    plc.State()->serialWord = 0x07;
    const COpenLink link(serial ? SerialConfigFor(plc) : UdpConfigFor(plc));
    plc.AddFault({.direction = sim::Direction::FromPlc,
                  .mishap = sim::Mishap::Corrupt,
                  .type = sim::Ack,
                  .skip = 3,
                  .times = sim::Always,
                  .every = 4});

    const __PLC_DownloadProgram_In_struct input{PlcCommand::DownloadUserCode, part.fileName()};
    for (auto _ : state) {
        if (CCommInterface::PLC_DownloadProgram(false, 0, 3, 0, nullptr, &input) != __EnumCommResult::Done)
            state.SkipWithError("The download failed");
    }
    state.SetLabel(serial ? "serial at 115200 baud" : "UDP");
}
BENCHMARK(DownloadLargestPartWithEveryFourthAcknowledgeDamaged)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

static void ConvertNameToTag(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ElementToAddressingTag(u"K4M100Z3", __EnumPLCDataType::Word));
}
BENCHMARK(ConvertNameToTag);

/// Every try of the search on a line where nobody answers, at the line's own time-outs: the sum of those time-outs,
/// 8.77 s, is its floor.
static void SearchSilentSerialLine(benchmark::State& state)
{
    CSimulatedPlc plc;
    plc.GoSilent();
    __CommConfigInfo_struct config = SerialConfigFor(plc);
    config.timeoutMs = 0;
    const COpenLink link(config);
    int tries = 0;
    for (auto _ : state) {
        __CommConfigInfo_struct tried = config;
        const LinkOutcome outcome = SearchPlc(tried, [&tries](__CommConfigInfo_struct& each) {
            ++tries;
            return ReopenLink(each) ? ProbePlc(each) : LinkOutcome::NotOpened;
        });
        if (outcome != LinkOutcome::NoAnswer)
            state.SkipWithError("Somebody answered, or the port did not open");
    }
    state.counters["tries"] = tries;
}
BENCHMARK(SearchSilentSerialLine)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
